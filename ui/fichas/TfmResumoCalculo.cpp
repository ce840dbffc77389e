#include "TfmResumoCalculo.h"

#include "TfrDadosBancarios.h"
#include "TfrParcelamentoImposto.h"

#include "core/Formatador.h"
#include "services/IFachadaVAXO.h"

#include <QSpinBox>

TfmResumoCalculo::TfmResumoCalculo(QWidget* pai)
    : FrameResumo(pai), parcelamento_(new TfrParcelamentoImposto(this)), bancarios_(new TfrDadosBancarios(this))
{
    setControleInicial(parcelamento_->quotas());
}

QList<FrameResumo::Grupo> TfmResumoCalculo::grupos(bool) const
{
    return {daSecao(QStringLiteral("CÁLCULO DO IMPOSTO"),
                    {QStringLiteral("VR_IMPPAGAR"), QStringLiteral("VR_QUOTA"), QStringLiteral("VR_IMPPAGOVCESPECIE")}),
            deParte(bancarios_), deCampos(QStringLiteral("IMPOSTO A PAGAR"), {QStringLiteral("VR_IMPPAGOVCESPECIE")}),
            deParte(parcelamento_)};
}

void TfmResumoCalculo::preencherPartes(const ResumoDeclaracao& resumo)
{
    parcelamento_->preencher(fachada(), getIdDeclaracao(), resumo);
    bancarios_->preencher(fachada(), getIdDeclaracao());
}

void TfmResumoCalculo::focarPendencia(const QString& campo)
{
    if (bancarios_->focar(campo))
        return;
    if (campo == TfrParcelamentoImposto::kCampoQuotas) {
        parcelamento_->quotas()->setFocus(Qt::OtherFocusReason);
        return;
    }
    campoNaoTratado();
}

QStringList TfmResumoCalculo::avisosLimite() const
{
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
