#pragma once

#include "PrazoVC.h"

// One instalment received in foreign currency, with the rate of that
// instalment and its gain converted to reais.
class PrazoVCEstrangeira : public PrazoVC {
public:
    double getCotacaoDolar() const { return cotacaoDolar_; }
    void setCotacaoDolar(double valor) { cotacaoDolar_ = valor; }
    double getGanhoCapital1Real() const { return ganhoCapital1Real_; }
    void setGanhoCapital1Real(double valor) { ganhoCapital1Real_ = valor; }

private:
    double cotacaoDolar_ = 0.0;
    double ganhoCapital1Real_ = 0.0;
};
