/*
 * Forwards the estate administrator ficha to its repository by declaration. carregar only reads
 * the administrator into the cache, and limpar assigns a blank one in place before saving, so
 * references already handed out see the blank.
 */
#include "CadastroInventariantes.h"

CadastroInventariantes::CadastroInventariantes(IRepositorioInventariante& repositorio) : repositorio_(repositorio) {}

Inventariante& CadastroInventariantes::recuperar(const IdDeclaracao& id)
{
    return repositorio_.recuperar(id);
}

void CadastroInventariantes::salvar(const IdDeclaracao& id)
{
    repositorio_.salvar(id);
}

void CadastroInventariantes::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista)
{
    repositorio_.recuperar(id).verificarPendencias(lista);
}

void CadastroInventariantes::carregar(const IdDeclaracao& id)
{
    repositorio_.recuperar(id);
}

void CadastroInventariantes::limpar(const IdDeclaracao& id)
{
    repositorio_.recuperar(id) = Inventariante();
    repositorio_.salvar(id);
}
