/*
 * Adds the quota and bank-account parts to a summary screen and fills them after the amounts. A
 * pending field goes to the bank part first, then to the quotas, and is otherwise reported as not
 * handled.
 */
#include "FrameResumoSaldo.h"

#include "TfrDadosBancarios.h"
#include "TfrParcelamentoImposto.h"

#include <QSpinBox>

FrameResumoSaldo::FrameResumoSaldo(QWidget* pai)
    : FrameResumo(pai), parcelamento_(new TfrParcelamentoImposto(this)), bancarios_(new TfrDadosBancarios(this))
{
    setControleInicial(parcelamento_->quotas());
}

void FrameResumoSaldo::preencherPartes(const ResumoDeclaracao& resumo)
{
    parcelamento_->preencher(fachada(), getIdDeclaracao(), resumo);
    bancarios_->preencher(fachada(), getIdDeclaracao());
}

void FrameResumoSaldo::focarPendencia(const QString& campo)
{
    if (bancarios_->focar(campo))
        return;
    if (campo == TfrParcelamentoImposto::kCampoQuotas) {
        parcelamento_->quotas()->setFocus(Qt::OtherFocusReason);
        return;
    }
    campoNaoTratado();
}
