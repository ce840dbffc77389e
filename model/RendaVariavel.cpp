/*
 * Decides whether a month of the variable-income demonstrative holds data, and lists its invalid
 * values, each numbered with the month.
 */
#include "RendaVariavel.h"

#include "tables/Validador.h"

bool RendaVariavel::possuiDados() const
{
    if (irFonteDayTradeMes_ != 0 || impostoPago_ != 0)
        return true;
    // A February record with only a carried-in negative result still counts as empty, since those
    // values are read in January only.
    if (mes_ == 1 && (resultNegComuns_ != 0 || resultNegDayTrade_ != 0 || irFonteAnteriorJaneiro_ != 0))
        return true;
    return gcComuns_.possuiDados() || gcDayTrade_.possuiDados();
}

void RendaVariavel::verificarPendencias(ListaPendencias& lista) const
{
    const auto valor = [&](double v, const QString& campo, const QString& ficha) {
        Pendencia::comoErro(lista, mes_, campo, ficha, [v] { Validador::validarValor(v); });
    };
    valor(irFonteDayTradeMes_, kCampoIRFonteDayTradeMes, kFicha);
    valor(impostoPago_, kCampoImpostoPago, kFicha);
    if (mes_ == 1) {
        valor(resultNegComuns_, kCampoResultNegComuns, kFichaComuns);
        valor(resultNegDayTrade_, kCampoResultNegDayTrade, kFichaDayTrade);
        // Goes to the delivery file like the others, so it is held to the
        // same size.
        valor(irFonteAnteriorJaneiro_, kCampoIRFonteAnteriorJaneiro, kFicha);
    }
    // Common markets are checked before day-trade ones, each under a field name that
    // GanhosLiquidosPerdas builds from the market index and the day-trade flag.
    for (int mercado = 0; mercado < GanhosLiquidosPerdas::kQuantidadeMercados; ++mercado)
        valor(gcComuns_.getValor(mercado), GanhosLiquidosPerdas::campoValidacao(mercado, false), kFicha);
    for (int mercado = 0; mercado < GanhosLiquidosPerdas::kQuantidadeMercados; ++mercado)
        valor(gcDayTrade_.getValor(mercado), GanhosLiquidosPerdas::campoValidacao(mercado, true), kFicha);
}
