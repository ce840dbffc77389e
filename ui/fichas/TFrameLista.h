#pragma once

#include "TFrameGenerico.h"

#include <QHash>
#include <QStringList>
#include <functional>

class CaixaCodigo;
class ModeloTabelaLista;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QRadioButton;
class QSortFilterProxyModel;
class QSplitter;
class QTableView;
class TVAXONavigator;

// What every list ficha (assets, debts, dependants, payments, income from
// companies) shares: the navigator with the ficha's hints, the caption of
// the current item ("Dados do Bem de n° 3"), the item's form given by the
// ficha, a sortable table of every item (a click shows that item), and the
// order and search box. The base keeps the position of the current item and
// the two flags (a new item is being inserted, the item was changed and not
// saved); the ficha keeps its collection and supplies its fields.
//
// Moving away from a changed item (navigator, Ctrl+Home/End/Up/Down, the
// table, "new") first writes the ficha through the facade. "New" while the
// new item is still untouched adds nothing. Deleting asks the ficha's
// question; the next item (or the previous, for the last one) becomes
// current, and with none left only "new" stays enabled.
class TFrameLista : public TFrameGenerico {
    Q_OBJECT

public:
    explicit TFrameLista(QWidget* pai = nullptr);
    ~TFrameLista() override;

    void abrir(const IdDeclaracaoPtr& id) override;
    void abrirEmPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override;
    void salvar() override;
    void atualizar() override;
    void excluirItem() override;
    void primeiroItem() override;
    void ultimoItem() override;
    void itemAnterior() override;
    void proximoItem() override;

    // The position of the current item in the ficha's view (-1 with none).
    int indiceAtual() const { return indice_; }
    int quantidade() const { return quantidadeItens(); }
    bool isInserindo() const { return inserindo_; }
    bool isItemAlterado() const { return itemAlterado_; }
    // Shows the item at that position, saving a changed current item first.
    void irPara(int indice);
    void novoItem() override;

    TVAXONavigator* navegador() const { return navegador_; }
    QTableView* tabela() const { return tabela_; }

protected:
    // What a ficha tells the base once, from its constructor.
    struct Descricao {
        // "Dados do Bem de n° ": the position follows.
        QString rotuloItem;
        // First, previous, next, last, new, delete.
        QStringList dicas;
        QString perguntaExcluir;
        QStringList colunas;
        // Ordered by code: the radio caption ("Código do Bem"), the search
        // box's caption ("código do bem:") and the warning's two halves
        // ("Bem com código ", " não encontrado."). Empty: the ficha has only
        // the inclusion order.
        QString legendaOrdemCodigo;
        QString legendaBuscaCodigo;
        QString naoEncontradoAntes;
        QString naoEncontradoDepois;
        // The column that takes the table's spare width (a name, a description).
        int colunaElastica = 2;
    };
    // The form holds the item's panel (disabled while the ficha has no item)
    // and whatever the ficha shows of the whole list (totals).
    void montar(QWidget* formulario, QWidget* painelItem, const Descricao& descricao);
    // The code box of the search, filled by the ficha (abrir fills it).
    CaixaCodigo* caixaBusca() const { return caixaBusca_; }

    // The ficha's collection and items.
    virtual void recuperarColecao(int ordem) = 0;
    virtual int quantidadeItens() const = 0;
    // Puts the view in that order (kOrdemInclusao, kOrdemCodigo) keeping the
    // same item current; returns its new position.
    virtual int ordenarColecao(int ordem, int indiceAtual);
    // Creates an empty item, includes it through the facade; its position.
    virtual int incluirNovo() = 0;
    virtual void excluir(int indice) = 0;
    // Updates and saves the ficha through the facade.
    virtual void gravarFicha() = 0;
    // The first item with that code, -1 when none.
    virtual int buscarCodigo(const QString& codigo) const;
    // A cell of the table: double, QDate or text.
    virtual QVariant celula(int linha, int coluna) const = 0;

    // The form: once when the frame is opened (the code boxes), and for the
    // current item (-1: no item, the form cleared).
    virtual void preencherTabelas() {}
    virtual void mostrarItem(int indice) = 0;
    virtual void mostrarTotais() = 0;
    // Asked before the current item is left; false keeps it current.
    virtual bool podeDeixarItem() { return true; }

    // A field of the current item changed: the item and the frame are
    // marked, the insertion is over, its row and the totals are refreshed.
    void itemAlterado();
    // Runs the work each time the control loses the focus.
    void aoSair(QWidget* controle, std::function<void()> trabalho);
    // Runs a reaction to the user's change, but not while an item is shown.
    bool isMostrando() const { return mostrando_; }

    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void mostrar(int indice);
    // Saves the changed current item; false when the ficha keeps it.
    bool deixarItem();
    void concluirEdicao();
    void aplicarOrdem(int ordem);
    void mostrarBusca(bool porCodigo);
    void selecionarLinha();
    void aoClicarLinha(const QModelIndex& indice);
    void aoBuscarNumero();
    void aoBuscarCodigo(const QString& codigo);
    void habilitar();
    // The form gets the height it needs, the table the rest.
    void dividirAltura();

    TVAXONavigator* navegador_ = nullptr;
    QLabel* rotuloItem_ = nullptr;
    QWidget* formulario_ = nullptr;
    QWidget* painelItem_ = nullptr;
    QSplitter* divisao_ = nullptr;
    QTableView* tabela_ = nullptr;
    ModeloTabelaLista* modelo_ = nullptr;
    QSortFilterProxyModel* ordenacao_ = nullptr;
    QGroupBox* grupoOrdem_ = nullptr;
    QRadioButton* radioOrdemNumero_ = nullptr;
    QRadioButton* radioOrdemCodigo_ = nullptr;
    QLabel* rotuloBuscaNumero_ = nullptr;
    QLineEdit* editBuscaNumero_ = nullptr;
    QLabel* rotuloBuscaCodigo_ = nullptr;
    CaixaCodigo* caixaBusca_ = nullptr;
    Descricao descricao_;
    QHash<QObject*, std::function<void()>> aoSair_;
    int indice_ = -1;
    bool inserindo_ = false;
    bool itemAlterado_ = false;
    bool mostrando_ = false;
    bool selecionando_ = false;
    bool dividida_ = false;
};
