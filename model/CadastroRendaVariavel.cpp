/*
 * Clears by assigning a new default collection through the repository's reference and saving it;
 * checks go month by month in stored order.
 */
#include "CadastroRendaVariavel.h"

void CadastroRendaVariavel::limpar(const IdDeclaracao& id)
{
    repositorio_.recuperar(id) = ColecaoRendaVariavel();
    repositorio_.salvar(id);
}

void CadastroRendaVariavel::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista)
{
    for (const RendaVariavel& mes : repositorio_.recuperar(id).getMeses())
        mes.verificarPendencias(lista);
}
