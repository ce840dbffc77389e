#pragma once

#include "FabricaColecaoReceitasDespesasAR.h"
#include "RepositorioFixoARXML.h"

#include "model/IRepositorioReceitasDespesasAR.h"

// The twelve Brazil months of the open declaration: the "RDsAR" of the
// Brazil container, cached under code 12. No modified flag: it writes only
// when asked.
class RepositorioReceitasDespesasARXML : public IRepositorioReceitasDespesasAR {
public:
    static constexpr int kCodigoCache = 12;

    explicit RepositorioReceitasDespesasARXML(IRepositorioVAXOXML& repositorio);

    ColecaoReceitasDespesasAR& recuperar(const IdDeclaracao& id) override { return meses_.recuperar(id); }
    void salvar(const IdDeclaracao& id) override { meses_.salvar(id); }
    bool carregar(const IdDeclaracao& id) override { return meses_.carregar(id); }

private:
    RepositorioFixoARXML<ColecaoReceitasDespesasAR, FabricaColecaoReceitasDespesasAR> meses_;
};
