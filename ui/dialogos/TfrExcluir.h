#pragma once

#include <QDialog>
#include <memory>

class TfrListaIdDeclaracoes;

namespace Ui {
class TfrExcluir;
}

// "Exclusão de declaração": the register's list in multiple selection; for
// each selected row, in list order, the confirmation (TfmConfirmarExcluir);
// "&Sim" deletes that declaration, "&Todos" it and the rest without asking,
// "&Não" keeps it, "&Cancelar" stops. Then the dialog closes.
class TfrExcluir : public QDialog {
    Q_OBJECT

public:
    static constexpr int kContextoAjuda = 15511;

    explicit TfrExcluir(QWidget* pai = nullptr);
    ~TfrExcluir() override;

    static void executar(QWidget* pai);

    TfrListaIdDeclaracoes* listaFrame() const { return lista_; }

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void atualizarBotao();
    void excluir();

    std::unique_ptr<Ui::TfrExcluir> ui_;
    TfrListaIdDeclaracoes* lista_;
    bool ativada_ = false;
};
