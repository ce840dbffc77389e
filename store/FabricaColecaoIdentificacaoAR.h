#pragma once

#include "FabricaColecaoListaAR.h"
#include "FabricaIdentificacaoAR.h"

// The rural properties of a side as its "IdsAR" element, and back.
class FabricaColecaoIdentificacaoAR : public FabricaColecaoListaAR<FabricaIdentificacaoAR> {
public:
    static inline const QString kElemento = QStringLiteral("IdsAR");

    static QDomElement escrever(const Itens& itens, QDomDocument& documento, const QString& ns)
    {
        return escreverItens(itens, kElemento, documento, ns);
    }
    static ElementoTextoXML escreverTexto(const Itens& itens) { return escreverItensTexto(itens, kElemento); }
};
