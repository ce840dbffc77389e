/*
 * Matches the combo box's editable text against a two-column model of code and description. Every
 * query (codigo, descricao, elemento, valido) finds its row through linhaDoCodigo. Three paths end
 * in conferir: typing up to tamanhoCodigo_ characters through aoEditar, a pick from the list
 * through aoEscolher, and leaving the box after a change through focusOutEvent. conferir rewrites
 * the text in the table's form and emits codigoAceito, or shows the error and emits
 * codigoRecusado. alterado_, conferido_ and conferindo_ keep these paths from checking the same
 * text twice or again while the error box holds the focus.
 */
#include "CaixaCodigo.h"

#include "core/TMsgErro.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

// Empty text is no number, so an empty box never matches a numeric code; only ASCII 0 to 9 count.
bool soDigitos(const QString& texto)
{
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

CaixaCodigo::CaixaCodigo(QWidget* pai) : QComboBox(pai), modelo_(new QStandardItemModel(0, 2, this))
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Completing "0" into "01" would check a code the user never typed.
    setCompleter(nullptr);
    setModel(modelo_);
    setModelColumn(0);
    auto* lista = new QTreeView(this);
    lista->setHeaderHidden(true);
    lista->setRootIsDecorated(false);
    lista->setItemsExpandable(false);
    lista->setAllColumnsShowFocus(true);
    lista->setUniformRowHeights(true);
    setView(lista);
    lista->header()->setStretchLastSection(true);
    lista->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Applies the default length of 2 to the editor's maximum length.
    setTamanhoCodigo(tamanhoCodigo_);
    connect(lineEdit(), &QLineEdit::textEdited, this, &CaixaCodigo::aoEditar);
    connect(this, qOverload<int>(&QComboBox::activated), this, &CaixaCodigo::aoEscolher);
}

CaixaCodigo::~CaixaCodigo() = default;

void CaixaCodigo::setTamanhoCodigo(int tamanho)
{
    tamanhoCodigo_ = tamanho;
    lineEdit()->setMaxLength(tamanho);
    // Room for the code and the arrow; the description has its own place.
    setMinimumContentsLength(tamanho + 1);
}

void CaixaCodigo::preencher(const std::shared_ptr<IIteratorTabela>& tabela)
{
    // A null table or a null list fills the box with no rows.
    const std::shared_ptr<const ListaElementosTabela> linhas = tabela ? tabela->getLista() : nullptr;
    if (linhas)
        preencher(*linhas);
    else
        preencher(ListaElementosTabela{});
}

void CaixaCodigo::preencher(const ListaElementosTabela& linhas)
{
    // setCurrentIndex(-1) below clears an editable combo's text, so the typed text is kept and put
    // back.
    const QString anterior = lineEdit()->text();
    modelo_->removeRows(0, modelo_->rowCount());
    for (const std::unique_ptr<ElementoTabela>& linha : linhas) {
        auto* codigo = new QStandardItem(linha->getCodigo());
        auto* descricao = new QStandardItem(linha->getDescricao().trimmed());
        for (QStandardItem* item : {codigo, descricao})
            item->setEditable(false);
        modelo_->appendRow({codigo, descricao});
    }
    // The list is wide enough for the longest description.
    view()->setMinimumWidth(qMin(view()->sizeHintForColumn(0) + view()->sizeHintForColumn(1) + 40, 640));
    setCurrentIndex(-1);
    lineEdit()->setText(anterior);
    mostrarDescricao();
}

void CaixaCodigo::setRotuloDescricao(QLabel* rotulo)
{
    rotulo_ = rotulo;
    mostrarDescricao();
}

// Returns the first matching row, or -1 for empty text. In a numeric table letters never match,
// and "23" matches the row "023" because both read as 23.
int CaixaCodigo::linhaDoCodigo(const QString& texto) const
{
    const QString digitado = texto.trimmed();
    if (digitado.isEmpty())
        return -1;
    if (codigoNumerico_ && !soDigitos(digitado))
        return -1;
    for (int linha = 0; linha < modelo_->rowCount(); ++linha) {
        const QString codigo = modelo_->item(linha, 0)->text();
        if (codigo == digitado)
            return linha;
        if (codigoNumerico_ && soDigitos(codigo) && codigo.toInt() == digitado.toInt())
            return linha;
    }
    return -1;
}

QString CaixaCodigo::codigo() const
{
    const int linha = linhaDoCodigo(lineEdit()->text());
    // Text the table lacks is returned trimmed, not as the model writes it.
    return linha >= 0 ? modelo_->item(linha, 0)->text() : lineEdit()->text().trimmed();
}

QString CaixaCodigo::descricao() const
{
    const int linha = linhaDoCodigo(lineEdit()->text());
    return linha >= 0 ? modelo_->item(linha, 1)->text() : QString();
}

ElementoTabela CaixaCodigo::elemento() const
{
    const int linha = linhaDoCodigo(lineEdit()->text());
    if (linha < 0)
        return {};
    return ElementoTabela(modelo_->item(linha, 0)->text(), modelo_->item(linha, 1)->text());
}

// Reads the text alone, whatever the table holds: "023" gives 23, "2a" gives 0.
int CaixaCodigo::numero() const
{
    const QString texto = lineEdit()->text().trimmed();
    return soDigitos(texto) ? texto.toInt() : 0;
}

bool CaixaCodigo::valido() const
{
    return linhaDoCodigo(lineEdit()->text()) >= 0;
}

void CaixaCodigo::mostrarDescricao()
{
    if (!rotulo_)
        return;
    const QString texto = lineEdit()->text().trimmed();
    // An empty box clears the label instead of showing the refusal message.
    if (texto.isEmpty())
        rotulo_->clear();
    else
        rotulo_->setText(valido() ? descricao() : mensagemCodigoInvalido_);
}

// No signal and no error box. conferido_ is set so that a later activation for the same code is
// ignored, and alterado_ is cleared so that leaving the box checks nothing.
void CaixaCodigo::setCodigo(const QString& codigo)
{
    const int linha = linhaDoCodigo(codigo);
    setCurrentIndex(-1);
    lineEdit()->setText(linha >= 0 ? modelo_->item(linha, 0)->text() : codigo.trimmed());
    conferido_ = lineEdit()->text();
    alterado_ = false;
    mostrarDescricao();
}

void CaixaCodigo::limpar()
{
    setCodigo(QString());
}

bool CaixaCodigo::conferir()
{
    // Cleared before the check, so leaving the box after a refusal does not show the error again
    // until the text changes.
    alterado_ = false;
    const int linha = linhaDoCodigo(lineEdit()->text());
    conferido_ = linha >= 0 ? modelo_->item(linha, 0)->text() : lineEdit()->text();
    if (linha >= 0) {
        // The code as the table writes it: "23" becomes "023".
        lineEdit()->setText(modelo_->item(linha, 0)->text());
        mostrarDescricao();
        // Emitted after the text is rewritten, so codigo() gives the table's form.
        emit codigoAceito(codigo(), descricao());
        return true;
    }
    mostrarDescricao();
    // The error box takes the focus, and the focusOutEvent this causes must not start a second
    // check.
    conferindo_ = true;
    TMsgErro::MsgErro(mensagemCodigoInvalido_);
    conferindo_ = false;
    emit codigoRecusado(lineEdit()->text());
    return false;
}

void CaixaCodigo::aoEditar(const QString& texto)
{
    alterado_ = true;
    // With a length of 2, typing "0" only updates the label; typing "01" checks the code.
    if (texto.size() >= tamanhoCodigo_)
        conferir();
    else
        mostrarDescricao();
}

void CaixaCodigo::aoEscolher(int linha)
{
    // An index outside the model picks nothing.
    if (linha < 0 || linha >= modelo_->rowCount())
        return;
    // The combo box also announces a typed code it finds in its list when
    // the text is left; that code was checked already.
    if (!alterado_ && modelo_->item(linha, 0)->text() == conferido_)
        return;
    lineEdit()->setText(modelo_->item(linha, 0)->text());
    conferir();
}

void CaixaCodigo::focusOutEvent(QFocusEvent* evento)
{
    QComboBox::focusOutEvent(evento);
    const Qt::FocusReason razao = evento->reason();
    // Focus taken by another window or by a popup, such as the combo's own list, is no leaving. A
    // hidden box is not checked either.
    if (alterado_ && !conferindo_ && isVisible() && razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason)
        conferir();
}
