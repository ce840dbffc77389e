/*
 * Clears and checks the per-country list kept by the repository, deleting each country from a
 * copied list before a single save.
 */
#include "CadastroReceitasDespesasExteriorAR.h"

void CadastroReceitasDespesasExteriorAR::limpar(const IdDeclaracao& id)
{
    // A copy: excluding changes the list being walked.
    const QList<ReceitaDespesaExteriorAR*> paises = repositorio_.recuperar(id)->itens();
    for (ReceitaDespesaExteriorAR* pais : paises)
        repositorio_.excluir(id, pais);
    repositorio_.salvar(id);
}

void CadastroReceitasDespesasExteriorAR::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista)
{
    const std::shared_ptr<ColecaoReceitasDespesasExteriorAR> paises = repositorio_.recuperar(id);
    // Countries are numbered from 1 in list order.
    int numero = 1;
    for (const ReceitaDespesaExteriorAR* pais : paises->itens())
        pais->verificarPendencias(lista, numero++);
}
