#pragma once

#include <QFlags>
#include <QList>
#include <QStringList>
#include <QWidget>

class QToolButton;

// The button bar of the list fichas: ten buttons, in this order, first,
// prior, next, last, insert, delete, edit, post, cancel, refresh; each click
// raises its own signal (beforeBtnFirst ... beforeBtnRefresh). VisibleButtons
// says which are shown (all by default; the ficha screens show the first six,
// kBotoesFicha); Hints gives their hints in the same order, and each button's
// accessible name is its hint. With the focus on the bar, Left and Right move
// among the visible buttons (stopping at the ends) and Space clicks the
// focused one. Disabling the bar disables every button; each one can also be
// enabled on its own (setBotaoHabilitado), as a list ficha does with no item.
//
// The buttons are named botaoPrimeiro, botaoAnterior, botaoProximo,
// botaoUltimo, botaoIncluir, botaoExcluir, botaoEditar, botaoGravar,
// botaoCancelar and botaoAtualizar.
class TVAXONavigator : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Flat READ isFlat WRITE setFlat)

public:
    enum BotaoNavegador {
        nbFirst = 0x1,
        nbPrior = 0x2,
        nbNext = 0x4,
        nbLast = 0x8,
        nbInsert = 0x10,
        nbDelete = 0x20,
        nbEdit = 0x40,
        nbPost = 0x80,
        nbCancel = 0x100,
        nbRefresh = 0x200,
    };
    Q_DECLARE_FLAGS(BotoesNavegador, BotaoNavegador)
    Q_FLAG(BotoesNavegador)

    static constexpr int kQuantidade = 10;
    static const BotoesNavegador kTodos;
    static const BotoesNavegador kBotoesFicha;

    explicit TVAXONavigator(QWidget* pai = nullptr);

    BotoesNavegador getVisibleButtons() const { return visiveis_; }
    void setVisibleButtons(BotoesNavegador botoes);
    QStringList getHints() const { return hints_; }
    void setHints(const QStringList& hints);
    bool isFlat() const { return flat_; }
    void setFlat(bool flat);

    QToolButton* botao(BotaoNavegador qual) const;
    void setBotaoHabilitado(BotaoNavegador qual, bool habilitado);
    // Only "insert" enabled: the state of a list ficha without items.
    void somenteIncluir();

    QSize sizeHint() const override;

signals:
    void beforeBtnFirst();
    void beforeBtnPrior();
    void beforeBtnNext();
    void beforeBtnLast();
    void beforeBtnInsert();
    void beforeBtnDelete();
    void beforeBtnEdit();
    void beforeBtnPost();
    void beforeBtnCancel();
    void beforeBtnRefresh();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    void clicado(int indice);
    QList<QToolButton*> visiveisEmOrdem() const;
    // The button the keyboard works on, shown raised while the bar has the focus.
    void focar(int indice);

    QList<QToolButton*> botoes_;
    BotoesNavegador visiveis_;
    QStringList hints_;
    bool flat_ = true;
    int focado_ = -1;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TVAXONavigator::BotoesNavegador)
