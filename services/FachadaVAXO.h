/*
 * Declares the concrete facade that callers of IFachadaVAXO reach, holding the whole object graph
 * behind one owning pointer to a type it only forward-declares. A builder makes a GrafoVAXO and
 * moves it into the constructor. After that the graph is the facade's only state, so this header
 * pulls in none of the many register and repository headers that GrafoVAXO.h includes. Destroying
 * the facade destroys the graph and everything in it.
 */
#pragma once

#include "IFachadaVAXO.h"

#include <memory>

// A forward declaration is enough here because g_ is a pointer. The complete type is needed only
// where the constructor and destructor are defined.
struct GrafoVAXO;

// The facade over the graph the factory built: it owns the graph and passes
// every operation to the register of its ficha or to the declaration, adding
// nothing of its own but the copying of the calculation into the summaries.
class FachadaVAXO : public IFachadaVAXO {
public:
    // Takes sole ownership of the graph, so callers pass it with std::move. Being explicit, it
    // keeps a bare unique_ptr from converting into a facade by accident.
    explicit FachadaVAXO(std::unique_ptr<GrafoVAXO> grafo);
    // Declared here and defined out of line because std::unique_ptr needs GrafoVAXO complete where
    // its deleter is instantiated, so a destructor defined in this header would not compile. Being
    // user-declared, it also suppresses the implicit move operations, and the unique_ptr member
    // deletes copying, so a facade can be neither copied nor moved.
    ~FachadaVAXO() override;

    // Like the other reference and raw-pointer returns below, this hands the caller no ownership,
    // so the caller must never delete what it gets.
    Contribuinte& recuperarContribuinte(const IdDeclaracao& id) override;
    void salvarContribuinte(const IdDeclaracao& id) override;
    // The table readers take no declaration identity, unlike the operations that follow. Each
    // returns a shared_ptr, so the iterator stays usable for as long as the caller holds it.
    std::shared_ptr<IIteratorTabela> recuperarNaturezaOcupacao() override;
    std::shared_ptr<IIteratorTabela> recuperarOcupacaoPrincipal() override;
    // The only reader whose iterator is an IIteratorRepresentacao rather than an IIteratorTabela.
    std::shared_ptr<IIteratorRepresentacao> recuperarRepresentacoes() override;
    std::shared_ptr<IIteratorTabela> recuperarUFs() override;
    std::shared_ptr<IIteratorTabela> recuperarPaises() override;
    std::shared_ptr<IIteratorTabela> recuperarDependencias() override;
    std::shared_ptr<IIteratorTabela> recuperarTipoBens() override;
    std::shared_ptr<IIteratorTabela> recuperarBancos() override;
    std::shared_ptr<IIteratorTabela> recuperarTipoDivida() override;
    std::shared_ptr<IIteratorTabela> recuperarTipoPagamentos() override;
    std::shared_ptr<IIteratorTabela> recuperarTipoBensAR() override;
    std::shared_ptr<IIteratorTabela> recuperarCondicoesExploracao() override;
    std::shared_ptr<IIteratorTabela> recuperarTipoAtividadesRurais() override;
    std::shared_ptr<IIteratorIdDeclaracao> listarIdDeclaracoes() override;
    IdDeclaracaoPtr obterIdDeclaracao(const QString& identificador) override;
    Declaracao& recuperarDeclaracao(const IdDeclaracao& id) override;
    void salvarDeclaracao(const IdDeclaracao& id) override;
    bool existeDeclaracao(const IdDeclaracao& id) override;
    void excluirDeclaracao(const IdDeclaracao& id) override;
    // The only declaration operation that takes no identity parameter.
    void fecharDeclaracao() override;
    void adotarDeclaracao(const QString& dirDadosOrigem, const IdDeclaracao& id) override;
    void adiarGravacoes() override;
    void gravarPendentes() override;
    ListaPendencias verificarPendencias(const IdDeclaracao& id) override;
    std::shared_ptr<ColecaoDependentes> recuperarDependentes(const IdDeclaracao& id, int ordem) override;
    void salvarDependentes(const IdDeclaracao& id) override;
    // Ownership of the new dependant moves in through the unique_ptr. The raw pointer returned
    // carries no ownership and is the kind of handle excluirDependente takes back. incluirRendPJ,
    // incluirBem, incluirDivida and incluirPagamento follow the same pattern.
    Dependente* incluirDependente(const IdDeclaracao& id, std::unique_ptr<Dependente> dependente) override;
    void atualizarDependentes(const IdDeclaracao& id) override;
    void excluirDependente(const IdDeclaracao& id, Dependente* dependente) override;
    double calcularDeducaoDependentes(const IdDeclaracao& id) override;
    int getQtdeDependentesInstrucao(const IdDeclaracao& id) override;
    int getQtdeAlimentandosInstrucao(const IdDeclaracao& id) override;
    void setQtdeDependentesInstrucao(const IdDeclaracao& id, int quantidade) override;
    void setQtdeAlimentandosInstrucao(const IdDeclaracao& id, int quantidade) override;
    // For including, deleting, saving and totals, the flag picks the list: false for the holder's,
    // true for the dependants'. Reading instead uses two separate methods, recuperarRendPJTitular
    // and recuperarRendPJDependentes.
    RendPJ* incluirRendPJ(const IdDeclaracao& id, std::unique_ptr<RendPJ> item, bool dependentes) override;
    void excluirRendPJ(const IdDeclaracao& id, RendPJ* item, bool dependentes) override;
    void salvarRendPJ(const IdDeclaracao& id, bool dependentes) override;
    std::shared_ptr<ColecaoRendPJ> recuperarRendPJTitular(const IdDeclaracao& id) override;
    std::shared_ptr<ColecaoRendPJ> recuperarRendPJDependentes(const IdDeclaracao& id) override;
    double totalDecimoTerceiroRendPJ(const IdDeclaracao& id, bool dependentes) override;
    double totalImpostoRetidoRendPJ(const IdDeclaracao& id, bool dependentes) override;
    double totalPrevidenciaRendPJ(const IdDeclaracao& id, bool dependentes) override;
    double totalRendimentosRendPJ(const IdDeclaracao& id, bool dependentes) override;
    RendImpostoPago& recuperarRendImpostoPago(const IdDeclaracao& id) override;
    void salvarRendImpostoPago(const IdDeclaracao& id) override;
    RendIsentosNaoTributaveis& recuperarRendIsentosNaoTributaveis(const IdDeclaracao& id) override;
    void salvarRendIsentosNaoTributaveis(const IdDeclaracao& id) override;
    void excluirBem(const IdDeclaracao& id, Bem* bem) override;
    Bem* incluirBem(const IdDeclaracao& id, std::unique_ptr<Bem> bem) override;
    void atualizarBens(const IdDeclaracao& id) override;
    std::shared_ptr<ColecaoBens> recuperarBens(const IdDeclaracao& id, int ordem) override;
    double totalAnoAtualBens(const IdDeclaracao& id) override;
    double totalAnoAnteriorBens(const IdDeclaracao& id) override;
    void ordenarBens(const IdDeclaracao& id, int ordem) override;
    void salvarBens(const IdDeclaracao& id) override;
    Inventariante& recuperarInventariante(const IdDeclaracao& id) override;
    void salvarInventariante(const IdDeclaracao& id) override;
    void excluirDivida(const IdDeclaracao& id, Divida* divida) override;
    Divida* incluirDivida(const IdDeclaracao& id, std::unique_ptr<Divida> divida) override;
    void atualizarDividas(const IdDeclaracao& id) override;
    std::shared_ptr<ColecaoDividas> recuperarDividas(const IdDeclaracao& id, int ordem) override;
    double totalAnoAtualDividas(const IdDeclaracao& id) override;
    double totalAnoAnteriorDividas(const IdDeclaracao& id) override;
    void ordenarDividas(const IdDeclaracao& id, int ordem) override;
    void salvarDividas(const IdDeclaracao& id) override;
    std::shared_ptr<ColecaoRendimentosPF> recuperarRendimentosPFExterior(const IdDeclaracao& id) override;
    double totalRendPF(const IdDeclaracao& id) override;
    double totalRendExterior(const IdDeclaracao& id) override;
    double totalPrevidenciaOficial(const IdDeclaracao& id) override;
    double totalDeducaoDependentes(const IdDeclaracao& id) override;
    double totalPensaoAlimenticia(const IdDeclaracao& id) override;
    double totalLivroCaixa(const IdDeclaracao& id) override;
    double totalCarneLince(const IdDeclaracao& id) override;
    void salvarRendimentosPFExterior(const IdDeclaracao& id) override;
    bool possuiValoresRendimentosPFExterior(const IdDeclaracao& id) override;
    ColecaoRendaVariavel& recuperarRendaVariavel(const IdDeclaracao& id) override;
    void salvarRendaVariavel(const IdDeclaracao& id) override;
    // These four take no identity and hand out whole objects by reference, so the caller works
    // with the object's own operations directly.
    CadastroGanhosCapital& ganhosCapital() override;
    CadastroVariacaoCambial& variacaoCambial() override;
    CadastroAtividadeRural& atividadeRural() override;
    // Handed out as the interface, while GrafoVAXO holds the concrete AtividadeRuralConversao.
    IAtividadeRuralConversao& atividadeRuralConversao() override;

    Conjuge& recuperarConjuge(const IdDeclaracao& id) override;
    double getTotalConjuge(const IdDeclaracao& id) override;
    void salvarConjuge(const IdDeclaracao& id) override;
    void excluirPagamento(const IdDeclaracao& id, Pagamento* pagamento) override;
    Pagamento* incluirPagamento(const IdDeclaracao& id, std::unique_ptr<Pagamento> pagamento) override;
    void atualizarPagamentos(const IdDeclaracao& id) override;
    std::shared_ptr<ColecaoPagamentos> recuperarPagamentos(const IdDeclaracao& id, int ordem) override;
    double totalPagoPagamentos(const IdDeclaracao& id) override;
    void ordenarPagamentos(const IdDeclaracao& id, int ordem) override;
    void salvarPagamentos(const IdDeclaracao& id) override;
    RendTribExclusiva& recuperarRendTribExclusiva(const IdDeclaracao& id) override;
    double totalTribExclusiva(const IdDeclaracao& id) override;
    void salvarRendTribExclusiva(const IdDeclaracao& id) override;
    // These three take no IdDeclaracao argument. They fill the object passed by reference in place
    // instead of returning a result.
    void preencherResumoCompleta(CalculosResumoCompleta& resumo) override;
    void preencherResumoSimples(CalculosResumoSimples& resumo) override;
    void preencherTransportes(CalculosTransporte& transporte) override;
    // Returned by value, so the caller owns the notice outright.
    AvisoLimiteImpostoExterior avisoLimiteImpostoExterior(const IdDeclaracao& id) override;
    AvisoLimitePrevidenciaPrivada avisoLimitePrevidenciaPrivada(const IdDeclaracao& id) override;
    AvisoLimiteIncentivo avisoLimiteIncentivo(const IdDeclaracao& id) override;

private:
    // The facade's only data member and the sole owner of the graph.
    std::unique_ptr<GrafoVAXO> g_;
};
