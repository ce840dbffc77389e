/*
 * Keeps the twelve months of the Brazil side in a vector indexed by month minus one. The read-back
 * constructor first builds twelve empty months, then replaces each with the first record read that
 * has its number. The totals add one field over all twelve months.
 */
#include "ColecaoReceitasDespesasAR.h"

#include <algorithm>

ColecaoReceitasDespesasAR::ColecaoReceitasDespesasAR()
{
    meses_.reserve(kMeses);
    for (int mes = 1; mes <= kMeses; ++mes)
        meses_.emplace_back(mes);
}

ColecaoReceitasDespesasAR::ColecaoReceitasDespesasAR(const std::vector<ReceitaDespesaAR>& lidos)
    : ColecaoReceitasDespesasAR()
{
    for (ReceitaDespesaAR& mes : meses_) {
        const auto achado = std::find_if(lidos.begin(), lidos.end(),
                                         [&mes](const ReceitaDespesaAR& lido) { return lido.getMes() == mes.getMes(); });
        // The whole record read is copied in, so the month keeps its number because the match
        // required an equal number.
        if (achado != lidos.end())
            mes = *achado;
    }
}

ReceitaDespesaAR* ColecaoReceitasDespesasAR::getMes(int mes)
{
    // Month 12 maps to index 11, while 0 and 13 give null.
    return mes >= 1 && mes <= kMeses ? &meses_[static_cast<std::size_t>(mes - 1)] : nullptr;
}

const ReceitaDespesaAR* ColecaoReceitasDespesasAR::getMes(int mes) const
{
    return mes >= 1 && mes <= kMeses ? &meses_[static_cast<std::size_t>(mes - 1)] : nullptr;
}

double ColecaoReceitasDespesasAR::totalReceitaBruta() const
{
    double total = 0.0;
    for (const ReceitaDespesaAR& mes : meses_)
        total += mes.getReceitaBrutaMensal();
    return total;
}

double ColecaoReceitasDespesasAR::totalDespesas() const
{
    double total = 0.0;
    for (const ReceitaDespesaAR& mes : meses_)
        total += mes.getDespesaCusteioInvestimento();
    return total;
}

bool ColecaoReceitasDespesasAR::possuiDados() const
{
    return std::any_of(meses_.begin(), meses_.end(), [](const ReceitaDespesaAR& m) { return m.possuiDados(); });
}
