#pragma once

#include "FabricaColecaoListaAR.h"
#include "FabricaReceitaDespesaExteriorAR.h"

// The countries of the abroad side as its "RDsAR" element, and back.
class FabricaColecaoReceitasDespesasExteriorAR : public FabricaColecaoListaAR<FabricaReceitaDespesaExteriorAR> {
public:
    static inline const QString kElemento = QStringLiteral("RDsAR");

    static QDomElement escrever(const Itens& itens, QDomDocument& documento, const QString& ns)
    {
        return escreverItens(itens, kElemento, documento, ns);
    }
    static ElementoTextoXML escreverTexto(const Itens& itens) { return escreverItensTexto(itens, kElemento); }
};
