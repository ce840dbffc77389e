#pragma once

#include "FabricaContribuinte.h"
#include "RepositorioObjetoXML.h"

#include "model/IRepositorioContribuinte.h"

// The taxpayer ficha of the open declaration; the spouse is kept with it.
class RepositorioContribuinteXML : public RepositorioObjetoXML<Contribuinte, FabricaContribuinte> {
public:
    static constexpr int kCodigoCache = 2;

    explicit RepositorioContribuinteXML(IRepositorioVAXOXML& repositorio);
};
