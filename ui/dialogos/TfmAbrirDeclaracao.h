#pragma once

#include "model/IdDeclaracao.h"

#include <QDialog>
#include <memory>

class TfrListaIdDeclaracoes;

namespace Ui {
class TfmAbrirDeclaracao;
}

// "Abrir declaração": the register's list in single selection; "&OK" (or a
// double-click) returns the identity of the chosen row. "&Imprimir" prints
// the list as shown, previews it or saves it as PDF.
class TfmAbrirDeclaracao : public QDialog {
    Q_OBJECT

public:
    static constexpr int kContextoAjuda = 11509;

    explicit TfmAbrirDeclaracao(QWidget* pai = nullptr);
    ~TfmAbrirDeclaracao() override;

    static IdDeclaracaoPtr executar(QWidget* pai);

    TfrListaIdDeclaracoes* listaFrame() const { return lista_; }

private:
    void aoConfirmar();

    std::unique_ptr<Ui::TfmAbrirDeclaracao> ui_;
    TfrListaIdDeclaracoes* lista_;
    IdDeclaracaoPtr escolhida_;
};
