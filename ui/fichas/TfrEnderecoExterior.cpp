/*
 * Shows a dialog listing the representations abroad in a read-only table, one row per
 * representation, and preselects the row whose code equals atual. Selecting a row enables OK. OK
 * or a double click accepts the dialog. codigo reads the code from column 0 of the selected row,
 * and that is the caller's result.
 */
#include "TfrEnderecoExterior.h"

#include "ui_TfrEnderecoExterior.h"

#include "tables/IIteratorRepresentacao.h"

#include <QHeaderView>
#include <QPushButton>

TfrEnderecoExterior::TfrEnderecoExterior(const std::shared_ptr<IIteratorRepresentacao>& representacoes,
                                         const QString& atual, QWidget* pai)
    : QDialog(pai), ui_(std::make_unique<Ui::TfrEnderecoExterior>())
{
    ui_->setupUi(this);
    ui_->rotuloInstrucao->setText(kInstrucao);
    QTableWidget* tabela = ui_->tabelaRepresentacoes;
    const QStringList titulos = Representacao::getTitulosColunas();
    tabela->setColumnCount(static_cast<int>(titulos.size()));
    tabela->setHorizontalHeaderLabels(titulos);
    tabela->verticalHeader()->hide();
    tabela->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tabela->horizontalHeader()->setStretchLastSection(true);
    // Stays -1 when no row's code matches atual; an empty atual never matches.
    int escolhida = -1;
    if (representacoes) {
        const auto lista = representacoes->getLista();
        tabela->setRowCount(static_cast<int>(lista->size()));
        int linha = 0;
        for (const auto& r : *lista) {
            const QStringList colunas = {r->getCodigo(), r->getCidade(), r->getPais(), r->getRepresentacao()};
            for (int coluna = 0; coluna < colunas.size(); ++coluna) {
                auto* item = new QTableWidgetItem(colunas.at(coluna));
                // Cells are selectable but not editable, because ItemIsEditable is left out.
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                tabela->setItem(linha, coluna, item);
            }
            // When codes repeat, the last matching row is chosen.
            if (!atual.isEmpty() && r->getCodigo() == atual)
                escolhida = linha;
            ++linha;
        }
    }
    if (escolhida >= 0) {
        tabela->selectRow(escolhida);
        tabela->scrollToItem(tabela->item(escolhida, 0));
    }
    // Called once at the end, so OK starts out enabled only when a row was preselected.
    const auto atualizar = [this] { ui_->botaoOk->setEnabled(!codigo().isEmpty()); };
    connect(tabela, &QTableWidget::itemSelectionChanged, this, atualizar);
    // A double click on any cell accepts the dialog without OK.
    connect(tabela, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    connect(ui_->botaoOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->botaoCancelar, &QPushButton::clicked, this, &QDialog::reject);
    atualizar();
}

TfrEnderecoExterior::~TfrEnderecoExterior() = default;

QString TfrEnderecoExterior::codigo() const
{
    const QTableWidget* tabela = ui_->tabelaRepresentacoes;
    const QList<QTableWidgetItem*> escolhidos = tabela->selectedItems();
    if (escolhidos.isEmpty())
        return {};
    // Reads column 0 of the first selected item's row, so selecting any cell of a row yields that
    // row's code.
    const QTableWidgetItem* item = tabela->item(escolhidos.first()->row(), 0);
    return item ? item->text() : QString();
}
