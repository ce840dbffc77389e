#pragma once

#include "ReceitaDespesaAR.h"

#include <vector>

// The twelve months of the Brazil side, in month order; a new one is all zero.
class ColecaoReceitasDespesasAR {
public:
    static constexpr int kMeses = 12;

    ColecaoReceitasDespesasAR();
    // The months as read back from a document: for each month the first
    // record with its number; a missing month is zero, other numbers and
    // repeated ones are left out.
    explicit ColecaoReceitasDespesasAR(const std::vector<ReceitaDespesaAR>& lidos);

    // None outside 1..12.
    ReceitaDespesaAR* getMes(int mes);
    const ReceitaDespesaAR* getMes(int mes) const;
    const std::vector<ReceitaDespesaAR>& getMeses() const { return meses_; }
    int quantidade() const { return static_cast<int>(meses_.size()); }

    // The sums over the twelve months.
    double totalReceitaBruta() const;
    double totalDespesas() const;

    bool possuiDados() const;

private:
    std::vector<ReceitaDespesaAR> meses_;
};
