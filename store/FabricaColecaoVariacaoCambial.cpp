/*
 * Builds a new ColecaoVariacaoCambial from a list element's "Variacao" children, for tree and text
 * elements alike.
 */
#include "FabricaColecaoVariacaoCambial.h"

#include "ElementoTextoXML.h"
#include "FabricaVariacaoCambial.h"
#include "FilhosXML.h"

template <typename Elemento>
std::unique_ptr<ColecaoVariacaoCambial> FabricaColecaoVariacaoCambial::ler(const Elemento& lista, int tipo)
{
    auto colecao = std::make_unique<ColecaoVariacaoCambial>();
    // The same tipo is passed to every item, so all entries of one list carry the kind given by
    // the caller.
    FilhosXML::cadaUm(lista, FabricaVariacaoCambial::kElemento,
                      [&colecao, tipo](const Elemento& e) { colecao->adicionar(FabricaVariacaoCambial::ler(e, tipo)); });
    return colecao;
}

// Read from a tree and straight from the text alike.
template std::unique_ptr<ColecaoVariacaoCambial> FabricaColecaoVariacaoCambial::ler(const QDomElement&, int);
template std::unique_ptr<ColecaoVariacaoCambial> FabricaColecaoVariacaoCambial::ler(const ElementoTextoXML&, int);
