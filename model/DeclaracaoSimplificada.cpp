/*
 * Computes the simplified-model declaration: taxable income from companies, rural activity and the
 * rendImpostoPago ficha, with a flat 20% discount capped at kDescontoMaximo as the only deduction
 * and the table tax with no incentive reduction. The exempt and exclusive totals add the ficha's
 * amounts to those carried over from the demonstratives register. An absent register counts as 0.
 * Pending checks, clearing and loading run the base step, then the rendImpostoPago register.
 */
#include "DeclaracaoSimplificada.h"

#include "CadastroRendImpostoPago.h"
#include "ITotaisDemonstrativos.h"
#include "RendImpostoPago.h"

#include "core/Excecao.h"

void DeclaracaoSimplificada::verificarPendencias(ListaPendencias& lista)
{
    Declaracao::verificarPendencias(lista);
    if (cadastros_.rendImpostoPago)
        cadastros_.rendImpostoPago->verificarPendencias(*id_, lista);
}

void DeclaracaoSimplificada::limparFichas()
{
    Declaracao::limparFichas();
    if (cadastros_.rendImpostoPago)
        cadastros_.rendImpostoPago->limpar(*id_);
}

void DeclaracaoSimplificada::carregarFichas()
{
    Declaracao::carregarFichas();
    if (cadastros_.rendImpostoPago)
        cadastros_.rendImpostoPago->carregar(*id_);
}

// --- Tax calculation -------------------------------------------------------

double DeclaracaoSimplificada::getRendimentosPFExterior() const
{
    // An exception from recuperar is not caught here, unlike in getCarneLinceComplementar.
    return cadastros_.rendImpostoPago ? cadastros_.rendImpostoPago->recuperar(*id_).getRendTribPFImpPago() : 0;
}

double DeclaracaoSimplificada::getCarneLinceComplementar() const
{
    if (!cadastros_.rendImpostoPago)
        return 0;
    try {
        // Any Excecao from reading the ficha yields 0 instead of reaching the caller.
        return cadastros_.rendImpostoPago->recuperar(*id_).getImpComplementarPFImpPago();
    } catch (const Excecao&) {
        return 0;
    }
}

double DeclaracaoSimplificada::getTotalRendimentosTributaveis() const
{
    return lembrado(Total::kRendimentosTributaveis, [this] {
        // Summed and cut once, under the same cache key the full model uses.
        return TClasseStr::TruncaDuasCasas(getRendimentosPJTitular() + getRendimentosPJDependentes()
                                           + resultadoAtividadeRuralPositivo() + getRendimentosPFExterior());
    });
}

double DeclaracaoSimplificada::getImpostoRetidoFonte() const
{
    return getImpostoRetidoTitular() + getImpostoRetidoDependentes();
}

double DeclaracaoSimplificada::getTotalDeducoes() const
{
    return lembrado(Total::kDeducoes, [this] {
        // Compared before the cut. Example: income 40000 gives 8000.00; income 60000 gives 12000,
        // above the cap, so 9400 is returned as is.
        const double desconto = getTotalRendimentosTributaveis() * kDescontoSimplificado;
        return desconto > kDescontoMaximo ? kDescontoMaximo : TClasseStr::TruncaDuasCasas(desconto);
    });
}

double DeclaracaoSimplificada::getTotalIsentos() const
{
    double ficha = 0;
    if (cadastros_.rendImpostoPago) {
        const RendImpostoPago& rend = cadastros_.rendImpostoPago->recuperar(*id_);
        // The ficha's amounts plus the carried-over exempt subtotal, none of them cut to cents.
        ficha = rend.getRendTribIsenNTribPFImpPago() + rend.totalIsentosDependentes();
    }
    return ficha + getTransporteSubtotalIsentos();
}

double DeclaracaoSimplificada::getTotalExclusivos() const
{
    double ficha = 0;
    if (cadastros_.rendImpostoPago) {
        const RendImpostoPago& rend = cadastros_.rendImpostoPago->recuperar(*id_);
        ficha = rend.totalExclusivosTitular() + rend.totalExclusivosDependentes();
    }
    return ficha + getTransporteSubtotalExclusivos();
}

double DeclaracaoSimplificada::getImpostoDevido() const
{
    // Unlike the full model, nothing is subtracted from the table tax.
    return calcularImposto(getBaseCalculo());
}

double DeclaracaoSimplificada::getTotalImpostoPago() const
{
    // Withheld taxes plus the ficha's complementary tax, which is 0 when the ficha cannot be read.
    return getImpostoRetidoTitular() + getImpostoRetidoDependentes() + getCarneLinceComplementar();
}

// --- Transports --------------------------------------------------------------

double DeclaracaoSimplificada::getTransporteResultadoAtividadeRural() const
{
    // Transport 01 is the same rural result that enters the taxable income.
    return resultadoAtividadeRuralPositivo();
}

double DeclaracaoSimplificada::getTransporteIsentoAtividadeRural() const
{
    ITotaisDemonstrativos* d = cadastros_.demonstrativos;
    // demonstrativos is a plain pointer; when null every transport is 0.
    return d ? d->isentoAtividadeRuralTitular(*id_) + d->isentoAtividadeRuralDependentes(*id_) : 0;
}

double DeclaracaoSimplificada::getTransporteIsentoGanhosCapital() const
{
    ITotaisDemonstrativos* d = cadastros_.demonstrativos;
    // Three capital-gain exemption totals from the register are added.
    return d ? d->ganhosCapitalPequenoValor(*id_) + d->ganhosCapitalUnicoImovel(*id_) + d->ganhosCapitalReducao(*id_)
             : 0;
}

double DeclaracaoSimplificada::getTransporteIsentoMoedaEstrangeira() const
{
    return cadastros_.demonstrativos ? cadastros_.demonstrativos->variacaoCambialIsento(*id_) : 0;
}

double DeclaracaoSimplificada::getTransporteSubtotalIsentos() const
{
    return getTransporteIsentoAtividadeRural() + getTransporteIsentoGanhosCapital()
        + getTransporteIsentoMoedaEstrangeira();
}

double DeclaracaoSimplificada::getTransporteGanhosCapital() const
{
    return cadastros_.demonstrativos ? cadastros_.demonstrativos->ganhosCapitalExclusivo(*id_) : 0;
}

double DeclaracaoSimplificada::getTransporteMoedaEstrangeiraBens() const
{
    return cadastros_.demonstrativos ? cadastros_.demonstrativos->variacaoCambialExclusivoBens(*id_) : 0;
}

double DeclaracaoSimplificada::getTransporteMoedaEstrangeiraEspecie() const
{
    return cadastros_.demonstrativos ? cadastros_.demonstrativos->variacaoCambialExclusivoEspecie(*id_) : 0;
}

double DeclaracaoSimplificada::getTransporteRendaVariavel() const
{
    return cadastros_.demonstrativos ? cadastros_.demonstrativos->rendaVariavelGanhosLiquidos(*id_) : 0;
}

double DeclaracaoSimplificada::getTransporteSubtotalExclusivos() const
{
    // Four exclusive-taxation totals carried over; the sum is not cut to cents.
    return getTransporteGanhosCapital() + getTransporteMoedaEstrangeiraBens() + getTransporteMoedaEstrangeiraEspecie()
        + getTransporteRendaVariavel();
}
