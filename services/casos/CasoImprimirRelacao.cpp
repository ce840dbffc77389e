/*
 * Draws the list of declarations. The no-list overload walks the façade's register and then hands
 * the result to the overload that draws.
 */
#include "CasoImprimirRelacao.h"

#include "DestinoImpressao.h"

#include "printing/TfrImpressaoAbrir.h"
#include "services/IFachadaVAXO.h"

CasoImprimirRelacao::CasoImprimirRelacao(IFachadaVAXO& fachada) : fachada_(fachada) {}

QString CasoImprimirRelacao::imprimir(DestinoImpressao& destino)
{
    QList<IdDeclaracaoPtr> declaracoes;
    const auto lista = fachada_.listarIdDeclaracoes();
    // The register is walked from primeiro, and each next entry is asked of the current one until
    // a null id ends the list.
    for (IdDeclaracaoPtr id = lista->primeiro(); id; id = lista->proximo(id.get()))
        declaracoes << id;
    return imprimir(declaracoes, destino);
}

QString CasoImprimirRelacao::imprimir(const QList<IdDeclaracaoPtr>& declaracoes, DestinoImpressao& destino)
{
    TfrImpressaoAbrir(destino.saida()).imprimir(declaracoes);
    return TfrImpressaoAbrir::nomeDocumento();
}
