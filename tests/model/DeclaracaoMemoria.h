/*
 * Builds one declaration of a chosen kind over in-memory repositories and real registers, for
 * tests of the tax calculation. The demonstratives' totals are plain fields a test sets.
 * Repositories keep objects in memory, and the registers built on them are handed to the
 * declaration. Helper methods add income, payments and dependants through the registers, and the
 * single-object fichas are reached through their repositories. Member order matters: each
 * repository is declared before the register that takes it, and the declaration is built last, in
 * the constructor body.
 */
#pragma once

#include "RepositorioListaFalso.h"
#include "RepositoriosRendimentosMemoria.h"

#include "model/CadastroBens.h"
#include "model/CadastroConjuges.h"
#include "model/CadastroDependentes.h"
#include "model/CadastroDividas.h"
#include "model/CadastroPagamentos.h"
#include "model/CadastroRendImpostoPago.h"
#include "model/CadastroRendIsentosNaoTributaveis.h"
#include "model/CadastroRendPJ.h"
#include "model/CadastroRendTribExclusiva.h"
#include "model/CadastroRendimentosPFExterior.h"
#include "model/ColecaoBens.h"
#include "model/ColecaoDependentes.h"
#include "model/ColecaoDividas.h"
#include "model/ColecaoPagamentos.h"
#include "model/ColecaoRendPJ.h"
#include "model/ColecaoRendimentosPF.h"
#include "model/Conjuge.h"
#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoEspolio.h"
#include "model/DeclaracaoSaida.h"
#include "model/DeclaracaoSimplificada.h"
#include "model/IRepositorioConjuge.h"
#include "model/RendImpostoPago.h"
#include "model/RendIsentosNaoTributaveis.h"
#include "model/RendTribExclusiva.h"

#include <memory>

// The demonstratives' amounts a test sets one by one; all zero at first.
class TotaisDemonstrativosAjustaveis : public ITotaisDemonstrativos {
public:
    // Each field is returned as is by the override of the same meaning; no amount is computed from
    // another.
    double ruralBrasil = 0, ruralExterior = 0;
    double isentoRuralTitular = 0, isentoRuralDependentes = 0;
    double gcPequenoValor = 0, gcUnicoImovel = 0, gcReducao = 0, gcExclusivo = 0, gcImposto = 0;
    double vcIsento = 0, vcBens = 0, vcEspecie = 0, vcImpostoBens = 0, vcImpostoEspecie = 0;
    double rvGanhos = 0, rvImposto = 0;

    double isentoAtividadeRuralTitular(const IdDeclaracao&) override { return isentoRuralTitular; }
    double isentoAtividadeRuralDependentes(const IdDeclaracao&) override { return isentoRuralDependentes; }
    double ganhosCapitalPequenoValor(const IdDeclaracao&) override { return gcPequenoValor; }
    double ganhosCapitalUnicoImovel(const IdDeclaracao&) override { return gcUnicoImovel; }
    double ganhosCapitalReducao(const IdDeclaracao&) override { return gcReducao; }
    double ganhosCapitalExclusivo(const IdDeclaracao&) override { return gcExclusivo; }
    double variacaoCambialIsento(const IdDeclaracao&) override { return vcIsento; }
    double variacaoCambialExclusivoBens(const IdDeclaracao&) override { return vcBens; }
    double variacaoCambialExclusivoEspecie(const IdDeclaracao&) override { return vcEspecie; }
    double rendaVariavelGanhosLiquidos(const IdDeclaracao&) override { return rvGanhos; }
    double resultadoTributavelAtividadeRuralBrasil(const IdDeclaracao&) override { return ruralBrasil; }
    double resultadoTributavelAtividadeRuralExterior(const IdDeclaracao&) override { return ruralExterior; }
    double ganhosCapitalImpostoPago(const IdDeclaracao&) override { return gcImposto; }
    double variacaoCambialImpostoPagoBens(const IdDeclaracao&) override { return vcImpostoBens; }
    double variacaoCambialImpostoEspecie(const IdDeclaracao&) override { return vcImpostoEspecie; }
    double rendaVariavelImpostoPago(const IdDeclaracao&) override { return rvImposto; }
};

// Gives every declaration the same spouse object; saving does nothing, so changes live only in
// that member.
class RepositorioConjugeMemoria : public IRepositorioConjuge {
public:
    Conjuge& recuperar(const IdDeclaracao&) override { return conjuge; }
    void salvar(const IdDeclaracao&) override {}

    Conjuge conjuge;
};

// One declaration of the kind asked over in-memory registers of every ficha,
// with helpers that type what a user would: the calculation's tests change
// the fichas and read the declaration's figures.
class DeclaracaoMemoria {
public:
    // The same CPF serves as the declaration's id and as its CPF.
    static inline const QString kCPF = QStringLiteral("11144477735");

    explicit DeclaracaoMemoria(Declaracao::Tipo tipo)
    {
        auto id = std::make_shared<IdDeclaracao>();
        id->setIdDeclaracao(kCPF);
        id->setCPF(kCPF);
        id->setNome(QStringLiteral("MARIA DA SILVA"));
        // Every kind except the simplified one is marked complete.
        id->setCompleta(tipo != Declaracao::kSimplificada);
        // Each of the four kinds builds its own subclass over the same id.
        switch (tipo) {
        case Declaracao::kSimplificada:
            declaracao_ = std::make_unique<DeclaracaoSimplificada>(id);
            break;
        case Declaracao::kCompleta:
            declaracao_ = std::make_unique<DeclaracaoCompleta>(id);
            break;
        case Declaracao::kSaida:
            declaracao_ = std::make_unique<DeclaracaoSaida>(id);
            break;
        case Declaracao::kEspolio:
            declaracao_ = std::make_unique<DeclaracaoEspolio>(id);
            break;
        }
        CadastrosDeclaracao c;
        c.conjuges = &conjuges;
        c.bens = &bens;
        c.dividas = &dividas;
        c.rendPJ = &rendPJ;
        c.demonstrativos = &demonstrativos;
        // A simplified declaration gets the tax-paid income register; the other kinds get
        // dependants, income from individuals and abroad, payments, exempt income and
        // exclusive-taxation income instead.
        if (tipo == Declaracao::kSimplificada) {
            c.rendImpostoPago = &rendImpostoPago;
        } else {
            c.dependentes = &dependentes;
            c.rendimentosPFExterior = &rendimentosPF;
            c.pagamentos = &pagamentos;
            c.rendIsentos = &rendIsentos;
            c.rendTribExclusiva = &rendTribExclusiva;
        }
        // Passed after every register member exists, since members are built before the
        // constructor body runs.
        declaracao_->setCadastros(c);
    }

    Declaracao& declaracao() { return *declaracao_; }
    // dynamic_cast on a reference throws std::bad_cast when the declaration is of another kind, so
    // only call this on a complete or simplified one.
    DeclaracaoCompleta& completa() { return dynamic_cast<DeclaracaoCompleta&>(*declaracao_); }
    DeclaracaoSimplificada& simplificada() { return dynamic_cast<DeclaracaoSimplificada&>(*declaracao_); }
    // Read through the declaration, so it is the id made in the constructor.
    const IdDeclaracao& id() const { return *declaracao_->getIdDeclaracao(); }

    void incluirRendPJ(double rendimento, double impostoRetido, bool dependentes = false,
                       double previdencia = 0, double decimoTerceiro = 0)
    {
        auto item = std::make_unique<RendPJ>();
        item->setRedimentoPJ(rendimento);
        item->setImpostoRetidoFonte(impostoRetido);
        item->setPrevidenciaOficial(previdencia);
        item->setDecimoTerceiro(decimoTerceiro);
        item->setEhDependente(dependentes);
        // The same flag marks the item and picks the dependants' list or the taxpayer's.
        rendPJ.incluir(id(), std::move(item), dependentes);
    }

    void incluirPagamento(const QString& codigo, double pago, double naoDedutivel = 0)
    {
        auto item = std::make_unique<Pagamento>(kCPF);
        item->setCodigo(codigo);
        item->setValorPago(pago);
        item->setValorDedutivel(naoDedutivel);
        // The payment is built with the declaration's CPF.
        pagamentos.incluir(id(), std::move(item));
    }

    void incluirDependentes(int quantidade)
    {
        // Each dependant is a default one; only the count matters.
        for (int i = 0; i < quantidade; ++i)
            dependentes.incluir(id(), std::make_unique<Dependente>());
    }

    // Dereferences what the register returns for the month; the monthly repository holds months 1
    // to 12.
    RendimentoPFExterior& mes(int numero) { return *rendimentosPF.getMes(id(), numero); }
    // Returns the repository's own object, the one the register reads, so a change here is seen by
    // the calculation.
    RendImpostoPago& fichaImpostoPago() { return repositorioImpostoPago.objeto; }
    RendIsentosNaoTributaveis& fichaIsentos() { return repositorioIsentos.objeto; }
    RendTribExclusiva& fichaExclusiva() { return repositorioExclusiva.objeto; }

    // Declared first because the exempt and exclusive-taxation registers below take it when built.
    TotaisDemonstrativosAjustaveis demonstrativos;
    RepositorioConjugeMemoria repositorioConjuge;
    // Each register takes its repository by reference, so the repository is declared on the line
    // before it.
    CadastroConjuges conjuges{repositorioConjuge};
    RepositorioListaFalso<Bem, ColecaoBens> repositorioBens;
    CadastroBens bens{repositorioBens};
    RepositorioListaFalso<Divida, ColecaoDividas> repositorioDividas;
    CadastroDividas dividas{repositorioDividas};
    RepositorioRendPJMemoria repositorioRendPJ;
    CadastroRendPJ rendPJ{repositorioRendPJ};
    RepositorioListaFalso<Dependente, ColecaoDependentes> repositorioDependentes;
    CadastroDependentes dependentes{repositorioDependentes};
    RepositorioRendPFMemoria repositorioRendPF;
    CadastroRendimentosPFExterior rendimentosPF{repositorioRendPF};
    RepositorioListaFalso<Pagamento, ColecaoPagamentos> repositorioPagamentos;
    CadastroPagamentos pagamentos{repositorioPagamentos};
    RepositorioObjetoMemoria<RendIsentosNaoTributaveis> repositorioIsentos;
    CadastroRendIsentosNaoTributaveis rendIsentos{repositorioIsentos, demonstrativos};
    RepositorioObjetoMemoria<RendTribExclusiva> repositorioExclusiva;
    // Takes the PJ income register as well, which is why rendPJ is declared above it.
    CadastroRendTribExclusiva rendTribExclusiva{repositorioExclusiva, rendPJ, demonstrativos};
    RepositorioObjetoMemoria<RendImpostoPago> repositorioImpostoPago;
    CadastroRendImpostoPago rendImpostoPago{repositorioImpostoPago};

private:
    // Declared last, so it is destroyed first, before the registers it points to.
    std::unique_ptr<Declaracao> declaracao_;
};
