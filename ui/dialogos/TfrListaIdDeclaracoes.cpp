/*
 * A list frame of declaration identities with a CPF column and a name column, sortable by header
 * clicks, with the sort column and direction kept in TIni. abrir fills it from the facade's
 * iterator through limpar and adicionar. Each row carries an index into identidades_, which
 * identidade and selecionadas use to map rows back to identities after sorting has moved them.
 * ordenar sorts the rows itself with comparar rather than through the tree's own sorting.
 */
#include "TfrListaIdDeclaracoes.h"

#include "ui_TfrListaIdDeclaracoes.h"

#include "core/TIni.h"
#include "services/IFachadaVAXO.h"

#include <QHeaderView>
#include <QIcon>
#include <algorithm>

namespace {

// Data role, in column 0, that holds a row's index into identidades_.
constexpr int kPapelIndice = Qt::UserRole + 1;

// Letters A to Z compare without case; every other character by its code.
int comparar(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        // Only ASCII a to z are folded, so "ana" and "ANA" compare equal, while accented letters
        // keep their own codes.
        if (x >= u'a' && x <= u'z')
            x = x - u'a' + u'A';
        if (y >= u'a' && y <= u'z')
            y = y - u'a' + u'A';
        if (x != y)
            return x < y ? -1 : 1;
    }
    // When one text is a prefix of the other, the shorter comes first: "Ana" sorts before
    // "Anastácia".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

QIcon iconeDe(const IdDeclaracao& id)
{
    // A complete declaration already generated gives :/icones/completa_gravada.svg, and a
    // simplified one not generated gives :/icones/simplificada.svg.
    const QString nome = QString::fromLatin1(id.isCompleta() ? "completa" : "simplificada")
        + (id.isGerada() ? QStringLiteral("_gravada") : QString());
    return QIcon(QStringLiteral(":/icones/%1.svg").arg(nome));
}

} // namespace

TfrListaIdDeclaracoes::TfrListaIdDeclaracoes(QWidget* pai)
    : TFrameGenerico(pai), ini_(TIni::obter()), ui_(std::make_unique<Ui::TfrListaIdDeclaracoes>())
{
    ui_->setupUi(this);
    setTitulo(QStringLiteral("Lista de declarações"));
    // The sort column and direction start from the saved preferences, and abrir applies them.
    porCPF_ = ini_->getOrdPorCPF();
    descendente_ = ini_->getOrdDescendente();
    QHeaderView* cabecalho = ui_->listaDeclaracoes->header();
    cabecalho->setSectionsClickable(true);
    // The columns have fixed widths, 130 for CPF and 350 for the name, and the last column does
    // not stretch.
    cabecalho->setSectionResizeMode(QHeaderView::Fixed);
    cabecalho->setStretchLastSection(false);
    cabecalho->resizeSection(0, 130);
    cabecalho->resizeSection(1, 350);
    cabecalho->setSortIndicatorShown(true);
    connect(cabecalho, &QHeaderView::sectionClicked, this, &TfrListaIdDeclaracoes::cliqueCabecalho);
    ui_->iconeCompleta->setPixmap(QIcon(QStringLiteral(":/icones/completa.svg")).pixmap(16, 16));
    ui_->iconeSimplificada->setPixmap(QIcon(QStringLiteral(":/icones/simplificada.svg")).pixmap(16, 16));
    ui_->iconeGravada->setPixmap(QIcon(QStringLiteral(":/icones/gravada.svg")).pixmap(16, 16));
    setControleInicial(ui_->listaDeclaracoes);
    setFocusProxy(ui_->listaDeclaracoes);
}

TfrListaIdDeclaracoes::~TfrListaIdDeclaracoes() = default;

QTreeWidget* TfrListaIdDeclaracoes::lista() const
{
    return ui_->listaDeclaracoes;
}

void TfrListaIdDeclaracoes::setMostrarIcones(bool mostrar)
{
    mostrarIcones_ = mostrar;
    ui_->painelLegenda->setVisible(mostrar);
    for (int i = 0; i < ui_->listaDeclaracoes->topLevelItemCount(); ++i) {
        QTreeWidgetItem* linha = ui_->listaDeclaracoes->topLevelItem(i);
        // Rows already in the list gain or lose their icon at once; rows added later follow
        // mostrarIcones_ in adicionar.
        linha->setIcon(0, mostrar ? iconeDe(*identidade(linha)) : QIcon());
    }
}

void TfrListaIdDeclaracoes::setSelecaoMultipla(bool multipla)
{
    selecaoMultipla_ = multipla;
    ui_->listaDeclaracoes->setSelectionMode(multipla ? QAbstractItemView::ExtendedSelection
                                                     : QAbstractItemView::SingleSelection);
}

void TfrListaIdDeclaracoes::aplicarOpcoes()
{
    // Re-applies both stored options to the tree and to its current rows.
    setMostrarIcones(mostrarIcones_);
    setSelecaoMultipla(selecaoMultipla_);
}

void TfrListaIdDeclaracoes::limpar()
{
    ui_->listaDeclaracoes->clear();
    // The tree and identidades_ are cleared together, so row indexes start again at 0.
    identidades_.clear();
}

void TfrListaIdDeclaracoes::adicionar(const IdDeclaracaoPtr& id)
{
    auto* linha = new QTreeWidgetItem(ui_->listaDeclaracoes, {id->getCPFFormatado(), id->getNome()});
    // The row keeps the position its identity gets in identidades_; the third row added holds 2
    // wherever sorting moves it.
    linha->setData(0, kPapelIndice, static_cast<int>(identidades_.size()));
    identidades_.append(id);
    if (mostrarIcones_)
        linha->setIcon(0, iconeDe(*id));
}

IdDeclaracaoPtr TfrListaIdDeclaracoes::identidade(const QTreeWidgetItem* linha)
{
    if (!linha)
        return {};
    // Static: the owning frame is found as the parent of the row's tree widget, and an index out
    // of range in identidades_ gives a null pointer.
    const auto* frame = qobject_cast<const TfrListaIdDeclaracoes*>(linha->treeWidget()->parentWidget());
    return frame ? frame->identidades_.value(linha->data(0, kPapelIndice).toInt()) : IdDeclaracaoPtr();
}

QList<IdDeclaracaoPtr> TfrListaIdDeclaracoes::selecionadas() const
{
    QList<IdDeclaracaoPtr> lista;
    // Identities come back in the tree's current row order, which is the order on screen.
    for (int i = 0; i < ui_->listaDeclaracoes->topLevelItemCount(); ++i) {
        QTreeWidgetItem* linha = ui_->listaDeclaracoes->topLevelItem(i);
        if (linha->isSelected())
            lista.append(identidade(linha));
    }
    return lista;
}

void TfrListaIdDeclaracoes::abrir(const IdDeclaracaoPtr&)
{
    aplicarOpcoes();
    limpar();
    const auto iterador = fachada().listarIdDeclaracoes();
    // The iterator hands out identities until it returns null, and proximo takes the previous
    // identity as its argument.
    for (IdDeclaracaoPtr id = iterador->primeiro(); id; id = iterador->proximo(id.get()))
        adicionar(id);
    // porCPF_ chooses the column, and the direction kept in descendente_ is used unchanged.
    colunaAtual_ = porCPF_ ? 0 : 1;
    ordenarPorColuna(colunaAtual_);
    // The dialogs open on their list: the arrows move through it, Space chooses.
    QTreeWidget* arvore = lista();
    if (arvore->topLevelItemCount() > 0)
        arvore->setCurrentItem(arvore->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    arvore->setFocus(Qt::OtherFocusReason);
}

void TfrListaIdDeclaracoes::ordenarPorColuna(int coluna)
{
    // Column 0 means sorting by CPF, and this is saved right away; the direction is saved by
    // aoClicarCabecalho.
    porCPF_ = coluna == 0;
    ini_->setOrdPorCPF(porCPF_);
    ordenar(coluna, descendente_);
}

void TfrListaIdDeclaracoes::ordenar(int coluna, bool descendente)
{
    QTreeWidget* lista = ui_->listaDeclaracoes;
    QTreeWidgetItem* atual = lista->currentItem();
    QList<QTreeWidgetItem*> linhas;
    // All rows are taken out, sorted and put back, and the current row stays current without any
    // change to the selection.
    while (lista->topLevelItemCount() > 0)
        linhas.append(lista->takeTopLevelItem(0));
    std::stable_sort(linhas.begin(), linhas.end(), [coluna, descendente](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        const int c = comparar(a->text(coluna), b->text(coluna));
        // The sort is stable, so rows with equal text keep their previous relative order in either
        // direction.
        return descendente ? c > 0 : c < 0;
    });
    lista->addTopLevelItems(linhas);
    if (atual)
        lista->setCurrentItem(atual, 0, QItemSelectionModel::NoUpdate);
    lista->header()->setSortIndicator(coluna, descendente ? Qt::DescendingOrder : Qt::AscendingOrder);
    colunaAtual_ = coluna;
    descendente_ = descendente;
}

void TfrListaIdDeclaracoes::cliqueCabecalho(int coluna)
{
    aoClicarCabecalho(coluna);
}

void TfrListaIdDeclaracoes::aoClicarCabecalho(int coluna)
{
    // Clicking the current column flips the direction, and another column starts ascending; for
    // example, with the list sorted by name ascending, a click on Nome sorts descending, and a
    // click on CPF then sorts ascending by CPF.
    if (coluna == colunaAtual_) {
        descendente_ = !descendente_;
    } else {
        descendente_ = false;
        colunaAtual_ = coluna;
    }
    ordenarPorColuna(coluna);
    ini_->setOrdDescendente(descendente_);
}
