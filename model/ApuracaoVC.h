/*
 * Holds a foreign-currency item's assessment figures as plain doubles with paired getters and
 * setters, on top of what VariacaoCambial holds. No setter checks or derives anything: each value
 * is stored as given and read back unchanged. Any relation between the gains, reductions and taxes
 * must be kept by whoever sets them.
 */
#pragma once

#include "VariacaoCambial.h"

// One assessment of a foreign-currency item: the values common to the
// assessment in reais and in foreign currency.
class ApuracaoVC : public VariacaoCambial {
public:
    double getAquisicao() const { return aquisicao_; }
    void setAquisicao(double valor) { aquisicao_ = valor; }
    double getAlienacao() const { return alienacao_; }
    void setAlienacao(double valor) { alienacao_ = valor; }
    double getTotalRecebidoParcelas() const { return totalRecebidoParcelas_; }
    void setTotalRecebidoParcelas(double valor) { totalRecebidoParcelas_ = valor; }
    double getTotalCustoParcelas() const { return totalCustoParcelas_; }
    void setTotalCustoParcelas(double valor) { totalCustoParcelas_ = valor; }
    // The numbered gains are separate fields; setting one leaves the others as they were.
    double getGanhoCapital1() const { return ganhoCapital1_; }
    void setGanhoCapital1(double valor) { ganhoCapital1_ = valor; }
    double getTotalReducao() const { return totalReducao_; }
    void setTotalReducao(double valor) { totalReducao_ = valor; }
    double getGanhoCapital2() const { return ganhoCapital2_; }
    void setGanhoCapital2(double valor) { ganhoCapital2_ = valor; }
    double getTotalImpostoDevido() const { return totalImpostoDevido_; }
    void setTotalImpostoDevido(double valor) { totalImpostoDevido_ = valor; }
    double getTotalImpostoPago() const { return totalImpostoPago_; }
    void setTotalImpostoPago(double valor) { totalImpostoPago_ = valor; }
    double getGanhoCapital3() const { return ganhoCapital3_; }
    void setGanhoCapital3(double valor) { ganhoCapital3_ = valor; }

private:
    // Every figure starts at zero, so a value never set reads as 0.0 rather than an indeterminate
    // number.
    double aquisicao_ = 0.0;
    double alienacao_ = 0.0;
    double totalRecebidoParcelas_ = 0.0;
    double totalCustoParcelas_ = 0.0;
    double ganhoCapital1_ = 0.0;
    double totalReducao_ = 0.0;
    double ganhoCapital2_ = 0.0;
    double totalImpostoDevido_ = 0.0;
    double totalImpostoPago_ = 0.0;
    double ganhoCapital3_ = 0.0;
};
