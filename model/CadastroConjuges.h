#pragma once

#include "IRepositorioConjuge.h"

// The register of the spouse ficha. The spouse lives inside the taxpayer, so
// saving it saves the taxpayer.
class CadastroConjuges {
public:
    explicit CadastroConjuges(IRepositorioConjuge& repositorio);

    Conjuge& recuperar(const IdDeclaracao& id);
    void salvar(const IdDeclaracao& id);
    // Reads the declaration's spouse into the cache.
    void carregar(const IdDeclaracao& id);
    // Back to a fresh, unanswered spouse, saved.
    void limpar(const IdDeclaracao& id);

private:
    IRepositorioConjuge& repositorio_;
};
