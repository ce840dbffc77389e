/*
 * Holds one year's line of the deferred reduction as plain values. Nothing here derives the
 * reduction from the instalment, coefficient or percentage, so consistency among them rests on
 * whoever sets them.
 */
#pragma once


// One line of the deferred reduction of the gain on a property.
class ReducaoImovelGanhoCapital {
public:
    int getAno() const { return ano_; }
    void setAno(int valor) { ano_ = valor; }
    double getParcela() const { return parcela_; }
    void setParcela(double valor) { parcela_ = valor; }
    double getCoeficienteCusto() const { return coeficienteCusto_; }
    void setCoeficienteCusto(double valor) { coeficienteCusto_ = valor; }
    double getPassivelReducao() const { return passivelReducao_; }
    void setPassivelReducao(double valor) { passivelReducao_ = valor; }
    double getPercentualReducao() const { return percentualReducao_; }
    void setPercentualReducao(double valor) { percentualReducao_ = valor; }
    double getReducao() const { return reducao_; }
    void setReducao(double valor) { reducao_ = valor; }

private:
    // Every field starts at zero, so an unset line reads as a zero reduction.
    int ano_ = 0;
    double parcela_ = 0.0;
    double coeficienteCusto_ = 0.0;
    double passivelReducao_ = 0.0;
    double percentualReducao_ = 0.0;
    double reducao_ = 0.0;
};
