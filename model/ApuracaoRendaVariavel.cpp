/*
 * Fills the variable-income assessment's per-month arrays in one pass over the twelve months. Each
 * month's carried loss and withholding come from the month before. ganhosLiquidos only reads the
 * totals that this pass leaves.
 */
#include "ApuracaoRendaVariavel.h"

#include <algorithm>
#include <cmath>

ApuracaoRendaVariavel::ApuracaoRendaVariavel(const ColecaoRendaVariavel& meses)
{
    // January seeds index 0 of the carried arrays; each later month gets its value at index i+1,
    // written by the loop.
    const RendaVariavel& janeiro = *meses.getMes(1);
    prejuizoComuns_[0] = janeiro.getResultNegAteMesAnteriorOpComuns();
    prejuizoDayTrade_[0] = janeiro.getResultNegAteMesAnteriorOpDayTrade();
    irFonteAnterior_[0] = janeiro.getIRFonteDayTradeAnteriorJaneiro();

    for (int mes = 1; mes <= ColecaoRendaVariavel::kMeses; ++mes) {
        const RendaVariavel& dados = *meses.getMes(mes);
        const std::size_t i = indice(mes);

        // The two kinds never offset each other: each carries its own loss.
        resultadoComuns_[i] = dados.getGCComuns().getResultado();
        resultadoDayTrade_[i] = dados.getGCDayTrade().getResultado();
        // For example, with a carried loss of 300 and a result of 500, the base is 200 and nothing
        // carries on. With a result of 100, the base is 0 and 200 carries on.
        baseComuns_[i] = std::max(resultadoComuns_[i] - std::fabs(prejuizoComuns_[i]), 0.0);
        baseDayTrade_[i] = std::max(resultadoDayTrade_[i] - std::fabs(prejuizoDayTrade_[i]), 0.0);
        prejuizoComuns_[i + 1] = std::max(prejuizoComuns_[i] - resultadoComuns_[i], 0.0);
        prejuizoDayTrade_[i + 1] = std::max(prejuizoDayTrade_[i] - resultadoDayTrade_[i], 0.0);

        const double devido = baseComuns_[i] * kAliquota + baseDayTrade_[i] * kAliquota;
        const double retido = dados.getIRFonteDayTradeMes();
        irFonteAnterior_[i + 1] = std::max(irFonteAnterior_[i] + retido - devido, 0.0);
        // The tax to pay subtracts both the withholding carried in and this month's; any excess is
        // what the line above carries on.
        impostoPagar_[i] = std::max(devido - irFonteAnterior_[i] - retido, 0.0);

        totalBases_ += baseComuns_[i] + baseDayTrade_[i];
        totalImpostoPago_ += dados.getImpostoPago();
        totalIRFonte_ += retido;
    }
}

double ApuracaoRendaVariavel::ganhosLiquidos() const
{
    return std::max(totalBases_ - std::max(totalImpostoPago_, 0.0) - std::max(totalIRFonte_, 0.0), 0.0);
}
