/*
 * Forwards the spouse ficha to its repository by declaration; carregar only reads the spouse into
 * the cache, and limpar resets it in place before saving.
 */
#include "CadastroConjuges.h"

CadastroConjuges::CadastroConjuges(IRepositorioConjuge& repositorio) : repositorio_(repositorio) {}

Conjuge& CadastroConjuges::recuperar(const IdDeclaracao& id)
{
    return repositorio_.recuperar(id);
}

void CadastroConjuges::salvar(const IdDeclaracao& id)
{
    repositorio_.salvar(id);
}

void CadastroConjuges::carregar(const IdDeclaracao& id)
{
    repositorio_.recuperar(id);
}

void CadastroConjuges::limpar(const IdDeclaracao& id)
{
    repositorio_.recuperar(id) = Conjuge();
    repositorio_.salvar(id);
}
