#pragma once

#include "FabricaColecaoDividasAR.h"
#include "RepositorioListaARXML.h"

#include "model/IRepositorioDividasAR.h"

// The debts of the rural activity of both sides of the open declaration, in the side containers'
// "DividasAR" lists, cached under code 5.
class RepositorioDividaARXML : public RepositorioListaARXML<DividaAR, ColecaoDividasAR, FabricaColecaoDividasAR> {
public:
    static constexpr int kCodigoCache = 5;

    explicit RepositorioDividaARXML(IRepositorioVAXOXML& repositorio);

    // True when the store can open the declaration.
    bool podeAbrir(const IdDeclaracao& id) { return carregar(id); }
};
