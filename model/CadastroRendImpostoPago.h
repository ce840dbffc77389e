#pragma once

#include "IRepositorioRendImpostoPago.h"
#include "Pendencia.h"

// The register of the simplified model's other income and tax paid.
class CadastroRendImpostoPago {
public:
    explicit CadastroRendImpostoPago(IRepositorioRendImpostoPago& repositorio) : repositorio_(repositorio) {}

    RendImpostoPago& recuperar(const IdDeclaracao& id) { return repositorio_.recuperar(id); }
    void salvar(const IdDeclaracao& id) { repositorio_.salvar(id); }

    void carregar(const IdDeclaracao& id) { repositorio_.recuperar(id); }
    // Puts a fresh ficha in place and saves it.
    void limpar(const IdDeclaracao& id);
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista);

    // RendTribExclPFImpPago + RendTribExcl13Titular.
    double totalExclusivosTitular(const IdDeclaracao& id)
    {
        return repositorio_.recuperar(id).totalExclusivosTitular();
    }
    // RendTribExcl13Dependentes + the dependants' exclusive lines.
    double totalExclusivosDependentes(const IdDeclaracao& id)
    {
        return repositorio_.recuperar(id).totalExclusivosDependentes();
    }
    // The dependants' exempt lines.
    double totalIsentosDependentes(const IdDeclaracao& id)
    {
        return repositorio_.recuperar(id).totalIsentosDependentes();
    }

private:
    IRepositorioRendImpostoPago& repositorio_;
};
