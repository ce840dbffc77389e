#pragma once

#include "services/ComparacaoModelos.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfrConfirmacaoConversao;
}

// The offer, when a full-model declaration is written for delivery, to move
// it to the simplified model, which would serve the taxpayer better: the
// result of both models side by side and the question, answered "&Sim" or
// "&Não".
class TfrConfirmacaoConversao : public QDialog {
    Q_OBJECT

public:
    explicit TfrConfirmacaoConversao(const ComparacaoModelos& valores, QWidget* pai = nullptr);
    ~TfrConfirmacaoConversao() override;

    // True when the user answers "&Sim".
    static bool confirmar(const ComparacaoModelos& valores, QWidget* pai = nullptr);

private:
    std::unique_ptr<Ui::TfrConfirmacaoConversao> ui_;
};
