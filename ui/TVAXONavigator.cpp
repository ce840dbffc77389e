/*
 * Builds the list fichas' button bar: ten tool buttons in flag order, each click raising its own
 * signal. The bar, not its buttons, holds the keyboard focus. focado_ marks the button the keys
 * act on. It is drawn raised while the bar has the focus. Clicks, Left, Right and Space all move
 * or use it among the buttons not hidden.
 */
#include "TVAXONavigator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>

// 0x3FF sets the ten bits nbFirst through nbRefresh, so every button is visible by default.
const TVAXONavigator::BotoesNavegador TVAXONavigator::kTodos = BotoesNavegador(0x3FF);
const TVAXONavigator::BotoesNavegador TVAXONavigator::kBotoesFicha =
    nbFirst | nbPrior | nbNext | nbLast | nbInsert | nbDelete;

namespace {

struct DefinicaoBotao {
    const char* nome;
    const char* imagem;
    const char* hint;
};

// The pictures are ours, after the names of the classic bar (DBN_FIRST ...).
const DefinicaoBotao kBotoes[TVAXONavigator::kQuantidade] = {
    {"botaoPrimeiro", "dbn_first", "Primeiro"},  {"botaoAnterior", "dbn_prior", "Anterior"},
    {"botaoProximo", "dbn_next", "Próximo"},     {"botaoUltimo", "dbn_last", "Último"},
    {"botaoIncluir", "dbn_insert", "Incluir"},   {"botaoExcluir", "dbn_delete", "Excluir"},
    {"botaoEditar", "dbn_edit", "Editar"},       {"botaoGravar", "dbn_post", "Gravar"},
    {"botaoCancelar", "dbn_cancel", "Cancelar"}, {"botaoAtualizar", "dbn_refresh", "Atualizar"},
};

// Gives the bit position of a single flag, which is the button's index in botoes_. For example,
// nbInsert is 0x10: 16, 8, 4 and 2 each shift once, giving 4.
int indiceDe(TVAXONavigator::BotaoNavegador qual)
{
    int i = 0;
    for (int bit = static_cast<int>(qual); bit > 1; bit >>= 1)
        ++i;
    return i;
}

} // namespace

TVAXONavigator::TVAXONavigator(QWidget* pai) : QWidget(pai), visiveis_(kTodos)
{
    setObjectName(QStringLiteral("navegador"));
    setFocusPolicy(Qt::StrongFocus);
    auto* disposicao = new QHBoxLayout(this);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->setSpacing(1);
    for (int i = 0; i < kQuantidade; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(kBotoes[i].nome));
        b->setIcon(QIcon(QStringLiteral(":/icones/%1.svg").arg(QString::fromLatin1(kBotoes[i].imagem))));
        b->setIconSize(QSize(16, 16));
        b->setAutoRaise(flat_);
        // The bar takes the keyboard as one control; the arrows move inside it.
        b->setFocusPolicy(Qt::NoFocus);
        // The filter lets the bar see mouse presses on its buttons, which never take the focus
        // themselves.
        b->installEventFilter(this);
        // Capturing i ties each button to its entry in kBotoes, which is in the same order as the
        // flags.
        connect(b, &QToolButton::clicked, this, [this, i] { clicado(i); });
        disposicao->addWidget(b);
        botoes_.append(b);
        hints_.append(QString::fromUtf8(kBotoes[i].hint));
    }
    disposicao->addStretch(1);
    // Applies the default hints as tooltip, accessible name and text.
    setHints(hints_);
    setFixedHeight(25);
}

QSize TVAXONavigator::sizeHint() const
{
    return {241, 25};
}

void TVAXONavigator::setVisibleButtons(BotoesNavegador botoes)
{
    visiveis_ = botoes;
    for (int i = 0; i < kQuantidade; ++i)
        botoes_[i]->setVisible(visiveis_.testFlag(static_cast<BotaoNavegador>(1 << i)));
}

void TVAXONavigator::setHints(const QStringList& hints)
{
    // A shorter list updates only its first entries, and a longer one has its extra entries
    // ignored.
    for (int i = 0; i < kQuantidade && i < hints.size(); ++i) {
        hints_[i] = hints[i];
        botoes_[i]->setToolTip(hints[i]);
        botoes_[i]->setAccessibleName(hints[i]);
        botoes_[i]->setText(hints[i]);
    }
}

void TVAXONavigator::setFlat(bool flat)
{
    flat_ = flat;
    for (QToolButton* b : std::as_const(botoes_))
        b->setAutoRaise(flat);
}

QToolButton* TVAXONavigator::botao(BotaoNavegador qual) const
{
    // QList::value returns null for an index out of range.
    return botoes_.value(indiceDe(qual));
}

void TVAXONavigator::setBotaoHabilitado(BotaoNavegador qual, bool habilitado)
{
    if (QToolButton* b = botao(qual))
        b->setEnabled(habilitado);
}

void TVAXONavigator::somenteIncluir()
{
    for (int i = 0; i < kQuantidade; ++i)
        botoes_[i]->setEnabled(i == indiceDe(nbInsert));
}

void TVAXONavigator::clicado(int indice)
{
    // Never at design time: Designer shows the bar without its behaviour.
    switch (indice) {
    case 0: emit beforeBtnFirst(); break;
    case 1: emit beforeBtnPrior(); break;
    case 2: emit beforeBtnNext(); break;
    case 3: emit beforeBtnLast(); break;
    case 4: emit beforeBtnInsert(); break;
    case 5: emit beforeBtnDelete(); break;
    case 6: emit beforeBtnEdit(); break;
    case 7: emit beforeBtnPost(); break;
    case 8: emit beforeBtnCancel(); break;
    case 9: emit beforeBtnRefresh(); break;
    default: break;
    }
}

QList<QToolButton*> TVAXONavigator::visiveisEmOrdem() const
{
    QList<QToolButton*> lista;
    for (QToolButton* b : botoes_) {
        if (!b->isHidden())
            lista.append(b);
    }
    return lista;
}

bool TVAXONavigator::eventFilter(QObject* objeto, QEvent* evento)
{
    // A click on a button gives the bar the focus, with that button current.
    if (evento->type() == QEvent::MouseButtonPress) {
        if (auto* b = qobject_cast<QToolButton*>(objeto)) {
            setFocus(Qt::MouseFocusReason);
            // focar comes after setFocus because it raises the button only while the bar has the
            // focus. The event is passed on, so the click still happens.
            focar(botoes_.indexOf(b));
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void TVAXONavigator::focar(int indice)
{
    focado_ = indice;
    for (int i = 0; i < kQuantidade; ++i)
        botoes_[i]->setAutoRaise(flat_ && !(hasFocus() && i == focado_));
}

void TVAXONavigator::focusInEvent(QFocusEvent* evento)
{
    QWidget::focusInEvent(evento);
    const QList<QToolButton*> visiveis = visiveisEmOrdem();
    // Keeps the last focused button if it is still shown; otherwise takes the first visible one.
    // With none visible, focado_ stays as it was.
    if ((focado_ < 0 || botoes_[focado_]->isHidden()) && !visiveis.isEmpty())
        focado_ = botoes_.indexOf(visiveis.first());
    focar(focado_);
}

void TVAXONavigator::focusOutEvent(QFocusEvent* evento)
{
    QWidget::focusOutEvent(evento);
    // hasFocus is now false, so focar lowers the raised button.
    focar(focado_);
}

void TVAXONavigator::keyPressEvent(QKeyEvent* evento)
{
    const QList<QToolButton*> visiveis = visiveisEmOrdem();
    // posicao is -1 when nothing is focused yet or the focused button is hidden, and then none of
    // the three keys acts.
    const int posicao = focado_ >= 0 ? visiveis.indexOf(botoes_[focado_]) : -1;
    switch (evento->key()) {
    case Qt::Key_Left:
        if (posicao > 0)
            focar(botoes_.indexOf(visiveis[posicao - 1]));
        break;
    case Qt::Key_Right:
        if (posicao >= 0 && posicao + 1 < visiveis.size())
            focar(botoes_.indexOf(visiveis[posicao + 1]));
        break;
    case Qt::Key_Space:
        if (posicao >= 0 && botoes_[focado_]->isEnabled())
            botoes_[focado_]->click();
        break;
    default:
        QWidget::keyPressEvent(evento);
        return;
    }
    // Arrows at an end and Space on a disabled button are still accepted, so they do not reach the
    // parent.
    evento->accept();
}
