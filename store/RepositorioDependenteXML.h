#pragma once

#include "FabricaDependente.h"
#include "RepositorioListaXML.h"

#include "model/IRepositorioDependente.h"

// The dependants of the open declaration: element "Dependentes" of the
// declaration document, one "Dependente" per dependant.
class RepositorioDependenteXML : public RepositorioListaXML<Dependente, ColecaoDependentes, FabricaDependente> {
public:
    explicit RepositorioDependenteXML(IRepositorioVAXOXML& repositorio);

    using RepositorioListaXML::definicao;
};
