#include "FabricaColecaoVariacaoCambial.h"

#include "FabricaVariacaoCambial.h"

std::unique_ptr<ColecaoVariacaoCambial> FabricaColecaoVariacaoCambial::ler(const QDomElement& lista, int tipo)
{
    auto colecao = std::make_unique<ColecaoVariacaoCambial>();
    for (QDomElement e = lista.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString nome = e.localName().isEmpty() ? e.tagName() : e.localName();
        if (nome == FabricaVariacaoCambial::kElemento)
            colecao->adicionar(FabricaVariacaoCambial::ler(e, tipo));
    }
    return colecao;
}
