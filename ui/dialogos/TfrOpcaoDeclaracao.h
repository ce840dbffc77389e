#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TfrOpcaoDeclaracao;
}

// The model choice of a new declaration: "&Declaração Completa" (the
// default) or "Declaração &Simplificada"; "&Cancelar" or closing it raises
// the silent EAbortar.
class TfrOpcaoDeclaracao : public QDialog {
    Q_OBJECT

public:
    static constexpr int kContextoAjuda = 1003;

    explicit TfrOpcaoDeclaracao(QWidget* pai = nullptr);
    ~TfrOpcaoDeclaracao() override;

    // True for the full model.
    static bool escolherModelo(QWidget* pai);

private:
    std::unique_ptr<Ui::TfrOpcaoDeclaracao> ui_;
    bool completa_ = true;
};
