/*
 * Shows and edits the spouse ficha. abrir reads the declaration and the taxpayer through the
 * facade, decides whether the panel is enabled, and loads the spouse record into two yes/no radio
 * pairs and five amount fields. Each user change is written straight into the Conjuge reference
 * the facade returns, marks the frame altered and refreshes the calculated total. carregando_ is
 * raised while code writes into the amount fields, so the valorAlterado signals those writes fire
 * are ignored by aoAlterarValor.
 */
#include "TfmConjuge.h"

#include "ui_TfmConjuge.h"

#include "TratamentoFalhas.h"

#include "core/EInvalido.h"
#include "core/TIni.h"
#include "core/TMsgErro.h"
#include "model/Conjuge.h"
#include "model/Contribuinte.h"
#include "model/Declaracao.h"
#include "services/IFachadaVAXO.h"
#include "services/casos/CasoImportarConjuge.h"
#include "tables/Validador.h"

#include <QRadioButton>

TfmConjuge::TfmConjuge(QWidget* pai) : TFrameGenerico(pai), ui_(std::make_unique<Ui::TfmConjuge>())
{
    ui_->setupUi(this);
    // editResultado is filled only by mostrarResultado and is left out of the valorAlterado
    // connections below.
    ui_->editResultado->setCalculado(true);
    // The amounts keep the width of the largest one, so their long captions
    // get the rest of the line and read whole.
    for (CampoValor* campo : {ui_->editBaseCalculo, ui_->editImpostoRetido, ui_->editCarneLince, ui_->editRendIsentos,
                              ui_->editRendTribExclusiva, ui_->editResultado})
        campo->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setControleInicial(ui_->radioBensComunsSim);

    // Only clicked is connected, and Qt emits clicked for user clicks, not for setChecked. The
    // programmatic checks made in responder therefore never reach these handlers.
    for (QRadioButton* r : {ui_->radioBensComunsSim, ui_->radioBensComunsNao})
        connect(r, &QRadioButton::clicked, this,
                [this] { TratamentoFalhas::protegido([&] { aoResponderBensComuns(); }); });
    for (QRadioButton* r : {ui_->radioSimplificadaSim, ui_->radioSimplificadaNao})
        connect(r, &QRadioButton::clicked, this,
                [this] { TratamentoFalhas::protegido([&] { aoResponderSimplificada(); }); });
    for (CampoValor* campo : {ui_->editBaseCalculo, ui_->editImpostoRetido, ui_->editCarneLince, ui_->editRendIsentos,
                              ui_->editRendTribExclusiva}) {
        // Capturing campo lets the single handler aoAlterarValor tell the five fields apart by
        // pointer.
        connect(campo, &CampoValor::valorAlterado, this, [this, campo](double valor) {
            TratamentoFalhas::protegido([&] { aoAlterarValor(campo, valor); });
        });
    }
}

TfmConjuge::~TfmConjuge() = default;

// Answers a reference held by the facade, so every setter called through it changes the stored
// ficha directly. It dereferences getIdDeclaracao, so a declaration must be open.
Conjuge& TfmConjuge::conjuge() const
{
    return fachada().recuperarConjuge(*getIdDeclaracao());
}

void TfmConjuge::responder(QRadioButton* sim, QRadioButton* nao, Flag flag)
{
    // An unanswered question shows neither choice.
    for (QRadioButton* r : {sim, nao})
        r->setAutoExclusive(false);
    sim->setChecked(flag == kFlagSim);
    nao->setChecked(flag == kFlagNao);
    // Exclusivity is restored after both states are set, so the user's clicks again leave exactly
    // one choice checked.
    for (QRadioButton* r : {sim, nao})
        r->setAutoExclusive(true);
}

Flag TfmConjuge::resposta(const QRadioButton* sim, const QRadioButton* nao)
{
    // Folds two buttons into three states: Sim wins if checked, then Nao, and otherwise the
    // question counts as unanswered.
    return sim->isChecked() ? kFlagSim : nao->isChecked() ? kFlagNao : kFlagNaoRespondido;
}

void TfmConjuge::mostrar(const Conjuge& c)
{
    // carregando_ covers every setValor below. It is lowered before the enabling and total steps,
    // which read the radios just set.
    carregando_ = true;
    responder(ui_->radioBensComunsSim, ui_->radioBensComunsNao, c.getBensComunsInformados());
    responder(ui_->radioSimplificadaSim, ui_->radioSimplificadaNao, c.getEhSimplificada());
    ui_->editBaseCalculo->setValor(c.getBaseCalculo());
    ui_->editImpostoRetido->setValor(c.getImpostoRetidoFonte());
    ui_->editCarneLince->setValor(c.getCarneLince());
    ui_->editRendIsentos->setValor(c.getRendIsentos());
    ui_->editRendTribExclusiva->setValor(c.getRendTribExclusiva());
    carregando_ = false;
    habilitarValores();
    mostrarResultado();
}

void TfmConjuge::abrir(const IdDeclaracaoPtr& id)
{
    const Declaracao& declaracao = fachada().recuperarDeclaracao(*id);
    const QString cpf = fachada().recuperarContribuinte(*id).getConjuge().getCPF().trimmed();
    // A CPF that is empty after trimming counts as invalid without calling the validator. A
    // malformed one makes validarCPF throw EInvalido, which is caught as invalid.
    bool cpfValido = !cpf.isEmpty();
    if (cpfValido) {
        try {
            Validador::validarCPF(cpf);
        } catch (const EInvalido&) {
            cpfValido = false;
        }
    }
    // The stored values are shown even when the panel ends up disabled.
    mostrar(conjuge());
    const Flag conjunta = declaracao.getDeclaracaoConjunta();
    const bool aberta = cpfValido && conjunta == kFlagNao;
    ui_->painelFicha->setEnabled(aberta);
    // An invalid CPF or an unanswered joint question gives the prior-filling notice. A joint
    // declaration gives two notices. A valid CPF with "Não" gives none.
    if (!cpfValido || conjunta == kFlagNaoRespondido) {
        TMsgErro::MsgInformacao(kPreenchimentoPrevio);
    } else if (conjunta == kFlagSim) {
        TMsgErro::MsgInformacao(kBensComunsSeparada);
        TMsgErro::MsgInformacao(kDeclaracaoConjunta);
    }
}

void TfmConjuge::habilitarValores()
{
    const Flag bensComuns = resposta(ui_->radioBensComunsSim, ui_->radioBensComunsNao);
    // An unanswered question still enables the values; only an explicit "Não" locks them.
    const bool valores = bensComuns != kFlagNao;
    ui_->grupoSimplificada->setEnabled(valores);
    ui_->painelValores->setEnabled(valores);
    // The monthly and complementary tax counts only for a simplified spouse.
    ui_->editCarneLince->setEnabled(valores && resposta(ui_->radioSimplificadaSim, ui_->radioSimplificadaNao) == kFlagSim);
}

void TfmConjuge::mostrarResultado()
{
    // Shows 0 while no declaration id is set, before any abrir.
    ui_->editResultado->setValor(getIdDeclaracao() ? fachada().getTotalConjuge(*getIdDeclaracao()) : 0);
}

void TfmConjuge::aoResponderBensComuns()
{
    Conjuge& c = conjuge();
    const Flag flag = resposta(ui_->radioBensComunsSim, ui_->radioBensComunsNao);
    c.setBensComunsInformados(flag);
    setAlterado(true);
    // "Não" zeroes all five amounts in the model, then mostrar redisplays them and locks the
    // panels through habilitarValores.
    if (flag == kFlagNao) {
        c.setBaseCalculo(0);
        c.setImpostoRetidoFonte(0);
        c.setCarneLince(0);
        c.setRendIsentos(0);
        c.setRendTribExclusiva(0);
        mostrar(c);
        TMsgErro::MsgInformacao(kSemNecessidade);
        return;
    }
    habilitarValores();
    // Import is offered only on "Sim" while the simplified question is still unanswered.
    if (flag != kFlagSim || c.getEhSimplificada() != kFlagNaoRespondido)
        return;
    const auto ini = TIni::obter();
    CasoImportarConjuge caso(fachada(), ini->getDirDados(), ini->getDirTabBases());
    if (!caso.existeDeclaracaoConjuge(*getIdDeclaracao()))
        return;
    if (TMsgErro::MsgConfirmacao(kPerguntaImportar) != Botao::Sim)
        return;
    // The figures are read before anything is saved, so the ficha is saved first.
    fachada().salvarConjuge(*getIdDeclaracao());
    // When importar answers false, the fields keep what they showed.
    if (caso.importar(*getIdDeclaracao()))
        mostrar(conjuge());
}

void TfmConjuge::aoResponderSimplificada()
{
    Conjuge& c = conjuge();
    const Flag flag = resposta(ui_->radioSimplificadaSim, ui_->radioSimplificadaNao);
    c.setEhSimplificada(flag);
    if (flag != kFlagSim && c.getCarneLince() != 0) {
        // A value the field no longer offers would still count while unanswered.
        c.setCarneLince(0);
        // The model is already zeroed. The flag keeps this setValor from reaching aoAlterarValor.
        carregando_ = true;
        ui_->editCarneLince->setValor(0);
        carregando_ = false;
    }
    setAlterado(true);
    habilitarValores();
    mostrarResultado();
}

void TfmConjuge::aoAlterarValor(CampoValor* campo, double valor)
{
    // Returns while mostrar or the simplified handler write the fields, so only typed values reach
    // the model.
    if (carregando_)
        return;
    Conjuge& c = conjuge();
    if (campo == ui_->editBaseCalculo)
        c.setBaseCalculo(valor);
    else if (campo == ui_->editImpostoRetido)
        c.setImpostoRetidoFonte(valor);
    else if (campo == ui_->editCarneLince)
        c.setCarneLince(valor);
    else if (campo == ui_->editRendIsentos)
        c.setRendIsentos(valor);
    else if (campo == ui_->editRendTribExclusiva)
        c.setRendTribExclusiva(valor);
    setAlterado(true);
    mostrarResultado();
}

void TfmConjuge::salvar()
{
    fachada().salvarConjuge(*getIdDeclaracao());
}
