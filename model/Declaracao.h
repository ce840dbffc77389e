#pragma once

#include "CadastrosDeclaracao.h"
#include "IdDeclaracao.h"
#include "InformacoesBancarias.h"
#include "Pendencia.h"

#include "core/TClasseStr.h"

#include <QHash>
#include <QString>

#include <array>
#include <optional>

class Conjuge;
class Contribuinte;
class Inventariante;

// One declaration as a whole: the general data that belong to no ficha, its
// identity, and the registers through which it reaches every ficha. The
// store builds it, owns it and hands it its registers; what it computes is
// always read afresh from the registers.
class Declaracao {
public:
    // The kinds the general-data factory builds.
    enum Tipo { kSimplificada = 0, kCompleta = 1, kEspolio = 2, kSaida = 3 };

    explicit Declaracao(IdDeclaracaoPtr id);
    virtual ~Declaracao();
    Declaracao(const Declaracao&) = delete;
    Declaracao& operator=(const Declaracao&) = delete;

    virtual Tipo getTipo() const = 0;

    // Appends the pending items of the whole declaration, in the fixed order
    // of the checks.
    virtual void verificarPendencias(ListaPendencias& lista);
    // Asks every register to delete this declaration's data.
    virtual void limparFichas();
    // Asks every register to load this declaration's data.
    virtual void carregarFichas();

    // While one is held, nothing changes the declaration (its delivery file
    // is being written): the totals that every record asks for again are
    // worked out once, and forgotten when the last one goes.
    class Fixacao {
    public:
        explicit Fixacao(const Declaracao& declaracao);
        ~Fixacao();
        Fixacao(const Fixacao&) = delete;
        Fixacao& operator=(const Fixacao&) = delete;

    private:
        const Declaracao& declaracao_;
    };

    // The tax calculation. Nothing is kept but under a Fixacao: every value
    // is read afresh from the registers, so it always agrees with the fichas
    // of the moment.
    virtual double getTotalRendimentosTributaveis() const = 0;
    virtual double getImpostoRetidoFonte() const = 0;
    // Itemised deductions in the full model, the standard discount in the
    // simplified one.
    virtual double getTotalDeducoes() const = 0;
    virtual double getTotalIsentos() const = 0;
    virtual double getTotalExclusivos() const = 0;
    // The tax of a calculation base by the yearly table.
    virtual double calcularImposto(double base) const;
    virtual double getImpostoDevido() const = 0;
    virtual double getTotalImpostoPago() const = 0;

    // Never below zero.
    double getBaseCalculo() const;
    // Tax due minus tax paid: positive to pay, negative to refund.
    double getSaldoImposto() const;
    bool temImpostoAPagar() const { return getSaldoImposto() > 0; }
    // The most quotas the balance allows, none of them below 50,00 and at
    // most 6. Puts the chosen number in step: 0 without a balance to pay, 1
    // when there is one and none was chosen.
    int getQuantidadeMaximaQuotas();
    // The balance over the chosen number of quotas; the cents the cut loses
    // go to no quota.
    double getValorQuota() const;
    // Chooses the number of quotas, held within 1 and the maximum when there
    // is tax to pay (0 without); true when the number asked for had to be
    // changed to fit.
    bool ajustarNumeroQuotas(int quotas);
    bool temImpostoARestituir() const { return getSaldoImposto() < 0; }
    // The taxpayer's address is abroad.
    bool isEnderecoExterior() const;

    // What the refund bank data are once the rules of the summary screens
    // have been applied to them.
    enum class DadosRestituicao {
        // No tax to refund: the bank data were cleared.
        kSemRestituicao,
        // An address abroad: the New York agency was set, the account kept.
        kExterior,
        // The taxpayer gives them; bank 001 with agency 0686, left from an
        // earlier address abroad, was cleared.
        kInformados,
    };
    DadosRestituicao ajustarDadosRestituicao();
    // Signed: a loss abroad does not reduce a profit in Brazil, nor the
    // other way round.
    double getResultadoAtividadeRural() const;
    double getRendimentosPJTitular() const;
    double getRendimentosPJDependentes() const;
    double getImpostoRetidoTitular() const;
    double getImpostoRetidoDependentes() const;
    double getBensAnterior() const;
    double getBensAtual() const;
    double getDividasAnterior() const;
    double getDividasAtual() const;
    double getImpostoRendaVariavel() const;
    double getImpostoGanhosCapital() const;
    double getImpostoPagoMoedaEstrangeiraBens() const;
    double getImpostoMoedaEspecie() const;
    double getTotalConjuge() const;

    const IdDeclaracaoPtr& getIdDeclaracao() const { return id_; }
    void setIdDeclaracao(IdDeclaracaoPtr id) { id_ = std::move(id); }
    Flag getDeclaracaoConjunta() const { return declaracaoConjunta_; }
    void setDeclaracaoConjunta(Flag flag) { declaracaoConjunta_ = flag; }
    Flag getMudancaEndereco() const { return mudancaEndereco_; }
    void setMudancaEndereco(Flag flag) { mudancaEndereco_ = flag; }
    int getNumeroQuotas() const { return numeroQuotas_; }
    void setNumeroQuotas(int quotas) { numeroQuotas_ = quotas; }
    const QString& getNumeroReciboDeclaracaoAnterior() const { return numeroReciboAnterior_; }
    void setNumeroReciboDeclaracaoAnterior(const QString& numero) { numeroReciboAnterior_ = numero; }
    const InformacoesBancarias& getInformacoesBancarias() const { return informacoesBancarias_; }
    InformacoesBancarias& getInformacoesBancarias() { return informacoesBancarias_; }
    void setInformacoesBancarias(const InformacoesBancarias& dados) { informacoesBancarias_ = dados; }

    const QString& getCPF() const { return id_->getCPF(); }
    const QString& getNome() const { return id_->getNome(); }
    bool isGerada() const { return id_->isGerada(); }
    void setGerada(bool gerada) { id_->setGerada(gerada); }
    Flag getRetificadora() const { return id_->getRetificadora(); }
    void setRetificadora(Flag flag) { id_->setRetificadora(flag); }
    bool isCompleta() const { return id_->isCompleta(); }

    Contribuinte* getContribuinte() const;
    Conjuge* getConjuge() const;
    Inventariante* getInventariante() const;

    const CadastrosDeclaracao& getCadastros() const { return cadastros_; }
    void setCadastros(const CadastrosDeclaracao& cadastros) { cadastros_ = cadastros; }

    // The checks of the general data; each raises an EErroVaxo or EAvisoVaxo.
    static void verificarDeclaracaoConjunta(Flag flag);
    static void verificarMudancaEndereco(Flag flag);
    static void verificarRetificadora(Flag flag);
    static void verificarNumeroRecibo(const QString& numero);
    void verificarInventariante() const;

protected:
    // The totals kept under a Fixacao.
    enum class Total { kRendimentosTributaveis, kDeducoes, kResultadoAtividadeRural, kQuantidade };

    // The total as calcular gives it, or as it was kept while fixed.
    template <class Calculo>
    double lembrado(Total total, Calculo calcular) const
    {
        if (fixacoes_ == 0)
            return calcular();
        std::optional<double>& guardado = lembrados_[static_cast<std::size_t>(total)];
        if (!guardado)
            guardado = calcular();
        return *guardado;
    }

    // The same for a total named by a key, such as a group of payments.
    template <class Calculo>
    double lembrado(const QString& chave, Calculo calcular) const
    {
        if (fixacoes_ == 0)
            return calcular();
        const auto guardado = lembradosPorChave_.constFind(chave);
        if (guardado != lembradosPorChave_.cend())
            return *guardado;
        const double calculado = calcular();
        lembradosPorChave_.insert(chave, calculado);
        return calculado;
    }

    // Whether totals are kept now.
    bool fixada() const { return fixacoes_ > 0; }
    // Keeps a total under its key, as lembrado would have; nothing when not
    // fixed.
    void lembrar(const QString& chave, double valor) const
    {
        if (fixacoes_ > 0)
            lembradosPorChave_.insert(chave, valor);
    }

    // The rural result with a loss counted as zero, as every total takes it.
    double resultadoAtividadeRuralPositivo() const;

    IdDeclaracaoPtr id_;
    CadastrosDeclaracao cadastros_;

private:
    Flag declaracaoConjunta_ = kFlagNaoRespondido;
    Flag mudancaEndereco_ = kFlagNaoRespondido;
    int numeroQuotas_ = 1;
    QString numeroReciboAnterior_;
    InformacoesBancarias informacoesBancarias_;
    mutable int fixacoes_ = 0;
    mutable std::array<std::optional<double>, static_cast<std::size_t>(Total::kQuantidade)> lembrados_;
    mutable QHash<QString, double> lembradosPorChave_;
};
