/*
 * Keeps the twelve variable-income months in a vector indexed by month minus one. The read-back
 * constructor starts from twelve empty months and replaces each with the first record read that
 * has its number. Months outside 1..12 give null on lookup.
 */
#include "ColecaoRendaVariavel.h"

#include <algorithm>

ColecaoRendaVariavel::ColecaoRendaVariavel()
{
    meses_.reserve(kMeses);
    for (int mes = 1; mes <= kMeses; ++mes)
        meses_.emplace_back(mes);
}

ColecaoRendaVariavel::ColecaoRendaVariavel(const std::vector<RendaVariavel>& lidos) : ColecaoRendaVariavel()
{
    for (RendaVariavel& mes : meses_) {
        const auto achado = std::find_if(lidos.begin(), lidos.end(),
                                         [&mes](const RendaVariavel& lido) { return lido.getMes() == mes.getMes(); });
        if (achado != lidos.end())
            mes = *achado;
    }
}

RendaVariavel* ColecaoRendaVariavel::getMes(int mes)
{
    // For example, getMes(1) is index 0; getMes(0) and getMes(13) give null.
    return mes >= 1 && mes <= kMeses ? &meses_[static_cast<std::size_t>(mes - 1)] : nullptr;
}

const RendaVariavel* ColecaoRendaVariavel::getMes(int mes) const
{
    return mes >= 1 && mes <= kMeses ? &meses_[static_cast<std::size_t>(mes - 1)] : nullptr;
}

bool ColecaoRendaVariavel::possuiDados() const
{
    return std::any_of(meses_.begin(), meses_.end(), [](const RendaVariavel& mes) { return mes.possuiDados(); });
}
