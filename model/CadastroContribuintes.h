#pragma once

#include "IRepositorioContribuinte.h"
#include "Pendencia.h"

// The register of the taxpayer ficha, one taxpayer per declaration.
class CadastroContribuintes {
public:
    explicit CadastroContribuintes(IRepositorioContribuinte& repositorio);

    // The cached taxpayer, changed in place by the caller and then saved.
    Contribuinte& recuperar(const IdDeclaracao& id);
    void salvar(const IdDeclaracao& id);
    // Makes the declaration's documents current and reads its taxpayer;
    // false instead of a failure.
    bool carregar(const IdDeclaracao& id);
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista);
    // Back to a fresh taxpayer, saved.
    void limpar(const IdDeclaracao& id);

private:
    IRepositorioContribuinte& repositorio_;
};
