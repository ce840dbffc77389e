/*
 * Builds a read-only page from top to bottom in a vertical layout, so the order of calls is the
 * order on screen. Fields go into the current form: grupo makes it a new boxed form, while nota
 * and grade clear it, so the next field opens an unboxed form at the page's end. One counter
 * numbers the fields' object names (campo1, campo2 and so on) and the radio pairs of simNao, which
 * share its numbers.
 */
#include "PaginaLeitura.h"

#include "core/Formatador.h"
#include "core/Formatos.h"
#include "tables/Validador.h"

#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

PaginaLeitura::PaginaLeitura(QWidget* pai) : QWidget(pai), disposicao_(new QVBoxLayout(this)) {}

QString PaginaLeitura::dinheiro(double valor)
{
    // Money is shown with two decimals through the same formatter that other figures use.
    return Formatos::numero(valor, 2, true);
}

QString PaginaLeitura::dataCurta(const QDate& data)
{
    // An unfilled date gives an empty string instead of a formatted one.
    return Validador::dataPreenchida(data) ? Formatos::data(data) : QString();
}

void PaginaLeitura::grupo(const QString& titulo)
{
    auto* caixa = new QGroupBox(titulo, this);
    // The box is named from the number of items in the page before it is added, so the first box
    // of an empty page is grupo0 and a box after one note is grupo1.
    caixa->setObjectName(QStringLiteral("grupo%1").arg(disposicao_->count()));
    // The new form becomes the current one, and earlier boxes keep their own forms.
    formulario_ = new QFormLayout(caixa);
    disposicao_->addWidget(caixa);
}

void PaginaLeitura::nota(const QString& texto)
{
    auto* rotulo = new QLabel(texto, this);
    QFont negrito = rotulo->font();
    negrito.setBold(true);
    rotulo->setFont(negrito);
    disposicao_->addWidget(rotulo);
    // Clearing the current form makes the next field start below this note rather than go back
    // into an earlier box.
    formulario_ = nullptr;
}

QFormLayout* PaginaLeitura::formulario()
{
    // The form is made only when needed and added at the page's current end, after whatever was
    // added last.
    if (!formulario_) {
        formulario_ = new QFormLayout;
        disposicao_->addLayout(formulario_);
    }
    return formulario_;
}

QLineEdit* PaginaLeitura::campo(const QString& legenda, const QString& texto, bool numero)
{
    auto* edit = new QLineEdit(texto, this);
    // The counter is increased first, so the first field is campo1.
    edit->setObjectName(QStringLiteral("campo%1").arg(++campos_));
    edit->setReadOnly(true);
    // Leading and trailing spaces in the caption do not reach the accessible name.
    edit->setAccessibleName(legenda.trimmed());
    // Long text shows from its start rather than its end.
    edit->setCursorPosition(0);
    if (numero) {
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Numbers are capped to the width of a twelve-digit amount with cents, plus a margin.
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000.000,00")) + 16);
    }
    auto* rotulo = new QLabel(legenda, this);
    rotulo->setBuddy(edit);
    formulario()->addRow(rotulo, edit);
    return edit;
}

QLineEdit* PaginaLeitura::texto(const QString& legenda, const QString& valor)
{
    return campo(legenda, valor, false);
}

QLineEdit* PaginaLeitura::valor(const QString& legenda, double valor)
{
    return campo(legenda, dinheiro(valor), true);
}

QLineEdit* PaginaLeitura::numero(const QString& legenda, const QString& texto)
{
    return campo(legenda, texto, true);
}

QLineEdit* PaginaLeitura::data(const QString& legenda, const QDate& data)
{
    QLineEdit* edit = campo(legenda, dataCurta(data), false);
    // A date field is capped narrower, to the width of a date pattern.
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    return edit;
}

QLineEdit* PaginaLeitura::documento(const QString& legenda, const QString& numero)
{
    return campo(legenda, Formatador::formataNI(numero), false);
}

void PaginaLeitura::simNao(const QString& legenda, bool resposta, const QString& sim, const QString& nao)
{
    auto* painel = new QWidget(this);
    painel->setAccessibleName(legenda);
    auto* linha = new QHBoxLayout(painel);
    linha->setContentsMargins(0, 0, 0, 0);
    for (const bool opcao : {true, false}) {
        auto* botao = new QRadioButton(opcao ? sim : nao, painel);
        // The pair takes campos_ + 1 before the counter is increased below. After campo3 the
        // buttons are opcaoSim4 and opcaoNao4, and the next field becomes campo5.
        botao->setObjectName(QStringLiteral("opcao%1%2").arg(opcao ? QStringLiteral("Sim") : QStringLiteral("Nao")).arg(campos_ + 1));
        botao->setChecked(opcao == resposta);
        // The answer is the imported one: a click never changes it.
        botao->setAttribute(Qt::WA_TransparentForMouseEvents);
        botao->setFocusPolicy(Qt::NoFocus);
        linha->addWidget(botao);
    }
    linha->addStretch(1);
    ++campos_;
    // addRow with a string caption makes the label itself.
    formulario()->addRow(legenda, painel);
}

QTableWidget* PaginaLeitura::grade(const QString& nome, const QStringList& titulos, const QList<QStringList>& linhas)
{
    auto* tabela = new QTableWidget(static_cast<int>(linhas.size()), static_cast<int>(titulos.size()), this);
    tabela->setObjectName(nome);
    tabela->setHorizontalHeaderLabels(titulos);
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->verticalHeader()->hide();
    QHeaderView* cabecalho = tabela->horizontalHeader();
    cabecalho->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
    cabecalho->setMinimumHeight(tabela->fontMetrics().lineSpacing() * 3 + 8);
    for (int linha = 0; linha < linhas.size(); ++linha) {
        // A short row leaves its remaining cells without items, and cells beyond the titles are
        // dropped.
        for (int coluna = 0; coluna < linhas[linha].size() && coluna < titulos.size(); ++coluna) {
            auto* item = new QTableWidgetItem(linhas[linha][coluna]);
            // The first column, which holds a date or TOTAL, is left-aligned; the other columns
            // hold amounts and are right-aligned.
            const Qt::Alignment alinhamento = coluna == 0 ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                                          : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setTextAlignment(alinhamento);
            tabela->setItem(linha, coluna, item);
        }
    }
    for (int coluna = 0; coluna < titulos.size(); ++coluna) {
        // Wide enough for an amount, the title wrapping over three lines.
        const int largura = tabela->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000,00")) + 16;
        tabela->setColumnWidth(coluna, largura);
    }
    tabela->resizeRowsToContents();
    // Stretch factor 1 gives the grid the page's leftover height, and clearing the form makes the
    // next field start below the grid.
    disposicao_->addWidget(tabela, 1);
    formulario_ = nullptr;
    return tabela;
}

void PaginaLeitura::concluir()
{
    // The stretch takes the leftover height, so the fields stay packed at the top.
    disposicao_->addStretch(1);
}
