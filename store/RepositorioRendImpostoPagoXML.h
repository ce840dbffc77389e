#pragma once

#include "FabricaRendImpostoPago.h"
#include "RepositorioObjetoXML.h"

#include "model/IRepositorioRendImpostoPago.h"

// The repository of the other-income-and-tax-paid ficha: the "RendImpostoPago" element of the
// declaration document, cached for the open declaration under code 14.
class RepositorioRendImpostoPagoXML : public RepositorioObjetoXML<RendImpostoPago, FabricaRendImpostoPago> {
public:
    static constexpr int kCodigoCache = 14;

    explicit RepositorioRendImpostoPagoXML(IRepositorioVAXOXML& repositorio);
};
