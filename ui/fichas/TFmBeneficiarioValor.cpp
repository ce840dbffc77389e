/*
 * Edits one dependant's income line in a modal dialog: mostrar fills the CPF and amount boxes,
 * linha reads them back without the mask, and "&Ok" checks the CPF before closing.
 */
#include "TFmBeneficiarioValor.h"

#include "ui_TFmBeneficiarioValor.h"

#include "core/EInvalido.h"
#include "core/TMsgErro.h"
#include "tables/Validador.h"

TFmBeneficiarioValor::TFmBeneficiarioValor(QWidget* pai)
    : QDialog(pai), ui_(std::make_unique<Ui::TFmBeneficiarioValor>())
{
    ui_->setupUi(this);
    ui_->editCPF->setMensagemRecusa(kCpfInvalido);
    ui_->editCPF->setAceitaVazio(false);
    // "&Ok" checks the CPF itself: checking it on the way there too would
    // say the same thing twice.
    ui_->editCPF->ignorarSaidaPara(ui_->botaoCancelar);
    ui_->editCPF->ignorarSaidaPara(ui_->botaoOk);
    connect(ui_->botaoOk, &QPushButton::clicked, this, &TFmBeneficiarioValor::aoOk);
    connect(ui_->botaoCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TFmBeneficiarioValor::~TFmBeneficiarioValor() = default;

void TFmBeneficiarioValor::mostrar(const RendimentoDependente& linha)
{
    ui_->editCPF->setCPF(linha.getCPF());
    ui_->editTotal->setValor(linha.getRendimento());
}

RendimentoDependente TFmBeneficiarioValor::linha() const
{
    return RendimentoDependente(ui_->editCPF->cpf(), ui_->editTotal->valor());
}

void TFmBeneficiarioValor::aoOk()
{
    // The CPF check is skipped while the cancel button holds the focus.
    if (!ui_->botaoCancelar->hasFocus()) {
        try {
            Validador::validarCPF(ui_->editCPF->cpf());
        } catch (const EInvalido&) {
            TMsgErro::MsgErro(kCpfInvalido);
        }
    }
    // Reached whether or not the CPF passed: a refused CPF is reported, but the dialog still
    // closes as accepted.
    accept();
}
