#pragma once

#include "FrameResumoSaldo.h"

// "Resumo da Declaração" of the simplified model, on one screen: the taxable
// income and the discount, the tax, the refund with its bank account, the
// balance to pay with its quotas, and the other totals.
class TfmResumoSimples : public FrameResumoSaldo {
    Q_OBJECT

public:
    explicit TfmResumoSimples(QWidget* pai = nullptr);

protected:
    QList<Grupo> grupos(bool completa) const override;
};
