/*
 * The main window switches between a background page, shown while no declaration is open, and a
 * work page holding a tree of fichas, one frame per ficha and a result bar. Opening goes through
 * caso_: the store opens the declaration, the tree is built, the first ficha after the model's
 * group is selected and the result is computed. Closing reverses this: the current frame is
 * deactivated, frames are scheduled for deletion and the tree is cleared, and only then does caso_
 * forget the declaration. Frames are created on first use and cached by class name in frames_;
 * each one reports edits to a 150 ms single-shot timer that recomputes the result. Each command
 * runs inside TratamentoFalhas::protegido, whose close action is fecharAposFalha. An
 * application-wide event filter and focus tracking add F5, the Ctrl+key item commands and
 * Enter-as-Tab inside fichas.
 */
#include "TFMPrincipal.h"

#include "ui_TFMPrincipal.h"

#include "ArvoreFichas.h"
#include "BarraResultado.h"
#include "FachadaJanelas.h"
#include "ImpressoraPrograma.h"
#include "JanelaAjuda.h"
#include "RecursosJanelas.h"
#include "RegistroFichas.h"
#include "TFrameGenerico.h"
#include "TfmPendencia.h"
#include "TfrImpressao.h"
#include "TfrImpressaoRecibo.h"
#include "TfrListaPendencias.h"
#include "TratamentoFalhas.h"
#include "calculadora/TfrmCalculadora.h"
#include "dialogos/ComandosArquivo.h"
#include "dialogos/ImportaExercicioAnterior.h"
#include "dialogos/TfmAbrirDeclaracao.h"
#include "dialogos/TfmNovaDeclaracao.h"
#include "dialogos/TfrExcluir.h"
#include "dialogos/TfrTransmitirDeclaracao.h"
#include "dialogos/TfrWizardComprovante.h"

#include "core/LogVaxo.h"
#include "core/TIni.h"
#include "core/TMsgErro.h"
#include "model/Pendencia.h"
#include "model/RendaVariavel.h"
#include "services/IFachadaVAXO.h"
#include "services/casos/CasoAbrirDeclaracao.h"
#include "services/casos/CasoConverterModelo.h"
#include "services/casos/CasoTransmitir.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// Item data roles on column 0. The first holds the frame class registered for the node, which is
// empty for a group that has no frame of its own. The second holds the ficha title, which is
// stored apart from the text shown in the tree.
constexpr int kPapelClasse = Qt::UserRole + 1;
constexpr int kPapelTitulo = Qt::UserRole + 2;

// The hourglass while a command works.
class CursorEspera {
public:
    // Override cursors stack in Qt, so each instance pushes one wait cursor and its destructor
    // pops that one, also when a command throws. Copying is deleted so that no cursor is popped
    // twice.
    CursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QGuiApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

// Both helpers return an empty string for a null node, so callers can test isEmpty() without
// checking for null.
QString classeDe(const QTreeWidgetItem* no)
{
    return no ? no->data(0, kPapelClasse).toString() : QString();
}

QString tituloDe(const QTreeWidgetItem* no)
{
    return no ? no->data(0, kPapelTitulo).toString() : QString();
}

// Builds the tree recursively, depth first. A node with children gets the group icon and a leaf
// gets the ficha icon. Only nodes that have a frame get their title as a tooltip. Expansion is set
// after the node's children have been added.
void adicionarNos(QTreeWidgetItem* pai, QTreeWidget* arvore, const QList<NoFicha>& nos)
{
    const QIcon iconeGrupo(QStringLiteral(":/icones/grupo.svg"));
    const QIcon iconeFicha(QStringLiteral(":/icones/ficha.svg"));
    for (const NoFicha& no : nos) {
        // When pai is null the item goes straight into the tree as a top-level item.
        auto* item = pai ? new QTreeWidgetItem(pai, {no.texto}) : new QTreeWidgetItem(arvore, {no.texto});
        item->setData(0, kPapelClasse, no.classe);
        item->setData(0, kPapelTitulo, no.titulo);
        item->setIcon(0, no.filhos.isEmpty() ? iconeFicha : iconeGrupo);
        if (no.temFrame())
            item->setToolTip(0, no.titulo);
        adicionarNos(item, arvore, no.filhos);
        item->setExpanded(no.expandido);
    }
}

} // namespace

TFMPrincipal::TFMPrincipal(QWidget* pai)
    : QMainWindow(pai), ui_(std::make_unique<Ui::TFMPrincipal>()), ini_(TIni::obter())
{
    iniciarRecursosJanelas();
    registrarFichas();
    ui_->setupUi(this);
    // caso_ holds the open declaration and declaracaoAberta reads it, so nothing that asks for the
    // open declaration may run before this line.
    caso_ = std::make_unique<CasoAbrirDeclaracao>(FachadaJanelas::fachada());

    // The picture drawn from the icon at its size, so it stays sharp.
    ui_->imagemFundo->setPixmap(QIcon(QStringLiteral(":/icones/vaxo2003.svg")).pixmap(QSize(160, 160)));
    ui_->imagemFundo->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    auto* textoFundo = new QLabel(ui_->paginaFundo);
    textoFundo->setObjectName(QStringLiteral("textoFundo"));
    textoFundo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    textoFundo->setTextFormat(Qt::RichText);
    textoFundo->setText(QStringLiteral(
        "<span style='font-size:28pt; font-weight:bold; color:#2f6db5'>VAXO 2003</span><br>"
        "<span style='font-size:12pt; color:#4a4f57'>Declaração de Ajuste Anual — exercício 2003, "
        "ano-calendário 2002</span>"));
    ui_->disposicaoFundo->addWidget(textoFundo);
    // The tree is as wide as its longest title needs (a ficha of the model's
    // group, two indentations in, after its icon, with room for the scroll
    // bar), and never narrower than the classic 169 pixels.
    QTreeWidget* arvore = ui_->arvoreFichas;
    const int texto = arvore->fontMetrics().horizontalAdvance(
        QStringLiteral("Rend. Sujeitos à Trib. Exclusiva/Definitiva"));
    const int icone = arvore->iconSize().isValid()
        ? arvore->iconSize().width()
        : arvore->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, arvore);
    const int margens = 2 * arvore->indentation() + icone
        + arvore->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, arvore) + 2 * arvore->frameWidth() + 24;
    // Worked example: a 250-pixel title, indentation 20, icon 16, scroll bar 16 and frame 1 give
    // margens = 40 + 16 + 16 + 2 + 24 = 98. larguraArvore_ is then max(169, 348) = 348.
    larguraArvore_ = qMax(kLarguraArvore, texto + margens);
    // The ficha scrolls when the window is narrow; the tree keeps at least
    // the classic width.
    arvore->setMinimumWidth(kLarguraArvore);
    // Neither pane can be collapsed to nothing. Stretch factor 1 on the second pane gives any
    // extra width to the ficha, while the tree keeps its size.
    ui_->divisor->setChildrenCollapsible(false);
    ui_->divisor->setStretchFactor(1, 1);
    ui_->divisor->setSizes({larguraArvore_, 800});

    // The two navigation buttons open, from their arrow, the fichas before
    // or after the current one.
    menuFichaAnterior_ = new QMenu(this);
    menuFichaAnterior_->setObjectName(QStringLiteral("menuFichaAnterior"));
    menuProximaFicha_ = new QMenu(this);
    menuProximaFicha_->setObjectName(QStringLiteral("menuProximaFicha"));
    // The menus are filled only when they are about to show, so they list the neighbours of
    // whatever node is current at that moment.
    connect(menuFichaAnterior_, &QMenu::aboutToShow, this, [this] { preencherMenuVizinhos(menuFichaAnterior_, true); });
    connect(menuProximaFicha_, &QMenu::aboutToShow, this, [this] { preencherMenuVizinhos(menuProximaFicha_, false); });
    // With MenuButtonPopup, a click on the button runs the action (previous or next ficha) and the
    // arrow opens the menu. If the toolbar has no tool button for the action, the cast fails and
    // nothing is changed.
    for (auto [acao, menu] : {std::pair{ui_->acaoFichaAnterior, menuFichaAnterior_}, std::pair{ui_->acaoProximaFicha, menuProximaFicha_}}) {
        if (auto* botao = qobject_cast<QToolButton*>(ui_->barraFerramentas->widgetForAction(acao))) {
            botao->setMenu(menu);
            botao->setPopupMode(QToolButton::MenuButtonPopup);
            botao->setObjectName(acao == ui_->acaoFichaAnterior ? QStringLiteral("botaoFichaAnterior")
                                                                : QStringLiteral("botaoProximaFicha"));
        }
    }
    // The print button works the same way: a click runs acaoImprimir and the arrow opens
    // menuImprimir.
    if (auto* botao = qobject_cast<QToolButton*>(ui_->barraFerramentas->widgetForAction(ui_->acaoImprimir))) {
        botao->setMenu(ui_->menuImprimir);
        botao->setPopupMode(QToolButton::MenuButtonPopup);
    }

    // The result of both models, always in sight under the ficha.
    barraResultado_ = new BarraResultado(ui_->painelFicha);
    ui_->disposicaoFicha->addWidget(barraResultado_);
    // Edits restart this single-shot timer through pedirResultado, so a burst of changes costs one
    // recomputation. For example, three edits 50 ms apart give a single atualizarResultado call,
    // 150 ms after the last edit.
    relogioResultado_ = new QTimer(this);
    relogioResultado_->setSingleShot(true);
    relogioResultado_->setInterval(150);
    connect(relogioResultado_, &QTimer::timeout, this, [this] { TratamentoFalhas::protegido([this] { atualizarResultado(); }); });

    // Actions and the tree are wired before habilitarPorCadastro and disporSemDeclaracao set their
    // initial enabled state.
    conectarComandos();
    setWindowTitle(QStringLiteral("VAXO 2003"));
    habilitarPorCadastro();
    disporSemDeclaracao();
    // This title is set after disporSemDeclaracao, so it replaces the one that method writes for
    // the empty window.
    setWindowTitle(QStringLiteral("VAXO 2003"));
    ui_->acaoMostrarFichas->setChecked(true);
    ui_->painelPendencias->hide();
    {
        // The saved preference only sets the check mark. With signals blocked, toggled does not
        // reach alternarPainelPendencias, so no check runs and the panel stays hidden at start.
        const QSignalBlocker bloqueio(ui_->acaoMostrarPendencias);
        ui_->acaoMostrarPendencias->setChecked(ini_->getPendenciaAberta());
    }

    // Focus tracking (aoMudarFoco) and the application-wide key filter (eventFilter) see widgets
    // of every window, so both check that the widget belongs to this one. definirFechamento
    // registers fecharAposFalha as the close action used by the failure handling.
    connect(qApp, &QApplication::focusChanged, this, &TFMPrincipal::aoMudarFoco);
    qApp->installEventFilter(this);
    TratamentoFalhas::definirFechamento([this] { fecharAposFalha(); });
}

TFMPrincipal::~TFMPrincipal()
{
    // The widgets' own destruction moves the focus: nothing of this window
    // may answer it any more.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    qApp->removeEventFilter(this);
    TratamentoFalhas::definirFechamento({});
    // The pending-items window is deleted here only when this window is its parent.
    if (TfmPendencia* janela = TfmPendencia::existente(); janela && janela->parent() == this)
        delete janela;
    // Whatever happens, the frames go before the window's controls, and the
    // store forgets the open declaration.
    try {
        // No exception may leave the destructor. If the normal close throws, fecharAposFalha tears
        // down without saving, and it swallows the store's own failures.
        fecharDeclaracao();
    } catch (...) {
        fecharAposFalha();
    }
}

// The job is moved into the lambda, so the connection owns its copy, and each trigger runs it
// through TratamentoFalhas::protegido.
void TFMPrincipal::comando(QAction* acao, std::function<void()> trabalho)
{
    connect(acao, &QAction::triggered, this, [trabalho = std::move(trabalho)] { TratamentoFalhas::protegido(trabalho); });
}

void TFMPrincipal::conectarComandos()
{
    comando(ui_->acaoNova, [this] { novaDeclaracao(); });
    comando(ui_->acaoAbrir, [this] { abrirPeloDialogo(); });
    comando(ui_->acaoFechar, [this] { fecharDeclaracao(); });
    comando(ui_->acaoExcluir, [this] { excluirPeloDialogo(); });
    comando(ui_->acaoImportarAnterior, [this] { importarAnterior(); });
    comando(ui_->acaoVerificarPendencias, [this] { verificarPendencias(); });
    comando(ui_->acaoTransmitir, [this] {
        // Transmission needs the declaration closed first. A No to the question changes nothing,
        // and no transmission window opens.
        if (fecharPrimeiro(CasoTransmitir::kMotivoFechar))
            TfrTransmitirDeclaracao::executar(this);
    });
    ui_->acaoTransmitir->setEnabled(true);
    comando(ui_->acaoGravarEntrega, [this] { ComandosArquivo::gravarEntrega(*this); });
    comando(ui_->acaoGravarCopia, [this] { ComandosArquivo::gravarCopia(*this); });
    comando(ui_->acaoRestaurarCopia, [this] { ComandosArquivo::restaurarCopia(*this); });
    ui_->acaoRestaurarCopia->setEnabled(true);
    comando(ui_->acaoImportarMovo, [this] { ComandosArquivo::importar(*this, ComandosArquivo::Importacao::kGanhosCapital); });
    comando(ui_->acaoImportarMoka, [this] { ComandosArquivo::importar(*this, ComandosArquivo::Importacao::kMoedaEstrangeira); });
    comando(ui_->acaoImportarCarneLince, [this] { ComandosArquivo::importar(*this, ComandosArquivo::Importacao::kCarneLince); });
    comando(ui_->acaoSair, [this] { close(); });

    // Printing: the declaration's print window in its three modes, the
    // receipt window and the system's page set-up.
    comando(ui_->acaoConfigurarImpressora, [this] { ImpressoraPrograma::configurar(this); });
    // What the current ficha holds is written before it is printed.
    const auto imprimir = [this](TfrImpressao::Modo modo) {
        salvarFrameAtual();
        TfrImpressao::executar(modo, declaracaoAberta(), this);
    };
    // The three print modes share imprimir, which first saves the current frame's edits through
    // salvarFrameAtual.
    comando(ui_->acaoImprimirDeclaracao, [imprimir] { imprimir(TfrImpressao::Modo::Declaracao); });
    comando(ui_->acaoImprimirPavo, [imprimir] { imprimir(TfrImpressao::Modo::Pavo); });
    comando(ui_->acaoImprimirPavoCodigoBarras, [imprimir] { imprimir(TfrImpressao::Modo::PavoCodigoBarras); });
    comando(ui_->acaoImprimirRecibo, [this] { TfrImpressaoRecibo::executar(this); });
    // The toolbar's print button prints the declaration when that action is enabled, which
    // habilitarPorCadastro allows only while the register has declarations. Otherwise it prints
    // the receipt, which is always enabled.
    comando(ui_->acaoImprimir, [this] {
        if (ui_->acaoImprimirDeclaracao->isEnabled())
            ui_->acaoImprimirDeclaracao->trigger();
        else
            ui_->acaoImprimirRecibo->trigger();
    });

    // These jumps match node text through irParaTitulo and do nothing when no node carries that
    // text, for example while no declaration is open. Both model commands lead to the
    // identification ficha, and disporComDeclaracao shows only the one matching the open model.
    comando(ui_->acaoDeclaracaoCompleta, [this] { irParaTitulo(QStringLiteral("Identificação do Contribuinte")); });
    comando(ui_->acaoDeclaracaoSimplificada, [this] { irParaTitulo(QStringLiteral("Identificação do Contribuinte")); });
    comando(ui_->acaoResumo, [this] { irParaTitulo(QStringLiteral("Resumo da Declaração")); });
    comando(ui_->acaoRuralBrasil, [this] { irParaTitulo(QStringLiteral("Brasil")); });
    comando(ui_->acaoRuralExterior, [this] { irParaTitulo(QStringLiteral("Exterior")); });
    comando(ui_->acaoGanhosCapital, [this] { irParaTitulo(QStringLiteral("Ganhos de Capital")); });
    comando(ui_->acaoMoedaEstrangeira, [this] { irParaTitulo(QStringLiteral("Moeda Estrangeira")); });
    comando(ui_->acaoRendaVariavel, [this] { irParaTitulo(QStringLiteral("Renda Variável")); });

    // The calculator is one window for the whole run, with or without a
    // declaration open.
    comando(ui_->acaoCalculadora, [] { TfrmCalculadora::mostrar(); });
    comando(ui_->acaoConverter, [this] { converterModelo(); });
    comando(ui_->acaoAssistente, [this] { preencherPeloAssistente(); });
    ui_->acaoCalculadora->setEnabled(true);

    comando(ui_->acaoFichaAnterior, [this] { fichaAnterior(); });
    comando(ui_->acaoProximaFicha, [this] { proximaFicha(); });
    // The two view toggles use toggled rather than triggered, so they receive the new checked
    // state.
    connect(ui_->acaoMostrarFichas, &QAction::toggled, this,
            [this](bool mostrar) { TratamentoFalhas::protegido([&] { alternarArvore(mostrar); }); });
    connect(ui_->acaoMostrarPendencias, &QAction::toggled, this,
            [this](bool mostrar) { TratamentoFalhas::protegido([&] { alternarPainelPendencias(mostrar); }); });

    comando(ui_->acaoConteudo, [this] { JanelaAjuda::mostrar(501, this); });
    comando(ui_->acaoTutorial, [this] { JanelaAjuda::mostrarSecao(QStringLiteral("primeiros"), this); });
    comando(ui_->acaoInstrucoes, [this] { JanelaAjuda::mostrar(502, this); });
    comando(ui_->acaoComoFazer, [this] { JanelaAjuda::mostrar(15501, this); });
    comando(ui_->acaoPerguntasFrequentes, [this] { JanelaAjuda::mostrar(16503, this); });
    comando(ui_->acaoBuscaPalavraChave, [this] { JanelaAjuda::mostrarSecao(QStringLiteral("conteudo"), this, true); });
    comando(ui_->acaoImprimirAjudaInstrucoes, [this] { JanelaAjuda::imprimirSecao(QStringLiteral("instrucoes"), this); });
    comando(ui_->acaoImprimirAjudaComoFazer, [this] { JanelaAjuda::imprimirSecao(QStringLiteral("comofazer"), this); });
    comando(ui_->acaoImprimirAjudaPerguntas, [this] { JanelaAjuda::imprimirSecao(QStringLiteral("perguntas"), this); });
    comando(ui_->acaoImprimirAjudaTudo, [this] { JanelaAjuda::imprimirSecao(QString(), this); });
    comando(ui_->acaoProgramas, [this] { JanelaAjuda::mostrar(503, this); });
    comando(ui_->acao80Anos, [this] { JanelaAjuda::mostrarSecao(QStringLiteral("oitenta"), this); });
    comando(ui_->acaoTordo, [this] { mostrarTordo(); });
    comando(ui_->acaoSobre, [this] { JanelaAjuda::mostrarSecao(QStringLiteral("sobre"), this); });
    comando(ui_->acaoAjudaContexto, [this] { mostrarAjudaContexto(); });

    // Code that changes the current item sets selecionando_ around the change, and this check
    // ignores such changes. Only the user's choice in the tree reaches selecionarNo.
    connect(ui_->arvoreFichas, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* atual) {
        if (!selecionando_ && atual)
            TratamentoFalhas::protegido([&] { selecionarNo(atual); });
    });
    // A pending item chosen in the docked list opens its ficha through mostrarCampo.
    connect(ui_->listaPendenciasPainel, &TfrListaPendencias::pendenciaEscolhida, this,
            [this](const IdDeclaracaoPtr& id, const Pendencia& pendencia) {
                TratamentoFalhas::protegido([&] { mostrarCampo(id, pendencia); });
            });
}

// ---------------------------------------------------------------------------
// The two states.

const IdDeclaracaoPtr& TFMPrincipal::declaracaoAberta() const
{
    // Null when no declaration is open; the commands that work on a declaration test this first.
    return caso_->aberta();
}

// Shows the background page and hides the Fichas and filling menus. It disables the listed
// actions, which need an open declaration, and removes the title bar's fill and frame.
void TFMPrincipal::disporSemDeclaracao()
{
    ui_->pilhaCentral->setCurrentWidget(ui_->paginaFundo);
    ui_->menuPreenchimento->menuAction()->setVisible(false);
    ui_->menuFichas->clear();
    ui_->menuFichas->menuAction()->setVisible(false);
    for (QAction* acao : {ui_->acaoFechar, ui_->acaoVerificarPendencias, ui_->acaoFichaAnterior,
                          ui_->acaoProximaFicha, ui_->acaoMostrarFichas, ui_->acaoConverter, ui_->acaoImportarMovo,
                          ui_->acaoImportarMoka, ui_->acaoImportarCarneLince, ui_->acaoAssistente})
        acao->setEnabled(false);
    setWindowTitle(QStringLiteral("VAXO2003 "));
    ui_->barraTitulo->clear();
    ui_->barraTitulo->setAutoFillBackground(false);
    ui_->barraTitulo->setFrameShape(QFrame::NoFrame);
}

// The counterpart of disporSemDeclaracao. acaoImportarCarneLince and the model entries follow
// id.isCompleta(). For a complete declaration the import is enabled, the Completa entry is shown
// and the converter offers the simplified model.
void TFMPrincipal::disporComDeclaracao(const IdDeclaracao& id)
{
    ui_->pilhaCentral->setCurrentWidget(ui_->paginaTrabalho);
    ui_->menuPreenchimento->menuAction()->setVisible(true);
    ui_->menuFichas->menuAction()->setVisible(true);
    for (QAction* acao : {ui_->acaoFechar, ui_->acaoVerificarPendencias, ui_->acaoFichaAnterior,
                          ui_->acaoProximaFicha, ui_->acaoMostrarFichas, ui_->acaoImportarMovo, ui_->acaoImportarMoka,
                          ui_->acaoAssistente})
        acao->setEnabled(true);
    ui_->acaoImportarCarneLince->setEnabled(id.isCompleta());
    ui_->acaoConverter->setEnabled(true);
    ui_->acaoDeclaracaoCompleta->setVisible(id.isCompleta());
    ui_->acaoDeclaracaoSimplificada->setVisible(!id.isCompleta());
    ui_->acaoConverter->setText(id.isCompleta() ? QStringLiteral("Converter declaração para Simplificada")
                                                : QStringLiteral("Converter declaração  para Completa"));
    setWindowTitle(QStringLiteral("VAXO2003 ") + id.getCPFFormatado() + u' ' + id.getNome());
    // The title bar stands out on the selection colour.
    ui_->barraTitulo->setAutoFillBackground(true);
    // The label is painted in the palette's selection colours and in bold at 1.2 times the size: a
    // 10-point font becomes 12 points.
    QPalette paleta = ui_->barraTitulo->palette();
    paleta.setColor(QPalette::Window, paleta.color(QPalette::Highlight));
    paleta.setColor(QPalette::WindowText, paleta.color(QPalette::HighlightedText));
    ui_->barraTitulo->setPalette(paleta);
    QFont fonte = ui_->barraTitulo->font();
    fonte.setBold(true);
    fonte.setPointSizeF(fonte.pointSizeF() * 1.2);
    ui_->barraTitulo->setFont(fonte);
    ui_->barraTitulo->setFrameShape(QFrame::Panel);
    ui_->barraTitulo->setFrameShadow(QFrame::Raised);
}

// A null id does nothing. A declaration already open is closed, and saved, first, so only one is
// open at a time.
void TFMPrincipal::abrirDeclaracao(const IdDeclaracaoPtr& id)
{
    if (!id)
        return;
    if (declaracaoAberta())
        fecharDeclaracao();
    LogVaxo::gravar(QStringLiteral("Abrindo declaração ") + id->getCPFFormatado());
    CursorEspera espera;
    // The store opens the declaration before the tree and the first frame are built, because both
    // read it through declaracaoAberta.
    caso_->abrir(*id);
    construirArvore(id->isCompleta());
    disporComDeclaracao(*id);
    ui_->painelPendencias->hide();
    // ordem_[0] is the model's own group, so the next node is selected. selecionarNo then moves
    // forward to the first node that has a frame.
    if (ordem_.size() > 1)
        selecionarNo(ordem_[1]);
    atualizarResultado();
    // Focus tracking through aoMudarFoco is turned on last, after the first frame is active.
    seguirFoco_ = true;
}

void TFMPrincipal::fecharDeclaracao()
{
    const IdDeclaracaoPtr id = declaracaoAberta();
    if (!id)
        return;
    LogVaxo::gravar(QStringLiteral("Fechando declaração ") + id->getCPFFormatado());
    // Tracking stops first, and the tree takes the focus before the frame goes. The focus leaving
    // the ficha is then not handled by aoMudarFoco, and no focused widget belongs to a frame about
    // to be deleted.
    seguirFoco_ = false;
    CursorEspera espera;
    ui_->arvoreFichas->setFocus();
    // The current frame saves what it changed; a failure keeps the
    // declaration open, and the failure's handler closes it without saving.
    if (frameAtual_)
        frameAtual_->desativar();
    frameAtual_ = nullptr;
    destruirFrames();
    disporSemDeclaracao();
    // The pending timer is stopped so that no recomputation fires for a declaration that is gone.
    // caso_ forgets the declaration only after the frames and the layout are reset, and the
    // register is read again after that.
    relogioResultado_->stop();
    barraResultado_->limpar();
    caso_->fechar();
    habilitarPorCadastro();
}

// Teardown that saves nothing. The two store calls at the end swallow their own exceptions, so
// this can run from failure handling and from the destructor. It returns at once when no
// declaration is open and no frame exists.
void TFMPrincipal::fecharAposFalha()
{
    if (!declaracaoAberta() && frames_.isEmpty())
        return;
    seguirFoco_ = false;
    if (frameAtual_) {
        // Its data cannot be written: it is left as it is.
        frameAtual_->setAlterado(false);
        frameAtual_->hide();
    }
    frameAtual_ = nullptr;
    destruirFrames();
    disporSemDeclaracao();
    relogioResultado_->stop();
    barraResultado_->limpar();
    try {
        caso_->fechar();
    } catch (...) {
    }
    try {
        habilitarPorCadastro();
    } catch (...) {
    }
}

// Returns true when no declaration is open, or when the user answered Yes and it was closed. On
// any other answer it returns false and nothing changes. paraQue fills the question's placeholder.
bool TFMPrincipal::fecharPrimeiro(const QString& paraQue)
{
    if (!declaracaoAberta())
        return true;
    if (TMsgErro::MsgConfirmacao(kPerguntaFecharPrimeiro, {paraQue}) != Botao::Sim)
        return false;
    fecharDeclaracao();
    return true;
}

// selecionando_ is held while the tree is cleared and refilled, so currentItemChanged selects
// nothing. ordem_ then lists every node in pre-order, each parent before its children. That order
// drives the previous and next commands and the searches by title.
void TFMPrincipal::construirArvore(bool completa)
{
    QTreeWidget* arvore = ui_->arvoreFichas;
    selecionando_ = true;
    arvore->clear();
    adicionarNos(nullptr, arvore, ArvoreFichas::raizes(completa));
    ordem_.clear();
    for (QTreeWidgetItemIterator it(arvore); *it; ++it)
        ordem_.append(*it);
    selecionando_ = false;
    noAtual_ = nullptr;
    grupoAtual_ = nullptr;
    // Setting grupoDefinido_ to false forces reconstruirMenuFichas on the next activation, even
    // for a top-level node whose group is null.
    grupoDefinido_ = false;
}

void TFMPrincipal::destruirFrames()
{
    // Shared frames (the rural fichas of both sides) are one entry each.
    // Later, not now: a failure handled inside a frame's own handler closes
    // the declaration while that handler still runs.
    const QList<TFrameGenerico*> frames = frames_.values();
    // frames_ is emptied before the deletions, so obterFrame builds new frames for the next
    // declaration.
    frames_.clear();
    for (TFrameGenerico* frame : frames) {
        frame->hide();
        frame->deleteLater();
    }
    // Clearing the tree emits currentItemChanged; selecionando_ keeps that signal from selecting a
    // node.
    selecionando_ = true;
    ui_->arvoreFichas->clear();
    selecionando_ = false;
    ordem_.clear();
    noAtual_ = nullptr;
    grupoAtual_ = nullptr;
    grupoDefinido_ = false;
}

// ---------------------------------------------------------------------------
// The fichas.

QTreeWidgetItem* TFMPrincipal::comFrame(QTreeWidgetItem* no) const
{
    // Walks ordem_ forward from no to the first node that has a frame class. A group without its
    // own frame thus resolves to its first descendant, or a later node, that has one. A node not
    // in ordem_ gives index -1, the loop does not run, and the result is null.
    for (qsizetype i = ordem_.indexOf(no); i >= 0 && i < ordem_.size(); ++i) {
        if (!classeDe(ordem_[i]).isEmpty())
            return ordem_[i];
    }
    return nullptr;
}

// Frames are created once per class by RegistroFichas::criar, parented to the ficha area and kept
// hidden until activated. Each frame's dadosAlterados schedules a result recomputation.
TFrameGenerico* TFMPrincipal::obterFrame(QTreeWidgetItem* no)
{
    const QString classe = classeDe(no);
    TFrameGenerico* frame = frames_.value(classe);
    if (!frame) {
        frame = RegistroFichas::criar(classe, tituloDe(no), ui_->areaFicha);
        frame->hide();
        connect(frame, &TFrameGenerico::dadosAlterados, this, &TFMPrincipal::pedirResultado);
        frames_.insert(classe, frame);
    }
    // A frame shared by two nodes takes the title of the one chosen.
    frame->setTitulo(tituloDe(no));
    return frame;
}

void TFMPrincipal::selecionarNo(QTreeWidgetItem* no)
{
    no = comFrame(no);
    // Choosing the node already active while its frame is current does nothing, so that frame is
    // not deactivated and activated again.
    if (!no || (no == noAtual_ && frameAtual_))
        return;
    ativarNo(no, nullptr);
}

// The order of steps is: sync the tree's selection without re-entering selecionarNo, deactivate
// the old frame, then fetch or create the new one. Next the Fichas menu is rebuilt when the group
// changed, and navigation and the title are updated. The frame is activated last, on the pending
// item when one is given.
void TFMPrincipal::ativarNo(QTreeWidgetItem* no, const Pendencia* pendencia)
{
    const IdDeclaracaoPtr id = declaracaoAberta();
    if (!id)
        return;
    selecionando_ = true;
    ui_->arvoreFichas->setCurrentItem(no);
    selecionando_ = false;

    if (frameAtual_) {
        TFrameGenerico* anterior = frameAtual_;
        // frameAtual_ is cleared before desativar. If desativar fails, the old frame is no longer
        // current, and fecharAposFalha, if it runs, does not touch it.
        frameAtual_ = nullptr;
        anterior->desativar();
    }
    TFrameGenerico* frame = obterFrame(no);
    QTreeWidgetItem* grupo = no->parent();
    // A null grupo means a top-level node; grupoDefinido_ tells that case apart from a menu that
    // was never built.
    if (!grupoDefinido_ || grupo != grupoAtual_)
        reconstruirMenuFichas(grupo);
    noAtual_ = no;
    frameAtual_ = frame;
    atualizarNavegacao();
    ui_->barraTitulo->setText(frame->getTitulo());
    // A screen reader entering the work area hears which ficha it is.
    ui_->rolagemFicha->setAccessibleName(frame->getTitulo());
    if (pendencia)
        frame->ativarEmPendencia(ui_->areaFicha, id, *pendencia);
    else
        frame->ativar(ui_->areaFicha, id);
}

// The Fichas menu lists the siblings of the current node: the children of grupo, or the top-level
// items. Actions are named acaoFicha1, acaoFicha2 and so on by position. Each one goes through
// selecionarNo, so a group entry opens its first ficha that has a frame.
void TFMPrincipal::reconstruirMenuFichas(QTreeWidgetItem* grupo)
{
    grupoAtual_ = grupo;
    grupoDefinido_ = true;
    QMenu* menu = ui_->menuFichas;
    menu->clear();
    const int quantidade = grupo ? grupo->childCount() : ui_->arvoreFichas->topLevelItemCount();
    for (int i = 0; i < quantidade; ++i) {
        QTreeWidgetItem* filho = grupo ? grupo->child(i) : ui_->arvoreFichas->topLevelItem(i);
        QAction* acao = menu->addAction(filho->text(0));
        acao->setObjectName(QStringLiteral("acaoFicha%1").arg(i + 1));
        connect(acao, &QAction::triggered, this,
                [this, filho] { TratamentoFalhas::protegido([&] { selecionarNo(filho); }); });
    }
}

void TFMPrincipal::atualizarNavegacao()
{
    // Index 0 is the model's group, which fichaAnterior never returns to, so Previous needs an
    // index above 1. With 5 nodes, only Next is enabled at index 1 and only Previous at index 4. A
    // current node outside ordem_ (index -1) disables both.
    const qsizetype posicao = ordem_.indexOf(noAtual_);
    ui_->acaoFichaAnterior->setEnabled(posicao > 1);
    ui_->acaoProximaFicha->setEnabled(posicao >= 0 && posicao < ordem_.size() - 1);
}

// Goes back to the nearest earlier node that has a frame class. If noAtual_ is not in ordem_, the
// start index is -2 and nothing happens.
void TFMPrincipal::fichaAnterior()
{
    // Never the first node of the tree, the model's own group.
    for (qsizetype i = ordem_.indexOf(noAtual_) - 1; i >= 1; --i) {
        if (!classeDe(ordem_[i]).isEmpty()) {
            selecionarNo(ordem_[i]);
            return;
        }
    }
}

// Goes forward to the next node that has a frame class; after the last one nothing happens.
void TFMPrincipal::proximaFicha()
{
    const qsizetype posicao = ordem_.indexOf(noAtual_);
    if (posicao < 0)
        return;
    for (qsizetype i = posicao + 1; i < ordem_.size(); ++i) {
        if (!classeDe(ordem_[i]).isEmpty()) {
            selecionarNo(ordem_[i]);
            return;
        }
    }
}

// Climbs from the current node to the root and, at each level, collects the titles of the siblings
// before it (anteriores) or after it, deepest level first. For the second child of the third
// top-level item, the previous list is that item's first child, then top-level items one and two.
// The list is empty when no node is current.
void TFMPrincipal::preencherMenuVizinhos(QMenu* menu, bool anteriores)
{
    menu->clear();
    QStringList titulos;
    for (QTreeWidgetItem* no = noAtual_; no; no = no->parent()) {
        QTreeWidgetItem* pai = no->parent();
        const int indice = pai ? pai->indexOfChild(no) : ui_->arvoreFichas->indexOfTopLevelItem(no);
        const int quantidade = pai ? pai->childCount() : ui_->arvoreFichas->topLevelItemCount();
        auto irmao = [&](int i) { return pai ? pai->child(i) : ui_->arvoreFichas->topLevelItem(i); };
        if (anteriores) {
            for (int i = 0; i < indice; ++i)
                titulos.append(irmao(i)->text(0));
        } else {
            for (int i = indice + 1; i < quantidade; ++i)
                titulos.append(irmao(i)->text(0));
        }
    }
    // Each entry goes through irParaTitulo, so it opens the first node in ordem_ that carries that
    // text.
    for (const QString& titulo : std::as_const(titulos)) {
        QAction* acao = menu->addAction(titulo);
        connect(acao, &QAction::triggered, this,
                [this, titulo] { TratamentoFalhas::protegido([&] { irParaTitulo(titulo); }); });
    }
}

// Matches the text shown in the tree, not the ficha title, in pre-order. The first match wins, and
// false means no node carries that text.
bool TFMPrincipal::irParaTitulo(const QString& titulo)
{
    for (QTreeWidgetItem* no : std::as_const(ordem_)) {
        if (no->text(0) == titulo) {
            selecionarNo(no);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Pending items.

TfrListaPendencias* TFMPrincipal::painelPendencias() const
{
    return ui_->listaPendenciasPainel;
}

// Focus tracking is paused while the check runs and restored to its former value afterwards, so
// focus moves caused by the check start no other check. With the panel option checked, the docked
// list is filled; otherwise the separate pending-items window shows the result. The current frame
// then re-reads its data.
void TFMPrincipal::verificarPendencias()
{
    const IdDeclaracaoPtr id = declaracaoAberta();
    if (!id)
        return;
    const bool seguia = seguirFoco_;
    seguirFoco_ = false;
    {
        CursorEspera espera;
        if (ui_->acaoMostrarPendencias->isChecked()) {
            ui_->painelPendencias->show();
            ui_->listaPendenciasPainel->verificar(id);
        } else {
            TfmPendencia::instancia(this).mostrar(id, this);
        }
        if (frameAtual_)
            frameAtual_->atualizar();
    }
    seguirFoco_ = seguia;
}

// Opens the declaration when none is open, then finds the node for the pending item's ficha and
// activates it on that item.
void TFMPrincipal::mostrarCampo(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    seguirFoco_ = false;
    if (!declaracaoAberta())
        abrirDeclaracao(id);
    else
        ui_->arvoreFichas->setFocus();
    // The variable-income carried-in losses are listed under the kind of
    // operation; both belong to the demonstrative's screen.
    const QString ficha = pendencia.getFicha() == RendaVariavel::kFichaComuns
            || pendencia.getFicha() == RendaVariavel::kFichaDayTrade
        ? RendaVariavel::kFicha
        : pendencia.getFicha();
    // Fichas whose name contains Brasil or Exterior are matched against the node text; all others
    // are matched against the stored title. The taxable-income ficha named here also contains
    // Exterior, but it is matched by title.
    const bool porTexto = (ficha.contains(QStringLiteral("Brasil")) || ficha.contains(QStringLiteral("Exterior")))
        && ficha != u"Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior";
    QTreeWidgetItem* encontrado = nullptr;
    for (QTreeWidgetItem* no : std::as_const(ordem_)) {
        // Group nodes without a frame are never a target.
        if (classeDe(no).isEmpty())
            continue;
        if (porTexto ? no->text(0) == ficha : tituloDe(no) == ficha) {
            encontrado = no;
            break;
        }
    }
    // When no node matches, nothing is activated; focus tracking is turned back on either way.
    if (encontrado) {
        activateWindow();
        ativarNo(encontrado, &pendencia);
    }
    seguirFoco_ = true;
}

// Runs on every focus change in the application, but acts only for widgets of this window while a
// declaration is open and tracking is on. It logs the new widget's objectName. When the docked
// panel is shown and lists an item for the current ficha, it runs the check again, with tracking
// off so that the check's own focus moves do not recurse.
void TFMPrincipal::aoMudarFoco(QWidget*, QWidget* novo)
{
    if (!seguirFoco_ || !novo || novo->window() != this || !declaracaoAberta())
        return;
    LogVaxo::gravar(novo->objectName());
    if (ui_->painelPendencias->isVisible() && frameAtual_
        && ui_->listaPendenciasPainel->temPendenciaDaFicha(frameAtual_->getTitulo())) {
        seguirFoco_ = false;
        TratamentoFalhas::protegido([this] { ui_->listaPendenciasPainel->verificar(declaracaoAberta()); });
        seguirFoco_ = true;
    }
}

// ---------------------------------------------------------------------------
// Commands.

void TFMPrincipal::novaDeclaracao()
{
    if (!fecharPrimeiro(QStringLiteral("criar uma nova declaração")))
        return;
    // The register is read again whether or not the dialog returned an id.
    const IdDeclaracaoPtr id = TfmNovaDeclaracao::executar(this);
    habilitarPorCadastro();
    if (id)
        abrirDeclaracao(id);
}

void TFMPrincipal::abrirPeloDialogo()
{
    if (!fecharPrimeiro(QStringLiteral("abrir uma declaração")))
        return;
    if (const IdDeclaracaoPtr id = TfmAbrirDeclaracao::executar(this))
        abrirDeclaracao(id);
}

void TFMPrincipal::excluirPeloDialogo()
{
    if (!fecharPrimeiro(QStringLiteral("excluir uma declaração")))
        return;
    TfrExcluir::executar(this);
    // After the deletion dialog, the actions that depend on there being declarations follow the
    // register again.
    habilitarPorCadastro();
}

void TFMPrincipal::importarAnterior()
{
    if (!fecharPrimeiro(QStringLiteral("Importar dados de uma declaração do ano anterior")))
        return;
    ImportaExercicioAnterior().importar(true);
    habilitarPorCadastro();
}

// Enables the actions that need at least one declaration in the store's register. It runs at
// start, after closing, after the commands that change the register, and whenever the window
// becomes active.
void TFMPrincipal::habilitarPorCadastro()
{
    const bool haDeclaracoes = FachadaJanelas::fachada().listarIdDeclaracoes()->quantidade() > 0;
    ui_->acaoAbrir->setEnabled(haDeclaracoes);
    ui_->acaoExcluir->setEnabled(haDeclaracoes);
    ui_->acaoImprimirDeclaracao->setEnabled(haDeclaracoes);
    ui_->acaoImprimirPavo->setEnabled(haDeclaracoes);
    ui_->acaoGravarEntrega->setEnabled(haDeclaracoes);
    ui_->acaoGravarCopia->setEnabled(haDeclaracoes);
    // Only the declaration and the plain slip follow the register; the
    // receipt reads a delivery file and the page set-up needs nothing.
    for (QAction* acao : {ui_->acaoConfigurarImpressora, ui_->acaoImprimir, ui_->acaoImprimirRecibo,
                          ui_->acaoImprimirPavoCodigoBarras})
        acao->setEnabled(true);
}

void TFMPrincipal::alternarArvore(bool mostrar)
{
    // Hiding the tree asks for confirmation first. On Cancel the check mark is restored with
    // signals blocked, so toggled does not call this method again, and the tree stays visible.
    if (!mostrar && TMsgErro::MsgOkCancelar(kAvisoEsconderFichas) != Botao::Ok) {
        const QSignalBlocker bloqueio(ui_->acaoMostrarFichas);
        ui_->acaoMostrarFichas->setChecked(true);
        return;
    }
    ui_->arvoreFichas->setVisible(mostrar);
}

// Checking the option runs a check, and that check shows the docked panel only while a declaration
// is open. Unchecking only hides the panel.
void TFMPrincipal::alternarPainelPendencias(bool mostrar)
{
    if (mostrar)
        verificarPendencias();
    else
        ui_->painelPendencias->hide();
}

// Looks for the dynamic property contextoAjuda on the focused widget and then up through its
// parents, and uses the nearest one. Without it, a help section named after the current frame's
// objectName is shown when that section has text; otherwise the general page is shown.
void TFMPrincipal::mostrarAjudaContexto()
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        const QVariant contexto = w->property("contextoAjuda");
        if (contexto.isValid()) {
            JanelaAjuda::mostrar(contexto.toInt(), this);
            return;
        }
    }
    // On a ficha, the page of what to type in it (named after its frame).
    if (frameAtual_ && !JanelaAjuda::textoSecao(frameAtual_->objectName()).isEmpty()) {
        JanelaAjuda::mostrarSecao(frameAtual_->objectName(), this);
        return;
    }
    JanelaAjuda::mostrar(501, this);
}

// A modal dialog built on the stack; the widgets created with it as parent go with it when exec
// returns. The address is the ini setting with educacao/ appended, HTML-escaped into the link, and
// it opens in the system browser.
void TFMPrincipal::mostrarTordo()
{
    QDialog dialogo(this);
    dialogo.setObjectName(QStringLiteral("janelaTordo"));
    dialogo.setWindowTitle(QStringLiteral("Tordo"));
    auto* disposicao = new QVBoxLayout(&dialogo);
    auto* texto = new QLabel(QStringLiteral(
        "Olá! Eu sou o Tordo, o mascote do VAXO2003. Quer aprender mais sobre o imposto de renda e a cidadania "
        "fiscal? Visite a página educativa da WJB."), &dialogo);
    texto->setWordWrap(true);
    const QString endereco = ini_->getSiteFabricante() + QStringLiteral("educacao/");
    auto* elo = new QLabel(QStringLiteral("<a href='%1'>%1</a>").arg(endereco.toHtmlEscaped()), &dialogo);
    elo->setObjectName(QStringLiteral("eloTordo"));
    elo->setOpenExternalLinks(true);
    auto* botoes = new QDialogButtonBox(&dialogo);
    botoes->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("botaoOK"));
    connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    disposicao->addWidget(texto);
    disposicao->addWidget(elo);
    disposicao->addWidget(botoes);
    dialogo.exec();
}

// Focusing the frame takes the focus off whatever control inside it had it, before isAlterado is
// read. A changed frame is saved and marked unchanged, so a later save does not repeat the work.
// With no frame, or a hidden one, nothing happens.
void TFMPrincipal::salvarFrameAtual()
{
    if (frameAtual_ && frameAtual_->isVisible()) {
        frameAtual_->setFocus(Qt::OtherFocusReason);
        if (frameAtual_->isAlterado()) {
            frameAtual_->salvar();
            frameAtual_->setAlterado(false);
        }
    }
}

// Asks the conversion's questions one at a time, feeding each answer back, until proximaPergunta
// returns none. It then converts the declaration and reopens it.
void TFMPrincipal::converterModelo()
{
    const IdDeclaracaoPtr id = declaracaoAberta();
    if (!id)
        return;
    // The questions read the fichas as the user left them.
    salvarFrameAtual();
    CasoConverterModelo caso(FachadaJanelas::fachada());
    Respostas respostas;
    bool fechada = false;
    // Reopens only if this method closed the declaration and nothing has reopened it since. It
    // runs after the conversion and also on any exception, which is then rethrown.
    const auto reabrir = [&] {
        if (fechada && !declaracaoAberta())
            abrirDeclaracao(id);
    };
    try {
        while (const std::optional<Pergunta> pergunta = caso.proximaPergunta(*id, respostas)) {
            // Past the questions that may forbid it, the declaration is
            // closed before the confirmation, converted and opened again.
            if (pergunta->chave == ChavePergunta::kConfirmarConversao && !fechada) {
                fecharDeclaracao();
                fechada = true;
            }
            // Each question, the confirmation included, is shown through the shared dialog with
            // help context 0. The button pressed becomes the answer for that key.
            respostas.responder(pergunta->chave, TMsgErro::ExibirDialogo(pergunta->mensagem, pergunta->titulo, 0,
                                                                          pergunta->botoes, pergunta->tipo));
        }
        CasoConverterModelo::Resultado resultado;
        {
            CursorEspera espera;
            // The conversion and the reopening run under the wait cursor; the notifications come
            // afterwards, with the cursor back to normal.
            resultado = caso.executar(*id, respostas);
            reabrir();
        }
        for (const Notificacao& aviso : resultado.notificacoes)
            TMsgErro::ExibirDialogo(aviso.mensagem, aviso.titulo, 0, Botao::Ok, aviso.tipo);
    } catch (...) {
        reabrir();
        throw;
    }
}

// The current frame is deactivated before the wizard runs. Afterwards the same node is activated
// again only if a declaration is still open and the node is still in ordem_, and a result
// recomputation is scheduled.
void TFMPrincipal::preencherPeloAssistente()
{
    const IdDeclaracaoPtr id = declaracaoAberta();
    if (!id)
        return;
    QTreeWidgetItem* no = noAtual_;
    if (frameAtual_) {
        TFrameGenerico* anterior = frameAtual_;
        frameAtual_ = nullptr;
        anterior->desativar();
    }
    // The ficha comes back whatever the transfer did; a failure of the store
    // then closes the declaration through the failure's handler.
    const auto reativar = [this, no] {
        if (no && declaracaoAberta() && ordem_.contains(no))
            ativarNo(no, nullptr);
        pedirResultado();
    };
    try {
        TfrWizardComprovante::mostrarAssistenteComprovante(id, this);
    } catch (...) {
        // If reactivation fails while the wizard's exception is pending, that failure is
        // swallowed, so the wizard's exception is the one rethrown.
        try {
            reativar();
        } catch (...) {
        }
        throw;
    }
    reativar();
}

// Starts the 150 ms timer, or restarts it if it is running. Nothing is scheduled while no
// declaration is open.
void TFMPrincipal::pedirResultado()
{
    if (declaracaoAberta())
        relogioResultado_->start();
}

// Stopping the timer first cancels a pending timeout, so a direct call, such as the one made on
// opening, is not followed by a second identical computation.
void TFMPrincipal::atualizarResultado()
{
    relogioResultado_->stop();
    if (const IdDeclaracaoPtr id = declaracaoAberta())
        barraResultado_->atualizar(FachadaJanelas::fachada(), *id);
    else
        barraResultado_->limpar();
}

// ---------------------------------------------------------------------------
// The window itself.

void TFMPrincipal::aplicarRegraTela(const QSize& tela, qreal pontosPorPolegada)
{
    // More than 96.5 dots per inch counts as high resolution: 96 does not, 120 does. Screens
    // smaller than 800×600, or at high resolution, hide the tree, maximize the window and show a
    // notice with help. Otherwise the splitter gives the tree larguraArvore_ and the ficha the
    // rest, at least 400 pixels.
    const bool altaResolucao = pontosPorPolegada > 96.5;
    if (tela.width() < 800 || tela.height() < 600 || altaResolucao) {
        ui_->arvoreFichas->hide();
        ui_->acaoMostrarFichas->setChecked(false);
        setWindowState(windowState() | Qt::WindowMaximized);
        TMsgErro::ExibirDialogo(FmtMsgErr(kAvisoTela, {QStringLiteral("VAXO2003")}), QStringLiteral("VAXO2003"),
                                15505, Botao::Ok | Botao::Ajuda, TipoDialogo::Informacao);
    } else {
        ui_->divisor->setSizes({larguraArvore_, qMax(400, width() - larguraArvore_)});
    }
    // A screen exactly 800 wide or 600 high also maximizes. An 800×600 screen at 96 dpi keeps the
    // tree but starts maximized; 1024×768 at 96 dpi does neither.
    if (tela.width() == 800 || tela.height() == 600 || altaResolucao)
        setWindowState(windowState() | Qt::WindowMaximized);
}

// fechar starts true, so only a No to the exit question keeps the window open. An open declaration
// is closed, and saved, before the window goes, and an open pending-items window is closed too.
void TFMPrincipal::closeEvent(QCloseEvent* evento)
{
    bool fechar = true;
    TratamentoFalhas::protegido([&] {
        if (declaracaoAberta()) {
            if (TMsgErro::MsgConfirmacao(kPerguntaSair) != Botao::Sim) {
                fechar = false;
                return;
            }
            fecharDeclaracao();
        }
    });
    if (!fechar) {
        evento->ignore();
        return;
    }
    if (TfmPendencia* janela = TfmPendencia::existente())
        janela->close();
    evento->accept();
}

void TFMPrincipal::changeEvent(QEvent* evento)
{
    QMainWindow::changeEvent(evento);
    // Each time the window becomes active again, the current frame re-reads its data and the
    // actions follow the register.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow()) {
        TratamentoFalhas::protegido([this] {
            if (declaracaoAberta() && frameAtual_)
                frameAtual_->atualizar();
            habilitarPorCadastro();
        });
    }
}

void TFMPrincipal::paintEvent(QPaintEvent* evento)
{
    QMainWindow::paintEvent(evento);
    // pintada is emitted once, on the first paint, since pintada_ is then left set.
    if (!pintada_) {
        pintada_ = true;
        emit pintada();
    }
}

// Installed on the application, this filter sees key events for every object. It handles only
// widgets in this window and passes everything else on.
bool TFMPrincipal::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease)
        return QMainWindow::eventFilter(objeto, evento);
    auto* alvo = qobject_cast<QWidget*>(objeto);
    if (!alvo || alvo->window() != this)
        return QMainWindow::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);

    // F5 runs the pending check on release, not on press, and ignores auto-repeat, so holding the
    // key runs it once.
    if (tipo == QEvent::KeyRelease) {
        if (tecla->key() == Qt::Key_F5 && !tecla->isAutoRepeat() && declaracaoAberta()) {
            TratamentoFalhas::protegido([this] { verificarPendencias(); });
            return true;
        }
        return QMainWindow::eventFilter(objeto, evento);
    }

    // Ctrl must be the only modifier, so Ctrl+Shift+Home is not handled. Each key maps to an item
    // command of the current frame, whose pointer is copied into the lambda when the key is
    // pressed.
    const bool ctrl = tecla->modifiers() == Qt::ControlModifier;
    if (ctrl && frameAtual_ && declaracaoAberta()) {
        std::function<void()> gancho;
        switch (tecla->key()) {
        case Qt::Key_Insert: gancho = [f = frameAtual_] { f->novoItem(); }; break;
        case Qt::Key_Delete: gancho = [f = frameAtual_] { f->excluirItem(); }; break;
        case Qt::Key_Home: gancho = [f = frameAtual_] { f->primeiroItem(); }; break;
        case Qt::Key_End: gancho = [f = frameAtual_] { f->ultimoItem(); }; break;
        case Qt::Key_Up: gancho = [f = frameAtual_] { f->itemAnterior(); }; break;
        case Qt::Key_Down: gancho = [f = frameAtual_] { f->proximoItem(); }; break;
        default: break;
        }
        if (gancho) {
            TratamentoFalhas::protegido(gancho);
            return true;
        }
    }

    // The keypad flag is masked out, so keypad Enter counts like Return; any other modifier turns
    // the Enter handling off.
    const bool enter = (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
        && (tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter) {
        // As Tab, except where Enter has a meaning of its own: grids and
        // lists, push buttons, multi-line texts, an open drop-down. A radio
        // button or a check box passes on to the next question.
        // The focused control decides, also when a grid let the key go on to
        // its parents.
        QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : alvo;
        bool proprio = qobject_cast<QPushButton*>(foco) || qobject_cast<QToolButton*>(foco);
        for (QWidget* w = foco; !proprio && w && w != this; w = w->parentWidget()) {
            if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
                proprio = true;
        }
        // A combo box whose list is open keeps Enter for choosing the entry.
        if (auto* caixa = qobject_cast<QComboBox*>(foco); caixa && caixa->view()->isVisible())
            proprio = true;
        // Outside the ficha area Enter is left alone. The synthetic Tab also passes through this
        // same filter, so it too reaches the Tab step below.
        if (!proprio && ui_->areaFicha->isAncestorOf(foco)) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(foco, &tab);
            return true;
        }
    }
    // A singleShot with frameAtual_ as context is dropped if that frame is destroyed first, and
    // teclaTab runs after Qt has moved the focus.
    if (tecla->key() == Qt::Key_Tab && frameAtual_ && ui_->areaFicha->isAncestorOf(alvo)) {
        // After the focus has moved.
        QTimer::singleShot(0, frameAtual_, [f = frameAtual_] { TratamentoFalhas::protegido([f] { f->teclaTab(); }); });
    }
    return QMainWindow::eventFilter(objeto, evento);
}
