#pragma once

#include "FabricaDivida.h"
#include "RepositorioListaXML.h"

#include "model/IRepositorioDivida.h"

// The debts of the open declaration: element "Dividas" of the declaration
// document, one "Divida" per debt.
class RepositorioDividaXML : public RepositorioListaXML<Divida, ColecaoDividas, FabricaDivida> {
public:
    explicit RepositorioDividaXML(IRepositorioVAXOXML& repositorio);

    using RepositorioListaXML::definicao;
};
