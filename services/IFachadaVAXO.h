#pragma once

#include "AvisoLimiteImpostoExterior.h"
#include "AvisoLimiteIncentivo.h"
#include "AvisoLimitePrevidenciaPrivada.h"

#include "model/IIteratorIdDeclaracao.h"
#include "model/IdDeclaracao.h"
#include "model/Pendencia.h"
#include "tables/IIteratorRepresentacao.h"
#include "tables/IIteratorTabela.h"

#include <memory>

class Bem;
class CalculosResumoCompleta;
class CalculosResumoSimples;
class CalculosTransporte;
class ColecaoBens;
class ColecaoDependentes;
class ColecaoDividas;
class ColecaoPagamentos;
class ColecaoRendPJ;
class ColecaoRendimentosPF;
class ColecaoRendaVariavel;
class CadastroAtividadeRural;
class CadastroGanhosCapital;
class IAtividadeRuralConversao;
class CadastroVariacaoCambial;
class Conjuge;
class Contribuinte;
class Declaracao;
class Dependente;
class Divida;
class Inventariante;
class Pagamento;
class RendImpostoPago;
class RendIsentosNaoTributaveis;
class RendPJ;
class RendTribExclusiva;

// The one door through which the screens and the command line reach the
// declarations: every operation passes, unchanged, to the register of one
// ficha. Each takes the declaration's identity unless it says otherwise.
class IFachadaVAXO {
public:
    virtual ~IFachadaVAXO() = default;

    // Identification and the reference tables.
    virtual Contribuinte& recuperarContribuinte(const IdDeclaracao& id) = 0;
    virtual void salvarContribuinte(const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarNaturezaOcupacao() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarOcupacaoPrincipal() = 0;
    virtual std::shared_ptr<IIteratorRepresentacao> recuperarRepresentacoes() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarUFs() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarPaises() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarDependencias() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarTipoBens() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarBancos() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarTipoDivida() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarTipoPagamentos() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarTipoBensAR() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarCondicoesExploracao() = 0;
    virtual std::shared_ptr<IIteratorTabela> recuperarTipoAtividadesRurais() = 0;

    // The register of declarations.
    virtual std::shared_ptr<IIteratorIdDeclaracao> listarIdDeclaracoes() = 0;
    virtual IdDeclaracaoPtr obterIdDeclaracao(const QString& identificador) = 0;
    virtual Declaracao& recuperarDeclaracao(const IdDeclaracao& id) = 0;
    virtual void salvarDeclaracao(const IdDeclaracao& id) = 0;
    virtual bool existeDeclaracao(const IdDeclaracao& id) = 0;
    virtual void excluirDeclaracao(const IdDeclaracao& id) = 0;
    virtual void fecharDeclaracao() = 0;
    // Takes over the declaration of that identity, whole, from another data
    // folder (a restore or import filled there first), replacing one of the
    // same identity here; nothing changes here when the other folder's
    // documents are missing or damaged.
    virtual void adotarDeclaracao(const QString& dirDadosOrigem, const IdDeclaracao& id) = 0;
    // From adiarGravacoes on, the store's files wait in memory until
    // gravarPendentes writes them as one whole: a command interrupted at
    // any moment leaves its declaration as it was or as it is done.
    virtual void adiarGravacoes() = 0;
    virtual void gravarPendentes() = 0;
    // The pending items of the whole declaration, in the order of the checks.
    virtual ListaPendencias verificarPendencias(const IdDeclaracao& id) = 0;

    // Dependants.
    virtual std::shared_ptr<ColecaoDependentes> recuperarDependentes(const IdDeclaracao& id, int ordem) = 0;
    virtual void salvarDependentes(const IdDeclaracao& id) = 0;
    virtual Dependente* incluirDependente(const IdDeclaracao& id, std::unique_ptr<Dependente> dependente) = 0;
    virtual void atualizarDependentes(const IdDeclaracao& id) = 0;
    virtual void excluirDependente(const IdDeclaracao& id, Dependente* dependente) = 0;
    virtual double calcularDeducaoDependentes(const IdDeclaracao& id) = 0;
    virtual int getQtdeDependentesInstrucao(const IdDeclaracao& id) = 0;
    virtual int getQtdeAlimentandosInstrucao(const IdDeclaracao& id) = 0;
    virtual void setQtdeDependentesInstrucao(const IdDeclaracao& id, int quantidade) = 0;
    virtual void setQtdeAlimentandosInstrucao(const IdDeclaracao& id, int quantidade) = 0;

    // Income from companies: the holder's list, or the dependants' with the flag.
    virtual RendPJ* incluirRendPJ(const IdDeclaracao& id, std::unique_ptr<RendPJ> item, bool dependentes) = 0;
    virtual void excluirRendPJ(const IdDeclaracao& id, RendPJ* item, bool dependentes) = 0;
    virtual void salvarRendPJ(const IdDeclaracao& id, bool dependentes) = 0;
    virtual std::shared_ptr<ColecaoRendPJ> recuperarRendPJTitular(const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<ColecaoRendPJ> recuperarRendPJDependentes(const IdDeclaracao& id) = 0;
    virtual double totalDecimoTerceiroRendPJ(const IdDeclaracao& id, bool dependentes) = 0;
    virtual double totalImpostoRetidoRendPJ(const IdDeclaracao& id, bool dependentes) = 0;
    virtual double totalPrevidenciaRendPJ(const IdDeclaracao& id, bool dependentes) = 0;
    virtual double totalRendimentosRendPJ(const IdDeclaracao& id, bool dependentes) = 0;

    // Other income and tax paid (simplified model), exempt income.
    virtual RendImpostoPago& recuperarRendImpostoPago(const IdDeclaracao& id) = 0;
    virtual void salvarRendImpostoPago(const IdDeclaracao& id) = 0;
    virtual RendIsentosNaoTributaveis& recuperarRendIsentosNaoTributaveis(const IdDeclaracao& id) = 0;
    virtual void salvarRendIsentosNaoTributaveis(const IdDeclaracao& id) = 0;

    // Assets.
    virtual void excluirBem(const IdDeclaracao& id, Bem* bem) = 0;
    virtual Bem* incluirBem(const IdDeclaracao& id, std::unique_ptr<Bem> bem) = 0;
    virtual void atualizarBens(const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<ColecaoBens> recuperarBens(const IdDeclaracao& id, int ordem) = 0;
    virtual double totalAnoAtualBens(const IdDeclaracao& id) = 0;
    virtual double totalAnoAnteriorBens(const IdDeclaracao& id) = 0;
    virtual void ordenarBens(const IdDeclaracao& id, int ordem) = 0;
    virtual void salvarBens(const IdDeclaracao& id) = 0;

    // Estate administrator.
    virtual Inventariante& recuperarInventariante(const IdDeclaracao& id) = 0;
    virtual void salvarInventariante(const IdDeclaracao& id) = 0;

    // Debts.
    virtual void excluirDivida(const IdDeclaracao& id, Divida* divida) = 0;
    virtual Divida* incluirDivida(const IdDeclaracao& id, std::unique_ptr<Divida> divida) = 0;
    virtual void atualizarDividas(const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<ColecaoDividas> recuperarDividas(const IdDeclaracao& id, int ordem) = 0;
    virtual double totalAnoAtualDividas(const IdDeclaracao& id) = 0;
    virtual double totalAnoAnteriorDividas(const IdDeclaracao& id) = 0;
    virtual void ordenarDividas(const IdDeclaracao& id, int ordem) = 0;
    virtual void salvarDividas(const IdDeclaracao& id) = 0;

    // Monthly income from individuals and abroad.
    virtual std::shared_ptr<ColecaoRendimentosPF> recuperarRendimentosPFExterior(const IdDeclaracao& id) = 0;
    virtual double totalRendPF(const IdDeclaracao& id) = 0;
    virtual double totalRendExterior(const IdDeclaracao& id) = 0;
    virtual double totalPrevidenciaOficial(const IdDeclaracao& id) = 0;
    virtual double totalDeducaoDependentes(const IdDeclaracao& id) = 0;
    virtual double totalPensaoAlimenticia(const IdDeclaracao& id) = 0;
    virtual double totalLivroCaixa(const IdDeclaracao& id) = 0;
    virtual double totalCarneLince(const IdDeclaracao& id) = 0;
    virtual void salvarRendimentosPFExterior(const IdDeclaracao& id) = 0;
    virtual bool possuiValoresRendimentosPFExterior(const IdDeclaracao& id) = 0;

    // Variable income: the twelve months.
    virtual ColecaoRendaVariavel& recuperarRendaVariavel(const IdDeclaracao& id) = 0;
    virtual void salvarRendaVariavel(const IdDeclaracao& id) = 0;

    // Capital gains and foreign-currency gains: read-only demonstratives that
    // their imports and a restore fill; their registers offer the operations
    // unchanged.
    virtual CadastroGanhosCapital& ganhosCapital() = 0;
    virtual CadastroVariacaoCambial& variacaoCambial() = 0;

    // Rural activity: the registers of its fichas, both sides, and what a
    // change of model reads and changes of its results.
    virtual CadastroAtividadeRural& atividadeRural() = 0;
    virtual IAtividadeRuralConversao& atividadeRuralConversao() = 0;

    // Spouse.
    virtual Conjuge& recuperarConjuge(const IdDeclaracao& id) = 0;
    virtual double getTotalConjuge(const IdDeclaracao& id) = 0;
    virtual void salvarConjuge(const IdDeclaracao& id) = 0;

    // Payments and donations.
    virtual void excluirPagamento(const IdDeclaracao& id, Pagamento* pagamento) = 0;
    virtual Pagamento* incluirPagamento(const IdDeclaracao& id, std::unique_ptr<Pagamento> pagamento) = 0;
    virtual void atualizarPagamentos(const IdDeclaracao& id) = 0;
    virtual std::shared_ptr<ColecaoPagamentos> recuperarPagamentos(const IdDeclaracao& id, int ordem) = 0;
    virtual double totalPagoPagamentos(const IdDeclaracao& id) = 0;
    virtual void ordenarPagamentos(const IdDeclaracao& id, int ordem) = 0;
    virtual void salvarPagamentos(const IdDeclaracao& id) = 0;

    // Income taxed exclusively at source.
    virtual RendTribExclusiva& recuperarRendTribExclusiva(const IdDeclaracao& id) = 0;
    virtual double totalTribExclusiva(const IdDeclaracao& id) = 0;
    virtual void salvarRendTribExclusiva(const IdDeclaracao& id) = 0;

    // Summaries: each fills the object for the declaration of its identity
    // when the declaration is of the object's model, and leaves it untouched
    // otherwise.
    virtual void preencherResumoCompleta(CalculosResumoCompleta& resumo) = 0;
    virtual void preencherResumoSimples(CalculosResumoSimples& resumo) = 0;
    virtual void preencherTransportes(CalculosTransporte& transporte) = 0;
    // The limit notices of the full model's deductions; they inform and
    // change nothing. A simplified declaration gets an empty notice, never
    // due.
    virtual AvisoLimiteImpostoExterior avisoLimiteImpostoExterior(const IdDeclaracao& id) = 0;
    virtual AvisoLimitePrevidenciaPrivada avisoLimitePrevidenciaPrivada(const IdDeclaracao& id) = 0;
    virtual AvisoLimiteIncentivo avisoLimiteIncentivo(const IdDeclaracao& id) = 0;
};
