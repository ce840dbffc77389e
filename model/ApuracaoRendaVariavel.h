#pragma once

#include "ColecaoRendaVariavel.h"

#include <array>

// The computed figures of the variable-income demonstrative, month by month
// and for the year, taken from a snapshot of the twelve months. Nothing here
// is stored or cut to cents. Every monthly figure is 0 for a month outside
// 1..12.
//
// Per kind of operation (common, day-trade) and month m:
//   result R(m) = sum of the thirteen markets;
//   loss carried in P(1) = January's carried-in loss,
//                   P(m) = max(P(m-1) - R(m-1), 0);
//   base B(m) = max(R(m) - |P(m)|, 0); tax due I(m) = 20% of B(m);
//   loss to compensate = P(m+1).
// Month totals: D(m) = I_c(m) + I_d(m); withholding carried in
// F(1) = January's carried-in withholding, F(m) = max(F(m-1) + W(m-1) - D(m-1), 0),
// W being the month's day-trade withholding; tax to pay A(m) = max(D(m) - F(m) - W(m), 0).
// Year: net gains G = max(sum of the bases - max(T, 0) - max(sum of W, 0), 0),
// T being the sum of the tax paid.
class ApuracaoRendaVariavel {
public:
    static constexpr double kAliquota = 0.20;

    explicit ApuracaoRendaVariavel(const ColecaoRendaVariavel& meses);

    double resultadoComuns(int mes) const { return ler(resultadoComuns_, mes); }
    double resultadoDayTrade(int mes) const { return ler(resultadoDayTrade_, mes); }
    double prejuizoAnteriorComuns(int mes) const { return ler(prejuizoComuns_, mes); }
    double prejuizoAnteriorDayTrade(int mes) const { return ler(prejuizoDayTrade_, mes); }
    double baseCalculoComuns(int mes) const { return ler(baseComuns_, mes); }
    double baseCalculoDayTrade(int mes) const { return ler(baseDayTrade_, mes); }
    double impostoDevidoComuns(int mes) const { return baseCalculoComuns(mes) * kAliquota; }
    double impostoDevidoDayTrade(int mes) const { return baseCalculoDayTrade(mes) * kAliquota; }
    // The loss carried into the next month.
    double prejuizoCompensarComuns(int mes) const { return valido(mes) ? prejuizoComuns_[indice(mes) + 1] : 0.0; }
    double prejuizoCompensarDayTrade(int mes) const { return valido(mes) ? prejuizoDayTrade_[indice(mes) + 1] : 0.0; }
    double totalImpostoDevido(int mes) const { return impostoDevidoComuns(mes) + impostoDevidoDayTrade(mes); }
    double irFonteMesesAnteriores(int mes) const { return ler(irFonteAnterior_, mes); }
    // The withholding carried into the next month.
    double irFonteCompensar(int mes) const { return valido(mes) ? irFonteAnterior_[indice(mes) + 1] : 0.0; }
    double impostoPagar(int mes) const { return ler(impostoPagar_, mes); }

    double totalBasesCalculo() const { return totalBases_; }
    double totalImpostoPago() const { return totalImpostoPago_; }
    double totalIRFonteDayTrade() const { return totalIRFonte_; }
    double ganhosLiquidos() const;

private:
    // Index 12 holds what month 12 carries on.
    using PorMes = std::array<double, ColecaoRendaVariavel::kMeses + 1>;

    static bool valido(int mes) { return mes >= 1 && mes <= ColecaoRendaVariavel::kMeses; }
    static std::size_t indice(int mes) { return static_cast<std::size_t>(mes - 1); }
    static double ler(const PorMes& valores, int mes) { return valido(mes) ? valores[indice(mes)] : 0.0; }

    PorMes resultadoComuns_{};
    PorMes resultadoDayTrade_{};
    PorMes prejuizoComuns_{};
    PorMes prejuizoDayTrade_{};
    PorMes baseComuns_{};
    PorMes baseDayTrade_{};
    PorMes irFonteAnterior_{};
    PorMes impostoPagar_{};
    double totalBases_ = 0;
    double totalImpostoPago_ = 0;
    double totalIRFonte_ = 0;
};
