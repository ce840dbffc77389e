#pragma once

#include "FabricaBem.h"
#include "RepositorioListaXML.h"

#include "model/IRepositorioBem.h"

// The assets of the open declaration: element "Bens" of the declaration
// document, one "Bem" per asset.
class RepositorioBemXML : public RepositorioListaXML<Bem, ColecaoBens, FabricaBem> {
public:
    explicit RepositorioBemXML(IRepositorioVAXOXML& repositorio);

    using RepositorioListaXML::definicao;
};
