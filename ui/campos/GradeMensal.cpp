/*
 * Fills a QTableWidget whose columns were set beforehand with twelve month rows labelled from
 * kMeses and a total row at kLinhaTotal. Column 0 holds read-only labels. Every other column gets
 * right-aligned cells edited through DelegadoValor: editable and selectable in the month rows,
 * bold and read-only in the total row.
 */
#include "GradeMensal.h"

#include "DelegadoValor.h"

#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>

namespace {

const QStringList kMeses = {QStringLiteral("Janeiro"),  QStringLiteral("Fevereiro"), QStringLiteral("Março"),
                            QStringLiteral("Abril"),    QStringLiteral("Maio"),      QStringLiteral("Junho"),
                            QStringLiteral("Julho"),    QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
                            QStringLiteral("Outubro"),  QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};

} // namespace

void GradeMensal::montar(QTableWidget& grade, const QString& rotuloTotal)
{
    // kLinhaTotal is 12, so there are 13 rows: indices 0 to 11 for January to December and 12 for
    // the total.
    grade.setRowCount(kLinhaTotal + 1);
    grade.verticalHeader()->hide();
    // Rows as tall as the text, so the twelve months and the total show at once.
    grade.verticalHeader()->setDefaultSectionSize(grade.fontMetrics().height() + 8);
    QHeaderView* cabecalho = grade.horizontalHeader();
    // A bold caption for the current column would no longer fit.
    cabecalho->setHighlightSections(false);
    cabecalho->setSectionResizeMode(QHeaderView::Stretch);
    // The label column takes its text's width, and the money columns share what is left.
    cabecalho->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // The grid is the delegate's parent, so the delegate lives as long as the grid.
    grade.setItemDelegate(new DelegadoValor(&grade));
    grade.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    grade.setSelectionMode(QAbstractItemView::SingleSelection);

    for (int linha = 0; linha <= kLinhaTotal; ++linha) {
        // kMeses.at is reached only for rows 0 to 11; row 12 takes the caller's caption.
        auto* rotulo = new QTableWidgetItem(linha == kLinhaTotal ? rotuloTotal : kMeses.at(linha));
        rotulo->setFlags(Qt::ItemIsEnabled);
        grade.setItem(linha, 0, rotulo);
        for (int coluna = 1; coluna < grade.columnCount(); ++coluna) {
            auto* celula = new QTableWidgetItem;
            celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            celula->setFlags(linha == kLinhaTotal ? Qt::ItemIsEnabled
                                                  : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            if (linha == kLinhaTotal) {
                QFont negrito = celula->font();
                negrito.setBold(true);
                celula->setFont(negrito);
            }
            grade.setItem(linha, coluna, celula);
        }
    }
}
