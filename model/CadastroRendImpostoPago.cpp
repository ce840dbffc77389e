/*
 * Resets the ficha by assigning a new default one through the repository's reference, then saves
 * it; checks are left to the ficha.
 */
#include "CadastroRendImpostoPago.h"

void CadastroRendImpostoPago::limpar(const IdDeclaracao& id)
{
    repositorio_.recuperar(id) = RendImpostoPago();
    repositorio_.salvar(id);
}

void CadastroRendImpostoPago::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista)
{
    repositorio_.recuperar(id).verificarPendencias(lista);
}
