#pragma once

#include "model/IdDeclaracao.h"

#include <QDialog>
#include <memory>

class QWidget;

namespace Ui {
class TfmNovaDeclaracao;
}

// "Nova declaração": first the question about last year's import (Yes runs
// the import instead), then the dialog with the taxpayer's CPF and name.
// Each field is checked when the focus leaves it for the other field or
// "&OK", and both on "&OK"; a refusal is told (the existing CPF as an
// attention notice, the estate's name as a warning) and the cursor goes back
// to the field. With both accepted, the model choice; cancelling it keeps the
// dialog open as typed. The declaration is created when the dialog closes.
class TfmNovaDeclaracao : public QDialog {
    Q_OBJECT

public:
    static constexpr int kContextoAjuda = 11505;

    explicit TfmNovaDeclaracao(QWidget* pai = nullptr);
    ~TfmNovaDeclaracao() override;

    // The whole flow; the identity created (or imported), none when nothing was.
    static IdDeclaracaoPtr executar(QWidget* pai);

    IdDeclaracaoPtr declaracaoCriada() const { return criada_; }

private:
    bool verificarCPF();
    bool verificarNome();
    void voltarPara(QWidget* campo);
    void aoMudarFoco(QWidget* antigo, QWidget* novo);
    void aoConfirmar();

    std::unique_ptr<Ui::TfmNovaDeclaracao> ui_;
    IdDeclaracaoPtr criada_;
    // A refusal told as the focus went to "&OK": its click does not check again.
    bool recusaAoEntrarNoOk_ = false;
    bool voltando_ = false;
};
