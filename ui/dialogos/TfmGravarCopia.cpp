/*
 * Copies the chosen declarations to a chosen folder. The first page holds the declaration list,
 * and the second holds a tree of folders and drives from a file system model; navegar flips
 * between the pages. gravar runs the copy case for each declaration inside
 * ComandosArquivo::executar. The copiando_ flag lets reject stop the loop between declarations.
 */
#include "TfmGravarCopia.h"

#include "ui_TfmGravarCopia.h"

#include "ComandosArquivo.h"
#include "FachadaJanelas.h"
#include "dialogos/TfrListaIdDeclaracoes.h"

#include "core/TMsgErro.h"
#include "services/casos/CasoCopiaSeguranca.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTreeWidget>

TfmGravarCopia::TfmGravarCopia(QWidget* pai) : QDialog(pai), ui_(std::make_unique<Ui::TfmGravarCopia>())
{
    ui_->setupUi(this);
    resize(560, 440);
    lista_ = new TfrListaIdDeclaracoes(ui_->painelLista);
    lista_->setObjectName(QStringLiteral("TfrListaIdDeclaracoes"));
    lista_->setSelecaoMultipla(true);
    connect(lista_->lista(), &QTreeWidget::itemSelectionChanged, this,
            [this] { ui_->botaoNavegar->setEnabled(!lista_->selecionadas().isEmpty()); });

    pastas_ = new QFileSystemModel(this);
    pastas_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    pastas_->setRootPath(QDir::rootPath());
    QTreeView* arvore = ui_->arvorePastas;
    arvore->setModel(pastas_);
    for (int coluna = 1; coluna < pastas_->columnCount(); ++coluna)
        arvore->hideColumn(coluna);
    connect(arvore->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& atual) { ui_->botaoGravar->setEnabled(!copiando_ && atual.isValid()); });

    connect(ui_->botaoNavegar, &QPushButton::clicked, this, &TfmGravarCopia::navegar);
    connect(ui_->botaoGravar, &QPushButton::clicked, this, [this] { gravar(); });
    connect(ui_->botaoCancelar, &QPushButton::clicked, this, &TfmGravarCopia::reject);
}

TfmGravarCopia::~TfmGravarCopia() = default;

void TfmGravarCopia::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // The list frame is activated only on the first show.
    if (!ativada_) {
        ativada_ = true;
        lista_->ativar(ui_->painelLista, nullptr);
        lista_->lista()->setFocus();
    }
}

void TfmGravarCopia::navegar()
{
    const bool naLista = ui_->paginas->currentWidget() == ui_->paginaDeclaracoes;
    ui_->paginas->setCurrentWidget(naLista ? ui_->paginaPasta : ui_->paginaDeclaracoes);
    ui_->botaoNavegar->setText(naLista ? QStringLiteral("< &Voltar") : QStringLiteral("A&vançar >"));
    // Save is enabled only on the folder page with a valid folder. A folder picked earlier enables
    // it as soon as that page appears.
    ui_->botaoGravar->setEnabled(naLista && ui_->arvorePastas->currentIndex().isValid());
    if (naLista)
        ui_->arvorePastas->setFocus();
}

void TfmGravarCopia::selecionarPasta(const QString& pasta)
{
    const QModelIndex indice = pastas_->index(QDir(pasta).absolutePath());
    if (!indice.isValid())
        return;
    ui_->arvorePastas->scrollTo(indice);
    ui_->arvorePastas->setCurrentIndex(indice);
}

QString TfmGravarCopia::pastaSelecionada() const
{
    const QModelIndex indice = ui_->arvorePastas->currentIndex();
    if (!indice.isValid())
        return QString();
    QString pasta = pastas_->filePath(indice);
    // A trailing slash is added only when missing, so "/home/u" becomes "/home/u/" while "/" stays
    // as it is.
    if (!pasta.endsWith(u'/'))
        pasta += u'/';
    return pasta;
}

void TfmGravarCopia::reject()
{
    if (!copiando_) {
        QDialog::reject();
        return;
    }
    // During a copy, a confirmed cancel only clears the flags; the dialog stays open, and the loop
    // stops at its next check.
    if (TMsgErro::MsgConfirmacao(CasoCopiaSeguranca::kPerguntaCancelar) == Botao::Sim) {
        copiando_ = false;
        canceladaPeloUsuario_ = true;
    }
}

void TfmGravarCopia::gravar()
{
    const QString pasta = pastaSelecionada();
    if (pasta.isEmpty())
        return;
    const QList<IdDeclaracaoPtr> declaracoes = lista_->selecionadas();
    ui_->painelCopiando->show();
    ui_->botaoGravar->setEnabled(false);
    ui_->botaoNavegar->setEnabled(false);
    copiando_ = true;
    canceladaPeloUsuario_ = false;
    bool cancelada = false;
    CasoCopiaSeguranca caso(FachadaJanelas::fachada());
    const bool semFalha = ComandosArquivo::executar([&] {
        for (const IdDeclaracaoPtr& id : declaracoes) {
            if (!copiando_)
                break;
            ui_->rotuloCopiando->setText(id->getCPFFormatado() + QStringLiteral(" - ") + id->getNome());
            // Events are processed so the label repaints and a cancel click can reach reject; the
            // flag is checked again right after.
            QApplication::processEvents();
            if (!copiando_)
                break;
            Respostas respostas;
            // Each question from the case is asked through ComandosArquivo and its answer is
            // stored by key until none remain. The declaration is then saved with those answers.
            while (const auto pergunta = caso.proximaPergunta(*id, pasta, respostas))
                respostas.responder(pergunta->chave, ComandosArquivo::perguntar(*pergunta));
            cancelada = caso.gravar(*id, pasta, respostas).cancelada;
        }
    });
    // copiando_ is still true only when no cancel cleared it, which means the loop ran to its end.
    const bool concluida = copiando_;
    copiando_ = false;
    ui_->painelCopiando->hide();
    ui_->botaoNavegar->setEnabled(true);
    ui_->botaoGravar->setEnabled(true);
    // When executar reports a failure, no notice is shown; the buttons are already restored.
    if (!semFalha)
        return;
    if (cancelada || canceladaPeloUsuario_) {
        TMsgErro::ExibirDialogo(CasoCopiaSeguranca::kGravacaoCancelada, QString(), 0, Botao::Ok, TipoDialogo::Informacao);
    } else if (concluida) {
        TMsgErro::ExibirDialogo(CasoCopiaSeguranca::kGravacaoConcluida, QString(), 0, Botao::Ok, TipoDialogo::Informacao);
        accept();
    }
}
