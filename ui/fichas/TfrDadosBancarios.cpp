/*
 * Keeps the refund bank account fields of one declaration, reached through the facade, in step
 * with the stored data. preencher records the facade and id and loads the banks table on the first
 * call only. It lets the declaration adjust its refund data, saving when that changed the bank
 * data, and sets the frame's state from the result. mostrar then copies the stored values into the
 * fields. Afterwards an accepted bank code or a finished field edit runs guardar, which writes the
 * trimmed texts back, saves only when they differ and emits dadosAlterados; before preencher,
 * guardar does nothing.
 */
#include "TfrDadosBancarios.h"

#include "ui_TfrDadosBancarios.h"

#include "TratamentoFalhas.h"

#include "core/FmtMsgErr.h"
#include "model/Declaracao.h"
#include "model/InformacoesBancarias.h"
#include "services/IFachadaVAXO.h"

namespace {

// Compares the five bank fields. It lets both the rule adjustment and an edit skip saving when
// nothing changed.
bool iguais(const InformacoesBancarias& a, const InformacoesBancarias& b)
{
    return a.getCodigoBanco() == b.getCodigoBanco() && a.getCodigoAgencia() == b.getCodigoAgencia()
        && a.getDVAgencia() == b.getDVAgencia() && a.getContaCorrente() == b.getContaCorrente()
        && a.getDVContaCorrente() == b.getDVContaCorrente();
}

} // namespace

TfrDadosBancarios::TfrDadosBancarios(QWidget* pai) : QGroupBox(pai), ui_(std::make_unique<Ui::TfrDadosBancarios>())
{
    ui_->setupUi(this);
    ui_->caixaBanco->setTamanhoCodigo(3);
    ui_->caixaBanco->setMensagemCodigoInvalido(InformacoesBancarias::kCodigoBancoInvalido);
    ui_->caixaBanco->setRotuloDescricao(ui_->nomeBanco);
    ui_->caixaBanco->setToolTip(QStringLiteral("Informe o código do banco (3 algarismos)"));
    ui_->avisoExterior->hide();
    // One lambda serves all five connections, and each run of guardar goes through
    // TratamentoFalhas::protegido.
    const auto guardarProtegido = [this] { TratamentoFalhas::protegido([this] { guardar(); }); };
    connect(ui_->caixaBanco, &CaixaCodigo::codigoAceito, this, guardarProtegido);
    for (QLineEdit* campo : {ui_->editAgencia, ui_->editDVAgencia, ui_->editConta, ui_->editDVConta})
        connect(campo, &QLineEdit::editingFinished, this, guardarProtegido);
}

TfrDadosBancarios::~TfrDadosBancarios() = default;

void TfrDadosBancarios::preencher(IFachadaVAXO& fachada, const IdDeclaracaoPtr& id)
{
    fachada_ = &fachada;
    id_ = id;
    // The banks list is loaded on the first call only; later calls, even with another facade, keep
    // that list.
    if (!tabelaPreenchida_) {
        ui_->caixaBanco->preencher(fachada.recuperarBancos());
        tabelaPreenchida_ = true;
    }
    Declaracao& declaracao = fachada.recuperarDeclaracao(*id);
    // A copy is taken before ajustarDadosRestituicao so any change the rules make can be detected
    // and saved.
    const InformacoesBancarias antes = declaracao.getInformacoesBancarias();
    const Declaracao::DadosRestituicao situacao = declaracao.ajustarDadosRestituicao();
    if (!iguais(antes, declaracao.getInformacoesBancarias()))
        fachada.salvarDeclaracao(*id);

    const bool exterior = situacao == Declaracao::DadosRestituicao::kExterior;
    // Only kInformados opens the fields; kExterior and every other situation disable the whole
    // group box.
    setEnabled(situacao == Declaracao::DadosRestituicao::kInformados);
    ui_->avisoExterior->setVisible(exterior);
    ui_->avisoExterior->setEnabled(true);
    if (exterior)
        ui_->avisoExterior->setText(FmtMsgErr(InformacoesBancarias::kMensagemExterior).replace(u'\r', u'\n'));
    mostrar();
}

void TfrDadosBancarios::mostrar()
{
    const InformacoesBancarias& dados = fachada_->recuperarDeclaracao(*id_).getInformacoesBancarias();
    // While preenchendo_ is set, guardar ignores any signal these setters raise, so half-filled
    // fields are not written back.
    preenchendo_ = true;
    ui_->caixaBanco->setCodigo(dados.getCodigoBanco());
    ui_->editAgencia->setText(dados.getCodigoAgencia());
    ui_->editDVAgencia->setText(dados.getDVAgencia());
    ui_->editConta->setText(dados.getContaCorrente());
    ui_->editDVConta->setText(dados.getDVContaCorrente());
    preenchendo_ = false;
}

void TfrDadosBancarios::guardar()
{
    // Returns before preencher has run, while mostrar is filling the fields, and while the frame
    // is disabled.
    if (preenchendo_ || !fachada_ || !id_ || !isEnabled())
        return;
    Declaracao& declaracao = fachada_->recuperarDeclaracao(*id_);
    // Without tax to refund, nothing typed is stored.
    if (!declaracao.temImpostoARestituir())
        return;
    InformacoesBancarias dados = declaracao.getInformacoesBancarias();
    // A code the banks table refuses was told by the box and is not kept.
    if (ui_->caixaBanco->valido() || ui_->caixaBanco->codigo().trimmed().isEmpty())
        dados.setCodigoBanco(ui_->caixaBanco->codigo().trimmed());
    dados.setCodigoAgencia(ui_->editAgencia->text().trimmed());
    dados.setDVAgencia(ui_->editDVAgencia->text().trimmed());
    dados.setContaCorrente(ui_->editConta->text().trimmed());
    dados.setDVContaCorrente(ui_->editDVConta->text().trimmed());
    // Leaving a field unchanged gives the same five values, so there is no save and no signal.
    if (iguais(dados, declaracao.getInformacoesBancarias()))
        return;
    declaracao.setInformacoesBancarias(dados);
    fachada_->salvarDeclaracao(*id_);
    emit dadosAlterados();
}

bool TfrDadosBancarios::focar(const QString& campo)
{
    QWidget* controle = nullptr;
    // Maps a pending item's field text to its control; an unknown text leaves controle null.
    if (campo == kCampoBanco)
        controle = ui_->caixaBanco;
    else if (campo == kCampoAgencia)
        controle = ui_->editAgencia;
    else if (campo == kCampoDVAgencia)
        controle = ui_->editDVAgencia;
    else if (campo == kCampoConta)
        controle = ui_->editConta;
    else if (campo == kCampoDVConta)
        controle = ui_->editDVConta;
    if (!controle)
        return false;
    controle->setFocus(Qt::OtherFocusReason);
    return true;
}
