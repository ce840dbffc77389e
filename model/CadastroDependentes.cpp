/*
 * Computes the dependants' deduction from the list's count: for example, 3 dependants give
 * 3816.00.
 */
#include "CadastroDependentes.h"

double CadastroDependentes::calcularDeducaoDependentes(const IdDeclaracao& id)
{
    return recuperar(id)->quantidade() * kDeducaoPorDependente;
}
