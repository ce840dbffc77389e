/*
 * Lists the simplified summary on one page in display order: two sections, bank details, a
 * tax-to-pay group, the instalments and the other-information section.
 */
#include "TfmResumoSimples.h"

#include "TfrDadosBancarios.h"
#include "TfrParcelamentoImposto.h"

#include <QSpinBox>

TfmResumoSimples::TfmResumoSimples(QWidget* pai) : FrameResumoSaldo(pai)
{
    // Gives the base's quota spin box this page's own object name.
    parcelamento_->quotas()->setObjectName(QStringLiteral("seQuotasSimples"));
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

