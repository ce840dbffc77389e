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
    Grupo rendimentos{QStringLiteral("RENDIMENTOS TRIBUTÁVEIS E DESCONTO"),
                      QStringLiteral("RENDIMENTOS TRIBUTÁVEIS E DESCONTO")};
    Grupo calculo{QStringLiteral("CÁLCULO DO IMPOSTO"), QStringLiteral("CÁLCULO DO IMPOSTO")};
    calculo.excluidos = {QStringLiteral("VR_IMPPAGAR"), QStringLiteral("VR_QUOTA"), QStringLiteral("VR_IMPPAGOESPECIE")};
    Grupo bancarios;
    bancarios.parte = bancarios_;
    Grupo pagar{QStringLiteral("IMPOSTO A PAGAR")};
    pagar.campos = {QStringLiteral("VR_IMPPAGOESPECIE")};
    Grupo quotas;
    quotas.parte = parcelamento_;
    Grupo outras{QStringLiteral("OUTRAS INFORMAÇÕES"), QStringLiteral("OUTRAS INFORMAÇÕES")};
    return {rendimentos, calculo, bancarios, pagar, quotas, outras};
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
