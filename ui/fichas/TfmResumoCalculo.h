#pragma once

#include "FrameResumoSaldo.h"

// "Cálculo do Imposto" of the full model's summary: from the base to the tax
// due, the tax paid, the refund with its bank account, and the balance to pay
// with its quotas and the tax on foreign currency in cash.
class TfmResumoCalculo : public FrameResumoSaldo {
    Q_OBJECT

public:
    explicit TfmResumoCalculo(QWidget* pai = nullptr);

protected:
    QList<Grupo> grupos(bool completa) const override;
    QStringList avisosLimite() const override;
};
