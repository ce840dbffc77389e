/*
 * Lists the delivery files found in a folder and prints a receipt for each selected one. The
 * constructor adds one button per place from ArquivosEntrega::unidades, and those buttons, like
 * "other folder", call listar, which reloads arquivos_ and the list widget in the same order. Row
 * i of the list is always entry i of arquivos_, and mostrarEscolhido and imprimir rely on that to
 * map selections to files. imprimir sends the selected rows, in list order, to one
 * ImpressoraPrograma output and stops at the first file that is rejected.
 */
#include "TfrImpressaoRecibo.h"

#include "ui_TfrImpressaoRecibo.h"

#include "FachadaJanelas.h"
#include "IDialogosArquivo.h"
#include "JanelaAjuda.h"

#include "core/TMsgErro.h"
#include "services/IFachadaVAXO.h"
#include "services/casos/CasoImprimirRecibo.h"
#include "services/casos/DestinoImpressao.h"

#include <QFileInfo>
#include <QListWidget>

TfrImpressaoRecibo::TfrImpressaoRecibo(QWidget* pai) : QDialog(pai), ui_(std::make_unique<Ui::TfrImpressaoRecibo>())
{
    ui_->setupUi(this);
    setWindowTitle(CasoImprimirRecibo::kTitulo);
    ui_->rotuloOriginal->setText(CasoImprimirRecibo::kLegendaOriginal);
    ui_->rotuloRetificadora->setText(CasoImprimirRecibo::kLegendaRetificadora);
    resize(640, 460);

    // One button per place, before the button of any other folder.
    const QList<ArquivosEntrega::Unidade> unidades = ArquivosEntrega::unidades();
    // anterior chains the tab order from one place button to the next.
    QWidget* anterior = nullptr;
    for (int i = 0; i < unidades.size(); ++i) {
        auto* botao = new QPushButton(unidades[i].rotulo, ui_->grupoUnidades);
        botao->setObjectName(QStringLiteral("botaoUnidade%1").arg(i));
        botao->setAutoDefault(false);
        botao->setToolTip(unidades[i].pasta);
        // The cast assumes the group's layout is a QHBoxLayout; inserting at i keeps the places in
        // order ahead of the widgets already in the layout.
        static_cast<QHBoxLayout*>(ui_->grupoUnidades->layout())->insertWidget(i, botao);
        const QString pasta = unidades[i].pasta;
        connect(botao, &QPushButton::clicked, this, [this, pasta] { listar(pasta); });
        // Tab goes through the places in the order they are shown, the first one focused.
        if (anterior)
            QWidget::setTabOrder(anterior, botao);
        else
            botao->setFocus();
        anterior = botao;
    }
    // The last place button tabs on to "other folder"; when there are no places, the tab order is
    // left as it is.
    if (anterior)
        QWidget::setTabOrder(anterior, ui_->botaoOutraPasta);
    connect(ui_->botaoOutraPasta, &QPushButton::clicked, this, [this] {
        const QString pasta = IDialogosArquivo::servico().escolherPasta(QStringLiteral("Pasta das declarações"),
                                                                        ArquivosEntrega::pastaGravadas());
        // An empty path means the dialog was cancelled; otherwise the path is given a trailing '/'
        // before listing.
        if (!pasta.isEmpty())
            listar(pasta.endsWith(u'/') ? pasta : pasta + u'/');
    });
    connect(ui_->listaArquivos, &QListWidget::itemSelectionChanged, this, &TfrImpressaoRecibo::mostrarEscolhido);
    using Saida = ImpressoraPrograma::Saida;
    connect(ui_->botaoImprimir, &QPushButton::clicked, this, [this] { imprimir(Saida::Impressora); });
    connect(ui_->botaoVisualizar, &QPushButton::clicked, this, [this] { imprimir(Saida::Visualizacao); });
    connect(ui_->botaoPdf, &QPushButton::clicked, this, [this] { imprimir(Saida::Pdf); });
    connect(ui_->botaoFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->botaoAjuda, &QPushButton::clicked, this, [this] { JanelaAjuda::mostrar(kContextoAjuda, this); });
    JanelaAjuda::ligarTeclaAjuda(this, kContextoAjuda);
    // The first call clears the labels and disables the print buttons while nothing is listed.
    mostrarEscolhido();
}

TfrImpressaoRecibo::~TfrImpressaoRecibo() = default;

void TfrImpressaoRecibo::executar(QWidget* pai)
{
    TfrImpressaoRecibo janela(pai);
    janela.exec();
}

void TfrImpressaoRecibo::listar(const QString& pasta)
{
    // The list is cleared before loading, so a failed listing leaves it empty with the buttons
    // disabled.
    ui_->listaArquivos->clear();
    arquivos_.clear();
    mostrarEscolhido();
    try {
        arquivos_ = CasoImprimirRecibo(FachadaJanelas::fachada()).listar(pasta);
    } catch (const Excecao& falha) {
        TMsgErro::ExibirDialogo(falha.mensagem(), QString(), kContextoAjuda, Botao::Ok, TipoDialogo::Erro);
        return;
    }
    for (const ArquivosEntrega::Arquivo& a : arquivos_)
        ui_->listaArquivos->addItem(a.texto);
    // A single file found is selected at once, which fills the labels and enables printing.
    if (arquivos_.size() == 1)
        ui_->listaArquivos->item(0)->setSelected(true);
}

void TfrImpressaoRecibo::mostrarEscolhido()
{
    // The current row is used while it is within arquivos_, even if it is not selected; only when
    // it is -1 or out of range does the code fall back to the first selected item.
    const int linha = ui_->listaArquivos->currentRow();
    const bool escolhido = !ui_->listaArquivos->selectedItems().isEmpty();
    const ArquivosEntrega::Arquivo* a = escolhido && linha >= 0 && linha < arquivos_.size() ? &arquivos_[linha] : nullptr;
    if (!a && escolhido)
        a = &arquivos_[ui_->listaArquivos->row(ui_->listaArquivos->selectedItems().first())];
    ui_->rotuloNome->setText(a && a->id ? a->id->getNome() : QString());
    ui_->rotuloCpf->setText(a && a->id ? a->id->getCPFFormatado() : QString());
    // "R" when the retificadora flag equals kFlagSim, otherwise "O".
    ui_->rotuloTipo->setText(a && a->id ? (a->id->getRetificadora() == kFlagSim ? QStringLiteral("R") : QStringLiteral("O"))
                                        : QString());
    for (QPushButton* b : {ui_->botaoImprimir, ui_->botaoVisualizar, ui_->botaoPdf})
        b->setEnabled(escolhido);
}

void TfrImpressaoRecibo::imprimir(ImpressoraPrograma::Saida saida)
{
    QList<int> linhas;
    // Rows are collected in list order, which sets the order the receipts print in.
    for (int i = 0; i < ui_->listaArquivos->count(); ++i)
        if (ui_->listaArquivos->item(i)->isSelected())
            linhas << i;
    if (linhas.isEmpty())
        return;
    // A CPF-based name is used only when exactly one file is selected and it has an id; otherwise
    // the name is "Recibos-VAXO2003".
    const QString nome = linhas.size() == 1 && arquivos_[linhas.first()].id
        ? arquivos_[linhas.first()].id->getCPFFormatado() + QStringLiteral("-Recibo-VAXO2003")
        : QStringLiteral("Recibos-VAXO2003");
    // The receipts printed before a file the reader rejects are kept; the
    // rejection ends the loop and is shown once the output is done.
    QString falha;
    QList<int> impressas;
    bool impresso = false;
    try {
        impresso = ImpressoraPrograma::executar(this, saida, nome, [&](DestinoImpressao& destino) {
            // Both falha and impressas are reset at the start of the callback, so only this run's
            // results count.
            falha.clear();
            impressas.clear();
            CasoImprimirRecibo caso(FachadaJanelas::fachada());
            for (const int i : linhas) {
                try {
                    caso.imprimir(arquivos_[i].arquivo, destino);
                } catch (const Excecao& e) {
                    falha = e.mensagem();
                    // The first rejected file stops the loop, and the receipts already written
                    // stay in the output.
                    break;
                }
                impressas << i;
            }
        });
    } catch (const Excecao& e) {
        // This catches failures raised by the output step itself rather than by a single receipt.
        falha = e.mensagem();
    }
    // Printed rows are unselected only after real output; a preview leaves the selection for the
    // next try.
    if (impresso && saida != ImpressoraPrograma::Saida::Visualizacao)
        for (const int i : impressas)
            ui_->listaArquivos->item(i)->setSelected(false);
    // A failure message replaces the end message, even when some receipts were printed.
    if (!falha.isEmpty())
        TMsgErro::ExibirDialogo(falha, QString(), kContextoAjuda, Botao::Ok, TipoDialogo::Erro);
    else if (impresso && saida != ImpressoraPrograma::Saida::Visualizacao)
        TMsgErro::ExibirDialogo(DestinoImpressao::kFimImpressao, QString(), kContextoAjuda, Botao::Ok,
                                TipoDialogo::Informacao);
}
