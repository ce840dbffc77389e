/*
 * Totals one column over the countries of the abroad side. somar walks the view and adds whatever
 * the given accessor returns for each country. An empty list therefore gives 0.0.
 */
#include "ColecaoReceitasDespesasExteriorAR.h"

namespace {

template <typename Valor>
double somar(const QList<ReceitaDespesaExteriorAR*>& paises, Valor valor)
{
    double total = 0.0;
    for (const ReceitaDespesaExteriorAR* pais : paises)
        total += valor(*pais);
    return total;
}

} // namespace

double ColecaoReceitasDespesasExteriorAR::totalReceitaBruta() const
{
    return somar(itens(), [](const ReceitaDespesaExteriorAR& p) { return p.getReceitaBrutaTotal(); });
}

double ColecaoReceitasDespesasExteriorAR::totalDespesas() const
{
    return somar(itens(), [](const ReceitaDespesaExteriorAR& p) { return p.getDespesaCusteioInvestimento(); });
}

double ColecaoReceitasDespesasExteriorAR::totalResultadoDolar() const
{
    return somar(itens(), [](const ReceitaDespesaExteriorAR& p) { return p.getResultadoDolar(); });
}
