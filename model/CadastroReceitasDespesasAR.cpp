/*
 * Resets and checks the monthly income-and-expense collection held in the repository; limpar
 * assigns an empty collection in place, then saves it.
 */
#include "CadastroReceitasDespesasAR.h"

void CadastroReceitasDespesasAR::limpar(const IdDeclaracao& id)
{
    repositorio_.recuperar(id) = ColecaoReceitasDespesasAR();
    repositorio_.salvar(id);
}

void CadastroReceitasDespesasAR::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista)
{
    int numero = 1;
    for (const ReceitaDespesaAR& mes : repositorio_.recuperar(id).getMeses())
        mes.verificarPendencias(lista, numero++);
}
