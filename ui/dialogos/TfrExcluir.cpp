/*
 * Lets the user pick several declarations and delete them one by one after confirmation. The
 * constructor builds the list frame with multiple selection, and the frame is activated on the
 * first show. The delete button follows the selection through itemSelectionChanged and the Ctrl+A
 * filter. excluir walks the chosen rows, asking TfmConfirmarExcluir about each and deleting
 * through CasoExcluirDeclaracao.
 */
#include "TfrExcluir.h"

#include "ui_TfrExcluir.h"

#include "FachadaJanelas.h"
#include "JanelaAjuda.h"
#include "TratamentoFalhas.h"
#include "dialogos/TfmConfirmarExcluir.h"
#include "dialogos/TfrListaIdDeclaracoes.h"

#include "services/casos/CasoExcluirDeclaracao.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidget>

TfrExcluir::TfrExcluir(QWidget* pai) : QDialog(pai), ui_(std::make_unique<Ui::TfrExcluir>())
{
    ui_->setupUi(this);
    resize(540, 380);
    lista_ = new TfrListaIdDeclaracoes(ui_->painelLista);
    lista_->setObjectName(QStringLiteral("TfrListaIdDeclaracoes"));
    lista_->setSelecaoMultipla(true);
    QTreeWidget* arvore = lista_->lista();
    // After every click and after Ctrl+A the button follows the selection;
    // following the selection itself also covers the keyboard.
    connect(arvore, &QTreeWidget::itemSelectionChanged, this, &TfrExcluir::atualizarBotao);
    arvore->installEventFilter(this);
    // A failure while deleting is handled by TratamentoFalhas::protegido rather than escaping the
    // click handler.
    connect(ui_->botaoExcluir, &QPushButton::clicked, this, [this] { TratamentoFalhas::protegido([this] { excluir(); }); });
    connect(ui_->botaoFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->botaoAjuda, &QPushButton::clicked, this, [this] { JanelaAjuda::mostrar(kContextoAjuda, this); });
    JanelaAjuda::ligarTeclaAjuda(this, kContextoAjuda);
}

TfrExcluir::~TfrExcluir() = default;

void TfrExcluir::executar(QWidget* pai)
{
    TfrExcluir dialogo(pai);
    dialogo.exec();
}

void TfrExcluir::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Activation and focus run once, on the first show, and not again if the dialog is shown anew.
    if (!ativada_) {
        ativada_ = true;
        lista_->ativar(ui_->painelLista, nullptr);
        lista_->lista()->setFocus();
    }
}

bool TfrExcluir::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == lista_->lista() && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Select All is consumed here and done by hand, with the button updated right away;
        // returning true keeps the tree from handling the key as well.
        if (tecla->matches(QKeySequence::SelectAll)) {
            lista_->lista()->selectAll();
            atualizarBotao();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfrExcluir::atualizarBotao()
{
    ui_->botaoExcluir->setEnabled(!lista_->lista()->selectedItems().isEmpty());
}

void TfrExcluir::excluir()
{
    QTreeWidget* arvore = lista_->lista();
    TfmConfirmarExcluir confirmacao(this);
    confirmacao.setObjectName(QStringLiteral("TfmConfirmarExcluir"));
    CasoExcluirDeclaracao caso(FachadaJanelas::fachada());
    auto lembrada = TfmConfirmarExcluir::Resposta::kNenhuma;

    // The selected rows in list order; a kept row stays selected.
    QList<QTreeWidgetItem*> linhas;
    // The rows are gathered before any is deleted, since deleting an item shifts the indexes of
    // the rows after it.
    for (int i = 0; i < arvore->topLevelItemCount(); ++i) {
        if (arvore->topLevelItem(i)->isSelected())
            linhas.append(arvore->topLevelItem(i));
    }
    for (int i = 0; i < linhas.size(); ++i) {
        QTreeWidgetItem* linha = linhas[i];
        const IdDeclaracaoPtr id = TfrListaIdDeclaracoes::identidade(linha);
        // Once kTodos is answered, lembrada keeps it and no further question is asked; after any
        // other answer the next row is asked about again.
        if (lembrada != TfmConfirmarExcluir::Resposta::kTodos) {
            // "&Todos" only while more than this row is still selected.
            const bool todos = linhas.size() - i > 1;
            lembrada = confirmacao.perguntar(id->getCPFFormatado(), id->getNome(), todos);
        }
        if (lembrada == TfmConfirmarExcluir::Resposta::kCancelar)
            break;
        // Any answer other than kSim, kTodos or kCancelar leaves the row and its declaration as
        // they are.
        if (lembrada == TfmConfirmarExcluir::Resposta::kSim || lembrada == TfmConfirmarExcluir::Resposta::kTodos) {
            caso.excluir(*id);
            delete linha;
        }
        // The list repaints between the questions.
        QApplication::processEvents();
    }
    // This is reached both after the last row and after a cancel: the selection is cleared and the
    // dialog accepts, so it closes in either case.
    arvore->clearSelection();
    ui_->botaoExcluir->setEnabled(false);
    accept();
}
