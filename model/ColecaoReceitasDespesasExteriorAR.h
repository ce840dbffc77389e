#pragma once

#include "ColecaoLista.h"
#include "ReceitaDespesaExteriorAR.h"

// The countries of the abroad side, in the order they were included.
class ColecaoReceitasDespesasExteriorAR : public ColecaoLista<ReceitaDespesaExteriorAR> {
public:
    using ColecaoLista<ReceitaDespesaExteriorAR>::ColecaoLista;

    // The column totals of the grid; 0 for no country.
    double totalReceitaBruta() const;
    double totalDespesas() const;
    double totalResultadoDolar() const;
};
