#pragma once

#include "FrameResumo.h"

// "Rendimentos Tributáveis e Deduções" of the full model's summary: the
// taxable income by source and the deductions, each with its total.
class TfmResumoCompleta : public FrameResumo {
    Q_OBJECT

public:
    explicit TfmResumoCompleta(QWidget* pai = nullptr);

protected:
    QList<Grupo> grupos(bool completa) const override;
    QStringList avisosLimite() const override;
};
