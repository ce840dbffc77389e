#pragma once

#include "FrameResumo.h"

// "Transportes" of the simplified model: the amounts the special
// demonstratives carry into the declaration, numbered 01 to 08 with the
// subtotals of the exempt and of the exclusive ones. Nothing is typed here.
class TfmTransportes : public FrameResumo {
    Q_OBJECT

public:
    static inline const QString kAvisoInformativo = QStringLiteral(
        "Os dados desta ficha são apenas informativos e são provenientes dos Demonstrativos de Atividade Rural, "
        "Ganhos de Capital e Renda Variável. \r\nNão podem ser digitados pelo declarante.");

    explicit TfmTransportes(QWidget* pai = nullptr);

protected:
    QList<Grupo> grupos(bool completa) const override;
};
