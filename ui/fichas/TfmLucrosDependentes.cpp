/*
 * A dialog that edits its own copy of the dependants' income lines in a two-column grid showing
 * the formatted CPF and the amount. Adding, editing and deleting change linhas_ and then redraw
 * the whole grid through mostrarLinhas. mostrarLinhas picks the selected row and refreshes the
 * buttons through habilitar. editar runs the dialog modally and copies the lines back only when it
 * is accepted.
 */
#include "TfmLucrosDependentes.h"

#include "ui_TfmLucrosDependentes.h"

#include "TFmBeneficiarioValor.h"
#include "TratamentoFalhas.h"

#include "core/EInvalido.h"
#include "core/Formatador.h"
#include "core/Formatos.h"
#include "core/TMsgErro.h"
#include "tables/Validador.h"

#include <QHeaderView>
#include <algorithm>
#include <QTableWidgetItem>

TfmLucrosDependentes::TfmLucrosDependentes(Lista lista, const RendimentosDependentes& linhas, QWidget* pai)
    : QDialog(pai), ui_(std::make_unique<Ui::TfmLucrosDependentes>()), linhas_(linhas)
{
    ui_->setupUi(this);
    const bool isentos = lista == Lista::Isentos;
    setWindowTitle(isentos ? kTituloIsentos : kTituloExclusivos);
    ui_->rotuloInstrucao->setText(isentos ? kInstrucaoIsentos : kInstrucaoExclusivos);
    ui_->gradeLinhas->setAccessibleName(windowTitle());
    // Column 0 is sized to fit the CPF text; column 1 keeps the header's setting.
    ui_->gradeLinhas->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    const auto ligar = [this](QPushButton* botao, void (TfmLucrosDependentes::*trabalho)()) {
        connect(botao, &QPushButton::clicked, this,
                [this, trabalho] { TratamentoFalhas::protegido([&] { (this->*trabalho)(); }); });
    };
    ligar(ui_->botaoAdicionar, &TfmLucrosDependentes::adicionar);
    ligar(ui_->botaoExcluir, &TfmLucrosDependentes::excluir);
    ligar(ui_->botaoEditar, &TfmLucrosDependentes::editarLinha);
    connect(ui_->botaoOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->botaoCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->gradeLinhas, &QTableWidget::cellDoubleClicked, this,
            [this] { TratamentoFalhas::protegido([this] { editarLinha(); }); });
    connect(ui_->gradeLinhas, &QTableWidget::itemSelectionChanged, this, &TfmLucrosDependentes::habilitar);
    // The dialog opens with the first line selected, or with no selection when there are no lines.
    mostrarLinhas(linhas_.empty() ? -1 : 0);
}

TfmLucrosDependentes::~TfmLucrosDependentes() = default;

bool TfmLucrosDependentes::editar(QWidget* pai, Lista lista, RendimentosDependentes& linhas)
{
    TfmLucrosDependentes dialogo(lista, linhas, pai);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    linhas = dialogo.linhas();
    return true;
}

int TfmLucrosDependentes::linhaAtual() const
{
    const int linha = ui_->gradeLinhas->currentRow();
    // Returns -1 when nothing is selected or the current row is outside the lines; currentRow can
    // still hold a row after clearSelection.
    return ui_->gradeLinhas->selectionModel()->hasSelection() && linha >= 0
            && linha < static_cast<int>(linhas_.size())
        ? linha
        : -1;
}

void TfmLucrosDependentes::mostrarLinhas(int atual)
{
    QTableWidget* grade = ui_->gradeLinhas;
    // Rebuilds every row; setItem gives each new item to the table, which takes ownership of it.
    grade->setRowCount(static_cast<int>(linhas_.size()));
    for (int i = 0; i < static_cast<int>(linhas_.size()); ++i) {
        const RendimentoDependente& linha = linhas_[static_cast<size_t>(i)];
        // An empty CPF shows as blank instead of going through the formatter.
        auto* cpf = new QTableWidgetItem(linha.getCPF().isEmpty() ? QString() : Formatador::formataCPF(linha.getCPF()));
        auto* valor = new QTableWidgetItem(Formatos::numero(linha.getRendimento(), 2, true));
        valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade->setItem(i, 0, cpf);
        grade->setItem(i, 1, valor);
    }
    if (atual >= 0 && atual < grade->rowCount())
        grade->selectRow(atual);
    else
        grade->clearSelection();
    habilitar();
}

void TfmLucrosDependentes::habilitar()
{
    const bool escolhida = linhaAtual() >= 0;
    ui_->botaoExcluir->setEnabled(escolhida);
    ui_->botaoEditar->setEnabled(escolhida);
}

void TfmLucrosDependentes::adicionar()
{
    TFmBeneficiarioValor dialogo(this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // The new line goes at the end and becomes the selected row; the line from
    // TFmBeneficiarioValor is stored without a CPF check here.
    linhas_.push_back(dialogo.linha());
    mostrarLinhas(static_cast<int>(linhas_.size()) - 1);
}

void TfmLucrosDependentes::excluir()
{
    const int atual = linhaAtual();
    if (atual < 0)
        return;
    linhas_.erase(linhas_.begin() + atual);
    // The next line moves into the deleted line's place and is selected. Deleting the last line
    // selects the new last one: with 3 lines, deleting index 2 selects 1. Deleting the only line
    // gives -1, so nothing is selected.
    mostrarLinhas(std::min(atual, static_cast<int>(linhas_.size()) - 1));
}

void TfmLucrosDependentes::editarLinha()
{
    const int atual = linhaAtual();
    if (atual < 0)
        return;
    TFmBeneficiarioValor dialogo(this);
    dialogo.mostrar(linhas_[static_cast<size_t>(atual)]);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const RendimentoDependente linha = dialogo.linha();
    // An invalid CPF only raises a warning; the edited line replaces the old one anyway.
    try {
        Validador::validarCPF(linha.getCPF());
    } catch (const EInvalido& e) {
        TMsgErro::MsgAviso(e.mensagem());
    }
    // Kept without the mask, as a new line is: the checks and the delivery
    // file read the eleven digits.
    linhas_[static_cast<size_t>(atual)] = linha;
    mostrarLinhas(atual);
}
