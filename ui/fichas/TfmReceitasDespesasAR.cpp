/*
 * Shows twelve months of revenue and expenses, with a year-total row under them. A typed amount is
 * read from the cell's Qt::UserRole and written straight into that month's object. The month cell
 * is then reformatted and the totals are taken again from the cadastro. carregando_ marks writes
 * made by the frame itself, so that itemChanged ignores them. Importing is deferred to the main
 * window, because it can destroy this frame.
 */
#include "TfmReceitasDespesasAR.h"

#include "ui_TfmReceitasDespesasAR.h"

#include "TFMPrincipal.h"
#include "TratamentoFalhas.h"
#include "campos/GradeMensal.h"
#include "dialogos/ComandosArquivo.h"

#include "core/Formatos.h"
#include "model/CadastroAtividadeRural.h"
#include "model/Pendencia.h"
#include "services/IFachadaVAXO.h"

#include <QHeaderView>
#include <QPointer>
#include <QTimer>

namespace {

// Column indices; kColunas is their count, which is 3.
enum Coluna { kMes, kReceita, kDespesa, kColunas };

} // namespace

TfmReceitasDespesasAR::TfmReceitasDespesasAR(QWidget* pai)
    : TFrameGenerico(pai), ui_(std::make_unique<Ui::TfmReceitasDespesasAR>())
{
    ui_->setupUi(this);
    QTableWidget* grade = ui_->tabelaMeses;
    grade->setAccessibleName(QStringLiteral("Receitas e Despesas - Brasil"));
    grade->setColumnCount(kColunas);
    grade->setHorizontalHeaderLabels({QStringLiteral("Mês"), QStringLiteral("Receita Bruta Mensal (R$)"),
                                      QStringLiteral("Despesas de Custeio/Investimento (R$)")});
    GradeMensal::montar(*grade, QStringLiteral("TOTAL"));
    // Twelve months and the total fit without a scroll bar; the grid takes
    // no more height than that.
    grade->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grade->setMaximumWidth(720);

    // The height is the header, the frame on both sides and rows 0 to 12, so the months and the
    // total row fit without scrolling.
    int altura = grade->horizontalHeader()->sizeHint().height() + 2 * grade->frameWidth();
    for (int linha = 0; linha <= kLinhaTotal; ++linha)
        altura += grade->rowHeight(linha);
    grade->setFixedHeight(altura);
    // The total row shows zeros before any declaration is opened.
    for (int coluna = kReceita; coluna < kColunas; ++coluna)
        mostrarCelula(kLinhaTotal, coluna, 0);
    setControleInicial(grade);

    connect(grade, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { TratamentoFalhas::protegido([&] { aoAlterarCelula(item); }); });
    connect(ui_->botaoImportar, &QPushButton::clicked, this, [this] { importar(); });
    auto* espaco = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    ui_->disposicao->addItem(espaco);
}

TfmReceitasDespesasAR::~TfmReceitasDespesasAR() = default;

// Same guard as in the other grids: the setters emit itemChanged, and carregando_ makes it
// ignored. The value is shown with two decimals.
void TfmReceitasDespesasAR::mostrarCelula(int linha, int coluna, double valor)
{
    QTableWidgetItem* celula = ui_->tabelaMeses->item(linha, coluna);
    const bool antes = carregando_;
    carregando_ = true;
    celula->setData(Qt::UserRole, valor);
    celula->setText(Formatos::numero(valor, 2, true));
    carregando_ = antes;
}

void TfmReceitasDespesasAR::mostrarMeses()
{
    // Row r holds month r+1; a month the collection lacks shows zeros.
    ColecaoReceitasDespesasAR& meses = fachada().atividadeRural().receitasDespesas().getMeses(*getIdDeclaracao());
    for (int linha = 0; linha < kLinhaTotal; ++linha) {
        const ReceitaDespesaAR* mes = meses.getMes(linha + 1);
        mostrarCelula(linha, kReceita, mes ? mes->getReceitaBrutaMensal() : 0);
        mostrarCelula(linha, kDespesa, mes ? mes->getDespesaCusteioInvestimento() : 0);
    }
}

void TfmReceitasDespesasAR::mostrarTotais()
{
    CadastroReceitasDespesasAR& cadastro = fachada().atividadeRural().receitasDespesas();
    // The totals come from the cadastro, not from summing the grid.
    mostrarCelula(kLinhaTotal, kReceita, cadastro.getReceitaBruta(*getIdDeclaracao()));
    mostrarCelula(kLinhaTotal, kDespesa, cadastro.getDespesas(*getIdDeclaracao()));
}

void TfmReceitasDespesasAR::abrir(const IdDeclaracaoPtr&)
{
    mostrarMeses();
    mostrarTotais();
    ui_->tabelaMeses->setCurrentCell(0, kReceita);
}

void TfmReceitasDespesasAR::abrirEmPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    // The item's number is its month.
    linhaPendencia_ = pendencia.getNumero() >= 1 && pendencia.getNumero() <= kLinhaTotal ? pendencia.getNumero() - 1 : 0;
    abrir(id);
    focarPendencia(pendencia.getCampo());
    linhaPendencia_ = 0;
}

void TfmReceitasDespesasAR::aoAlterarCelula(QTableWidgetItem* item)
{
    // This skips loading writes, the total row and the month label column.
    if (carregando_ || !item || item->row() >= kLinhaTotal || item->column() == kMes)
        return;
    ReceitaDespesaAR* mes =
        fachada().atividadeRural().receitasDespesas().getMeses(*getIdDeclaracao()).getMes(item->row() + 1);
    // With no month object for the row, nothing is stored.
    if (!mes)
        return;
    const double valor = item->data(Qt::UserRole).toDouble();
    if (item->column() == kReceita)
        mes->setReceitaBrutaMensal(valor);
    else
        mes->setDespesaCusteioInvestimento(valor);
    // The cell is redrawn so its text takes the formatted amount.
    mostrarCelula(item->row(), item->column(), valor);
    setAlterado(true);
    mostrarTotais();
}

void TfmReceitasDespesasAR::salvar()
{
    fachada().atividadeRural().receitasDespesas().salvar(*getIdDeclaracao());
}

void TfmReceitasDespesasAR::importar()
{
    // The import closes the declaration, which takes this frame away: it
    // runs once the click is over.
    QPointer<TFMPrincipal> janela = qobject_cast<TFMPrincipal*>(window());
    if (!janela)
        return;
    QTimer::singleShot(0, janela, [janela] {
        TratamentoFalhas::protegido(
            [&] { ComandosArquivo::importar(*janela, ComandosArquivo::Importacao::kAtividadeRural); });
    });
}

void TfmReceitasDespesasAR::focarPendencia(const QString& campo)
{
    // -1 stands for no column when the field is unknown. The month field and the revenue field
    // both lead to the revenue column.
    int coluna = -1;
    if (campo == ReceitaDespesaAR::kCampoMes || campo == ReceitaDespesaAR::kCampoReceita)
        coluna = kReceita;
    else if (campo == ReceitaDespesaAR::kCampoDespesa)
        coluna = kDespesa;
    else
        campoNaoTratado();
    ui_->tabelaMeses->setCurrentCell(linhaPendencia_, coluna);
    ui_->tabelaMeses->setFocus(Qt::OtherFocusReason);
}
