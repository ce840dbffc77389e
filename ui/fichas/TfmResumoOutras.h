#pragma once

#include "FrameResumo.h"

// "Outras informações" of the full model's summary: assets and debts of both
// years, the spouse's total, the exempt and exclusive income and the tax
// paid on the special demonstratives' gains.
class TfmResumoOutras : public FrameResumo {
    Q_OBJECT

public:
    explicit TfmResumoOutras(QWidget* pai = nullptr);

protected:
    QList<Grupo> grupos(bool completa) const override;
};
