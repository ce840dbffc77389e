/*
 * Computes the full-model declaration: taxable income, itemised deductions, tax due and tax paid,
 * reading every amount from optional registers in cadastros_ keyed by the declaration id in id_.
 * Each register is tested before use, and an absent one counts as 0. Most amounts are cut to cents
 * with T. The two top-level totals, and the per-group payment totals when fixada() holds, go
 * through lembrado. Pending checks, clearing and loading run the base Declaracao step first and
 * then visit the registers in a fixed order. The credit for tax paid abroad is bounded by the tax
 * with and without the foreign income.
 */
#include "DeclaracaoCompleta.h"

#include "CadastroDependentes.h"
#include "CadastroPagamentos.h"
#include "CadastroRendIsentosNaoTributaveis.h"
#include "CadastroRendPJ.h"
#include "CadastroRendTribExclusiva.h"
#include "CadastroRendimentosPFExterior.h"
#include "Dependente.h"
#include "RendimentoPFExterior.h"

#include "core/EInvalido.h"
#include "tables/Validador.h"

#include <algorithm>

namespace {

// Shorthand for TClasseStr::TruncaDuasCasas, so that each sum and limit below is kept at cents
// before it feeds the next step.
double T(double valor)
{
    return TClasseStr::TruncaDuasCasas(valor);
}

// Ficha named in the pending entries raised for the two typed amounts of the tax-paid screen.
const QString kFichaImpostoPago = QStringLiteral("Imposto Pago");
// Shared by both instruction checks, so both of their entries point at the same field.
const QString kCampoQtdeDependentesInstrucao = QStringLiteral("Quantidade de dependentes com despesa de instrução");

// A typed amount of the Imposto Pago ficha that the money check rejects
// becomes an error naming the amount.
void verificarValorDigitado(ListaPendencias& lista, double valor, const QString& nome, const QString& campo)
{
    try {
        Validador::validarValorPositivo(valor);
    } catch (const EInvalido& e) {
        // Only EInvalido is caught; any other exception thrown by the check reaches the caller of
        // verificarPendencias.
        lista.emplace_back(true, 0, nome + QStringLiteral(": ") + e.mensagem(), campo, kFichaImpostoPago);
    }
}

} // namespace

// --- Pending items -----------------------------------------------------------

void DeclaracaoCompleta::verificarPendencias(ListaPendencias& lista)
{
    // Entries land in call order: base checks, then foreign and PF income, exempt, exclusive,
    // calculation, dependents, instruction and payments.
    Declaracao::verificarPendencias(lista);
    // id_ is dereferenced here without a test, as it is in every method of this file, so it must
    // be set.
    const IdDeclaracao& id = *id_;
    if (cadastros_.rendimentosPFExterior)
        cadastros_.rendimentosPFExterior->verificarPendencias(id, lista);
    if (cadastros_.rendIsentos)
        cadastros_.rendIsentos->verificarPendencias(id, lista);
    if (cadastros_.rendTribExclusiva)
        cadastros_.rendTribExclusiva->verificarPendencias(id, lista);
    // Runs even without the PF/foreign register, because its two typed-amount checks need no
    // register.
    verificarPendenciasCalculo(lista);
    if (cadastros_.dependentes)
        cadastros_.dependentes->verificarPendencias(id, lista);
    verificarPendenciasInstrucao(lista);
    if (cadastros_.pagamentos)
        cadastros_.pagamentos->verificarPendencias(id, lista);
}

void DeclaracaoCompleta::verificarPendenciasCalculo(ListaPendencias& lista) const
{
    // Each typed amount is checked on its own, so both may add an entry.
    verificarValorDigitado(lista, impostoPagoExterior_, QStringLiteral("Imposto Pago no Exterior"),
                           QStringLiteral("02. Imposto Pago no Exterior"));
    verificarValorDigitado(lista, impostoComplementar_, QStringLiteral("Imposto Complementar"),
                           QStringLiteral("01. Imposto Complementar"));

    // With no PF/foreign register there is no Livro Caixa, so the comparison is skipped.
    if (!cadastros_.rendimentosPFExterior)
        return;
    const IdDeclaracao& id = *id_;
    // Compared as typed, before any cut to cents.
    const double livroCaixa = cadastros_.rendimentosPFExterior->totalLivroCaixa(id);
    // An absent PJ register adds 0. Example: PJ 1000, PF 1500 and foreign 0 give 2500, so a Livro
    // Caixa of 3000 adds the entry, while one of exactly 2500 does not.
    const double rendimentos = (cadastros_.rendPJ ? cadastros_.rendPJ->totalRendimentos(id, false) : 0.0)
        + cadastros_.rendimentosPFExterior->totalRendPF(id) + cadastros_.rendimentosPFExterior->totalRendExterior(id);
    if (livroCaixa > rendimentos)
        lista.emplace_back(true, 1,
                           QStringLiteral("Livro Caixa maior que rendimentos recebidos de pessoas jurídicas, pessoas "
                                          "físicas e do exterior"),
                           QStringLiteral("LivroCaixa"), RendimentoPFExterior::kFicha);
}

void DeclaracaoCompleta::verificarPendenciasInstrucao(ListaPendencias& lista) const
{
    // Fires only when code "02" payments exist and both quantities are 0; the payment total
    // compared here is not cut to cents.
    if (totalPagamentos(QStringLiteral("02")) > 0 && qtdeDependentesInstrucao_ == 0 && qtdeAlimentandosInstrucao_ == 0)
        lista.emplace_back(false, 0,
                           QStringLiteral("Ausência de quant. dep./alim. com despesas com instr. e ítens da ficha "
                                          "Pagamentos preenchidos com código 02"),
                           kCampoQtdeDependentesInstrucao, Dependente::kFicha);
    // With no dependents register the count is 0, so any positive quantity is flagged. Example: 3
    // declared with instruction against 2 listed adds the entry; the alimentandos count is not
    // compared.
    const int dependentes = cadastros_.dependentes ? cadastros_.dependentes->recuperar(*id_)->quantidade() : 0;
    if (qtdeDependentesInstrucao_ > dependentes)
        lista.emplace_back(true, 0,
                           QStringLiteral("Quantidade de dependentes com despesas de instrução maior que a quantidade "
                                          "relacionada"),
                           kCampoQtdeDependentesInstrucao, Dependente::kFicha);
}

void DeclaracaoCompleta::limparFichas()
{
    // The base clearing runs before the registers are emptied for this id.
    Declaracao::limparFichas();
    const IdDeclaracao& id = *id_;
    if (cadastros_.dependentes)
        cadastros_.dependentes->limpar(id);
    if (cadastros_.rendPJ)
        cadastros_.rendPJ->limpar(id);
    if (cadastros_.rendimentosPFExterior)
        cadastros_.rendimentosPFExterior->limpar(id);
    if (cadastros_.pagamentos)
        cadastros_.pagamentos->limpar(id);
    if (cadastros_.rendIsentos)
        cadastros_.rendIsentos->limpar(id);
    if (cadastros_.rendTribExclusiva)
        cadastros_.rendTribExclusiva->limpar(id);
}

void DeclaracaoCompleta::carregarFichas()
{
    // The base loading runs before the registers are filled for this id.
    Declaracao::carregarFichas();
    const IdDeclaracao& id = *id_;
    if (cadastros_.rendimentosPFExterior)
        cadastros_.rendimentosPFExterior->carregar(id);
    if (cadastros_.dependentes)
        cadastros_.dependentes->carregar(id);
    if (cadastros_.pagamentos)
        cadastros_.pagamentos->carregar(id);
    if (cadastros_.rendIsentos)
        cadastros_.rendIsentos->carregar(id);
    if (cadastros_.rendTribExclusiva)
        cadastros_.rendTribExclusiva->carregar(id);
}

// --- Income ------------------------------------------------------------------

double DeclaracaoCompleta::getRendimentosPF() const
{
    // 0 without the PF/foreign register; otherwise the register's total cut to cents.
    return cadastros_.rendimentosPFExterior ? T(cadastros_.rendimentosPFExterior->totalRendPF(*id_)) : 0;
}

double DeclaracaoCompleta::getRendimentosExterior() const
{
    return cadastros_.rendimentosPFExterior ? T(cadastros_.rendimentosPFExterior->totalRendExterior(*id_)) : 0;
}

double DeclaracaoCompleta::getTotalRendimentosTributaveis() const
{
    // The five sources are summed first and cut once, so their fractions of a cent can add up
    // before the cut.
    return lembrado(Total::kRendimentosTributaveis, [this] {
        return T(resultadoAtividadeRuralPositivo() + getRendimentosPJTitular() + getRendimentosPJDependentes()
                 + getRendimentosPF() + getRendimentosExterior());
    });
}

double DeclaracaoCompleta::getImpostoRetidoFonte() const
{
    // A plain sum, not cut to cents, unlike the other totals here.
    return getImpostoRetidoTitular() + getImpostoRetidoDependentes();
}

double DeclaracaoCompleta::getTotalIsentos() const
{
    return cadastros_.rendIsentos ? T(cadastros_.rendIsentos->totalFicha(*id_)) : 0;
}

double DeclaracaoCompleta::getTotalExclusivos() const
{
    return cadastros_.rendTribExclusiva ? T(cadastros_.rendTribExclusiva->totalFicha(*id_)) : 0;
}

// --- Deductions --------------------------------------------------------------

double DeclaracaoCompleta::totalPagamentos(const QString& codigo) const
{
    // Without a payments register every code totals 0.
    if (!cadastros_.pagamentos)
        return 0;
    // When not fixed, each call asks the register again for this code.
    if (!fixada())
        return cadastros_.pagamentos->totalDedutivel(*id_, codigo);
    // A calculation asks for each group many times: under a Fixacao, every
    // group's total comes from one pass over the payments, and a group no
    // payment has is 0.
    lembrado(QStringLiteral("pagamentos"), [this] {
        // Each group the register returns is stored under "pagamentos " plus the group; the outer
        // lambda's own 0.0 is not used.
        for (const auto& [grupo, total] : cadastros_.pagamentos->totaisDedutiveis(*id_))
            lembrar(QStringLiteral("pagamentos ") + grupo, total);
        return 0.0;
    });
    // The key is built from CadastroPagamentos::grupo(codigo), so it must match the group strings
    // totaisDedutiveis returns; codes of one group share its total, and a group with no payment
    // gets the fallback 0.0.
    return lembrado(QStringLiteral("pagamentos ") + CadastroPagamentos::grupo(codigo).toString(), [] { return 0.0; });
}

double DeclaracaoCompleta::getPrevidenciaOficial() const
{
    const IdDeclaracao& id = *id_;
    // The register counts the companies' social security only in the full
    // model.
    const double empresas =
        cadastros_.rendPJ ? cadastros_.rendPJ->totalPrevidencia(id, false) + cadastros_.rendPJ->totalPrevidencia(id, true)
                          : 0.0;
    const double mensal =
        cadastros_.rendimentosPFExterior ? cadastros_.rendimentosPFExterior->totalPrevidenciaOficial(id) : 0.0;
    // The PJ and monthly contributions are summed and cut once.
    return T(empresas + mensal);
}

double DeclaracaoCompleta::getDeducaoDependentes() const
{
    // Returned as the register computes it, without the cut to cents used elsewhere.
    return cadastros_.dependentes ? cadastros_.dependentes->calcularDeducaoDependentes(*id_) : 0;
}

double DeclaracaoCompleta::getInstrucaoTitular() const
{
    return T(totalPagamentos(QStringLiteral("01")));
}

double DeclaracaoCompleta::getInstrucaoDependentes() const
{
    return T(totalPagamentos(QStringLiteral("02")));
}

double DeclaracaoCompleta::getDespesasInstrucao() const
{
    // Without anyone declared with education expenses the limit is zero, so
    // code "02" deducts nothing.
    const double limiteDependentes =
        T((qtdeDependentesInstrucao_ + qtdeAlimentandosInstrucao_) * kLimiteInstrucao);
    // Example: 2 dependents plus 1 alimentando give a limit of 3 × 1998 = 5994. Code "02" payments
    // of 7000 deduct 5994, titular payments of 1500 deduct 1500 (under 1998), total 7494.
    return T(std::min(getInstrucaoDependentes(), limiteDependentes) + std::min(getInstrucaoTitular(), kLimiteInstrucao));
}

double DeclaracaoCompleta::getDespesasMedicas() const
{
    // Medical expenses have no cap here.
    return T(totalPagamentos(QStringLiteral("03")));
}

double DeclaracaoCompleta::getPensaoAlimenticia() const
{
    return T(totalPagamentos(QStringLiteral("05")));
}

double DeclaracaoCompleta::getLivroCaixa() const
{
    // Cut to cents here; the pending check compares the uncut register value.
    return cadastros_.rendimentosPFExterior ? T(cadastros_.rendimentosPFExterior->totalLivroCaixa(*id_)) : 0;
}

double DeclaracaoCompleta::getPrevidenciaPrivada() const
{
    return T(totalPagamentos(QStringLiteral("06")));
}

double DeclaracaoCompleta::getFAPI() const
{
    return T(totalPagamentos(QStringLiteral("07")));
}

double DeclaracaoCompleta::getPrevidenciaPrivadaFAPI() const
{
    const double soma = getPrevidenciaPrivada() + getFAPI();
    const double limite = T(getTotalRendimentosTributaveis() * kLimitePrevidenciaPrivada);
    // Example: taxable income 50000 gives a limit of 6000. A sum of 6000.0005 exceeds it by at
    // most kFolgaLimite and deducts 6000.00; a sum of 6500 deducts 6000.
    return soma - limite <= kFolgaLimite ? T(soma) : T(limite);
}

double DeclaracaoCompleta::getTotalDeducoes() const
{
    // Seven deductions summed and cut once, kept under Total::kDeducoes.
    return lembrado(Total::kDeducoes, [this] {
        return T(getPrevidenciaOficial() + getDeducaoDependentes() + getDespesasInstrucao() + getDespesasMedicas()
                 + getPensaoAlimenticia() + getLivroCaixa() + getPrevidenciaPrivadaFAPI());
    });
}

// --- Tax ---------------------------------------------------------------------

double DeclaracaoCompleta::getEstatutoCrianca() const
{
    return T(totalPagamentos(QStringLiteral("08")));
}

double DeclaracaoCompleta::getIncentivoCultura() const
{
    return T(totalPagamentos(QStringLiteral("09")));
}

double DeclaracaoCompleta::getIncentivoAudiovisual() const
{
    return T(totalPagamentos(QStringLiteral("10")));
}

double DeclaracaoCompleta::getTotalIncentivos() const
{
    // Sum of codes "08", "09" and "10" before the 6% cap in getDeducaoDependentes's sibling
    // getDeducaoIncentivo.
    return T(getEstatutoCrianca() + getIncentivoCultura() + getIncentivoAudiovisual());
}

double DeclaracaoCompleta::getDeducaoIncentivo() const
{
    const double incentivos = getTotalIncentivos();
    // calcularImposto is virtual, so the estate and departure models scale this limit by months.
    // Example: a tax of 10000 gives a limit of 600, so incentives of 700 deduct 600.
    const double limite = T(calcularImposto(getBaseCalculo()) * kLimiteIncentivos);
    return incentivos - limite <= kFolgaLimite ? T(incentivos) : T(limite);
}

double DeclaracaoCompleta::calcularImpostoMensalProporcional(double base, int meses)
{
    // A base equal to a band's upper bound belongs to that band.
    if (base <= 1058.00 * meses)
        return 0;
    if (base <= 2115.00 * meses)
        return T(base * 0.15 - 158.70 * meses);
    return T(base * 0.275 - 423.075 * meses);
}

double DeclaracaoCompleta::getImpostoDevido() const
{
    // Table tax on the base minus the capped incentives, cut to cents.
    return T(calcularImposto(getBaseCalculo()) - getDeducaoIncentivo());
}

double DeclaracaoCompleta::getCarneLince() const
{
    return cadastros_.rendimentosPFExterior ? T(cadastros_.rendimentosPFExterior->totalCarneLince(*id_)) : 0;
}

double DeclaracaoCompleta::getImpostoComExterior() const
{
    // The tax as declared, foreign income included.
    return getImpostoDevido();
}

double DeclaracaoCompleta::getImpostoSemExterior() const
{
    // The income without its foreign part; the other income and the deductions other than private
    // pension stay as they are.
    const double base = T(getTotalRendimentosTributaveis() - getRendimentosExterior());
    // The private pension limit follows the smaller income.
    const double limitePrevidencia = T(base * kLimitePrevidenciaPrivada);
    const double previdencia = getPrevidenciaPrivadaFAPI();
    const double previdenciaSem = previdencia - limitePrevidencia <= kFolgaLimite ? previdencia : limitePrevidencia;
    // The capped pension deduction is swapped for the one capped on the smaller income, the rest
    // of the deductions unchanged.
    const double deducoes = T(getTotalDeducoes() - previdencia + previdenciaSem);
    // Not held at zero: the table gives no tax for a negative base anyway.
    const double baseCalculo = T(base - deducoes);
    // Virtual, so the month-scaled tables apply here too.
    const double imposto = calcularImposto(baseCalculo);
    const double incentivos = getTotalIncentivos();
    const double limiteIncentivos = T(imposto * kLimiteIncentivos);
    // The incentives are capped again, against the smaller tax.
    const double incentivosSem = incentivos - limiteIncentivos <= kFolgaLimite ? incentivos : limiteIncentivos;
    return T(imposto - incentivosSem);
}

double DeclaracaoCompleta::getLimiteImpostoExterior() const
{
    // Held at 0 when leaving out the foreign income would not lower the tax.
    return std::max(T(getImpostoComExterior() - getImpostoSemExterior()), 0.0);
}

double DeclaracaoCompleta::getImpostoPagoExteriorCompensado() const
{
    const double limite = getLimiteImpostoExterior();
    // Example: 800 paid abroad against a limit of 500 offsets 500.
    return impostoPagoExterior_ > limite ? T(limite) : T(impostoPagoExterior_);
}

double DeclaracaoCompleta::getTotalImpostoPago() const
{
    // The typed complementary tax enters as typed; only the full sum is cut to cents.
    return T(getImpostoRetidoTitular() + getImpostoRetidoDependentes() + getImpostoPagoExteriorCompensado()
             + impostoComplementar_ + getCarneLince());
}
