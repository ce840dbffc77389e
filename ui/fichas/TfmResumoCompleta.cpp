/*
 * Gives the full model's summary page two whole sections, taxable income and deductions. When the
 * private pension contributions go over their limit it adds one warning with both amounts
 * formatted.
 */
#include "TfmResumoCompleta.h"

#include "core/Formatador.h"
#include "services/IFachadaVAXO.h"

TfmResumoCompleta::TfmResumoCompleta(QWidget* pai) : FrameResumo(pai) {}

QList<FrameResumo::Grupo> TfmResumoCompleta::grupos(bool) const
{
    return {daSecao(QStringLiteral("RENDIMENTOS TRIBUTÁVEIS")), daSecao(QStringLiteral("DEDUÇÕES"))};
}

QStringList TfmResumoCompleta::avisosLimite() const
{
    const AvisoLimitePrevidenciaPrivada aviso = fachada().avisoLimitePrevidenciaPrivada(*getIdDeclaracao());
    // No warning is shown while the limit holds.
    if (!aviso.excedeLimite)
        return {};
    return {AvisoLimitePrevidenciaPrivada::kTitulo + QStringLiteral(": as contribuições somam R$ ")
            + Formatador::formataValor(aviso.total)
            + QStringLiteral(" e o limite legal, 12% do total de rendimentos tributáveis, é R$ ")
            + Formatador::formataValor(aviso.deducao) + QStringLiteral("; só o limite é deduzido.")};
}
