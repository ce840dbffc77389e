#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TfrConversaoAR;
}

// The question of the rural result screen when a simplified declaration
// shows a rural loss: keep the simplified model (the loss is not carried to
// later years) or change to the full model to compensate it.
class TfrConversaoAR : public QDialog {
    Q_OBJECT

public:
    static inline const QString kPergunta = QStringLiteral(
        "                                       OPÇÃO DE DECLARAÇÃO\r\n\r\n          Não poderá optar pela "
        "Declaração com Tributação Simplificada o contribuinte que, nesta declaração, apresentou resultado negativo "
        "na atividade rural e deseja compensá-lo com o resultado positivo dos anos posteriores.\r\n          Você "
        "deseja compensar o prejuízo com resultados positivos dos anos posteriores?");

    explicit TfrConversaoAR(QWidget* pai = nullptr);
    ~TfrConversaoAR() override;

    // True for "SIM (Declaração Completa)"; closing the window is "NÃO".
    static bool perguntar(QWidget* pai);

private:
    std::unique_ptr<Ui::TfrConversaoAR> ui_;
};
