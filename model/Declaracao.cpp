/*
 * Implements the declaration's shared behaviour: checks of the general data and of each register,
 * clearing and loading of every ficha, and the tax calculation. The calculation runs from the
 * bracket table through the balance and its quotas to the refund bank data. Any register in
 * cadastros_ may be absent; every call tests it first and yields null or zero instead. While a
 * Fixacao is held, the rural result is computed once and kept, and the caches are emptied when the
 * last Fixacao ends.
 */
#include "Declaracao.h"

#include "CadastroAtividadeRural.h"
#include "CadastroBens.h"
#include "CadastroConjuges.h"
#include "CadastroContribuintes.h"
#include "CadastroDividas.h"
#include "CadastroGanhosCapital.h"
#include "CadastroInventariantes.h"
#include "CadastroRendPJ.h"
#include "CadastroRendaVariavel.h"
#include "CadastroVariacaoCambial.h"
#include "ClasseNumeroRecibo.h"
#include "Conjuge.h"
#include "ITotaisDemonstrativos.h"
#include "Inventariante.h"

#include "core/EInvalido.h"
#include "core/Evaxo.h"
#include "core/TClasseStr.h"

#include <algorithm>
#include <cmath>

namespace {

// Ficha names under which these items are filed; the first matches Contribuinte::kFicha.
const QString kFichaIdentificacao = QStringLiteral("Identificação do Contribuinte");
const QString kFichaOutrasInformacoes = QStringLiteral("Outras Informações Obrigatórias");

} // namespace

Declaracao::Declaracao(IdDeclaracaoPtr id) : id_(std::move(id)) {}

Declaracao::~Declaracao() = default;

void Declaracao::verificarDeclaracaoConjunta(Flag flag)
{
    // Only an unanswered question fails; both yes and no pass.
    if (flag == kFlagNaoRespondido)
        throw EErroVaxo(QStringLiteral("Pergunta \"Esta declaração é em conjunto\" sem resposta"));
}

void Declaracao::verificarMudancaEndereco(Flag flag)
{
    if (flag == kFlagNaoRespondido)
        throw EErroVaxo(QStringLiteral(
            "Pergunta \"O atual endereço é diferente do constante na última declaração\" sem resposta"));
}

void Declaracao::verificarRetificadora(Flag flag)
{
    if (flag == kFlagNaoRespondido)
        throw EErroVaxo(QStringLiteral("Pergunta \"Esta declaração é retificadora\" sem resposta"));
}

void Declaracao::verificarNumeroRecibo(const QString& numero)
{
    // A blank number warns before the format check runs, so the two cases get different messages.
    if (TClasseStr::EmBranco(numero))
        throw EAvisoVaxo(QStringLiteral("Nº do recibo da declaração anterior é obrigatório"));
    try {
        ClasseNumeroRecibo::validarNumeroRecibo(numero);
    } catch (const ENumeroReciboInvalido&) {
        throw EAvisoVaxo(QStringLiteral("Nº do recibo da declaração anterior inválido"));
    }
}

void Declaracao::verificarInventariante() const
{
    const Inventariante* inventariante = getInventariante();
    // Without an inventory register there is nothing to compare, so no error is raised.
    if (inventariante && inventariante->getCPFInventariante() == getCPF())
        throw EErroVaxo(QStringLiteral("O CPF do Inventariante não pode ser o mesmo do Contribuinte"));
}

Contribuinte* Declaracao::getContribuinte() const
{
    // Null when the register is absent; otherwise the address of the record that recuperar returns
    // for this id.
    return cadastros_.contribuintes ? &cadastros_.contribuintes->recuperar(*id_) : nullptr;
}

Conjuge* Declaracao::getConjuge() const
{
    return cadastros_.conjuges ? &cadastros_.conjuges->recuperar(*id_) : nullptr;
}

Inventariante* Declaracao::getInventariante() const
{
    return cadastros_.inventariantes ? &cadastros_.inventariantes->recuperar(*id_) : nullptr;
}

void Declaracao::verificarPendencias(ListaPendencias& lista)
{
    // The checks run in a fixed order, which sets the order of the items: rural activity,
    // identity, taxpayer ficha, the general questions, estate, then assets, debts, company income
    // and variable income.
    const IdDeclaracao& id = *id_;
    if (cadastros_.atividadeRural)
        cadastros_.atividadeRural->verificarPendencias(id, lista);

    Pendencia::verificar(lista, 0, QStringLiteral("Nome do Contribuinte"), kFichaIdentificacao,
                         [&] { IdDeclaracao::verificarCPF(id.getCPF()); });
    Pendencia::verificar(lista, 0, QStringLiteral("Nome do Contribuinte"), kFichaIdentificacao,
                         [&] { IdDeclaracao::verificarNome(id.getNome()); });
    if (cadastros_.contribuintes)
        cadastros_.contribuintes->verificarPendencias(id, lista);

    Pendencia::verificar(lista, 0,
                         QStringLiteral("Pergunta \"O atual endereço é diferente do constante na última declaração\""),
                         kFichaOutrasInformacoes, [&] { verificarMudancaEndereco(mudancaEndereco_); });
    Pendencia::verificar(lista, 0, QStringLiteral("Pergunta \"Esta declaração é em conjunto\""), kFichaOutrasInformacoes,
                         [&] { verificarDeclaracaoConjunta(declaracaoConjunta_); });
    Pendencia::verificar(lista, 0, QStringLiteral("Pergunta \"Esta declaração é retificadora\""), kFichaOutrasInformacoes,
                         [&] { verificarRetificadora(id.getRetificadora()); });
    // The previous receipt is required only for a correcting declaration; an unanswered or
    // negative answer skips it.
    if (id.getRetificadora() == kFlagSim)
        Pendencia::verificar(lista, 0, QStringLiteral("Nº do recibo da declaração anterior"), kFichaOutrasInformacoes,
                             [&] { verificarNumeroRecibo(numeroReciboAnterior_); });

    if (cadastros_.inventariantes)
        cadastros_.inventariantes->verificarPendencias(id, lista);
    // The item's field is its own message here.
    try {
        verificarInventariante();
    } catch (const Evaxo& e) {
        lista.emplace_back(e, 0, e.mensagem(), QStringLiteral("Espólio"));
    }

    if (cadastros_.bens)
        cadastros_.bens->verificarPendencias(id, lista);
    if (cadastros_.dividas)
        cadastros_.dividas->verificarPendencias(id, lista);
    if (cadastros_.rendPJ)
        cadastros_.rendPJ->verificarPendencias(id, lista);
    if (cadastros_.rendaVariavel)
        cadastros_.rendaVariavel->verificarPendencias(id, lista);
}

void Declaracao::limparFichas()
{
    const IdDeclaracao& id = *id_;
    if (cadastros_.inventariantes)
        cadastros_.inventariantes->limpar(id);
    if (cadastros_.contribuintes)
        cadastros_.contribuintes->limpar(id);
    if (cadastros_.conjuges)
        cadastros_.conjuges->limpar(id);
    if (cadastros_.bens)
        cadastros_.bens->limpar(id);
    if (cadastros_.dividas)
        cadastros_.dividas->limpar(id);
    if (cadastros_.rendaVariavel)
        cadastros_.rendaVariavel->limpar(id);
    // The capital-gains and exchange registers drop their statements through excluirDemonstrativo
    // rather than limpar.
    if (cadastros_.ganhosCapital)
        cadastros_.ganhosCapital->excluirDemonstrativo(id);
    if (cadastros_.variacaoCambial)
        cadastros_.variacaoCambial->excluirDemonstrativo(id);
    if (cadastros_.atividadeRural)
        cadastros_.atividadeRural->limpar(id);
}

void Declaracao::carregarFichas()
{
    const IdDeclaracao& id = *id_;
    if (cadastros_.contribuintes)
        cadastros_.contribuintes->carregar(id);
    // The spouse register is reached through recuperar, and the two statement registers below
    // through getTransportes, rather than carregar.
    if (cadastros_.conjuges)
        cadastros_.conjuges->recuperar(id);
    if (cadastros_.inventariantes)
        cadastros_.inventariantes->carregar(id);
    if (cadastros_.bens)
        cadastros_.bens->carregar(id);
    if (cadastros_.dividas)
        cadastros_.dividas->carregar(id);
    if (cadastros_.rendPJ)
        cadastros_.rendPJ->carregar(id);
    if (cadastros_.rendaVariavel)
        cadastros_.rendaVariavel->carregar(id);
    if (cadastros_.ganhosCapital)
        cadastros_.ganhosCapital->getTransportes(id);
    if (cadastros_.variacaoCambial)
        cadastros_.variacaoCambial->getTransportes(id);
    if (cadastros_.atividadeRural)
        cadastros_.atividadeRural->carregar(id);
}

// --- Tax calculation -------------------------------------------------------

namespace {

double T(double valor)
{
    return TClasseStr::TruncaDuasCasas(valor);
}

constexpr double kQuotaMinima = 50.00;
constexpr int kMaximoQuotas = 6;

} // namespace

double Declaracao::calcularImposto(double base) const
{
    // A base equal to a band's upper bound belongs to that band.
    if (base <= 12696.00)
        return 0;
    // The two bands meet without a jump: 25380 × 0.15 − 1904.40 = 1902.60 and 25380 × 0.275 −
    // 5076.90 = 1902.60. A base of 20000 gives 3000 − 1904.40 = 1095.60.
    if (base <= 25380.00)
        return T(base * 0.15 - 1904.40);
    // Example: 30000 × 0.275 − 5076.90 = 3173.10.
    return T(base * 0.275 - 5076.90);
}

double Declaracao::getBaseCalculo() const
{
    // Truncated before the floor at zero, so deductions larger than income give 0, not a negative
    // base.
    return std::max(T(getTotalRendimentosTributaveis() - getTotalDeducoes()), 0.0);
}

double Declaracao::getSaldoImposto() const
{
    return T(getImpostoDevido() - getTotalImpostoPago());
}

int Declaracao::getQuantidadeMaximaQuotas()
{
    const double saldo = getSaldoImposto();
    // Without a balance to pay, the chosen number is reset to 0 as well as the maximum.
    if (saldo <= 0) {
        numeroQuotas_ = 0;
        return 0;
    }
    // A zero left from an earlier lack of balance becomes 1 once tax is due; a number above the
    // new maximum is not lowered here.
    if (numeroQuotas_ == 0)
        numeroQuotas_ = 1;
    if (saldo < kQuotaMinima)
        return 1;
    // Tries from six down and takes the first count whose whole-real share reaches 50. A balance
    // of 250 fails at 6 (41) and succeeds at 5 (50); a balance of 100 gives 2.
    for (int n = kMaximoQuotas; n > 1; --n) {
        if (std::floor(saldo / n) >= kQuotaMinima)
            return n;
    }
    return 1;
}

double Declaracao::getValorQuota() const
{
    const double saldo = getSaldoImposto();
    if (saldo <= 0)
        return 0;
    // The divisor is at least one, so a stored 0 cannot divide by zero. For example, 100.01 over 3
    // gives 33.33, and 0.02 goes to no quota.
    return T(saldo / std::max(numeroQuotas_, 1));
}

bool Declaracao::ajustarNumeroQuotas(int quotas)
{
    const int maximo = getQuantidadeMaximaQuotas();
    // Calls getQuantidadeMaximaQuotas first, which can itself change numeroQuotas_. Asking for 8
    // against a maximum of 5 stores 5 and returns true.
    numeroQuotas_ = maximo == 0 ? 0 : std::clamp(quotas, 1, maximo);
    return numeroQuotas_ != quotas;
}

bool Declaracao::isEnderecoExterior() const
{
    const Contribuinte* contribuinte = getContribuinte();
    return contribuinte && contribuinte->getEndereco().isExterior();
}

Declaracao::DadosRestituicao Declaracao::ajustarDadosRestituicao()
{
    // Tested first, so an address abroad with nothing to refund still has its bank data cleared.
    if (!temImpostoARestituir()) {
        informacoesBancarias_.limpar();
        return DadosRestituicao::kSemRestituicao;
    }
    if (isEnderecoExterior()) {
        informacoesBancarias_.limpar();
        informacoesBancarias_.aplicarAgenciaExterior();
        return DadosRestituicao::kExterior;
    }
    // Only the agency left by an address abroad is cleared; other bank data entered for Brazil are
    // kept.
    if (informacoesBancarias_.isAgenciaExterior())
        informacoesBancarias_.limpar();
    return DadosRestituicao::kInformados;
}

Declaracao::Fixacao::Fixacao(const Declaracao& declaracao)
    : declaracao_(declaracao)
{
    // Counts nested holders; the mutable counter lets a const declaration be fixed.
    ++declaracao_.fixacoes_;
}

Declaracao::Fixacao::~Fixacao()
{
    // Only the last holder to end empties both caches, so nested Fixacoes share the kept totals.
    if (--declaracao_.fixacoes_ == 0) {
        declaracao_.lembrados_.fill(std::nullopt);
        declaracao_.lembradosPorChave_.clear();
    }
}

double Declaracao::getResultadoAtividadeRural() const
{
    if (!cadastros_.demonstrativos)
        return 0;
    // Kept under kResultadoAtividadeRural while fixed; otherwise read from the statements on every
    // call.
    return lembrado(Total::kResultadoAtividadeRural, [this] {
        const double brasil = cadastros_.demonstrativos->resultadoTributavelAtividadeRuralBrasil(*id_);
        const double exterior = cadastros_.demonstrativos->resultadoTributavelAtividadeRuralExterior(*id_);
        // Opposite signs drop the loss: Brazil 1000 with abroad −300 gives 1000, and −300 with
        // 1000 gives 1000. Same signs add, so two losses stay negative.
        if (brasil > 0 && exterior < 0)
            return T(brasil);
        if (brasil < 0 && exterior > 0)
            return T(exterior);
        return T(brasil + exterior);
    });
}

double Declaracao::resultadoAtividadeRuralPositivo() const
{
    return std::max(getResultadoAtividadeRural(), 0.0);
}

double Declaracao::getRendimentosPJTitular() const
{
    // false selects the titular's total and true the dependents'. These four sums are truncated,
    // while the asset and debt totals below are returned as the register gives them.
    return cadastros_.rendPJ ? T(cadastros_.rendPJ->totalRendimentos(*id_, false)) : 0;
}

double Declaracao::getRendimentosPJDependentes() const
{
    return cadastros_.rendPJ ? T(cadastros_.rendPJ->totalRendimentos(*id_, true)) : 0;
}

double Declaracao::getImpostoRetidoTitular() const
{
    return cadastros_.rendPJ ? T(cadastros_.rendPJ->totalImpostoRetido(*id_, false)) : 0;
}

double Declaracao::getImpostoRetidoDependentes() const
{
    return cadastros_.rendPJ ? T(cadastros_.rendPJ->totalImpostoRetido(*id_, true)) : 0;
}

double Declaracao::getBensAnterior() const
{
    return cadastros_.bens ? cadastros_.bens->totalAnoAnterior(*id_) : 0;
}

double Declaracao::getBensAtual() const
{
    return cadastros_.bens ? cadastros_.bens->totalAnoAtual(*id_) : 0;
}

double Declaracao::getDividasAnterior() const
{
    return cadastros_.dividas ? cadastros_.dividas->totalAnoAnterior(*id_) : 0;
}

double Declaracao::getDividasAtual() const
{
    return cadastros_.dividas ? cadastros_.dividas->totalAnoAtual(*id_) : 0;
}

double Declaracao::getImpostoRendaVariavel() const
{
    return cadastros_.demonstrativos ? cadastros_.demonstrativos->rendaVariavelImpostoPago(*id_) : 0;
}

double Declaracao::getImpostoGanhosCapital() const
{
    return cadastros_.demonstrativos ? cadastros_.demonstrativos->ganhosCapitalImpostoPago(*id_) : 0;
}

double Declaracao::getImpostoPagoMoedaEstrangeiraBens() const
{
    return cadastros_.demonstrativos ? cadastros_.demonstrativos->variacaoCambialImpostoPagoBens(*id_) : 0;
}

double Declaracao::getImpostoMoedaEspecie() const
{
    return cadastros_.demonstrativos ? cadastros_.demonstrativos->variacaoCambialImpostoEspecie(*id_) : 0;
}

double Declaracao::getTotalConjuge() const
{
    // The spouse's own remaining total, computed by Conjuge; zero when there is no spouse
    // register.
    return cadastros_.conjuges ? cadastros_.conjuges->recuperar(*id_).getTotalConjuge() : 0;
}
