#pragma once

#include <QDialog>
#include <memory>

class QFileSystemModel;
class TfrListaIdDeclaracoes;

namespace Ui {
class TfmGravarCopia;
}

// "Gravação de Cópia de Segurança", in two pages: the declarations to copy
// (several may be chosen), then the folder, chosen in a tree of folders.
// "&Gravar" copies them one by one, naming each on the notice panel;
// "&Cancelar" during the copy asks, and stops after the declaration being
// copied.
//
// Controls by objectName: the list frame TfrListaIdDeclaracoes,
// arvorePastas, painelCopiando, rotuloCopiando, botaoNavegar ("A&vançar >"
// or "< &Voltar"), botaoGravar, botaoCancelar.
class TfmGravarCopia : public QDialog {
    Q_OBJECT

public:
    explicit TfmGravarCopia(QWidget* pai = nullptr);
    ~TfmGravarCopia() override;

    // Shows the folder in the tree and selects it.
    void selecionarPasta(const QString& pasta);

protected:
    void showEvent(QShowEvent* evento) override;
    void reject() override;

private:
    void navegar();
    void gravar();
    QString pastaSelecionada() const;

    std::unique_ptr<Ui::TfmGravarCopia> ui_;
    TfrListaIdDeclaracoes* lista_;
    QFileSystemModel* pastas_;
    bool ativada_ = false;
    bool copiando_ = false;
    bool canceladaPeloUsuario_ = false;
};
