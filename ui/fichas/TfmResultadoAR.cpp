/*
 * Drives the rural-activity result screen for one side, Brazil or abroad. abrir takes the side
 * from the title, numbers the captions, shows or hides the lines that belong to each side, and
 * fills every box from the cadastro's apuração together with the stored ResultadoAR. Each typed
 * box writes through a setter member pointer into the side's ResultadoAR, marks the frame altered
 * and runs the apuração again; leaving the box saves the side at once. mostrando_ stops the
 * setValor calls of a refresh from counting as edits. A simplified declaration with a negative
 * taxable result on either side is asked about changing model, and the main window runs the
 * conversion after abrir returns.
 */
#include "TfmResultadoAR.h"

#include "ui_TfmResultadoAR.h"

#include "LadoTituloAR.h"
#include "TFMPrincipal.h"
#include "TfrConversaoAR.h"
#include "TratamentoFalhas.h"

#include "core/TMsgErro.h"
#include "model/CadastroAtividadeRural.h"
#include "services/IFachadaVAXO.h"

#include <QPointer>
#include <QTimer>

TfmResultadoAR::TfmResultadoAR(QWidget* pai) : TFrameGenerico(pai), ui_(std::make_unique<Ui::TfmResultadoAR>())
{
    ui_->setupUi(this);
    setControleInicial(ui_->editPrejuizo);
    // Binds one typed box to its setter; the four typed boxes below each get the same two
    // connections.
    const auto editavel = [this](CampoValor* campo, void (ResultadoAR::*gravar)(double)) {
        connect(campo, &CampoValor::valorAlterado, this, [this, gravar](double valor) {
            TratamentoFalhas::protegido([&] { alterarValor(gravar, valor); });
        });
        // Each value is written into the side's file as its box is left.
        connect(campo, &QLineEdit::editingFinished, this, [this] {
            // The side is saved only when something changed and the frame is not deactivating;
            // clearing the flag afterwards stops leaving an untouched box from saving again.
            if (isAlterado() && !isDesativando())
                TratamentoFalhas::protegido([&] {
                    salvar();
                    setAlterado(false);
                });
        });
    };
    editavel(ui_->editPrejuizo, &ResultadoAR::setPrejuizoExercicioAnterior);
    editavel(ui_->editArbitramento, &ResultadoAR::setOpcaoArbitramento);
    editavel(ui_->editReceitaEntregaFutura, &ResultadoAR::setReceitaRecebidaAnoAtualVendaEntregaFutura);
    editavel(ui_->editAdiantamento, &ResultadoAR::setValorAdiantamentoAteAnoAnterior);
}

TfmResultadoAR::~TfmResultadoAR() = default;

ResultadoAR& TfmResultadoAR::resultado() const
{
    // The result is fetched anew for the current declaration and lado_, so abrir must set lado_
    // before any read or write.
    return fachada().atividadeRural().resultado().getResultado(*getIdDeclaracao(), lado_);
}

void TfmResultadoAR::montarLegendas()
{
    const bool exterior = lado_ == LadoAR::kExterior;
    // Abroad the first lines are the dollar results and their value in
    // reais, so the lines after them move up by one.
    int linha = 0;
    // Each call takes the next number, so the order of the calls is the order of the numbers. In
    // Brazil this gives revenue 01, expenses 02, result I 03 and earlier loss 04; abroad it gives
    // dollars 01, result I 02 and earlier loss 03. The " - R$" suffix is added abroad only, and
    // only when emReais is set.
    const auto legenda = [&](QLabel* rotulo, const QString& texto, bool emReais = true) {
        rotulo->setText(QStringLiteral("%1. %2%3")
                            .arg(++linha, 2, 10, QChar(u'0'))
                            .arg(texto, exterior && emReais ? QStringLiteral(" - R$") : QString()));
    };
    // Abroad the revenue and expense lines are hidden and the dollar line is shown; in Brazil it
    // is the reverse.
    ui_->rotuloReceitaBruta->setVisible(!exterior);
    ui_->editReceitaBruta->setVisible(!exterior);
    ui_->rotuloDespesas->setVisible(!exterior);
    ui_->editDespesas->setVisible(!exterior);
    ui_->rotuloResultadoDolar->setVisible(exterior);
    ui_->editResultadoDolar->setVisible(exterior);
    if (exterior) {
        legenda(ui_->rotuloResultadoDolar, QStringLiteral("Resultado I - US$"), false);
        legenda(ui_->rotuloResultadoI, QStringLiteral("Resultado I - R$ (Linha 01 Multiplicada por 3,5325)"), false);
    } else {
        legenda(ui_->rotuloReceitaBruta, QStringLiteral("Receita Bruta Total"));
        legenda(ui_->rotuloDespesas, QStringLiteral("Despesas de Custeio/Investimento"));
        legenda(ui_->rotuloResultadoI, QStringLiteral("Resultado I (01 - 02)"));
    }
    legenda(ui_->rotuloPrejuizo, ResultadoAR::kCampoPrejuizo);
    legenda(ui_->rotuloResultadoAposCompensacao, QStringLiteral("Resultado após Compensação do Prejuízo"));
    legenda(ui_->rotuloArbitramento, exterior ? QStringLiteral("Opção pelo Arbitramento sobre a Receita Bruta")
                                              : QStringLiteral("Opção pelo Arbitramento (20% da Receita Bruta)"));
    legenda(ui_->rotuloResultadoTributavel, QStringLiteral("Resultado Tributável"));
    legenda(ui_->rotuloPrejuizoCompensar, QStringLiteral("Prejuízo a Compensar"));
    legenda(ui_->rotuloReceitaEntregaFutura, ResultadoAR::kCampoReceitaEntregaFutura);
    legenda(ui_->rotuloAdiantamento, ResultadoAR::kCampoAdiantamento);
    legenda(ui_->rotuloResultadoNaoTributavel, QStringLiteral("Resultado Não-Tributável"));
    // Brazil's arbitration amount is worked out: 20% of the gross revenue.
    ui_->editArbitramento->setCalculado(!exterior);
}

void TfmResultadoAR::mostrarValores()
{
    const IdDeclaracao& id = *getIdDeclaracao();
    // apurar works out every derived figure for the side in one call, while the typed values are
    // read from the stored ResultadoAR.
    const CadastroResultadoAR::Apuracao a = fachada().atividadeRural().resultado().apurar(id, lado_);
    const ResultadoAR& r = resultado();
    // While mostrando_ is set, alterarValor ignores any valorAlterado raised by the setValor calls
    // below.
    mostrando_ = true;
    ui_->editReceitaBruta->setValor(a.receitaBruta);
    ui_->editDespesas->setValor(a.despesas);
    ui_->editResultadoDolar->setValor(a.resultadoDolar);
    ui_->editResultadoI->setValor(a.resultadoI);
    // A box being typed keeps what the user typed.
    const auto tipado = [](CampoValor* campo, double valor) {
        if (!campo->hasFocus())
            campo->setValor(valor);
    };
    tipado(ui_->editPrejuizo, r.getPrejuizoExercicioAnterior());
    ui_->editResultadoAposCompensacao->setValor(a.resultadoAposCompensacao);
    // Abroad the arbitration box is typed and shown from the record; in Brazil the computed figure
    // is written into it even while it has the focus.
    if (lado_ == LadoAR::kExterior)
        tipado(ui_->editArbitramento, r.getOpcaoArbitramento());
    else
        ui_->editArbitramento->setValor(a.arbitramento);
    ui_->editResultadoTributavel->setValor(a.resultadoTributavel);
    ui_->editPrejuizoCompensar->setValor(a.prejuizoCompensar);
    tipado(ui_->editReceitaEntregaFutura, r.getReceitaRecebidaAnoAtualVendaEntregaFutura());
    tipado(ui_->editAdiantamento, r.getValorAdiantamentoAteAnoAnterior());
    ui_->editResultadoNaoTributavel->setValor(a.resultadoNaoTributavel);
    mostrando_ = false;
}

void TfmResultadoAR::abrir(const IdDeclaracaoPtr& id)
{
    // The side must be known before anything reads resultado(), so it is taken from the title
    // first.
    lado_ = LadoTituloAR::lado(getTitulo());
    montarLegendas();
    // The earlier loss is compensated only in the full model; a value that
    // stands there anyway (an imported declaration) can still be cleared.
    const double prejuizo = resultado().getPrejuizoExercicioAnterior();
    // Example: in a simplified declaration a stored loss of 0 leaves the box disabled, while a
    // stored loss of 500 enables it.
    ui_->editPrejuizo->setEnabled(id->isCompleta() || prejuizo != 0.0);
    ui_->editArbitramento->setEnabled(true);
    mostrarValores();
    // The question is asked only for a simplified declaration; perguntarConversao then checks both
    // sides' taxable results.
    if (!id->isCompleta() && perguntarConversao()) {
        // The window closes the declaration to convert it, which takes this
        // frame away: the conversion runs once the screen's entry is over.
        QPointer<TFMPrincipal> janela = qobject_cast<TFMPrincipal*>(window());
        // The conversion can destroy this frame, so guarded pointers are used. The timer takes the
        // window as its context and so does not fire once the window is gone, and the frame is
        // checked before it is enabled again.
        QPointer<TfmResultadoAR> frame = this;
        setEnabled(false);
        if (janela)
            QTimer::singleShot(0, janela, [janela, frame] {
                TratamentoFalhas::protegido([&] { janela->converterModelo(); });
                // Refused (a rectifying declaration kept): the screen stays.
                if (frame && janela && janela->frameAtual() == frame)
                    frame->setEnabled(true);
            });
    } else {
        setEnabled(true);
    }
}

bool TfmResultadoAR::perguntarConversao()
{
    CadastroResultadoAR& cadastro = fachada().atividadeRural().resultado();
    const IdDeclaracao& id = *getIdDeclaracao();
    // Both sides are checked whichever side this screen shows. Example: Brazil 1,000 and abroad
    // -200 asks the question; Brazil 0 and abroad 0 does not.
    if (cadastro.getResultadoTributavel(id, LadoAR::kBrasil) >= 0.0
        && cadastro.getResultadoTributavel(id, LadoAR::kExterior) >= 0.0)
        return false;
    if (TfrConversaoAR::perguntar(this))
        return true;
    // The simplified model carries no loss forward: the line shows 0.
    TMsgErro::MsgInformacao(kAvisoZerado.arg(lado_ == LadoAR::kExterior ? 7 : 8));
    // This sets only the box on screen to zero.
    ui_->editPrejuizoCompensar->setValor(0.0);
    return false;
}

void TfmResultadoAR::atualizar()
{
    if (getIdDeclaracao())
        mostrarValores();
}

void TfmResultadoAR::alterarValor(void (ResultadoAR::*gravar)(double), double valor)
{
    // Edits are ignored during a refresh or when no declaration is open.
    if (mostrando_ || !getIdDeclaracao())
        return;
    (resultado().*gravar)(valor);
    setAlterado(true);
    // Running the apuração again right after the write makes the derived lines follow the new
    // value.
    mostrarValores();
}

void TfmResultadoAR::salvar()
{
    // Stores only this side's result.
    fachada().atividadeRural().resultado().gravar(*getIdDeclaracao(), lado_);
}

void TfmResultadoAR::focarPendencia(const QString& campo)
{
    // Only three typed boxes map to pending fields; the arbitration box is not one of them.
    CampoValor* controle = nullptr;
    if (campo == ResultadoAR::kCampoPrejuizo)
        controle = ui_->editPrejuizo;
    else if (campo == ResultadoAR::kCampoReceitaEntregaFutura)
        controle = ui_->editReceitaEntregaFutura;
    else if (campo == ResultadoAR::kCampoAdiantamento)
        controle = ui_->editAdiantamento;
    else
        campoNaoTratado();
    // A value that must be corrected can be, whatever the model.
    controle->setEnabled(true);
    controle->setFocus(Qt::OtherFocusReason);
}
