#include "FabricaColecaoVariacaoCambial.h"

#include "FabricaVariacaoCambial.h"
#include "FilhosXML.h"

template <typename Elemento>
std::unique_ptr<ColecaoVariacaoCambial> FabricaColecaoVariacaoCambial::lerDe(const Elemento& lista, int tipo)
{
    auto colecao = std::make_unique<ColecaoVariacaoCambial>();
    FilhosXML::cadaUm(lista, FabricaVariacaoCambial::kElemento,
                      [&colecao, tipo](const Elemento& e) { colecao->adicionar(FabricaVariacaoCambial::ler(e, tipo)); });
    return colecao;
}

std::unique_ptr<ColecaoVariacaoCambial> FabricaColecaoVariacaoCambial::ler(const QDomElement& lista, int tipo)
{
    return lerDe(lista, tipo);
}

std::unique_ptr<ColecaoVariacaoCambial> FabricaColecaoVariacaoCambial::ler(const ElementoTextoXML& lista, int tipo)
{
    return lerDe(lista, tipo);
}
