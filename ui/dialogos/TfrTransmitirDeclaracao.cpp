/*
 * Drives the internet delivery dialog. A place button lists the files found in that folder, a
 * change of selection checks a single chosen file through CasoTransmitir, and Transmitir hands
 * every selected file to the use case and reports each result. arquivos_ keeps the files in the
 * order the use case listed them, and rows are matched to it by identity because the list sorts
 * its rows. ajustando_ is raised around the selection changes the dialog makes itself, so
 * aoMudarSelecao ignores those.
 */
#include "TfrTransmitirDeclaracao.h"

#include "ui_TfrTransmitirDeclaracao.h"

#include "FachadaJanelas.h"
#include "dialogos/TFmNaoExisteKurier.h"
#include "dialogos/TfrListaId.h"
#include "dialogos/TfrMsgGateway.h"

#include "core/Excecao.h"
#include "core/TMsgErro.h"
#include "services/casos/CasoTransmitir.h"

#include <QApplication>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTreeWidget>

namespace {

// Each notification gets a single Ok button, with its own title and kind.
void mostrar(const Notificacao& notificacao)
{
    TMsgErro::ExibirDialogo(notificacao.mensagem, notificacao.titulo, 0, Botao::Ok, notificacao.tipo);
}

} // namespace

TfrTransmitirDeclaracao::TfrTransmitirDeclaracao(QWidget* pai)
    : QDialog(pai),
      ui_(std::make_unique<Ui::TfrTransmitirDeclaracao>()),
      caso_(std::make_unique<CasoTransmitir>(FachadaJanelas::fachada()))
{
    ui_->setupUi(this);
    setWindowTitle(CasoTransmitir::kTitulo);
    ui_->rotuloInstrucao->setText(CasoTransmitir::kInstrucao);
    resize(560, 460);

    // posicao names the buttons botaoUnidade0, botaoUnidade1 and so on, and inserts them at the
    // front of the layout in the order unidades() returns, ahead of whatever the layout already
    // holds.
    int posicao = 0;
    for (const ArquivosEntrega::Unidade& unidade : ArquivosEntrega::unidades()) {
        auto* botao = new QPushButton(unidade.rotulo, ui_->grupoUnidades);
        botao->setObjectName(QStringLiteral("botaoUnidade%1").arg(posicao));
        botao->setToolTip(unidade.pasta);
        botao->setAutoDefault(false);
        const QString pasta = unidade.pasta;
        connect(botao, &QPushButton::clicked, this, [this, pasta] { escolherUnidade(pasta); });
        ui_->disposicaoUnidades->insertWidget(posicao++, botao);
    }

    lista_ = new TfrListaId(ui_->painelLista);
    lista_->setObjectName(QStringLiteral("TfrListaId"));
    lista_->setSelecaoMultipla(true);
    lista_->ativar(ui_->painelLista, nullptr);
    connect(lista_->lista(), &QTreeWidget::itemSelectionChanged, this, &TfrTransmitirDeclaracao::aoMudarSelecao);
    connect(ui_->botaoTransmitir, &QPushButton::clicked, this, &TfrTransmitirDeclaracao::transmitir);
    connect(ui_->botaoFechar, &QPushButton::clicked, this, &QDialog::reject);
    limparDeclaracao();
}

TfrTransmitirDeclaracao::~TfrTransmitirDeclaracao() = default;

void TfrTransmitirDeclaracao::executar(QWidget* pai)
{
    if (!CasoTransmitir::instalado()) {
        TFmNaoExisteKurier::executar(pai);
        return;
    }
    TfrTransmitirDeclaracao dialogo(pai);
    dialogo.exec();
}

void TfrTransmitirDeclaracao::limparDeclaracao()
{
    ui_->rotuloCPF->setText(QStringLiteral("CPF: "));
    ui_->rotuloNome->setText(QStringLiteral("Nome: "));
    ui_->rotuloTipo->clear();
}

void TfrTransmitirDeclaracao::escolherUnidade(const QString& pasta)
{
    {
        const QScopedValueRollback<bool> ajuste(ajustando_, true);
        arquivos_.clear();
        lista_->preencherLista({});
    }
    limparDeclaracao();
    ui_->botaoTransmitir->setEnabled(false);
    try {
        arquivos_ = caso_->listar(pasta);
    } catch (const Excecao& erro) {
        TMsgErro::MsgErro(erro.mensagem());
        return;
    }
    QList<IdDeclaracaoPtr> identidades;
    for (const ArquivosEntrega::Arquivo& arquivo : arquivos_)
        identidades.append(arquivo.id);
    {
        const QScopedValueRollback<bool> ajuste(ajustando_, true);
        lista_->preencherLista(identidades);
    }
    // A lone file is made current outside ajustando_, so any selection change this causes reaches
    // aoMudarSelecao.
    if (arquivos_.size() == 1) {
        QTreeWidget* arvore = lista_->lista();
        arvore->setCurrentItem(arvore->topLevelItem(0));
    }
}

// Returns the position in arquivos_, which is the index the use case takes, or -1 when no file has
// the row's identity.
int TfrTransmitirDeclaracao::indiceDe(const QTreeWidgetItem* linha) const
{
    // The list sorts its rows; each row's identity is that of one file.
    const IdDeclaracaoPtr id = TfrListaId::identidade(linha);
    for (qsizetype i = 0; i < arquivos_.size(); ++i) {
        if (arquivos_[i].id == id)
            return static_cast<int>(i);
    }
    return -1;
}

// The inverse of indiceDe, found by scanning every row; it gives nullptr when no row holds that
// file.
QTreeWidgetItem* TfrTransmitirDeclaracao::linhaDe(int indice) const
{
    QTreeWidget* arvore = lista_->lista();
    for (int i = 0; i < arvore->topLevelItemCount(); ++i) {
        if (indiceDe(arvore->topLevelItem(i)) == indice)
            return arvore->topLevelItem(i);
    }
    return nullptr;
}

void TfrTransmitirDeclaracao::aoMudarSelecao()
{
    if (ajustando_)
        return;
    const QList<QTreeWidgetItem*> selecao = lista_->lista()->selectedItems();
    // With exactly one row selected the file is checked now; with none the button is disabled.
    if (selecao.size() == 1) {
        selecionar(indiceDe(selecao.first()));
        return;
    }
    // Several chosen: each is checked as it is handed over.
    limparDeclaracao();
    ui_->botaoTransmitir->setEnabled(!selecao.isEmpty());
}

void TfrTransmitirDeclaracao::selecionar(int indice)
{
    limparDeclaracao();
    ui_->botaoTransmitir->setEnabled(false);
    CasoTransmitir::Selecao selecao;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard restores the cursor even when selecionar throws, before the catch runs.
        const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        selecao = caso_->selecionar(indice);
    } catch (const Excecao& erro) {
        TMsgErro::MsgErro(erro.mensagem());
        return;
    }
    ui_->rotuloCPF->setText(QStringLiteral("CPF: ") + selecao.id->getCPFFormatado());
    ui_->rotuloNome->setText(QStringLiteral("Nome: ") + selecao.id->getNome());
    ui_->rotuloTipo->setText(selecao.id->getRetificadora() == kFlagSim ? QStringLiteral("Retificadora") : QStringLiteral("Original"));
    // A receipt notice is only shown; the button is enabled after it all the same.
    if (selecao.recibo)
        mostrar(*selecao.recibo);
    ui_->botaoTransmitir->setEnabled(true);
}

void TfrTransmitirDeclaracao::transmitir()
{
    // Indices are gathered in displayed row order, so files are handed over in the list's sorted
    // order, not the listing order.
    QList<int> indices;
    QTreeWidget* arvore = lista_->lista();
    for (int i = 0; i < arvore->topLevelItemCount(); ++i) {
        if (arvore->topLevelItem(i)->isSelected())
            indices.append(indiceDe(arvore->topLevelItem(i)));
    }
    if (indices.isEmpty())
        return;

    // The transmitter's call blocks until it answers.
    QList<CasoTransmitir::Envio> envios;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        envios = caso_->transmitir(indices);
    }
    for (const CasoTransmitir::Envio& envio : envios) {
        // Only an interrupted delivery keeps its row selected, so a second Transmitir retries just
        // those. The deselection runs under ajustando_, so it starts no check.
        if (envio.situacao != CasoTransmitir::Envio::Situacao::kInterrompida) {
            if (QTreeWidgetItem* linha = linhaDe(envio.indice)) {
                const QScopedValueRollback<bool> ajuste(ajustando_, true);
                linha->setSelected(false);
            }
        }
        mostrar(envio.mensagem);
        if (envio.oferta)
            TfrMsgGateway::executar(*caso_, *envio.oferta, this);
    }
    ui_->botaoTransmitir->setEnabled(!arvore->selectedItems().isEmpty());
}
