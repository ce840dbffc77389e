/*
 * Binds the three yes/no answers and the previous receipt number to the declaration held by the
 * facade. abrir copies the stored flags into the radio pairs and the receipt text while
 * carregando_ is set. Each click, and each leaving of the receipt field, reads the widgets back,
 * writes the declaration and saves it through gravar. The rectifying answer also shows or hides
 * the receipt panel and clears the stored number. salvar saves again, then reports unanswered
 * questions and, for a rectifying declaration, a receipt number the declaration rejects.
 */
#include "TFmInformacoesObrigatorias.h"

#include "ui_TFmInformacoesObrigatorias.h"

#include "TratamentoFalhas.h"

#include "core/Evaxo.h"
#include "core/TMsgErro.h"
#include "model/Declaracao.h"
#include "services/IFachadaVAXO.h"

#include <QRadioButton>

TFmInformacoesObrigatorias::TFmInformacoesObrigatorias(QWidget* pai)
    : TFrameGenerico(pai), ui_(std::make_unique<Ui::TFmInformacoesObrigatorias>())
{
    ui_->setupUi(this);
    // Twelve required digits, with blanks shown as underscores; aoSairRecibo strips this mask
    // before storing the number.
    ui_->editNumeroRecibo->setInputMask(QStringLiteral("999999999999;_"));
    setControleInicial(ui_->radioMudancaEnderecoSim);

    // Each change is saved at once; a failure of the store ends in the
    // program's handler, never inside Qt's own code.
    const auto ligar = [this](auto* controle, auto sinal, void (TFmInformacoesObrigatorias::*trabalho)()) {
        // The handler runs inside TratamentoFalhas::protegido, so an exception from the facade is
        // handled there instead of escaping through the signal.
        connect(controle, sinal, this, [this, trabalho] { TratamentoFalhas::protegido([&] { (this->*trabalho)(); }); });
    };
    for (QRadioButton* r : {ui_->radioMudancaEnderecoSim, ui_->radioMudancaEnderecoNao})
        ligar(r, &QRadioButton::clicked, &TFmInformacoesObrigatorias::aoResponderMudancaEndereco);
    for (QRadioButton* r : {ui_->radioDeclaracaoConjuntaSim, ui_->radioDeclaracaoConjuntaNao})
        ligar(r, &QRadioButton::clicked, &TFmInformacoesObrigatorias::aoResponderConjunta);
    for (QRadioButton* r : {ui_->radioRetificadoraSim, ui_->radioRetificadoraNao})
        ligar(r, &QRadioButton::clicked, &TFmInformacoesObrigatorias::aoResponderRetificadora);
    ligar(ui_->editNumeroRecibo, &QLineEdit::editingFinished, &TFmInformacoesObrigatorias::aoSairRecibo);
}

TFmInformacoesObrigatorias::~TFmInformacoesObrigatorias() = default;

void TFmInformacoesObrigatorias::responder(QRadioButton* sim, QRadioButton* nao, Flag flag)
{
    // An unanswered question shows neither choice, which an exclusive pair
    // cannot do by itself.
    for (QRadioButton* r : {sim, nao})
        r->setAutoExclusive(false);
    // FlagParaIndice gives 0 for yes and 1 for no; any other index leaves both buttons unchecked,
    // which is how an unanswered flag appears.
    sim->setChecked(TClasseStr::FlagParaIndice(flag) == 0);
    nao->setChecked(TClasseStr::FlagParaIndice(flag) == 1);
    for (QRadioButton* r : {sim, nao})
        r->setAutoExclusive(true);
}

Flag TFmInformacoesObrigatorias::resposta(const QRadioButton* sim, const QRadioButton* nao)
{
    // Neither button checked gives index -1, turned back into the flag for an unanswered question.
    return TClasseStr::IndiceParaFlag(sim->isChecked() ? 0 : nao->isChecked() ? 1 : -1);
}

void TFmInformacoesObrigatorias::abrir(const IdDeclaracaoPtr& id)
{
    // carregando_ makes aoSairRecibo ignore any leaving of the receipt field while the stored
    // values are put in place.
    carregando_ = true;
    const Declaracao& declaracao = fachada().recuperarDeclaracao(*id);
    responder(ui_->radioMudancaEnderecoSim, ui_->radioMudancaEnderecoNao, declaracao.getMudancaEndereco());
    responder(ui_->radioRetificadoraSim, ui_->radioRetificadoraNao, declaracao.getRetificadora());
    responder(ui_->radioDeclaracaoConjuntaSim, ui_->radioDeclaracaoConjuntaNao, declaracao.getDeclaracaoConjunta());
    ui_->editNumeroRecibo->setText(declaracao.getNumeroReciboDeclaracaoAnterior());
    // The receipt field is shown and enabled only when the stored answer is yes.
    mostrarRecibo(declaracao.getRetificadora() == kFlagSim);
    carregando_ = false;
}

void TFmInformacoesObrigatorias::mostrarRecibo(bool retificadora)
{
    ui_->painelRecibo->setVisible(retificadora);
    ui_->editNumeroRecibo->setEnabled(retificadora);
}

void TFmInformacoesObrigatorias::gravar()
{
    // Every answer marks the frame changed before the declaration is saved.
    setAlterado(true);
    fachada().salvarDeclaracao(*getIdDeclaracao());
}

void TFmInformacoesObrigatorias::aoResponderMudancaEndereco()
{
    Declaracao& declaracao = fachada().recuperarDeclaracao(*getIdDeclaracao());
    declaracao.setMudancaEndereco(resposta(ui_->radioMudancaEnderecoSim, ui_->radioMudancaEnderecoNao));
    gravar();
}

void TFmInformacoesObrigatorias::aoResponderConjunta()
{
    Declaracao& declaracao = fachada().recuperarDeclaracao(*getIdDeclaracao());
    declaracao.setDeclaracaoConjunta(resposta(ui_->radioDeclaracaoConjuntaSim, ui_->radioDeclaracaoConjuntaNao));
    gravar();
}

void TFmInformacoesObrigatorias::aoResponderRetificadora()
{
    Declaracao& declaracao = fachada().recuperarDeclaracao(*getIdDeclaracao());
    const Flag flag = resposta(ui_->radioRetificadoraSim, ui_->radioRetificadoraNao);
    // Clicking the answer already stored does nothing, so the receipt number is not cleared by a
    // repeated click.
    if (flag == declaracao.getRetificadora())
        return;
    // The flag lives in the identity, which the store takes as the freshest
    // word when the declaration is saved.
    getIdDeclaracao()->setRetificadora(flag);
    // The identity is updated before the declaration, so both carry the new flag when gravar
    // saves.
    declaracao.setRetificadora(flag);
    // Either answer starts the receipt number over.
    declaracao.setNumeroReciboDeclaracaoAnterior(QString());
    // The field is cleared as well, so it does not show a number the declaration no longer holds.
    ui_->editNumeroRecibo->clear();
    mostrarRecibo(flag == kFlagSim);
    gravar();
    // The notice comes after the save, so the answer is already stored when the message box opens.
    if (flag == kFlagSim)
        TMsgErro::MsgInformacao(kAvisoRetificadora);
}

void TFmInformacoesObrigatorias::aoSairRecibo()
{
    // Nothing is stored while loading or while the field is disabled, i.e. the declaration is not
    // rectifying.
    if (carregando_ || !ui_->editNumeroRecibo->isEnabled())
        return;
    Declaracao& declaracao = fachada().recuperarDeclaracao(*getIdDeclaracao());
    // The mask's placeholders are stripped and spaces trimmed; an untouched field therefore
    // compares equal to an empty stored number and is not saved again.
    const QString numero = TClasseStr::RetiraMascara(ui_->editNumeroRecibo->text()).trimmed();
    // The declaration is saved only when the number changed, but the check below runs even when it
    // did not.
    if (numero != declaracao.getNumeroReciboDeclaracaoAnterior()) {
        declaracao.setNumeroReciboDeclaracaoAnterior(numero);
        gravar();
    }
    // Checked only while leaving the field, not while the ficha itself is
    // being left: salvar tells that one.
    if (isDesativando())
        return;
    // A rejected number comes as EAvisoVaxo and is shown as a warning; the number typed stays
    // stored.
    try {
        Declaracao::verificarNumeroRecibo(numero);
    } catch (const EAvisoVaxo& e) {
        TMsgErro::MsgAviso(e.mensagem());
    }
}

void TFmInformacoesObrigatorias::salvar()
{
    Declaracao& declaracao = fachada().recuperarDeclaracao(*getIdDeclaracao());
    fachada().salvarDeclaracao(*getIdDeclaracao());
    // The save happens before these checks, so unanswered questions are reported but do not stop
    // the declaration from being stored.
    if (declaracao.getMudancaEndereco() == kFlagNaoRespondido || declaracao.getRetificadora() == kFlagNaoRespondido
        || declaracao.getDeclaracaoConjunta() == kFlagNaoRespondido) {
        TMsgErro::MsgErro(kPerguntasSemResposta);
        return;
    }
    // The receipt number is checked only for a rectifying declaration, and only when all three
    // questions are answered.
    if (declaracao.getRetificadora() == kFlagSim) {
        try {
            Declaracao::verificarNumeroRecibo(declaracao.getNumeroReciboDeclaracaoAnterior());
        } catch (const EAvisoVaxo& e) {
            TMsgErro::MsgAviso(e.mensagem());
        }
    }
}

void TFmInformacoesObrigatorias::focarPendencia(const QString& campo)
{
    QWidget* controle = nullptr;
    // Focus goes to "no" when it is checked; otherwise, including an unanswered question, it goes
    // to "yes".
    auto escolhido = [](QRadioButton* sim, QRadioButton* nao) { return nao->isChecked() ? nao : sim; };
    if (campo == kCampoMudancaEndereco)
        controle = escolhido(ui_->radioMudancaEnderecoSim, ui_->radioMudancaEnderecoNao);
    else if (campo == kCampoRetificadora)
        controle = escolhido(ui_->radioRetificadoraSim, ui_->radioRetificadoraNao);
    else if (campo == kCampoDeclaracaoConjunta)
        controle = escolhido(ui_->radioDeclaracaoConjuntaSim, ui_->radioDeclaracaoConjuntaNao);
    else if (campo == kCampoNumeroRecibo)
        controle = ui_->editNumeroRecibo;
    else
        campoNaoTratado();
    controle->setFocus(Qt::OtherFocusReason);
}
