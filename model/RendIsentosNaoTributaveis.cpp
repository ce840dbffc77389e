/*
 * Cuts each amount to two decimals as it is set, so getters, totals and checks all see the value
 * as it will be written. The totals add the stored fields on each call. verificarPendencias
 * reports every amount that fails Validador::validarValorPositivo as an error under its own field,
 * then hands the dependants' list to RendimentoDependente.
 */
#include "RendIsentosNaoTributaveis.h"

#include "core/TClasseStr.h"
#include "tables/Validador.h"

void RendIsentosNaoTributaveis::setIsentoLucros(double valor)
{
    // Cut on entry, for example 10.999 to 10.99, so no later caller has to truncate again.
    isentoLucros_ = TClasseStr::TruncaDuasCasas(valor);
}

void RendIsentosNaoTributaveis::setIsentoIndenizacao(double valor)
{
    isentoIndenizacao_ = TClasseStr::TruncaDuasCasas(valor);
}

void RendIsentosNaoTributaveis::setIsentoPeculio(double valor)
{
    isentoPeculio_ = TClasseStr::TruncaDuasCasas(valor);
}

void RendIsentosNaoTributaveis::setIsentoAposentadoria(double valor)
{
    isentoAposentadoria_ = TClasseStr::TruncaDuasCasas(valor);
}

void RendIsentosNaoTributaveis::setIsentoPoupanca(double valor)
{
    isentoPoupanca_ = TClasseStr::TruncaDuasCasas(valor);
}

void RendIsentosNaoTributaveis::setIsentoPensao(double valor)
{
    isentoPensao_ = TClasseStr::TruncaDuasCasas(valor);
}

void RendIsentosNaoTributaveis::setIsentoPatrimonio(double valor)
{
    isentoPatrimonio_ = TClasseStr::TruncaDuasCasas(valor);
}

void RendIsentosNaoTributaveis::setIsentoOutros(double valor)
{
    isentoOutros_ = TClasseStr::TruncaDuasCasas(valor);
}

void RendIsentosNaoTributaveis::setAvisoUnico(double valor)
{
    avisoUnico_ = TClasseStr::TruncaDuasCasas(valor);
}

void RendIsentosNaoTributaveis::setAvisoMoeda(double valor)
{
    avisoMoeda_ = TClasseStr::TruncaDuasCasas(valor);
}

void RendIsentosNaoTributaveis::setAvisoPequeno(double valor)
{
    avisoPequeno_ = TClasseStr::TruncaDuasCasas(valor);
}

void RendIsentosNaoTributaveis::setAvisoOutros(double valor)
{
    avisoOutros_ = TClasseStr::TruncaDuasCasas(valor);
}


double RendIsentosNaoTributaveis::totalIsentos() const
{
    // Each term is already in cents, so the sum is in cents up to floating-point error.
    return isentoLucros_ + isentoIndenizacao_ + isentoPeculio_ + isentoAposentadoria_ + isentoPoupanca_
        + isentoPensao_ + isentoPatrimonio_ + isentoOutros_;
}

double RendIsentosNaoTributaveis::totalAvisos() const
{
    // Only the four typed Aviso amounts; no carried-over amount is among these fields.
    return avisoUnico_ + avisoMoeda_ + avisoPequeno_ + avisoOutros_;
}

void RendIsentosNaoTributaveis::verificarPendencias(ListaPendencias& lista) const
{
    const auto positivo = [&](double valor, const QString& campo) {
        // The setters have already truncated the values, so unlike RendImpostoPago no truncation
        // comes before the check.
        Pendencia::comoErro(lista, 0, campo, kFicha, [valor] { Validador::validarValorPositivo(valor); });
    };
    // This order, not the fields' declaration order, decides the order of the items in the list.
    positivo(isentoIndenizacao_, kCampoIndenizacao);
    positivo(isentoLucros_, kCampoLucros);
    positivo(isentoAposentadoria_, kCampoAposentadoria);
    positivo(isentoPeculio_, kCampoPeculio);
    positivo(isentoPoupanca_, kCampoPoupanca);
    positivo(isentoPensao_, kCampoPensao);
    positivo(isentoOutros_, kCampoOutros);
    positivo(avisoUnico_, kCampoUnico);
    positivo(avisoMoeda_, kCampoMoeda);
    positivo(avisoPequeno_, kCampoPequeno);
    positivo(avisoOutros_, kCampoAvisoOutros);
    positivo(isentoPatrimonio_, kCampoPatrimonio);

    // Called without the suffix that RendImpostoPago passes for its lists.
    RendimentoDependente::verificarPendencias(lucrosDependentes_, lista, kCampoDependentes, kFicha);
}
