#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TfrAvisoPendenciasGravacao;
}

// "Gravação da Declaração": the declaration has warnings only; the user
// opens the list to correct it, cancels, or saves all the same.
// Buttons by objectName: botaoCorrigir, botaoCancelar, botaoGravar.
class TfrAvisoPendenciasGravacao : public QDialog {
    Q_OBJECT

public:
    enum class Escolha { kCorrigir, kCancelar, kGravar };

    explicit TfrAvisoPendenciasGravacao(QWidget* pai = nullptr);
    ~TfrAvisoPendenciasGravacao() override;

    static Escolha perguntar(QWidget* pai);

private:
    std::unique_ptr<Ui::TfrAvisoPendenciasGravacao> ui_;
    Escolha escolha_ = Escolha::kCancelar;
};
