#pragma once

#include "FabricaColecaoListaAR.h"
#include "FabricaDividaAR.h"

// The debts of the rural activity of a side as its "DividasAR" element, and back.
class FabricaColecaoDividasAR : public FabricaColecaoListaAR<FabricaDividaAR> {
public:
    static inline const QString kElemento = QStringLiteral("DividasAR");

    static QDomElement escrever(const Itens& itens, QDomDocument& documento, const QString& ns)
    {
        return escreverItens(itens, kElemento, documento, ns);
    }
    static ElementoTextoXML escreverTexto(const Itens& itens) { return escreverItensTexto(itens, kElemento); }
};
