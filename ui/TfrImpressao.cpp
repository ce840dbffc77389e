/*
 * Runs the print dialog in one of three modes over a stacked set of pages: list, choice, parts,
 * quotas and progress. iniciar starts on the open declaration, or on the list when there is none.
 * One declaration chosen goes through escolherUma to the choice page (declaration mode) or the
 * quota page (PAVO modes); several are printed whole by imprimirVarias. Every print goes through
 * executarImpressao, which shows the progress page, restores the previous page and turns use-case
 * exceptions into dialogs. concluir then reports the end and closes the window, except after a
 * preview or when nothing came out. situacao_ holds the quota count and refusal from escolherUma,
 * and both mostrarPagina and the PAVO print read it.
 */
#include "TfrImpressao.h"

#include "ui_TfrImpressao.h"

#include "FachadaJanelas.h"
#include "JanelaAjuda.h"
#include "dialogos/TfrListaIdDeclaracoes.h"

#include "core/Formatador.h"
#include "core/TMsgErro.h"
#include "services/IFachadaVAXO.h"
#include "services/casos/CasoImprimirDeclaracao.h"
#include "services/casos/DestinoImpressao.h"
#include "services/casos/ExcecoesCasos.h"

#include <QApplication>
#include <QCheckBox>
#include <QTreeWidget>

namespace {

// Example: with an id, "<formatted CPF>-Declaração-VAXO2003"; with a null id,
// "Declaração-VAXO2003".
QString nomeDocumento(const IdDeclaracaoPtr& id, const QString& relatorio)
{
    return (id ? id->getCPFFormatado() + u'-' : QString()) + relatorio + QStringLiteral("-VAXO2003");
}

} // namespace

TfrImpressao::TfrImpressao(Modo modo, const IdDeclaracaoPtr& aberta, QWidget* pai)
    : QDialog(pai), ui_(std::make_unique<Ui::TfrImpressao>()), modo_(modo), aberta_(aberta)
{
    ui_->setupUi(this);
    resize(660, 470);

    lista_ = new TfrListaIdDeclaracoes(ui_->painelLista);
    lista_->setObjectName(QStringLiteral("TfrListaIdDeclaracoes"));
    lista_->setSelecaoMultipla(true);

    // The boxes of both models' sections; the summary has its own box.
    const auto criarQuadros = [this](bool completa, QGroupBox* grupo, QCheckBox* todos, QList<QCheckBox*>& caixas) {
        for (const CasoImprimirDeclaracao::Parte& parte : CasoImprimirDeclaracao::quadros(completa)) {
            // The summary is skipped because the fixed caixaResumo box stands for it; that box
            // gets its "parte" value below.
            if (parte.nome == CasoImprimirDeclaracao::kResumo)
                continue;
            auto* caixa = new QCheckBox(parte.legenda, grupo);
            caixa->setObjectName((completa ? QStringLiteral("caixa_c_") : QStringLiteral("caixa_s_")) + parte.nome);
            // The "parte" property is the part name that aoImprimir reads back to build the list
            // it passes to the print.
            caixa->setProperty("parte", parte.nome);
            grupo->layout()->addWidget(caixa);
            caixas << caixa;
        }
        // Removing and re-adding the "all" box moves it below the boxes added in the loop.
        grupo->layout()->removeWidget(todos);
        grupo->layout()->addWidget(todos);
        // The lambda captures caixas by reference, which here is a member list of this dialog, so
        // it stays valid for as long as the connection lasts.
        connect(todos, &QCheckBox::clicked, this, [&caixas](bool marcar) {
            for (QCheckBox* c : caixas)
                if (c->isEnabled())
                    c->setChecked(marcar);
        });
    };
    criarQuadros(true, ui_->grupoCompleta, ui_->caixaTodosQuadrosCompleta, quadrosCompleta_);
    criarQuadros(false, ui_->grupoSimplificada, ui_->caixaTodosQuadrosSimplificada, quadrosSimplificada_);
    ui_->caixaResumo->setProperty("parte", CasoImprimirDeclaracao::kResumo);
    for (const CasoImprimirDeclaracao::Parte& parte : CasoImprimirDeclaracao::demonstrativos()) {
        auto* caixa = new QCheckBox(parte.legenda, ui_->grupoDemonstrativos);
        caixa->setObjectName(QStringLiteral("caixa_%1").arg(parte.nome));
        caixa->setProperty("parte", parte.nome);
        ui_->grupoDemonstrativos->layout()->addWidget(caixa);
        demonstrativos_ << caixa;
    }
    ui_->grupoDemonstrativos->layout()->removeWidget(ui_->caixaTodosDemonstrativos);
    ui_->grupoDemonstrativos->layout()->addWidget(ui_->caixaTodosDemonstrativos);
    connect(ui_->caixaTodosDemonstrativos, &QCheckBox::clicked, this, [this](bool marcar) {
        for (QCheckBox* c : demonstrativos_)
            if (c->isEnabled())
                c->setChecked(marcar);
    });

    // Unlike the other "all" boxes, this one also unchecks disabled quotas, so quotas beyond the
    // count never stay checked.
    connect(ui_->caixaTodasQuotas, &QCheckBox::clicked, this, [this](bool marcar) {
        for (QCheckBox* c : caixasQuotas())
            c->setChecked(marcar && c->isEnabled());
    });

    using Saida = ImpressoraPrograma::Saida;
    connect(ui_->botaoOK, &QPushButton::clicked, this, [this] { aoConfirmarLista(Saida::Impressora); });
    connect(ui_->botaoImprimir, &QPushButton::clicked, this, [this] { aoImprimir(Saida::Impressora); });
    connect(ui_->botaoVisualizar, &QPushButton::clicked, this, [this] { aoImprimir(Saida::Visualizacao); });
    connect(ui_->botaoPdf, &QPushButton::clicked, this, [this] { aoImprimir(Saida::Pdf); });
    connect(ui_->botaoCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui_->botaoVoltar, &QPushButton::clicked, this, [this] { mostrarPagina(ui_->paginaEscolha); });
    connect(ui_->botaoAjuda, &QPushButton::clicked, this, [this] { JanelaAjuda::mostrar(contextoAjuda(), this); });
    JanelaAjuda::ligarTeclaAjuda(this, contextoAjuda());
    // On the list the preview and the PDF are the print of several
    // declarations; one chosen goes on to its own page with OK.
    connect(lista_->lista(), &QTreeWidget::itemSelectionChanged, this, [this] {
        // The selection can change while another page is showing; the buttons are only adjusted on
        // the list page, where mostrarPagina sets them again on return.
        if (ui_->paginas->currentWidget() != ui_->paginaLista)
            return;
        // With one declaration selected, preview and PDF stay disabled, because that declaration
        // is printed only after OK moves it to its own page.
        const bool varias = lista_->lista()->selectedItems().size() > 1;
        ui_->botaoVisualizar->setEnabled(varias);
        ui_->botaoPdf->setEnabled(varias);
    });
}

TfrImpressao::~TfrImpressao() = default;

void TfrImpressao::executar(Modo modo, const IdDeclaracaoPtr& aberta, QWidget* pai)
{
    // The dialog lives on the stack; exec runs only when iniciar leaves something to print.
    TfrImpressao janela(modo, aberta, pai);
    if (janela.iniciar())
        janela.exec();
}

int TfrImpressao::contextoAjuda() const
{
    return modo_ == Modo::Declaracao ? kContextoDeclaracao : kContextoPavo;
}

bool TfrImpressao::iniciar()
{
    // When a declaration is open, the list is skipped entirely; in PAVO mode, escolherUma returns
    // false when there is no quota to print.
    if (aberta_)
        return escolherUma(aberta_, false);
    lista_->ativar(ui_->painelLista, nullptr);
    mostrarPagina(ui_->paginaLista);
    return true;
}

void TfrImpressao::mostrarPagina(QWidget* pagina)
{
    ui_->paginas->setCurrentWidget(pagina);
    const bool naLista = pagina == ui_->paginaLista;
    // While printing, every action button is disabled so that no second print can start.
    const bool imprimindo = pagina == ui_->paginaProgresso;
    ui_->botaoOK->setVisible(naLista);
    ui_->botaoImprimir->setVisible(!naLista);
    ui_->botaoVoltar->setVisible(pagina == ui_->paginaPartes);
    for (QPushButton* b : {ui_->botaoOK, ui_->botaoImprimir, ui_->botaoVisualizar, ui_->botaoPdf,
                           ui_->botaoCancelar})
        b->setEnabled(!imprimindo);
    if (naLista) {
        // The declarations are what is chosen first.
        lista_->lista()->setFocus();
        const bool varias = lista_->lista()->selectedItems().size() > 1;
        ui_->botaoVisualizar->setEnabled(varias);
        ui_->botaoPdf->setEnabled(varias);
    }
    // Example: with situacao_.quotas of 0 on the quota page, Imprimir shows but cannot be pressed.
    if (pagina == ui_->paginaQuotas && situacao_.quotas <= 0)
        ui_->botaoImprimir->setEnabled(false);
}

bool TfrImpressao::escolherUma(const IdDeclaracaoPtr& id, bool daLista)
{
    id_ = id;
    if (modo_ == Modo::Declaracao) {
        // The CPF label is shown only when the declaration came from the list, since the open one
        // needs no reminder.
        ui_->rotuloCpfSelecionado->setVisible(daLista);
        ui_->rotuloCpfSelecionado->setText(QStringLiteral("CPF selecionado: ") + id->getCPFFormatado());
        prepararPartes(id->isCompleta());
        mostrarPagina(ui_->paginaEscolha);
        return true;
    }
    // situacao_ is recomputed for each declaration chosen; its quota count drives prepararQuotas,
    // mostrarPagina and imprimirPavo.
    situacao_ = CasoImprimirPavo(FachadaJanelas::fachada()).situacao(*id, codigoBarras());
    prepararQuotas();
    mostrarPagina(ui_->paginaQuotas);
    for (const Notificacao& aviso : situacao_.avisos)
        TMsgErro::ExibirDialogo(aviso.mensagem, aviso.titulo, kContextoPavo,
                                aviso.mensagem == CasoImprimirPavo::kAvisoSelic ? Botao::Ok | Botao::Ajuda
                                                                                : Botoes(Botao::Ok),
                                aviso.tipo);
    // With no quota, the refusal (when there is one) is shown and false is returned; executar then
    // skips exec, and aoConfirmarLista rejects the dialog.
    if (situacao_.quotas <= 0) {
        if (situacao_.recusa)
            mostrar(*situacao_.recusa);
        return false;
    }
    return true;
}

void TfrImpressao::prepararPartes(bool completa)
{
    // Only the open model's group is there to be checked.
    ui_->grupoCompleta->setVisible(completa);
    ui_->grupoCompleta->setEnabled(completa);
    ui_->grupoSimplificada->setVisible(!completa);
    ui_->grupoSimplificada->setEnabled(!completa);
}

void TfrImpressao::prepararQuotas()
{
    const QList<QCheckBox*> caixas = caixasQuotas();
    // Example: with 3 quotas, boxes 1 to 3 are enabled and 4 to 6 disabled, and all six are
    // unchecked.
    for (int q = 1; q <= caixas.size(); ++q) {
        caixas[q - 1]->setEnabled(q <= situacao_.quotas);
        caixas[q - 1]->setChecked(false);
    }
    ui_->caixaTodasQuotas->setEnabled(situacao_.quotas > 0);
    ui_->rotuloValorQuota->setText(
        situacao_.quotas > 0
            ? QStringLiteral("Valor de cada quota: R$ %1").arg(Formatador::formataValor(situacao_.valorQuota))
            : QString());
}

QList<QCheckBox*> TfrImpressao::caixasQuotas() const
{
    return {ui_->caixaQuota1, ui_->caixaQuota2, ui_->caixaQuota3,
            ui_->caixaQuota4, ui_->caixaQuota5, ui_->caixaQuota6};
}

QList<QCheckBox*> TfrImpressao::caixasQuadros() const
{
    // The simplified boxes are used only when a declaration is chosen and it is not the complete
    // model; otherwise the complete model's boxes are used.
    return id_ && !id_->isCompleta() ? quadrosSimplificada_ : quadrosCompleta_;
}

void TfrImpressao::mostrar(const Notificacao& notificacao)
{
    TMsgErro::ExibirDialogo(notificacao.mensagem, notificacao.titulo, contextoAjuda(), Botao::Ok, notificacao.tipo);
}

// ---------------------------------------------------------------------------
// The buttons.

void TfrImpressao::aoConfirmarLista(ImpressoraPrograma::Saida saida)
{
    const QList<IdDeclaracaoPtr> escolhidas = lista_->selecionadas();
    // An empty selection only warns and keeps the list page open.
    if (escolhidas.isEmpty()) {
        mostrar(Notificacao::atencao(CasoImprimirDeclaracao::kNenhumContribuinte));
        return;
    }
    if (escolhidas.size() == 1) {
        // A declaration refused for printing closes the whole dialog.
        if (!escolherUma(escolhidas.first(), true))
            reject();
        return;
    }
    imprimirVarias(escolhidas, saida);
}

void TfrImpressao::aoImprimir(ImpressoraPrograma::Saida saida)
{
    QWidget* pagina = ui_->paginas->currentWidget();
    if (pagina == ui_->paginaLista) {
        aoConfirmarLista(saida);
    } else if (pagina == ui_->paginaEscolha) {
        // Without the parts option, the whole declaration is printed, with std::nullopt as the
        // parts.
        if (ui_->opcaoPartes->isChecked())
            mostrarPagina(ui_->paginaPartes);
        else
            imprimirDeclaracao(saida, std::nullopt);
    } else if (pagina == ui_->paginaPartes) {
        QStringList partes;
        QList<QCheckBox*> caixas = caixasQuadros();
        // The parts are collected in a fixed order: the model's sections, then the summary, then
        // the statements.
        caixas << ui_->caixaResumo << demonstrativos_;
        for (QCheckBox* c : caixas)
            if (c->isChecked())
                partes << c->property("parte").toString();
        if (partes.isEmpty()) {
            mostrar(Notificacao::atencao(kSelecioneImprimir));
            return;
        }
        imprimirDeclaracao(saida, partes);
    } else if (pagina == ui_->paginaQuotas) {
        imprimirPavo(saida);
    }
}

void TfrImpressao::imprimirDeclaracao(ImpressoraPrograma::Saida saida, const std::optional<QStringList>& partes)
{
    // A local copy is captured so the work lambda does not read id_ through this.
    const IdDeclaracaoPtr id = id_;
    const bool impresso = executarImpressao(saida, nomeDocumento(id, QStringLiteral("Declaração")),
                                            [id, partes](DestinoImpressao& destino) {
                                                CasoImprimirDeclaracao(FachadaJanelas::fachada())
                                                    .imprimir(*id, destino, partes);
                                            });
    concluir(saida, impresso);
}

void TfrImpressao::imprimirPavo(ImpressoraPrograma::Saida saida)
{
    // Quotas above n stay disabled and unchecked: only the first n count.
    if (situacao_.recusa) {
        mostrar(*situacao_.recusa);
        return;
    }
    QList<int> quotas;
    const QList<QCheckBox*> caixas = caixasQuotas();
    // The loop is bounded by both the quota count and the six boxes. Example: with 2 quotas and
    // boxes 1 and 2 checked, quotas holds {1, 2}.
    for (int q = 1; q <= situacao_.quotas && q <= caixas.size(); ++q)
        if (caixas[q - 1]->isChecked())
            quotas << q;
    if (quotas.isEmpty()) {
        mostrar(Notificacao::atencao(kSelecioneImprimir));
        return;
    }
    const IdDeclaracaoPtr id = id_;
    const bool barras = codigoBarras();
    const bool impresso = executarImpressao(saida, nomeDocumento(id, QStringLiteral("Pavo")),
                                            [id, quotas, barras](DestinoImpressao& destino) {
                                                CasoImprimirPavo(FachadaJanelas::fachada())
                                                    .imprimir(*id, quotas, barras, destino);
                                            });
    concluir(saida, impresso);
}

void TfrImpressao::imprimirVarias(const QList<IdDeclaracaoPtr>& ids, ImpressoraPrograma::Saida saida)
{
    bool impresso = false;
    if (modo_ == Modo::Declaracao) {
        // The bar range is set to the number of declarations, overriding the busy range
        // executarImpressao sets, and it moves by one after each declaration.
        impresso = executarImpressao(saida, QStringLiteral("Declarações-VAXO2003"), [this, ids](DestinoImpressao& d) {
            CasoImprimirDeclaracao caso(FachadaJanelas::fachada());
            ui_->barraProgresso->setRange(0, static_cast<int>(ids.size()));
            for (int i = 0; i < ids.size(); ++i) {
                caso.imprimir(*ids[i], d);
                ui_->barraProgresso->setValue(i + 1);
                // Processing events without user input lets the bar repaint between declarations
                // while clicks and keys wait.
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
        });
    } else {
        CasoImprimirPavo caso(FachadaJanelas::fachada());
        // The optional warning for several slips is shown before anything is printed.
        if (const auto aviso = caso.avisoVarias(ids, codigoBarras()))
            TMsgErro::ExibirDialogo(aviso->mensagem, aviso->titulo, kContextoPavo, Botao::Ok | Botao::Ajuda,
                                    aviso->tipo);
        QList<Notificacao> falhas;
        const bool barras = codigoBarras();
        // falhas is captured by reference and filled inside the print; the failures are shown only
        // after the output has finished.
        impresso = executarImpressao(saida, QStringLiteral("Pavo-VAXO2003"), [ids, barras, &falhas](DestinoImpressao& d) {
            falhas = CasoImprimirPavo(FachadaJanelas::fachada()).imprimirVarias(ids, barras, d).falhas;
        });
        for (const Notificacao& falha : falhas)
            mostrar(falha);
    }
    concluir(saida, impresso);
}

bool TfrImpressao::executarImpressao(ImpressoraPrograma::Saida saida, const QString& nome,
                                     const std::function<void(DestinoImpressao&)>& trabalho)
{
    // The page is remembered so that it can be restored after success, a refusal or an error.
    QWidget* anterior = ui_->paginas->currentWidget();
    const bool visualizar = saida == ImpressoraPrograma::Saida::Visualizacao;
    bool impresso = false;
    try {
        impresso = ImpressoraPrograma::executar(this, saida, nome, [&](DestinoImpressao& destino) {
            // The preview shows its own window: the page stays as it was.
            if (!visualizar) {
                // A range of 0 to 0 makes QProgressBar show a busy indicator, because the
                // single-print cases have no steps to count.
                ui_->barraProgresso->setRange(0, 0);
                mostrarPagina(ui_->paginaProgresso);
                // Repainting and processing events make the progress page visible before the print
                // work blocks the loop.
                repaint();
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
            trabalho(destino);
        });
    } catch (const ERecusaImpressao& recusa) {
        mostrarPagina(anterior);
        mostrar(recusa.notificacao());
        return false;
    } catch (const Excecao& falha) {
        mostrarPagina(anterior);
        TMsgErro::ExibirDialogo(falha.mensagem(), QString(), contextoAjuda(), Botao::Ok, TipoDialogo::Erro);
        return false;
    }
    // mostrarPagina also re-enables the buttons that the progress page disabled.
    mostrarPagina(anterior);
    return impresso;
}

void TfrImpressao::concluir(ImpressoraPrograma::Saida saida, bool impresso)
{
    // After a preview or a cancelled output, the window stays open for another try.
    if (!impresso || saida == ImpressoraPrograma::Saida::Visualizacao)
        return;
    TMsgErro::ExibirDialogo(DestinoImpressao::kFimImpressao, QString(), contextoAjuda(), Botao::Ok,
                            TipoDialogo::Informacao);
    accept();
}
