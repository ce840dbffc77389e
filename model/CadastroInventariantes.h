#pragma once

#include "IRepositorioInventariante.h"
#include "Pendencia.h"

// The register of the estate administrator ficha.
class CadastroInventariantes {
public:
    explicit CadastroInventariantes(IRepositorioInventariante& repositorio);

    Inventariante& recuperar(const IdDeclaracao& id);
    void salvar(const IdDeclaracao& id);
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista);
    // Reads the declaration's administrator into the cache.
    void carregar(const IdDeclaracao& id);
    // Back to a blank administrator, saved.
    void limpar(const IdDeclaracao& id);

private:
    IRepositorioInventariante& repositorio_;
};
