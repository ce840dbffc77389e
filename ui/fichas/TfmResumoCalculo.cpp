/*
 * Builds the tax-calculation page of the summary as an ordered list of groups for the
 * FrameResumoSaldo base to lay out. The list holds the calculation section given three field
 * names, the bank-details part, a one-field tax-to-pay group and the instalment part. avisosLimite
 * asks the facade for two limit checks and turns each one that is exceeded into a line of text
 * with its amounts formatted.
 */
#include "TfmResumoCalculo.h"

#include "TfrDadosBancarios.h"
#include "TfrParcelamentoImposto.h"

#include "core/Formatador.h"
#include "services/IFachadaVAXO.h"


TfmResumoCalculo::TfmResumoCalculo(QWidget* pai) : FrameResumoSaldo(pai)
{
}

// The list order is the order on screen; the model flag is ignored, so both models get the same
// groups.
QList<FrameResumo::Grupo> TfmResumoCalculo::grupos(bool) const
{
    return {daSecao(QStringLiteral("CÁLCULO DO IMPOSTO"),
                    {QStringLiteral("VR_IMPPAGAR"), QStringLiteral("VR_QUOTA"), QStringLiteral("VR_IMPPAGOVCESPECIE")}),
            deParte(bancarios_), deCampos(QStringLiteral("IMPOSTO A PAGAR"), {QStringLiteral("VR_IMPPAGOVCESPECIE")}),
            deParte(parcelamento_)};
}

QStringList TfmResumoCalculo::avisosLimite() const
{
    // The list stays empty when neither limit is exceeded; when both are exceeded the incentives
    // line comes first.
    QStringList avisos;
    const IdDeclaracao& id = *getIdDeclaracao();
    const AvisoLimiteIncentivo incentivo = fachada().avisoLimiteIncentivo(id);
    if (incentivo.excedeLimite)
        avisos << AvisoLimiteIncentivo::kTitulo + QStringLiteral(": os incentivos somam R$ ")
                + Formatador::formataValor(incentivo.totalIncentivos)
                + QStringLiteral(" e a dedução está limitada a 6% do imposto, R$ ")
                + Formatador::formataValor(incentivo.deducao) + u'.';
    const AvisoLimiteImpostoExterior exterior = fachada().avisoLimiteImpostoExterior(id);
    if (exterior.excedeLimite)
        avisos << AvisoLimiteImpostoExterior::kTitulo + QStringLiteral(": Imposto devido com os rendimentos no exterior R$ ")
                + Formatador::formataValor(exterior.impostoComExterior)
                + QStringLiteral("; Imposto devido sem os rendimentos no exterior R$ ")
                + Formatador::formataValor(exterior.impostoSemExterior)
                + QStringLiteral("; Diferença a ser considerada para o cálculo do imposto (limite legal) R$ ")
                + Formatador::formataValor(exterior.diferenca) + u'.';
    return avisos;
}
