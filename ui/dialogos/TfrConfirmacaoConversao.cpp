/*
 * Shows the result of both declaration models in a 2 by 2 table and asks whether to convert;
 * confirmar builds the dialog, runs it modally and reports whether it was accepted.
 */
#include "TfrConfirmacaoConversao.h"

#include "ui_TfrConfirmacaoConversao.h"

#include "core/Formatador.h"

#include <QHeaderView>

TfrConfirmacaoConversao::TfrConfirmacaoConversao(const ComparacaoModelos& valores, QWidget* pai)
    : QDialog(pai), ui_(std::make_unique<Ui::TfrConfirmacaoConversao>())
{
    ui_->setupUi(this);
    // Row 0 is the simplified model and row 1 the complete one; column 0 holds the amount to
    // refund and column 1 the amount to pay.
    const double celulas[2][2] = {{valores.restituirSimplificada, valores.pagarSimplificada},
                                  {valores.restituirCompleta, valores.pagarCompleta}};
    for (int linha = 0; linha < 2; ++linha) {
        for (int coluna = 0; coluna < 2; ++coluna) {
            auto* item = new QTableWidgetItem(Formatador::formataValor(celulas[linha][coluna]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ui_->tabelaResultado->setItem(linha, coluna, item);
        }
    }
    QTableWidget* tabela = ui_->tabelaResultado;
    tabela->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tabela->resizeRowsToContents();
    // The height is exactly the header, the two rows and the frame on both sides, so the table
    // shows no empty space below its rows.
    tabela->setFixedHeight(tabela->horizontalHeader()->height() + tabela->rowHeight(0) + tabela->rowHeight(1)
                           + 2 * tabela->frameWidth());
}

TfrConfirmacaoConversao::~TfrConfirmacaoConversao() = default;

bool TfrConfirmacaoConversao::confirmar(const ComparacaoModelos& valores, QWidget* pai)
{
    TfrConfirmacaoConversao janela(valores, pai);
    return janela.exec() == QDialog::Accepted;
}
