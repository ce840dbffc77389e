#include "TfmResumoSimples.h"

#include "TfrDadosBancarios.h"
#include "TfrParcelamentoImposto.h"

#include <QSpinBox>

TfmResumoSimples::TfmResumoSimples(QWidget* pai)
    : FrameResumo(pai), parcelamento_(new TfrParcelamentoImposto(this)), bancarios_(new TfrDadosBancarios(this))
{
    parcelamento_->quotas()->setObjectName(QStringLiteral("seQuotasSimples"));
    setControleInicial(parcelamento_->quotas());
}

QList<FrameResumo::Grupo> TfmResumoSimples::grupos(bool) const
{
    return {daSecao(QStringLiteral("RENDIMENTOS TRIBUTÁVEIS E DESCONTO")),
            daSecao(QStringLiteral("CÁLCULO DO IMPOSTO"),
                    {QStringLiteral("VR_IMPPAGAR"), QStringLiteral("VR_QUOTA"), QStringLiteral("VR_IMPPAGOESPECIE")}),
            deParte(bancarios_),
            deCampos(QStringLiteral("IMPOSTO A PAGAR"), {QStringLiteral("VR_IMPPAGOESPECIE")}),
            deParte(parcelamento_),
            daSecao(QStringLiteral("OUTRAS INFORMAÇÕES"))};
}

void TfmResumoSimples::preencherPartes(const ResumoDeclaracao& resumo)
{
    parcelamento_->preencher(fachada(), getIdDeclaracao(), resumo);
    bancarios_->preencher(fachada(), getIdDeclaracao());
}

void TfmResumoSimples::focarPendencia(const QString& campo)
{
    if (bancarios_->focar(campo))
        return;
    if (campo == TfrParcelamentoImposto::kCampoQuotas) {
        parcelamento_->quotas()->setFocus(Qt::OtherFocusReason);
        return;
    }
    campoNaoTratado();
}
