/*
 * Edits the taxpayer's identification: the declaration identity's name, and the Contribuinte's
 * birth date, voter title, nature and main occupation, spouse's CPF and address. The constructor
 * sets field sizes and masks and connects each control's leave, confirm or accept signal to a
 * handler run inside TratamentoFalhas::protegido. abrir fills the code boxes from the facade's
 * tables and copies the model into the controls while carregando_ is set, so any handler reached
 * during that filling returns at once. Each handler compares the control's value with the model,
 * writes it and calls alterado only when it differs, then validates, reporting an error or a
 * warning and often putting focus back. salvar writes the taxpayer and then the declaration, and
 * focarPendencia turns a pending item's field name into the control to focus.
 */
#include "TFMContribuinte.h"

#include "ui_TFMContribuinte.h"

#include "TfrEnderecoExterior.h"
#include "TfrOcupacaoPrincipal.h"
#include "TratamentoFalhas.h"

#include "core/Evaxo.h"
#include "core/Excecao.h"
#include "core/Formatos.h"
#include "core/TClasseStr.h"
#include "core/TMsgErro.h"
#include "model/Contribuinte.h"
#include "model/IdDeclaracao.h"
#include "services/IFachadaVAXO.h"
#include "tables/ElementoTabelaComposite.h"
#include "tables/IIteratorRepresentacao.h"
#include "tables/Validador.h"

namespace {

// Capitalists, pensioners, retirees and those without occupation have none to give.
bool dispensaOcupacao(const QString& natureza)
{
    // Exact string comparison, so a code written any other way, such as with a leading space,
    // matches none of the four. It is only used after a nature is accepted without error, to show
    // kOcupacaoDispensada; it never locks the occupation.
    return natureza == u"13" || natureza == u"61" || natureza == u"71" || natureza == u"72";
}

// The field's text with its mask removed by TClasseStr::RetiraMascara, then trimmed. The handlers
// compare this value with the model and test it for emptiness, so an untouched masked field has to
// come out empty here.
QString digitos(const QLineEdit* campo)
{
    return TClasseStr::RetiraMascara(campo->text()).trimmed();
}

} // namespace

TFMContribuinte::TFMContribuinte(QWidget* pai) : TFrameGenerico(pai), ui_(std::make_unique<Ui::TFMContribuinte>())
{
    ui_->setupUi(this);
    // Lengths and masks bound what reaches the model. For example, the CEP mask "00000-000;_"
    // accepts eight digits and shows '_' for each blank.
    ui_->editNome->setMaxLength(60);
    ui_->editTituloEleitoral->setInputMask(QStringLiteral("0000000000000;_"));
    ui_->editOcupacaoPrincipal->setInputMask(QStringLiteral("000;_"));
    ui_->editLogradouro->setMaxLength(40);
    ui_->editNumero->setMaxLength(6);
    ui_->editComplemento->setMaxLength(21);
    ui_->editBairro->setMaxLength(19);
    ui_->editCidade->setMaxLength(40);
    ui_->editCEP->setInputMask(QStringLiteral("00000-000;_"));
    ui_->editZIP->setMaxLength(9);
    ui_->editCodigoExterior->setInputMask(QStringLiteral("000;_"));
    ui_->editFone->setMaxLength(8);
    ui_->editFax->setMaxLength(8);
    ui_->editEmail->setMaxLength(40);

    // Each code box gets its message for a blank or unknown code and the label where it writes the
    // description of the accepted code.
    ui_->caixaNatureza->setMensagemCodigoInvalido(QStringLiteral("Código de Natureza da Ocupação em branco ou inválido"));
    ui_->caixaNatureza->setRotuloDescricao(ui_->rotuloDescricaoNatureza);
    ui_->caixaUF->setMensagemCodigoInvalido(QStringLiteral("UF em branco ou sigla inválida"));
    ui_->caixaUF->setRotuloDescricao(ui_->rotuloDescricaoUF);

    // A refused spouse's CPF shows a warning and lets focus leave the field. The recusado
    // connection below still stores what was typed.
    ui_->editCPFConjuge->setMensagemRecusa(kCPFConjugeInvalido);
    ui_->editCPFConjuge->setTipoRecusa(TipoDialogo::Aviso);
    ui_->editCPFConjuge->setVoltarAoCampo(false);
    // The control that gets focus first when the frame is entered.
    setControleInicial(ui_->editNome);

    // Turns a member-function pointer into a slot that ignores the signal's arguments and runs the
    // handler inside TratamentoFalhas::protegido.
    const auto protegido = [this](auto trabalho) {
        // Whatever the signal carries, the handler reads the controls.
        return [this, trabalho](auto&&...) { TratamentoFalhas::protegido([&] { (this->*trabalho)(); }); };
    };
    // Captures by reference, which is sound because it is called only while the constructor runs.
    const auto aoSair = [&](QLineEdit* campo, void (TFMContribuinte::*trabalho)()) {
        connect(campo, &QLineEdit::editingFinished, this, protegido(trabalho));
    };
    aoSair(ui_->editNome, &TFMContribuinte::aoSairNome);
    aoSair(ui_->editTituloEleitoral, &TFMContribuinte::aoSairTitulo);
    aoSair(ui_->editOcupacaoPrincipal, &TFMContribuinte::aoSairOcupacao);
    aoSair(ui_->editCEP, &TFMContribuinte::aoSairCEP);
    aoSair(ui_->editCodigoExterior, &TFMContribuinte::aoSairCodigoExterior);
    // The date is taken when the date field confirms it, not on editingFinished as the plain line
    // edits are.
    connect(ui_->editDataNascimento, &CampoTexto::confirmado, this, protegido(&TFMContribuinte::aoConfirmarData));
    // A refused spouse's CPF is only a warning: it is kept as typed.
    connect(ui_->editCPFConjuge, &CampoTexto::confirmado, this, protegido(&TFMContribuinte::aoSairCPFConjuge));
    // The same handler runs on refusal, so the refused value is written as well.
    connect(ui_->editCPFConjuge, &CampoTexto::recusado, this,
            [this] { TratamentoFalhas::protegido([&] { aoSairCPFConjuge(); }); });
    // The nature and UF boxes pass the accepted code and its description, and both are stored
    // together as an ElementoTabela.
    connect(ui_->caixaNatureza, &CaixaCodigo::codigoAceito, this,
            [this](const QString& codigo, const QString& descricao) {
                TratamentoFalhas::protegido([&] { aoAceitarNatureza(codigo, descricao); });
            });
    connect(ui_->caixaUF, &CaixaCodigo::codigoAceito, this, [this](const QString& codigo, const QString& descricao) {
        TratamentoFalhas::protegido([&] { aoAceitarUF(codigo, descricao); });
    });
    connect(ui_->botaoOcupacaoPrincipal, &QPushButton::clicked, this, protegido(&TFMContribuinte::escolherOcupacao));
    connect(ui_->botaoCodigoExterior, &QPushButton::clicked, this, protegido(&TFMContribuinte::escolherCodigoExterior));
    // Both radios share one handler, which reads which of them is checked rather than which was
    // clicked.
    for (QRadioButton* r : {ui_->radioNoBrasil, ui_->radioNoExterior})
        connect(r, &QRadioButton::clicked, this, protegido(&TFMContribuinte::aoEscolherTipoEndereco));
    // The free-text address fields share aoSairTexto, which receives the field pointer to know
    // which Endereco member to compare and write.
    for (QLineEdit* campo : {ui_->editLogradouro, ui_->editNumero, ui_->editComplemento, ui_->editBairro,
                             ui_->editCidade, ui_->editZIP, ui_->editFone, ui_->editFax, ui_->editEmail}) {
        connect(campo, &QLineEdit::editingFinished, this,
                [this, campo] { TratamentoFalhas::protegido([&] { aoSairTexto(campo); }); });
    }
    // Both area-code fields share aoSairDDD, which uses the pointer to choose between phone and
    // fax.
    for (QLineEdit* campo : {ui_->editDDDFone, ui_->editDDDFax}) {
        connect(campo, &QLineEdit::editingFinished, this,
                [this, campo] { TratamentoFalhas::protegido([&] { aoSairDDD(campo); }); });
    }
}

TFMContribuinte::~TFMContribuinte() = default;

// Looked up through the facade on every call, for the declaration the frame holds, so a handler
// always writes into the current record.
Contribuinte& TFMContribuinte::contribuinte() const
{
    return fachada().recuperarContribuinte(*getIdDeclaracao());
}

Endereco& TFMContribuinte::endereco() const
{
    return contribuinte().getEndereco();
}

// Only ever sets the changed flag. Nothing in this frame clears it.
void TFMContribuinte::alterado()
{
    setAlterado(true);
}

// carregando_ stays true until the last control is set, so handlers reached while filling do not
// write back into the model or validate.
void TFMContribuinte::abrir(const IdDeclaracaoPtr& id)
{
    carregando_ = true;
    // The boxes are filled before their codes are set, so setCodigo can find each code and show
    // its description.
    ui_->caixaNatureza->preencher(fachada().recuperarNaturezaOcupacao());
    ui_->caixaUF->preencher(fachada().recuperarUFs());
    const Contribuinte& c = fachada().recuperarContribuinte(*id);
    const Endereco& e = c.getEndereco();

    // The name comes from the declaration identity, not from the Contribuinte, and aoSairNome
    // writes it back there.
    ui_->editNome->setText(id->getNome());
    ui_->valorCPF->setText(id->getCPFFormatado());
    ui_->editDataNascimento->setData(c.getDataNascimento());
    ui_->editTituloEleitoral->setText(c.getTituloEleitoral());
    ui_->caixaNatureza->setCodigo(c.getNaturezaOcupacao().getCodigo());
    mostrarOcupacao(c.getOcupacaoPrincipal().getCodigo());
    // The occupation control is locked when the loaded nature is the estate nature, just as
    // aoAceitarNatureza locks it when that nature is chosen.
    travarOcupacao(c.getNaturezaOcupacao().getCodigo() == Contribuinte::kNaturezaEspolio);
    ui_->editCPFConjuge->setCPF(c.getConjuge().getCPF());

    (e.isExterior() ? ui_->radioNoExterior : ui_->radioNoBrasil)->setChecked(true);
    ui_->editLogradouro->setText(e.getLogradouro());
    ui_->editNumero->setText(e.getNumero());
    ui_->editComplemento->setText(e.getComplemento());
    ui_->editBairro->setText(e.getBairro());
    ui_->editCidade->setText(e.getCidade());
    ui_->caixaUF->setCodigo(e.getUF().getCodigo());
    mostrarCodigoExterior(e.getCodigoExterior());
    ui_->editFone->setText(e.getNumeroFone());
    ui_->editFax->setText(e.getNumeroFax());
    ui_->editEmail->setText(e.getEmail());
    // Runs last and shows the panels, the DDD masks and values, and the CEP or ZIP for the address
    // kind.
    mostrarTipoEndereco(e.isExterior());
    carregando_ = false;
}

// Saves and restores carregando_ rather than clearing it. This lets abrir call it with the flag
// already set, and aoEscolherTipoEndereco call it with the flag clear, without either caller's
// state being lost.
void TFMContribuinte::mostrarTipoEndereco(bool exterior)
{
    const bool antes = carregando_;
    carregando_ = true;
    const Endereco& e = endereco();
    ui_->painelBrasil->setVisible(!exterior);
    ui_->painelExterior->setVisible(exterior);
    ui_->rotuloCidade->setText(exterior ? QStringLiteral("Cidade e &País") : QStringLiteral("&Município"));
    ui_->rotuloDDDFone->setText(exterior ? QStringLiteral("DDI 0xx") : QStringLiteral("DDD 0xx"));
    ui_->rotuloDDDFax->setText(exterior ? QStringLiteral("DDI 0xx (fax)") : QStringLiteral("DDD 0xx (fax)"));
    // The area code has two digits, the international one up to four.
    const QString mascara = exterior ? QStringLiteral("0000;_") : QStringLiteral("00;_");
    for (QLineEdit* campo : {ui_->editDDDFone, ui_->editDDDFax})
        campo->setInputMask(mascara);
    ui_->editDDDFone->setText(e.getDDDFone());
    ui_->editDDDFax->setText(e.getDDDFax());
    // The model keeps one postal code. Abroad it goes to editZIP and editCEP is emptied; in Brazil
    // the reverse. For example, with exterior true and getCEP() "12345", CEP shows nothing and ZIP
    // shows "12345".
    ui_->editCEP->setText(exterior ? QString() : e.getCEP());
    ui_->editZIP->setText(exterior ? e.getCEP() : QString());
    carregando_ = antes;
}

// Locks or unlocks both the typed field and the button that opens the picker, so no path is left
// open to set a locked occupation.
void TFMContribuinte::travarOcupacao(bool travada)
{
    ui_->editOcupacaoPrincipal->setEnabled(!travada);
    ui_->botaoOcupacaoPrincipal->setEnabled(!travada);
}

// Returns the description of the first sub-element whose code matches, or an empty string when the
// code is empty or not found.
QString TFMContribuinte::descricaoOcupacao(const QString& codigo) const
{
    if (codigo.isEmpty())
        return {};
    const auto grupos = fachada().recuperarOcupacaoPrincipal();
    for (const auto& grupo : *grupos->getLista()) {
        // Occupations sit one level down. Each top-level entry is a group, and an entry that is
        // not a composite, or that has no sub-elements, is skipped.
        const auto* composto = dynamic_cast<const ElementoTabelaComposite*>(grupo.get());
        if (!composto || !composto->getSubElementos())
            continue;
        for (const auto& ocupacao : *composto->getSubElementos()->getLista()) {
            if (ocupacao->getCodigo() == codigo)
                return ocupacao->getDescricao();
        }
    }
    return {};
}

// Builds "representation - city - country" from the first representation with this code. An empty
// or unknown code gives an empty string.
QString TFMContribuinte::descricaoRepresentacao(const QString& codigo) const
{
    if (codigo.isEmpty())
        return {};
    const auto representacoes = fachada().recuperarRepresentacoes();
    for (const auto& r : *representacoes->getLista()) {
        if (r->getCodigo() == codigo)
            return r->getRepresentacao() + QStringLiteral(" - ") + r->getCidade() + QStringLiteral(" - ") + r->getPais();
    }
    return {};
}

// Sets the code and its looked-up description together, so the label always matches the field.
void TFMContribuinte::mostrarOcupacao(const QString& codigo)
{
    ui_->editOcupacaoPrincipal->setText(codigo);
    ui_->rotuloDescricaoOcupacao->setText(descricaoOcupacao(codigo));
}

void TFMContribuinte::mostrarCodigoExterior(const QString& codigo)
{
    ui_->editCodigoExterior->setText(codigo);
    ui_->rotuloDescricaoExterior->setText(descricaoRepresentacao(codigo));
}

// The name is written into the identity before it is checked, so a name that verificarNome rejects
// is still kept. The message only returns focus to the field.
void TFMContribuinte::aoSairNome()
{
    if (carregando_)
        return;
    const QString nome = ui_->editNome->text();
    const IdDeclaracaoPtr& id = getIdDeclaracao();
    if (nome != id->getNome()) {
        id->setNome(nome);
        alterado();
    }
    // A blank name is stored without a message. When the frame is being deactivated the check is
    // skipped, so leaving the frame raises no dialog.
    if (nome.trimmed().isEmpty() || isDesativando())
        return;
    try {
        IdDeclaracao::verificarNome(nome);
    } catch (const EErroVaxo& e) {
        TMsgErro::MsgErro(e.mensagem());
        ui_->editNome->setFocus(Qt::OtherFocusReason);
    }
}

// Unlike the other fields, the date is validated before it is stored. On an error the handler
// returns before writing, so the model keeps its earlier date.
void TFMContribuinte::aoConfirmarData()
{
    if (carregando_)
        return;
    const QDate data = ui_->editDataNascimento->data();
    // A date that is not filled skips validation and is still written, which is how the date is
    // cleared.
    if (Validador::dataPreenchida(data)) {
        try {
            Contribuinte::validarDataNascimento(Formatos::data(data));
        } catch (const EErroVaxo& e) {
            // The ficha keeps the date it had.
            TMsgErro::MsgErro(e.mensagem());
            ui_->editDataNascimento->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (data != contribuinte().getDataNascimento()) {
        contribuinte().setDataNascimento(data);
        alterado();
    }
}

// The title is stored first. Its check raises only an EAvisoVaxo warning, so the field is not
// refocused and the value stays.
void TFMContribuinte::aoSairTitulo()
{
    if (carregando_)
        return;
    const QString titulo = digitos(ui_->editTituloEleitoral);
    if (titulo != contribuinte().getTituloEleitoral()) {
        contribuinte().setTituloEleitoral(titulo);
        alterado();
    }
    if (titulo.isEmpty() || isDesativando())
        return;
    try {
        Contribuinte::validarTituloEleitoral(titulo);
    } catch (const EAvisoVaxo& e) {
        TMsgErro::MsgAviso(e.mensagem());
    }
}

// The nature is stored and marked as changed before it is validated, so a rejected code still
// stays in the model, with its error shown.
void TFMContribuinte::aoAceitarNatureza(const QString& codigo, const QString& descricao)
{
    if (carregando_)
        return;
    Contribuinte& c = contribuinte();
    c.setNaturezaOcupacao(ElementoTabela(codigo, descricao));
    alterado();
    try {
        Contribuinte::validarNaturezaOcupacao(codigo);
    } catch (const ENaturezaOcupacaoEspolio& e) {
        // An estate has no occupation.
        c.setOcupacaoPrincipal(ElementoTabela());
        mostrarOcupacao(QString());
        travarOcupacao(true);
        TMsgErro::MsgInformacao(e.mensagem());
        return;
    } catch (const EErroVaxo& e) {
        travarOcupacao(false);
        TMsgErro::MsgErro(e.mensagem());
        return;
    }
    // Every outcome except the estate unlocks the occupation, so moving away from the estate
    // nature makes the occupation editable again.
    travarOcupacao(false);
    if (dispensaOcupacao(codigo))
        TMsgErro::MsgInformacao(kOcupacaoDispensada);
}

// Does nothing while the occupation is locked, so a locked, cleared occupation cannot be
// overwritten from the field.
void TFMContribuinte::aoSairOcupacao()
{
    // The code is checked against the nature currently stored. On an error the label shows the
    // message in place of a description, and the model keeps its earlier occupation.
    if (carregando_ || !ui_->editOcupacaoPrincipal->isEnabled())
        return;
    Contribuinte& c = contribuinte();
    const QString codigo = digitos(ui_->editOcupacaoPrincipal);
    if (!codigo.isEmpty() && !isDesativando()) {
        try {
            Contribuinte::validarOcupacaoPrincipal(codigo, c.getNaturezaOcupacao().getCodigo());
        } catch (const EErroVaxo& e) {
            // The ficha keeps the occupation it had.
            ui_->rotuloDescricaoOcupacao->setText(e.mensagem());
            TMsgErro::MsgErro(e.mensagem());
            ui_->editOcupacaoPrincipal->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    // An empty code skips validation and gets an empty description, so clearing the field stores
    // ElementoTabela("", "") when the model had a code.
    const QString descricao = descricaoOcupacao(codigo);
    ui_->rotuloDescricaoOcupacao->setText(descricao);
    if (codigo != c.getOcupacaoPrincipal().getCodigo()) {
        c.setOcupacaoPrincipal(ElementoTabela(codigo, descricao));
        alterado();
    }
}

// The picker opens with the current code. A cancel or an empty choice changes nothing.
void TFMContribuinte::escolherOcupacao()
{
    TfrOcupacaoPrincipal lista(fachada().recuperarOcupacaoPrincipal(), digitos(ui_->editOcupacaoPrincipal), window());
    if (lista.exec() != QDialog::Accepted || lista.codigo().isEmpty())
        return;
    ui_->editOcupacaoPrincipal->setText(lista.codigo());
    // setText does not emit editingFinished, so the leave handler is called directly to validate
    // and store the chosen code.
    aoSairOcupacao();
    ui_->editOcupacaoPrincipal->setFocus(Qt::OtherFocusReason);
}

// No check is made here. The value from cpf() is compared with the spouse's CPF and written only
// when it differs.
void TFMContribuinte::aoSairCPFConjuge()
{
    if (carregando_)
        return;
    Conjuge& conjuge = contribuinte().getConjuge();
    const QString cpf = ui_->editCPFConjuge->cpf();
    if (cpf != conjuge.getCPF()) {
        conjuge.setCPF(cpf);
        alterado();
    }
}

// Not guarded by carregando_. Re-clicking the kind that is already stored returns before anything
// is written or redrawn.
void TFMContribuinte::aoEscolherTipoEndereco()
{
    Endereco& e = endereco();
    const int tipo = ui_->radioNoExterior->isChecked() ? Endereco::kNoExterior : Endereco::kNoBrasil;
    if (tipo == e.getTipoEndereco())
        return;
    // The kind is set before the CEP is written again, so setCEP applies the new kind's size.
    e.setTipoEndereco(tipo);
    // A postal code kept from the other kind is cut to this kind's size.
    e.setCEP(e.getCEP());
    alterado();
    // Redraws the panels and moves the stored postal code into the CEP or ZIP field of the new
    // kind.
    mostrarTipoEndereco(e.isExterior());
}

// The field is identified by its pointer. Any field not named in the chains is treated as the
// e-mail, so adding an address field means adding it to both chains and to the constructor's loop.
void TFMContribuinte::aoSairTexto(QLineEdit* campo)
{
    if (carregando_)
        return;
    Endereco& e = endereco();
    const QString texto = campo->text();
    // The ZIP field compares against getCEP(), because the model keeps one postal code for both
    // kinds.
    const QString anterior = campo == ui_->editLogradouro ? e.getLogradouro()
        : campo == ui_->editNumero                        ? e.getNumero()
        : campo == ui_->editComplemento                   ? e.getComplemento()
        : campo == ui_->editBairro                        ? e.getBairro()
        : campo == ui_->editCidade                        ? e.getCidade()
        : campo == ui_->editZIP                           ? e.getCEP()
        : campo == ui_->editFone                          ? e.getNumeroFone()
        : campo == ui_->editFax                           ? e.getNumeroFax()
                                                          : e.getEmail();
    if (texto == anterior)
        return;
    if (campo == ui_->editLogradouro)
        e.setLogradouro(texto);
    else if (campo == ui_->editNumero)
        e.setNumero(texto);
    else if (campo == ui_->editComplemento)
        e.setComplemento(texto);
    else if (campo == ui_->editBairro)
        e.setBairro(texto);
    else if (campo == ui_->editCidade)
        e.setCidade(texto);
    else if (campo == ui_->editZIP)
        e.setCEP(texto.trimmed());
    else if (campo == ui_->editFone)
        e.setNumeroFone(texto);
    else if (campo == ui_->editFax)
        e.setNumeroFax(texto);
    else
        e.setEmail(texto);
    alterado();
}

// Stores the code and description exactly as the box accepted them.
void TFMContribuinte::aoAceitarUF(const QString& codigo, const QString& descricao)
{
    if (carregando_)
        return;
    endereco().setUF(ElementoTabela(codigo, descricao));
    alterado();
}

// Acts only while the Brazil panel is visible. Abroad, the postal code is written through the ZIP
// field instead.
void TFMContribuinte::aoSairCEP()
{
    // The digits are stored before validation. A rejected CEP stays in the model, and the error
    // returns focus to the field.
    if (carregando_ || !ui_->painelBrasil->isVisible())
        return;
    Endereco& e = endereco();
    const QString cep = digitos(ui_->editCEP);
    if (cep != e.getCEP()) {
        e.setCEP(cep);
        alterado();
    }
    if (cep.isEmpty() || isDesativando())
        return;
    try {
        Endereco::validarCEP(cep);
    } catch (const EErroVaxo& erro) {
        TMsgErro::MsgErro(erro.mensagem());
        ui_->editCEP->setFocus(Qt::OtherFocusReason);
    }
}

// Acts only while the abroad panel is visible, like the CEP handler in the other direction.
void TFMContribuinte::aoSairCodigoExterior()
{
    if (carregando_ || !ui_->painelExterior->isVisible())
        return;
    Endereco& e = endereco();
    const QString codigo = digitos(ui_->editCodigoExterior);
    if (codigo != e.getCodigoExterior()) {
        e.setCodigoExterior(codigo);
        alterado();
    }
    // The label shows the description before validation, and an error message replaces it if the
    // code is rejected.
    ui_->rotuloDescricaoExterior->setText(descricaoRepresentacao(codigo));
    if (codigo.isEmpty() || isDesativando())
        return;
    try {
        Endereco::validarCodigoExterior(codigo);
    } catch (const EErroVaxo& erro) {
        ui_->rotuloDescricaoExterior->setText(erro.mensagem());
        TMsgErro::MsgErro(erro.mensagem());
        ui_->editCodigoExterior->setFocus(Qt::OtherFocusReason);
    }
}

// Same pattern as escolherOcupacao: a seeded picker, then the leave handler called directly, since
// setText does not emit editingFinished.
void TFMContribuinte::escolherCodigoExterior()
{
    TfrEnderecoExterior lista(fachada().recuperarRepresentacoes(), digitos(ui_->editCodigoExterior), window());
    if (lista.exec() != QDialog::Accepted || lista.codigo().isEmpty())
        return;
    ui_->editCodigoExterior->setText(lista.codigo());
    aoSairCodigoExterior();
    ui_->editCodigoExterior->setFocus(Qt::OtherFocusReason);
}

// One handler for phone and fax. It stores the DDD's digits first, then checks them with the
// Endereco's own instance methods, and a failure is shown only as a warning.
void TFMContribuinte::aoSairDDD(QLineEdit* campo)
{
    if (carregando_)
        return;
    Endereco& e = endereco();
    const QString ddd = digitos(campo);
    const bool fone = campo == ui_->editDDDFone;
    if (ddd != (fone ? e.getDDDFone() : e.getDDDFax())) {
        if (fone)
            e.setDDDFone(ddd);
        else
            e.setDDDFax(ddd);
        alterado();
    }
    if (ddd.isEmpty() || isDesativando())
        return;
    try {
        if (fone)
            e.validarDDDFone(ddd);
        else
            e.validarDDDFax(ddd);
    } catch (const EAvisoVaxo& erro) {
        TMsgErro::MsgAviso(erro.mensagem());
    }
}

// Two separate writes: the Contribuinte record, then the declaration carrying the identity's name.
void TFMContribuinte::salvar()
{
    fachada().salvarContribuinte(*getIdDeclaracao());
    // The name belongs to the identity, written with the general data.
    fachada().salvarDeclaracao(*getIdDeclaracao());
}

// Maps a pending item's field name to its control. The address redirect below then sends focus to
// the radio of the other kind when the named field's panel is hidden.
void TFMContribuinte::focarPendencia(const QString& campo)
{
    QWidget* controle = nullptr;
    if (campo == kCampoNome)
        controle = ui_->editNome;
    else if (campo == kCampoTitulo)
        controle = ui_->editTituloEleitoral;
    else if (campo == kCampoDataNascimento)
        controle = ui_->editDataNascimento;
    else if (campo == kCampoNatureza)
        controle = ui_->caixaNatureza;
    else if (campo == kCampoOcupacao)
        // A locked occupation is corrected through the nature that locked it.
        controle = ui_->editOcupacaoPrincipal->isEnabled() ? static_cast<QWidget*>(ui_->editOcupacaoPrincipal)
                                                            : ui_->caixaNatureza;
    else if (campo == kCampoCPFConjuge)
        controle = ui_->editCPFConjuge;
    else if (campo == kCampoLogradouro)
        controle = ui_->editLogradouro;
    else if (campo == kCampoMunicipio)
        controle = ui_->editCidade;
    else if (campo == kCampoUF)
        controle = ui_->caixaUF;
    else if (campo == kCampoCEP)
        controle = ui_->editCEP;
    else if (campo == kCampoCodigoExterior)
        controle = ui_->editCodigoExterior;
    else
        campoNaoTratado();
    // The address items name the fields of the kind of address the ficha holds.
    if ((controle == ui_->caixaUF || controle == ui_->editCEP) && !ui_->painelBrasil->isVisible())
        controle = ui_->radioNoBrasil;
    else if (controle == ui_->editCodigoExterior && !ui_->painelExterior->isVisible())
        controle = ui_->radioNoExterior;
    controle->setFocus(Qt::OtherFocusReason);
}
