#pragma once

#include "FabricaRendTribExclusiva.h"
#include "RepositorioObjetoXML.h"

#include "model/IRepositorioRendTribExclusiva.h"

// The repository of the exclusive-taxation ficha: the "RendTribExclusiva" element of the
// declaration document, cached for the open declaration under code 19.
class RepositorioRendTribExclusivaXML : public RepositorioObjetoXML<RendTribExclusiva, FabricaRendTribExclusiva> {
public:
    static constexpr int kCodigoCache = 19;

    explicit RepositorioRendTribExclusivaXML(IRepositorioVAXOXML& repositorio);
};
