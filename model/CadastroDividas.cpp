/*
 * Both totals reuse somar from CadastroLista, each passing a lambda that picks one debt column.
 */
#include "CadastroDividas.h"

double CadastroDividas::totalAnoAnterior(const IdDeclaracao& id)
{
    return somar(id, [](const Divida& divida) { return divida.getValorAnoAnterior(); });
}

double CadastroDividas::totalAnoAtual(const IdDeclaracao& id)
{
    return somar(id, [](const Divida& divida) { return divida.getValorAnoAtual(); });
}
