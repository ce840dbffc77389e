/*
 * Walks a schema's keys depth first in two ways, one giving Markdown table rows and the other bare
 * paths; both build a child's path the same way, with "[]" after a key that holds a list.
 */
#include "DescricaoEsquemaJSON.h"

namespace {

QString caminhoDe(const QString& pai, const QString& chave)
{
    // An empty parent means top level and takes no dot: "Bens" under "" stays "Bens", and "Codigo"
    // under "Bens[]" becomes "Bens[].Codigo".
    return pai.isEmpty() ? chave : pai + u'.' + chave;
}

} // namespace

void DescricaoEsquemaJSON::documentar(const QString& caminho, QStringList& linhas) const
{
    for (const Chave& chave : chaves()) {
        const QString completo = caminhoDe(caminho, chave.nome);
        linhas << QStringLiteral("| `") + completo + QStringLiteral("` | ") + chave.tipo + QStringLiteral(" | ")
                + chave.nota + QStringLiteral(" |");
        if (chave.filho)
            chave.filho->documentar(completo + (chave.lista ? QStringLiteral("[]") : QString()), linhas);
    }
}

void DescricaoEsquemaJSON::caminhos(const QString& caminho, QStringList& lista) const
{
    for (const Chave& chave : chaves()) {
        const QString completo = caminhoDe(caminho, chave.nome);
        lista << completo;
        if (chave.filho)
            chave.filho->caminhos(completo + (chave.lista ? QStringLiteral("[]") : QString()), lista);
    }
}
