#pragma once

#include "TFrameGenerico.h"

#include <memory>

class CampoValor;
class ResultadoAR;

namespace Ui {
class TfmResultadoAR;
}

// "Apuração do Resultado", Brazil or abroad (the title says which): the
// side's revenue and expenses (abroad, the dollar results and their value in
// reais), the loss of earlier years, the arbitration amount, the taxable
// result and the loss left to compensate, and the non-taxable result. The
// typed values (the earlier loss only in the full model, the arbitration
// amount only abroad) are stored and every figure worked out again as they
// change. A simplified declaration with a rural loss is asked, as the screen
// comes up, whether to change to the full model to compensate it.
class TfmResultadoAR : public TFrameGenerico {
    Q_OBJECT

public:
    static inline const QString kAvisoZerado = QStringLiteral(
        "\rO valor da linha %1, \"Prejuízo a compensar\", foi \"zerado\" em virtude da opção pela tributação "
        "simplificada.");

    explicit TfmResultadoAR(QWidget* pai = nullptr);
    ~TfmResultadoAR() override;

    void abrir(const IdDeclaracaoPtr& id) override;
    void salvar() override;
    void atualizar() override;
    void focarPendencia(const QString& campo) override;

private:
    ResultadoAR& resultado() const;
    void montarLegendas();
    void mostrarValores();
    void alterarValor(void (ResultadoAR::*gravar)(double), double valor);
    // The question of a simplified declaration with a rural loss; true when
    // the user chose the full model (the window converts it next).
    bool perguntarConversao();

    std::unique_ptr<Ui::TfmResultadoAR> ui_;
    int lado_ = 0;
    bool mostrando_ = false;
};
