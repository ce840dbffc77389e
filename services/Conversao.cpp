#include "Conversao.h"

#include "CalculosResumoCompleta.h"
#include "IFachadaVAXO.h"

#include "core/Excecao.h"
#include "core/Formatador.h"
#include "core/TClasseStr.h"
#include "model/DeclaracaoCompleta.h"
#include "model/RendImpostoPago.h"
#include "model/RendIsentosNaoTributaveis.h"
#include "model/RendTribExclusiva.h"

using Lado = IAtividadeRuralConversao::Lado;

Conversao::Conversao(IFachadaVAXO& fachada, IAtividadeRuralConversao& atividadeRural)
    : fachada_(fachada), atividadeRural_(atividadeRural)
{
}

bool Conversao::temPrejuizoRural(const IdDeclaracao& id)
{
    // The order of the questions matters only to what is read: the first
    // that holds is enough.
    return atividadeRural_.getPrejuizoCompensar(id, Lado::Brasil) > 0
        || atividadeRural_.getPrejuizoCompensar(id, Lado::Exterior) > 0
        || atividadeRural_.getPrejuizoExercicioAnterior(id, Lado::Exterior) > 0
        || atividadeRural_.getPrejuizoExercicioAnterior(id, Lado::Brasil) > 0;
}

QString Conversao::motivoRecusa(const IdDeclaracao* id, bool continuarRetificadora, bool compensarPrejuizo)
{
    if (!id)
        throw EChamadaInvalida(kParametroInvalido);
    if (id->getRetificadora() == kFlagSim && !continuarRetificadora)
        return kConversaoCancelada;
    if (id->isCompleta() && compensarPrejuizo && temPrejuizoRural(*id))
        return kPrejuizoRuralCompensado;
    return QString();
}

QString Conversao::converter(IdDeclaracao* id)
{
    if (!id)
        throw EChamadaInvalida(kParametroInvalido);
    const bool paraSimplificada = id->isCompleta();
    if (paraSimplificada)
        converterParaSimplificada(*id);
    else
        converterParaCompleta(*id);
    // The next use must load the declaration as the other model.
    fachada_.fecharDeclaracao();
    return paraSimplificada ? kTransferidaParaSimplificada : kTransferidaParaCompleta;
}

void Conversao::converterParaSimplificada(IdDeclaracao& id)
{
    // Everything read from the full model is read before the identity
    // changes: the 13th salaries, for one, count only in the full model.
    const auto* completa = dynamic_cast<const DeclaracaoCompleta*>(&fachada_.recuperarDeclaracao(id));
    const double complementar = completa ? completa->getImpostoComplementar() : 0;
    const double rendimentosPF = fachada_.totalRendPF(id) + fachada_.totalRendExterior(id);
    const double carneLince = fachada_.totalCarneLince(id);
    const double decimoTerceiroTitular = fachada_.totalDecimoTerceiroRendPJ(id, false);
    const double decimoTerceiroDependentes = fachada_.totalDecimoTerceiroRendPJ(id, true);

    {
        RendImpostoPago& outros = fachada_.recuperarRendImpostoPago(id);
        outros.setRendTribPFImpPago(rendimentosPF);
        outros.setImpComplementarPFImpPago(complementar + carneLince);
        fachada_.salvarRendImpostoPago(id);
    }

    // The simplified model compensates no rural loss of earlier years.
    for (const Lado lado : {Lado::Exterior, Lado::Brasil})
        atividadeRural_.setPrejuizoExercicioAnterior(id, lado, 0);

    {
        const RendIsentosNaoTributaveis& isentos = fachada_.recuperarRendIsentosNaoTributaveis(id);
        const double totalIsentos = isentos.totalAvisos() + isentos.totalIsentos();
        const RendimentosDependentes isentosDependentes = isentos.getLucrosDependentes();
        RendImpostoPago& outros = fachada_.recuperarRendImpostoPago(id);
        outros.setRendTribIsenNTribPFImpPago(totalIsentos);
        outros.getIsentosDependentes() = isentosDependentes;
        fachada_.salvarRendImpostoPago(id);
    }

    {
        const RendTribExclusiva& exclusivos = fachada_.recuperarRendTribExclusiva(id);
        const double totalExclusivos = exclusivos.getOutros() + exclusivos.getRendAplicacoesFinanceiras();
        const RendimentosDependentes exclusivosDependentes = exclusivos.getRendimentosDependentes();
        RendImpostoPago& outros = fachada_.recuperarRendImpostoPago(id);
        outros.setRendTribExclPFImpPago(totalExclusivos);
        outros.setRendTribExcl13Titular(decimoTerceiroTitular);
        outros.setRendTribExcl13Dependentes(decimoTerceiroDependentes);
        outros.getExclusivosDependentes() = exclusivosDependentes;
        fachada_.salvarRendImpostoPago(id);
    }

    id.setCompleta(false);
    // Cleared before the identity is saved, so that it stays cleared: the
    // delivery file must be written again.
    id.setGerada(false);
    fachada_.salvarDeclaracao(id);
}

void Conversao::converterParaCompleta(IdDeclaracao& id)
{
    // Only the dependants' lines go back; the full model reads nothing else
    // of the simplified model's ficha, which keeps its values.
    {
        const RendimentosDependentes linhas = fachada_.recuperarRendImpostoPago(id).getIsentosDependentes();
        fachada_.recuperarRendIsentosNaoTributaveis(id).getLucrosDependentes() = linhas;
        fachada_.salvarRendIsentosNaoTributaveis(id);
    }
    {
        const RendimentosDependentes linhas = fachada_.recuperarRendImpostoPago(id).getExclusivosDependentes();
        fachada_.recuperarRendTribExclusiva(id).getRendimentosDependentes() = linhas;
        fachada_.salvarRendTribExclusiva(id);
    }

    id.setCompleta(true);
    id.setGerada(false);
    fachada_.recuperarDeclaracao(id);
    fachada_.salvarDeclaracao(id);
}

std::optional<ComparacaoModelos> Conversao::compararModelos(const IdDeclaracao* id)
{
    if (!id || !id->isCompleta())
        return std::nullopt;

    CalculosResumoCompleta resumo(std::make_shared<IdDeclaracao>(*id));
    fachada_.preencherResumoCompleta(resumo);
    ComparacaoModelos valores;
    valores.restituirCompleta = resumo.getImpostoARestituir();
    valores.pagarCompleta = resumo.getImpostoAPagar();

    // When the taxable rural results are the results after compensation
    // (the arbitration at least as large), the full model's income lost the
    // earlier years' losses; the simplified model compensates none, so its
    // income would have them back.
    const double prejuizos = atividadeRural_.getPrejuizoExercicioAnterior(*id, Lado::Exterior)
        + atividadeRural_.getPrejuizoExercicioAnterior(*id, Lado::Brasil);
    const double arbitramentos =
        atividadeRural_.getArbitramento(*id, Lado::Exterior) + atividadeRural_.getArbitramento(*id, Lado::Brasil);
    const double resultados = atividadeRural_.getResultadoAposCompensacao(*id, Lado::Exterior)
        + atividadeRural_.getResultadoAposCompensacao(*id, Lado::Brasil);
    const double outros = arbitramentos >= resultados ? prejuizos : 0;

    const double s = resumo.getTotalRendimentosTributaveis() + outros;
    const double base = s * kTaxaDescontoSimplificado > kLimiteDescontoSimplificado
        ? TClasseStr::TruncaDuasCasas(s - kLimiteDescontoSimplificado)
        : TClasseStr::TruncaDuasCasas(s * (1 - kTaxaDescontoSimplificado));
    // The yearly table whatever the kind: the simplified model has no other.
    const Declaracao& declaracao = fachada_.recuperarDeclaracao(*id);
    valores.pagarSimplificada =
        TClasseStr::TruncaDuasCasas(declaracao.Declaracao::calcularImposto(base) - resumo.getTotalImpostoPago());
    if (valores.pagarSimplificada <= 0) {
        valores.restituirSimplificada = -valores.pagarSimplificada;
        valores.pagarSimplificada = 0;
    }
    return valores;
}

QString Conversao::textoMaisFavoravel(const ComparacaoModelos& valores)
{
    // A small table in the message: the rows' captions and the amounts
    // aligned under the two column headings.
    const int largura = static_cast<int>(qMax(kLinhaSimplificada.size(), kLinhaCompleta.size())) + 2;
    const auto linha = [&](const QString& rotulo, double restituir, double pagar) {
        return rotulo.leftJustified(largura)
            + Formatador::formataValor(restituir).rightJustified(kColunaRestituir.size()) + QStringLiteral("  ")
            + Formatador::formataValor(pagar).rightJustified(kColunaPagar.size());
    };
    QString texto = kMaisFavoravel + QStringLiteral("\r\r") + kResultadoDeclaracao + u'\r';
    texto += QString(largura, u' ') + kColunaRestituir + QStringLiteral("  ") + kColunaPagar + u'\r';
    texto += linha(kLinhaSimplificada, valores.restituirSimplificada, valores.pagarSimplificada) + u'\r';
    texto += linha(kLinhaCompleta, valores.restituirCompleta, valores.pagarCompleta) + QStringLiteral("\r\r");
    texto += kPerguntaTransferir;
    return texto;
}
