/*
 * Shows the monthly individual income grid: a month column and seven amount columns, with twelve
 * month rows and a total row. abrir keeps the declaration's collection in colecao_, and mes()
 * reads each month from it. An edit or a drop lands in the cell's Qt::UserRole. itemChanged then
 * leads to aoAlterarCelula, which checks the dependants deduction, stores the amount through
 * gravarValor, redraws the cell and takes the totals again from the fachada. Deleting a row zeroes
 * that month after a confirmation. carregando_ marks the frame's own writes so that itemChanged
 * ignores them.
 */
#include "TfmRendPF.h"

#include "ui_TfmRendPF.h"

#include "TratamentoFalhas.h"
#include "campos/CampoValor.h"
#include "campos/GradeMensal.h"

#include "core/Evaxo.h"
#include "core/Formatos.h"
#include "core/TMsgErro.h"
#include "model/ColecaoRendimentosPF.h"
#include "model/Pendencia.h"
#include "model/RendimentoPFExterior.h"
#include "services/IFachadaVAXO.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>

namespace {

// kMes is the label column; the amount columns run from kRendPF up to kColunas.
enum Coluna { kMes, kRendPF, kExterior, kPrevidencia, kDependentes, kPensao, kLivroCaixa, kCarneLince };

} // namespace

TfmRendPF::TfmRendPF(QWidget* pai) : TFrameGenerico(pai), ui_(std::make_unique<Ui::TfmRendPF>())
{
    ui_->setupUi(this);
    QTableWidget* grade = ui_->tabelaRendPF;
    grade->setColumnCount(kColunas);
    // The groups "Rendimentos" and "Deduções" head their columns' captions,
    // broken so that eight columns fit beside the tree.
    grade->setHorizontalHeaderLabels(
        {QStringLiteral("Mês"), QStringLiteral("Rendimentos\nPessoa\nFísica"), QStringLiteral("Rendimentos\nExterior"),
         QStringLiteral("Deduções\nPrevidência\nOficial"), QStringLiteral("Deduções\nDependentes"),
         QStringLiteral("Deduções\nPensão\nAlimentícia"), QStringLiteral("Deduções\nLivro Caixa"),
         QStringLiteral("Carnê-Lince\nPago")});
    for (int coluna = kRendPF; coluna < kColunas; ++coluna)
        grade->horizontalHeaderItem(coluna)->setToolTip(grade->horizontalHeaderItem(coluna)->text().replace(u'\n', u' '));
    GradeMensal::montar(*grade, QStringLiteral("Total"));
    // A column never gets narrower than a monthly amount below a million; a
    // narrower window scrolls the grid instead of cutting such amounts short.
    grade->horizontalHeader()->setMinimumSectionSize(
        grade->fontMetrics().horizontalAdvance(QStringLiteral("999.999,99")) + 10);
    // Drops are taken over by eventFilter on the viewport, not by the table's own drop handling.
    grade->setAcceptDrops(true);
    grade->viewport()->setAcceptDrops(true);
    grade->viewport()->installEventFilter(this);

    // The total row shows zeros before any declaration is opened.
    for (int coluna = kRendPF; coluna < kColunas; ++coluna)
        mostrarCelula(kLinhaTotal, coluna, 0);
    setControleInicial(grade);

    connect(grade, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { TratamentoFalhas::protegido([&] { aoAlterarCelula(item); }); });
    connect(ui_->botaoExcluirLinha, &QPushButton::clicked, this,
            [this] { TratamentoFalhas::protegido([&] { excluirItem(); }); });
}

TfmRendPF::~TfmRendPF() = default;

// valorDe and gravarValor must follow the same column order as the enum; an unknown column reads
// as 0 and writes nothing.
double TfmRendPF::valorDe(const RendimentoPFExterior& mes, int coluna)
{
    switch (coluna) {
    case kRendPF: return mes.getRendPF();
    case kExterior: return mes.getRendExterior();
    case kPrevidencia: return mes.getPrevidenciaOficial();
    case kDependentes: return mes.getDeducaoDependentes();
    case kPensao: return mes.getPensaoAlimenticia();
    case kLivroCaixa: return mes.getLivroCaixa();
    case kCarneLince: return mes.getCarneLince();
    default: return 0;
    }
}

void TfmRendPF::gravarValor(RendimentoPFExterior& mes, int coluna, double valor)
{
    switch (coluna) {
    case kRendPF: mes.setRendPF(valor); break;
    case kExterior: mes.setRendExterior(valor); break;
    case kPrevidencia: mes.setPrevidenciaOficial(valor); break;
    case kDependentes: mes.setDeducaoDependentes(valor); break;
    case kPensao: mes.setPensaoAlimenticia(valor); break;
    case kLivroCaixa: mes.setLivroCaixa(valor); break;
    case kCarneLince: mes.setCarneLince(valor); break;
    default: break;
    }
}

RendimentoPFExterior* TfmRendPF::mes(int linha) const
{
    // Row r holds month r+1. There is no month when no collection is loaded yet, or when the row
    // is the total row or -1.
    return colecao_ && linha >= 0 && linha < kLinhaTotal ? colecao_->getMes(linha + 1) : nullptr;
}

bool TfmRendPF::celulaEditavel(int linha, int coluna) const
{
    // Only month rows and amount columns are editable.
    return linha >= 0 && linha < kLinhaTotal && coluna >= kRendPF && coluna < kColunas;
}

void TfmRendPF::mostrarCelula(int linha, int coluna, double valor)
{
    QTableWidgetItem* celula = ui_->tabelaRendPF->item(linha, coluna);
    const bool antes = carregando_;
    carregando_ = true;
    celula->setData(Qt::UserRole, valor);
    celula->setText(Formatos::numero(valor, 2, true));
    // An amount too wide for its column still reads whole under the pointer.
    celula->setToolTip(celula->text());
    carregando_ = antes;
}

void TfmRendPF::mostrarMeses()
{
    for (int linha = 0; linha < kLinhaTotal; ++linha) {
        const RendimentoPFExterior* m = mes(linha);
        for (int coluna = kRendPF; coluna < kColunas; ++coluna)
            mostrarCelula(linha, coluna, m ? valorDe(*m, coluna) : 0);
    }
}

void TfmRendPF::mostrarTotais()
{
    IFachadaVAXO& f = fachada();
    const IdDeclaracao& id = *getIdDeclaracao();
    // The order here must follow the columns: column c reads totais[c - kRendPF]. For example,
    // kPensao (5) reads totais[4], the alimony total.
    const double totais[] = {f.totalRendPF(id),           f.totalRendExterior(id),   f.totalPrevidenciaOficial(id),
                             f.totalDeducaoDependentes(id), f.totalPensaoAlimenticia(id), f.totalLivroCaixa(id),
                             f.totalCarneLince(id)};
    for (int coluna = kRendPF; coluna < kColunas; ++coluna)
        mostrarCelula(kLinhaTotal, coluna, totais[coluna - kRendPF]);
}

void TfmRendPF::abrir(const IdDeclaracaoPtr& id)
{
    // This pointer is kept for mes(); any edit before abrir finds no month.
    colecao_ = fachada().recuperarRendimentosPFExterior(*id);
    mostrarMeses();
    mostrarTotais();
    ui_->tabelaRendPF->setCurrentCell(0, kRendPF);
}

void TfmRendPF::abrirEmPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    // The item's number is its month.
    linhaPendencia_ = pendencia.getNumero() >= 1 && pendencia.getNumero() <= kLinhaTotal ? pendencia.getNumero() - 1 : 0;
    abrir(id);
    focarPendencia(pendencia.getCampo());
    linhaPendencia_ = 0;
}

void TfmRendPF::aoAlterarCelula(QTableWidgetItem* item)
{
    if (carregando_ || !item)
        return;
    const int linha = item->row();
    const int coluna = item->column();
    RendimentoPFExterior* m = mes(linha);
    if (!m || !celulaEditavel(linha, coluna))
        return;
    const double valor = item->data(Qt::UserRole).toDouble();
    // Only the dependants column is checked before storing. A refused value is replaced in the
    // cell by the month's current deduction.
    if (coluna == kDependentes) {
        try {
            RendimentoPFExterior::validarDeducaoDependentes(valor);
        } catch (const EErroVaxo& e) {
            // The month keeps the deduction it had.
            mostrarCelula(linha, coluna, valorDe(*m, coluna));
            TMsgErro::MsgErro(e.mensagem());
            return;
        }
    }
    gravarValor(*m, coluna, valor);
    // The cell is redrawn so its text and tooltip take the formatted amount.
    mostrarCelula(linha, coluna, valor);
    setAlterado(true);
    mostrarTotais();
}

void TfmRendPF::excluirItem()
{
    QTableWidget* grade = ui_->tabelaRendPF;
    // With no current cell the row is -1, mes() gives null, and nothing happens.
    const int linha = grade->currentRow();
    RendimentoPFExterior* m = mes(linha);
    if (!m)
        return;
    if (TMsgErro::MsgConfirmacao(kPerguntaExcluirLinha) != Botao::Sim)
        return;
    // The cells are zeroed through mostrarCelula, so aoAlterarCelula does not run for them.
    m->zerar();
    for (int coluna = kRendPF; coluna < kColunas; ++coluna)
        mostrarCelula(linha, coluna, 0);
    setAlterado(true);
    mostrarTotais();
}

void TfmRendPF::salvar()
{
    fachada().salvarRendimentosPFExterior(*getIdDeclaracao());
}

bool TfmRendPF::eventFilter(QObject* objeto, QEvent* evento)
{
    QTableWidget* grade = ui_->tabelaRendPF;
    // Other objects, and other events below, go on to the base filter.
    if (objeto != grade->viewport())
        return TFrameGenerico::eventFilter(objeto, evento);
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::DragEnter && tipo != QEvent::DragMove && tipo != QEvent::Drop)
        return TFrameGenerico::eventFilter(objeto, evento);

    // A value dragged from the calculator lands in the month cell under it.
    auto* arrasto = static_cast<QDropEvent*>(evento);
    const QModelIndex indice = grade->indexAt(arrasto->position().toPoint());
    double valor = 0;
    // A drag over a non-editable cell, or with data CampoValor cannot read, is ignored. It is
    // still consumed, so the table does not handle it.
    const bool aceita = indice.isValid() && celulaEditavel(indice.row(), indice.column())
        && CampoValor::lerArrastado(arrasto->mimeData(), &valor);
    if (!aceita) {
        arrasto->ignore();
        return true;
    }
    arrasto->acceptProposedAction();
    // Only the drop stores a value; DragEnter and DragMove just accept. Setting Qt::UserRole emits
    // itemChanged, so the value goes through aoAlterarCelula's check like a typed one.
    if (tipo == QEvent::Drop) {
        grade->setCurrentCell(indice.row(), indice.column());
        TratamentoFalhas::protegido(
            [&] { grade->item(indice.row(), indice.column())->setData(Qt::UserRole, valor); });
    }
    return true;
}

void TfmRendPF::focarPendencia(const QString& campo)
{
    // Each field's index equals its column: "Pensao" at index 5 is kPensao. The empty first entry
    // keeps kMes unmatched.
    static const QStringList kCampos = {QString(),
                                        QStringLiteral("RendPF"),
                                        QStringLiteral("RendExterior"),
                                        QStringLiteral("PrevOficial"),
                                        QStringLiteral("Dependentes"),
                                        QStringLiteral("Pensao"),
                                        QStringLiteral("LivroCaixa"),
                                        QStringLiteral("CarneLince")};
    // An empty or unknown field gives -1, which is below kRendPF, so it is reported.
    const int coluna = campo.isEmpty() ? -1 : static_cast<int>(kCampos.indexOf(campo));
    if (coluna < kRendPF)
        campoNaoTratado();
    ui_->tabelaRendPF->setCurrentCell(linhaPendencia_, coluna);
    ui_->tabelaRendPF->setFocus(Qt::OtherFocusReason);
}
