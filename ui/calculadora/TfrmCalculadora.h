#pragma once

#include "Calculadora.h"

#include <QWidget>
#include <memory>

class QAbstractButton;
class QMimeData;

namespace Ui {
class TfrmCalculadora;
}

// The desk calculator window, "Calculadora": the seven-segment display, the
// keys, the paper tape, the memory and the decimal option. One window serves
// the whole run (instancia), so its state survives between uses. The value on
// the display is dragged from the display, or with "&Transportar", to a money
// field of a ficha.
class TfrmCalculadora : public QWidget {
    Q_OBJECT

public:
    explicit TfrmCalculadora(QWidget* pai = nullptr);
    ~TfrmCalculadora() override;

    // The window of the run, created on the first request.
    static TfrmCalculadora* instancia();
    // Shows it in front of the others.
    static void mostrar();

    const Calculadora& calculadora() const { return calculadora_; }
    // The display's value as it is dragged: in the money fields' own format
    // and as plain text.
    std::unique_ptr<QMimeData> dadosArrastar() const;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void ligar(QAbstractButton* botao, void (Calculadora::*operacao)());
    void atualizar();
    void arrastar();

    std::unique_ptr<Ui::TfrmCalculadora> ui_;
    Calculadora calculadora_;
};
