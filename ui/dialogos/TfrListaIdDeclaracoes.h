#pragma once

#include "TFrameGenerico.h"

#include <QList>
#include <memory>

class QTreeWidget;
class QTreeWidgetItem;
class TIni;

namespace Ui {
class TfrListaIdDeclaracoes;
}

// The list of declarations of the open and delete dialogs: one row per
// identity, "CPF" (formatted) and "Nome", with an icon for the model and for
// a written delivery file. Activated with ativar(painel, nullptr), it fills
// itself from the register and sorts by the order the settings remember; a
// click on a header sorts by that column (a second click reverses it) and
// remembers the choice (OrdPorCPF, OrdDescendente).
//
// The host dialog reaches the list (lista()) for the selection and its
// signals, and the identity of a row through identidade().
class TfrListaIdDeclaracoes : public TFrameGenerico {
    Q_OBJECT

public:
    explicit TfrListaIdDeclaracoes(QWidget* pai = nullptr);
    ~TfrListaIdDeclaracoes() override;

    void setMostrarIcones(bool mostrar);
    void setSelecaoMultipla(bool multipla);
    void abrir(const IdDeclaracaoPtr& id) override;
    void ordenarPorColuna(int coluna);

    QTreeWidget* lista() const;
    static IdDeclaracaoPtr identidade(const QTreeWidgetItem* linha);
    // The identities of the selected rows, in list order.
    QList<IdDeclaracaoPtr> selecionadas() const;
    int colunaAtual() const { return colunaAtual_; }
    bool isDescendente() const { return descendente_; }

protected:
    void aplicarOpcoes();
    void adicionar(const IdDeclaracaoPtr& id);
    void limpar();
    void cliqueCabecalho(int coluna);
    // The click on a header as the register's list handles it.
    virtual void aoClicarCabecalho(int coluna);
    void ordenar(int coluna, bool descendente);

    std::shared_ptr<TIni> ini_;
    int colunaAtual_ = -1;
    bool porCPF_ = false;
    bool descendente_ = false;

private:
    std::unique_ptr<Ui::TfrListaIdDeclaracoes> ui_;
    bool mostrarIcones_ = true;
    bool selecaoMultipla_ = false;
    QList<IdDeclaracaoPtr> identidades_;
};
