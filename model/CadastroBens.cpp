/*
 * Sums either value column over the declaration's assets through CadastroLista's somar.
 */
#include "CadastroBens.h"

double CadastroBens::totalAnoAnterior(const IdDeclaracao& id)
{
    return somar(id, [](const Bem& bem) { return bem.getValorAnoAnterior(); });
}

double CadastroBens::totalAnoAtual(const IdDeclaracao& id)
{
    return somar(id, [](const Bem& bem) { return bem.getValorAnoAtual(); });
}
