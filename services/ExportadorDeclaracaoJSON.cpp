/*
 * Turns a declaration into its JSON bytes: exportar loads the content through the facade, and
 * escrever runs the declaration schema over it.
 */
#include "ExportadorDeclaracaoJSON.h"

#include "MapaDeclaracaoJSON.h"

QByteArray ExportadorDeclaracaoJSON::exportar(IFachadaVAXO& fachada, const IdDeclaracao& id)
{
    return escrever(ConteudoDeclaracao::recuperar(fachada, id));
}

QByteArray ExportadorDeclaracaoJSON::escrever(const ConteudoDeclaracao& conteudo)
{
    EscritorJSON escritor;
    MapaDeclaracaoJSON::declaracao().escrever(escritor, conteudo);
    return escritor.resultado();
}
