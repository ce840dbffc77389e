/*
 * Implements the shared list-and-item screen for imported demonstratives. abrir asks the
 * subclass's carregar for rows, fills the two-column grid and returns to the list page. Opening a
 * row, by button, double click or Enter, discards the old item tabs and asks montarItem to rebuild
 * them and give the heading. List and item are pages of one stacked widget, so only one shows at a
 * time. Import is handed to a main-window action found by objectName.
 */
#include "TfmDemonstrativoImportado.h"

#include "ui_TfmDemonstrativoImportado.h"

#include "JanelaAjuda.h"
#include "PaginaLeitura.h"
#include "TratamentoFalhas.h"

#include <QAction>
#include <QKeyEvent>
#include <QScrollArea>

TfmDemonstrativoImportado::TfmDemonstrativoImportado(QWidget* pai, const QString& tituloDescricao,
                                                     const QString& acaoImportar)
    : TFrameGenerico(pai), ui_(std::make_unique<Ui::TfmDemonstrativoImportado>()), acaoImportar_(acaoImportar)
{
    ui_->setupUi(this);
    ui_->gradeItens->setHorizontalHeaderLabels({QStringLiteral("Item"), tituloDescricao});
    // The first column fits the "Item" caption plus 40 pixels.
    ui_->gradeItens->setColumnWidth(0, ui_->gradeItens->fontMetrics().horizontalAdvance(QStringLiteral("Item")) + 40);
    // The filter lets Enter in the grid open the current item, as handled in eventFilter.
    ui_->gradeItens->installEventFilter(this);
    QFont negrito = ui_->rotuloItem->font();
    negrito.setBold(true);
    ui_->rotuloItem->setFont(negrito);
    const auto abrirAtual = [this] { TratamentoFalhas::protegido([this] { abrirItem(ui_->gradeItens->currentRow()); }); };
    connect(ui_->botaoAbrir, &QPushButton::clicked, this, abrirAtual);
    connect(ui_->gradeItens, &QTableWidget::cellDoubleClicked, this, abrirAtual);
    connect(ui_->botaoSair, &QPushButton::clicked, this, [this] { voltarLista(); });
    connect(ui_->botaoImportar, &QPushButton::clicked, this, [this] { importar(); });
    connect(ui_->botaoAjuda, &QPushButton::clicked, this,
            [this] { JanelaAjuda::mostrarSecao(QString::fromLatin1(metaObject()->className()), window()); });
    setControleInicial(ui_->gradeItens);
}

TfmDemonstrativoImportado::~TfmDemonstrativoImportado() = default;

void TfmDemonstrativoImportado::abrir(const IdDeclaracaoPtr& id)
{
    // montarItem receives only the row index, so the rows must come in the same order as the items
    // the subclass kept.
    const QList<Linha> linhas = carregar(*id);
    QTableWidget* grade = ui_->gradeItens;
    grade->clearContents();
    grade->setRowCount(static_cast<int>(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        grade->setItem(i, 0, new QTableWidgetItem(linhas[i].item));
        grade->setItem(i, 1, new QTableWidgetItem(linhas[i].descricao));
    }
    // The first row is selected so Enter or "Abrir" works at once. An empty list disables the
    // button.
    if (!linhas.isEmpty())
        grade->setCurrentCell(0, 0);
    ui_->botaoAbrir->setEnabled(!linhas.isEmpty());
    voltarLista();
}

void TfmDemonstrativoImportado::abrirItem(int linha)
{
    // Ignores out-of-range rows, such as a currentRow of -1 when nothing is selected.
    if (linha < 0 || linha >= ui_->gradeItens->rowCount())
        return;
    QTabWidget& abas = *ui_->abasItem;
    while (abas.count() > 0) {
        QWidget* pagina = abas.widget(0);
        abas.removeTab(0);
        // removeTab does not delete the page widget, so it is deleted here to free the old item's
        // pages.
        delete pagina;
    }
    ui_->rotuloItem->setText(montarItem(linha, abas));
    abas.setCurrentIndex(0);
    ui_->paginas->setCurrentWidget(ui_->paginaItem);
    abas.setFocus(Qt::OtherFocusReason);
}

void TfmDemonstrativoImportado::voltarLista()
{
    ui_->paginas->setCurrentWidget(ui_->paginaLista);
    // Focus is set only when visible, because abrir calls this before the frame may be shown.
    if (isVisible())
        ui_->gradeItens->setFocus(Qt::OtherFocusReason);
}

bool TfmDemonstrativoImportado::mostrandoItem() const
{
    return ui_->paginas->currentWidget() == ui_->paginaItem;
}

QTabWidget& TfmDemonstrativoImportado::abas() const
{
    return *ui_->abasItem;
}

PaginaLeitura* TfmDemonstrativoImportado::novaAba(QTabWidget& abas, const QString& titulo)
{
    // Long pages scroll inside their tab rather than stretch the window.
    auto* rolagem = new QScrollArea(&abas);
    // The name comes from the count before adding: the first tab is "aba1", the second "aba2".
    rolagem->setObjectName(QStringLiteral("aba%1").arg(abas.count() + 1));
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    auto* pagina = new PaginaLeitura(rolagem);
    rolagem->setWidget(pagina);
    abas.addTab(rolagem, titulo);
    return pagina;
}

QString TfmDemonstrativoImportado::numeroItem(int numero)
{
    // Prefixes a zero and keeps the last two characters: 7 gives "07" and 12 gives "12", while 123
    // gives "23".
    return (QStringLiteral("0") + QString::number(numero)).right(2);
}

void TfmDemonstrativoImportado::importar()
{
    // The import closes and opens the declaration again, which replaces this
    // frame: the command runs once this click is over.
    if (auto* acao = window()->findChild<QAction*>(acaoImportar_))
        QMetaObject::invokeMethod(acao, &QAction::trigger, Qt::QueuedConnection);
}

bool TfmDemonstrativoImportado::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == ui_->gradeItens && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            TratamentoFalhas::protegido([this] { abrirItem(ui_->gradeItens->currentRow()); });
            // Returning true consumes the key, so the table does not also act on Enter.
            return true;
        }
    }
    return TFrameGenerico::eventFilter(objeto, evento);
}
