/*
 * Shows the summary's balance to pay, number of quotas and quota value. It lets the user change
 * the number, which is saved at once. preencher reads the values by key from the ResumoDeclaracao
 * and sets them under preenchendo_. A later spinner change goes through
 * TratamentoFalhas::protegido into aoMudarQuotas. That method has the declaration adjust and save
 * the number, brings the spinner back in line, shows notices, updates the quota value and emits
 * quotasAlteradas.
 */
#include "TfrParcelamentoImposto.h"

#include "ui_TfrParcelamentoImposto.h"

#include "TratamentoFalhas.h"

#include "core/TMsgErro.h"
#include "model/Declaracao.h"
#include "services/IFachadaVAXO.h"
#include "services/ResumoDeclaracao.h"

TfrParcelamentoImposto::TfrParcelamentoImposto(QWidget* pai)
    : QGroupBox(pai), ui_(std::make_unique<Ui::TfrParcelamentoImposto>())
{
    ui_->setupUi(this);
    connect(ui_->eQuotasCompleta, &QSpinBox::valueChanged, this,
            [this](int valor) { TratamentoFalhas::protegido([&] { aoMudarQuotas(valor); }); });
}

TfrParcelamentoImposto::~TfrParcelamentoImposto() = default;

QSpinBox* TfrParcelamentoImposto::quotas() const
{
    return ui_->eQuotasCompleta;
}

void TfrParcelamentoImposto::preencher(IFachadaVAXO& fachada, const IdDeclaracaoPtr& id, const ResumoDeclaracao& resumo)
{
    fachada_ = &fachada;
    id_ = id;
    const double pagar = resumo.valor(QStringLiteral("VR_IMPPAGAR"));
    preenchendo_ = true;
    ui_->valorSaldoPagar->setValor(pagar);
    // The spinner is enabled only when the balance to pay is above zero.
    ui_->eQuotasCompleta->setEnabled(pagar > 0);
    // NR_QUOTAS is read as a double and truncated to int.
    ui_->eQuotasCompleta->setValue(static_cast<int>(resumo.valor(QStringLiteral("NR_QUOTAS"))));
    ui_->valorQuota->setValor(resumo.valor(QStringLiteral("VR_QUOTA")));
    preenchendo_ = false;
}

void TfrParcelamentoImposto::aoMudarQuotas(int valor)
{
    if (preenchendo_ || !fachada_ || !id_ || !ui_->eQuotasCompleta->isEnabled())
        return;
    // The interest notice is shown once per frame, on the first real change.
    if (!avisado_) {
        avisado_ = true;
        TMsgErro::MsgInformacao(kAvisoJuros);
    }
    Declaracao& declaracao = fachada_->recuperarDeclaracao(*id_);
    // Values below 1 are asked as 1, so 0 becomes a request for 1.
    const int pedido = qMax(valor, 1);
    declaracao.ajustarNumeroQuotas(pedido);
    const int numero = declaracao.getNumeroQuotas();
    fachada_->salvarDeclaracao(*id_);
    // If the declaration kept a different number, say 6 when 8 was asked, the spinner is reset
    // under preenchendo_ so it does not run this method again.
    if (numero != valor) {
        preenchendo_ = true;
        ui_->eQuotasCompleta->setValue(numero);
        preenchendo_ = false;
    }
    // Warns only when the request exceeded what was kept; a 0 raised to 1 shows nothing.
    if (pedido > numero)
        TMsgErro::MsgInformacao(kAvisoMaximo);
    ui_->valorQuota->setValor(declaracao.getValorQuota());
    emit quotasAlteradas();
}
