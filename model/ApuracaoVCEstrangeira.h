#pragma once

#include "ApuracaoVC.h"
#include "PrazoVCEstrangeira.h"

#include <QList>

// The assessment in foreign currency (values in US$), with the rate of a
// sale paid at once and the instalments received.
class ApuracaoVCEstrangeira : public ApuracaoVC {
public:
    double getCotacaoVista() const { return cotacaoVista_; }
    void setCotacaoVista(double valor) { cotacaoVista_ = valor; }
    double getGanhoCapital1Reais() const { return ganhoCapital1Reais_; }
    void setGanhoCapital1Reais(double valor) { ganhoCapital1Reais_ = valor; }
    const QList<PrazoVCEstrangeira>& getColecaoPrazoVCE() const { return colecaoPrazoVCE_; }
    QList<PrazoVCEstrangeira>& getColecaoPrazoVCE() { return colecaoPrazoVCE_; }
    void setColecaoPrazoVCE(const QList<PrazoVCEstrangeira>& valor) { colecaoPrazoVCE_ = valor; }

private:
    double cotacaoVista_ = 0.0;
    double ganhoCapital1Reais_ = 0.0;
    QList<PrazoVCEstrangeira> colecaoPrazoVCE_;
};
