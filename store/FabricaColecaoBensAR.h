#pragma once

#include "FabricaColecaoListaAR.h"
#include "FabricaBemAR.h"

// The assets of the rural activity of a side as its "BensAR" element, and back.
class FabricaColecaoBensAR : public FabricaColecaoListaAR<FabricaBemAR> {
public:
    static inline const QString kElemento = QStringLiteral("BensAR");

    static QDomElement escrever(const Itens& itens, QDomDocument& documento, const QString& ns)
    {
        return escreverItens(itens, kElemento, documento, ns);
    }
    static ElementoTextoXML escreverTexto(const Itens& itens) { return escreverItensTexto(itens, kElemento); }
};
