/*
 * Collects the refund's bank, agency and account, starting from the stored data and from the
 * facade's banks table. The OK button tracks whether the bank box holds a valid code, through its
 * accept and refuse signals and through every edit. dados returns the stored data with the form's
 * fields laid over it.
 */
#include "TfrImpostoRestituir.h"

#include "ui_TfrImpostoRestituir.h"

#include "FachadaJanelas.h"

#include "core/Formatador.h"
#include "core/TMsgErro.h"
#include "services/IFachadaVAXO.h"

#include <QLineEdit>
#include <QPushButton>

TfrImpostoRestituir::TfrImpostoRestituir(double valor, const InformacoesBancarias& dados, QWidget* pai)
    : QDialog(pai), ui_(std::make_unique<Ui::TfrImpostoRestituir>()), dados_(dados)
{
    ui_->setupUi(this);
    ui_->rotuloValor->setText(QStringLiteral("Imposto a restituir: ") + Formatador::formataValor(valor));
    CaixaCodigo* banco = ui_->caixaBanco;
    // Codes are three characters long; an unknown code shows kCodigoBancoInvalido, and the chosen
    // bank's name appears in rotuloNomeBanco.
    banco->setTamanhoCodigo(3);
    banco->setMensagemCodigoInvalido(InformacoesBancarias::kCodigoBancoInvalido);
    banco->preencher(FachadaJanelas::fachada().recuperarBancos());
    banco->setRotuloDescricao(ui_->rotuloNomeBanco);
    // Bank 001 with agency 0686 was left by an earlier address abroad.
    if (!dados.isAgenciaExterior()) {
        banco->setCodigo(dados.getCodigoBanco());
        ui_->editAgencia->setText(dados.getCodigoAgencia());
        ui_->editDVAgencia->setText(dados.getDVAgencia());
        ui_->editConta->setText(dados.getContaCorrente());
        ui_->editDVConta->setText(dados.getDVContaCorrente());
    }
    // A valid stored code lets OK start enabled; an empty or unknown code keeps it disabled until
    // a code is accepted.
    ui_->botaoOk->setEnabled(banco->valido());
    connect(banco, &CaixaCodigo::codigoAceito, this, [this] { ui_->botaoOk->setEnabled(true); });
    connect(banco, &CaixaCodigo::codigoRecusado, this, [this] { ui_->botaoOk->setEnabled(false); });
    connect(banco->lineEdit(), &QLineEdit::textEdited, this,
            [this] { ui_->botaoOk->setEnabled(ui_->caixaBanco->valido()); });
    connect(banco->lineEdit(), &QLineEdit::editingFinished, this, &TfrImpostoRestituir::aoDeixarBanco);
    connect(ui_->botaoOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->botaoCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TfrImpostoRestituir::~TfrImpostoRestituir() = default;

void TfrImpostoRestituir::aoDeixarBanco()
{
    // Leaving the bank field with only spaces disables OK and reports the empty code; any other
    // text is judged by the box's own signals.
    if (!ui_->caixaBanco->lineEdit()->text().trimmed().isEmpty())
        return;
    ui_->botaoOk->setEnabled(false);
    TMsgErro::MsgErro(InformacoesBancarias::kCodigoBancoVazio);
}

InformacoesBancarias TfrImpostoRestituir::dados() const
{
    // Starts from the copy given to the constructor, so fields not on this form keep their values;
    // the typed fields are trimmed.
    InformacoesBancarias dados = dados_;
    dados.setCodigoBanco(ui_->caixaBanco->codigo());
    dados.setCodigoAgencia(ui_->editAgencia->text().trimmed());
    dados.setDVAgencia(ui_->editDVAgencia->text().trimmed());
    dados.setContaCorrente(ui_->editConta->text().trimmed());
    dados.setDVContaCorrente(ui_->editDVConta->text().trimmed());
    return dados;
}
