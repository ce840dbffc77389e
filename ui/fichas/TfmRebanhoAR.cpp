/*
 * Shows the herd grid: one row per species, a total row under them, and columns for code, species,
 * five typed quantities and the final stock. A typed quantity goes from the delegate into the
 * cell's Qt::UserRole. The table's itemChanged then reaches aoAlterarCelula, which hands the value
 * to the rural-activity herd cadastro for the side held in lado_. After that the whole grid is
 * redrawn from the cadastro, so the final stock and the totals always come from the model and
 * never from the grid. carregando_ keeps these redraws from being taken for typing. abrir must run
 * before any edit, since it sets lado_.
 */
#include "TfmRebanhoAR.h"

#include "ui_TfmRebanhoAR.h"

#include "LadoTituloAR.h"
#include "TratamentoFalhas.h"

#include "core/Evaxo.h"
#include "core/TMsgErro.h"
#include "model/CadastroAtividadeRural.h"
#include "model/Pendencia.h"
#include "services/IFachadaVAXO.h"

#include <QHeaderView>
#include <QIntValidator>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

// Species rows take indices 0 to kEspecies-1, so the total row takes the next index, kEspecies.
constexpr int kEspecies = RebanhoAR::kEspecies;
constexpr int kLinhaTotal = kEspecies;

// The quantity cells: whole numbers of animals, no sign. The number lives
// in the cell's Qt::UserRole; the frame shows it and reacts to its change.
class DelegadoQuantidade : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // An empty text commits as 0, since QString::toLongLong gives 0 for it.
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new QLineEdit(pai);
        editor->setValidator(new QIntValidator(0, 999999999, editor));
        editor->setAlignment(Qt::AlignRight);
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override
    {
        // The editor starts from the stored number, not from the shown text.
        static_cast<QLineEdit*>(editor)->setText(QString::number(indice.data(Qt::UserRole).toLongLong()));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override
    {
        // Only Qt::UserRole is written here; the item then emits itemChanged, and mostrarRebanho
        // later replaces the shown text.
        modelo->setData(indice, static_cast<QLineEdit*>(editor)->text().toLongLong(), Qt::UserRole);
    }
};

} // namespace

TfmRebanhoAR::TfmRebanhoAR(QWidget* pai) : TFrameGenerico(pai), ui_(std::make_unique<Ui::TfmRebanhoAR>())
{
    ui_->setupUi(this);
    QTableWidget* grade = ui_->tabelaRebanho;
    grade->setAccessibleName(QStringLiteral("Movimentação do Rebanho"));
    // Columns 0 to 7: code, species, five quantities from column 2, and the final stock in column
    // 7.
    grade->setColumnCount(kColunaEstoqueFinal + 1);
    grade->setRowCount(kLinhaTotal + 1);
    grade->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Espécie"),
                                      QStringLiteral("Estoque\nInicial"), QStringLiteral("Aquisições\nno Ano"),
                                      QStringLiteral("Nascidos\nno Ano"), QStringLiteral("Consumo\ne Perdas"),
                                      QStringLiteral("Vendas\nno Ano"), QStringLiteral("Estoque\nFinal")});
    grade->verticalHeader()->hide();
    // Each row is the font height plus padding; the fixed grid height computed below relies on
    // these heights.
    grade->verticalHeader()->setDefaultSectionSize(grade->fontMetrics().height() + 8);
    QHeaderView* cabecalho = grade->horizontalHeader();
    cabecalho->setHighlightSections(false);
    cabecalho->setSectionResizeMode(QHeaderView::Stretch);
    cabecalho->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    cabecalho->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    grade->setItemDelegate(new DelegadoQuantidade(grade));
    // AnyKeyPressed lets typing over a selected cell start the edit at once.
    grade->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                           | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    for (int linha = 0; linha <= kLinhaTotal; ++linha) {
        const bool total = linha == kLinhaTotal;
        // The code shown is the 1-based row number; the total row has none.
        auto* codigo = new QTableWidgetItem(total ? QString() : QString::number(linha + 1));
        auto* especie =
            new QTableWidgetItem(total ? QStringLiteral("TOTAL") : RebanhoAR::especie(linha + RebanhoAR::kPrimeiraEspecie));
        for (QTableWidgetItem* rotulo : {codigo, especie}) {
            // Only enabled: the labels can be neither selected nor edited.
            rotulo->setFlags(Qt::ItemIsEnabled);
            grade->setItem(linha, rotulo == codigo ? 0 : 1, rotulo);
        }
        for (int coluna = kColunaPrimeiraQuantidade; coluna <= kColunaEstoqueFinal; ++coluna) {
            auto* celula = new QTableWidgetItem;
            celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Only quantity columns in species rows are editable; the final stock and the totals
            // are computed by the model.
            const bool editavel = !total && coluna != kColunaEstoqueFinal;
            celula->setFlags(editavel ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                      : Qt::ItemIsEnabled);
            if (total || coluna == kColunaEstoqueFinal) {
                QFont negrito = celula->font();
                negrito.setBold(true);
                celula->setFont(negrito);
            }
            grade->setItem(linha, coluna, celula);
        }
    }
    // The height is the header, the frame on both sides and every row, so all rows fit with the
    // scroll bar turned off.
    int altura = cabecalho->sizeHint().height() + 2 * grade->frameWidth();
    for (int linha = 0; linha <= kLinhaTotal; ++linha)
        altura += grade->rowHeight(linha);
    grade->setFixedHeight(altura);
    setControleInicial(grade);
    ui_->disposicao->addStretch(1);

    connect(grade, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { TratamentoFalhas::protegido([&] { aoAlterarCelula(item); }); });
}

TfmRebanhoAR::~TfmRebanhoAR() = default;

// The setters below emit itemChanged; carregando_ makes aoAlterarCelula ignore them. The earlier
// flag is put back so a call made while loading stays loading.
void TfmRebanhoAR::mostrarCelula(int linha, int coluna, qint64 valor)
{
    QTableWidgetItem* celula = ui_->tabelaRebanho->item(linha, coluna);
    const bool antes = carregando_;
    carregando_ = true;
    celula->setData(Qt::UserRole, valor);
    celula->setText(QString::number(valor));
    carregando_ = antes;
}

// Column kColunaPrimeiraQuantidade+q holds quantity q, and aoAlterarCelula inverts this mapping. A
// species the collection lacks shows zeros.
void TfmRebanhoAR::mostrarRebanho()
{
    CadastroRebanhoAR& cadastro = fachada().atividadeRural().rebanho();
    const IdDeclaracao& id = *getIdDeclaracao();
    const ColecaoRebanhoAR& rebanhos = cadastro.recuperar(id, lado_);
    for (int linha = 0; linha < kEspecies; ++linha) {
        const RebanhoAR* especie = rebanhos.getRebanho(linha + RebanhoAR::kPrimeiraEspecie);
        for (int q = RebanhoAR::kEstoqueInicial; q <= RebanhoAR::kVendas; ++q)
            mostrarCelula(linha, kColunaPrimeiraQuantidade + q,
                          especie ? especie->getQuantidade(static_cast<RebanhoAR::Quantidade>(q)) : 0);
        mostrarCelula(linha, kColunaEstoqueFinal, especie ? especie->getEstoqueFinal() : 0);
    }
    // The totals come from the collection, not from summing the grid.
    for (int q = RebanhoAR::kEstoqueInicial; q <= RebanhoAR::kVendas; ++q)
        mostrarCelula(kLinhaTotal, kColunaPrimeiraQuantidade + q,
                      rebanhos.total(static_cast<RebanhoAR::Quantidade>(q)));
    mostrarCelula(kLinhaTotal, kColunaEstoqueFinal, rebanhos.totalEstoqueFinal());
}

void TfmRebanhoAR::abrir(const IdDeclaracaoPtr&)
{
    // Every read and write of this frame uses the side taken from its title.
    lado_ = LadoTituloAR::lado(getTitulo());
    mostrarRebanho();
    ui_->tabelaRebanho->setCurrentCell(0, kColunaPrimeiraQuantidade);
}

// linhaPendencia_ must be set before abrir, because focarPendencia reads it; it goes back to 0
// afterwards. For example, item 3 maps to row 2, and a number outside 1 to kEspecies maps to row
// 0.
void TfmRebanhoAR::abrirEmPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    // The item's number is the species' row.
    linhaPendencia_ = pendencia.getNumero() >= 1 && pendencia.getNumero() <= kEspecies ? pendencia.getNumero() - 1 : 0;
    abrir(id);
    focarPendencia(pendencia.getCampo());
    linhaPendencia_ = 0;
}

void TfmRebanhoAR::aoAlterarCelula(QTableWidgetItem* item)
{
    // This skips loading writes, the total row, the label columns and the final stock column.
    if (carregando_ || !item || item->row() >= kLinhaTotal || item->column() < kColunaPrimeiraQuantidade
        || item->column() >= kColunaEstoqueFinal)
        return;
    const auto quantidade = static_cast<RebanhoAR::Quantidade>(item->column() - kColunaPrimeiraQuantidade);
    try {
        // The species code is the row plus kPrimeiraEspecie, and the value is the number the
        // delegate stored.
        fachada().atividadeRural().rebanho().alterarQuantidade(*getIdDeclaracao(), lado_,
                                                               item->row() + RebanhoAR::kPrimeiraEspecie, quantidade,
                                                               item->data(Qt::UserRole).toLongLong());
    } catch (const EErroVaxo& e) {
        // The species keeps what it had.
        mostrarRebanho();
        TMsgErro::MsgErro(e.mensagem());
        return;
    }
    // The whole grid is redrawn, because one quantity changes the species' final stock and the
    // totals too.
    mostrarRebanho();
    setAlterado(true);
}

void TfmRebanhoAR::salvar()
{
    fachada().atividadeRural().rebanho().salvar(*getIdDeclaracao(), lado_);
}

void TfmRebanhoAR::focarPendencia(const QString& campo)
{
    // Only the initial-stock field has a mapping; any other field is reported, and focus still
    // goes to the pending row's first quantity.
    if (campo != RebanhoAR::kCampoEstoqueInicial)
        campoNaoTratado();
    ui_->tabelaRebanho->setCurrentCell(linhaPendencia_, kColunaPrimeiraQuantidade);
    ui_->tabelaRebanho->setFocus(Qt::OtherFocusReason);
}
