#pragma once

#include "TRegistroTXT.h"

#include <QString>
#include <QStringList>

// The lines of one fixed-width text file (Windows-1252, CR LF). Lines are
// parsed into records only when a record type is asked for.
class DocumentoTXT {
public:
    DocumentoTXT(int familia, const QString& caminho);
    virtual ~DocumentoTXT();

    virtual QStringList gerarLinhas(const ListaRegistrosTXT& registros) const = 0;
    virtual ListaRegistrosTXT lerRegistros(const QStringList& linhas, int familia, const QString& tipo) const = 0;

    void ler();
    // Keeps the previous file beside it with the extension ".BAK".
    void gravar() const;
    void adicionarLinhas(const QStringList& linhas);
    void substituirLinha(qsizetype indice, const QString& linha) { linhas_[indice] = linha; }
    QStringList linhasDoTipo(const QString& prefixo) const;
    ListaRegistrosTXT registrosDoTipo(const QString& prefixo) const;
    void normalizar();

    const QStringList& getLinhas() const { return linhas_; }
    int getFamilia() const { return familia_; }
    const QString& getCaminho() const { return caminho_; }

private:
    QStringList linhas_;
    int familia_;
    QString caminho_;
};
