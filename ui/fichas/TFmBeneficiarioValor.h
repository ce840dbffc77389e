#pragma once

#include "model/RendimentoDependente.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TFmBeneficiarioValor;
}

// "Rendimento recebido por dependente": one line of a dependants' list, the
// dependant's CPF and the amount received. The CPF is checked as the box is
// left (not towards "&Cancelar") and again by "&Ok"; a refused CPF is said,
// and "&Ok" still closes the dialog, so what was typed is never lost: the
// pending items keep telling it until it is corrected.
class TFmBeneficiarioValor : public QDialog {
    Q_OBJECT

public:
    static inline const QString kCpfInvalido = QStringLiteral("CPF do dependente inválido");

    explicit TFmBeneficiarioValor(QWidget* pai = nullptr);
    ~TFmBeneficiarioValor() override;

    // Fills the boxes with the line being edited.
    void mostrar(const RendimentoDependente& linha);
    // The CPF without its mask and the amount.
    RendimentoDependente linha() const;

private:
    void aoOk();

    std::unique_ptr<Ui::TFmBeneficiarioValor> ui_;
};
