#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// What the documentation reads of a JSON schema: its keys in order, the kind
// of value each holds, a note, and the schema of the object or list items
// below a key.
class DescricaoEsquemaJSON {
public:
    struct Chave {
        QString nome;
        QString tipo;
        QString nota;
        const DescricaoEsquemaJSON* filho = nullptr;
        bool lista = false;
    };

    virtual ~DescricaoEsquemaJSON() = default;
    virtual std::vector<Chave> chaves() const = 0;

    // One Markdown table row per key below the path given, depth first:
    // "| `Bens[].Codigo` | texto | ... |" (a list's items are written "[]").
    void documentar(const QString& caminho, QStringList& linhas) const;
    // The paths of every key below the one given, as documentar writes them.
    void caminhos(const QString& caminho, QStringList& lista) const;
};
