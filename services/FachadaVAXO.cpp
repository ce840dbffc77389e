/*
 * Implements the facade as a forwarder over the graph it owns: most calls go to one register, to
 * the store or to the tables, usually with the declaration's id, and return what that call gives.
 * Records are fetched with a recuperar call, changed through the returned reference or pointer,
 * and written back with the matching salvar. The summary, transport and warning methods fetch the
 * declaration, check its concrete kind with dynamic_cast, and copy or combine its totals into the
 * object they fill or return.
 */
#include "FachadaVAXO.h"

#include "CalculosResumoCompleta.h"
#include "CalculosResumoSimples.h"
#include "CalculosTransporte.h"
#include "GrafoVAXO.h"

#include "core/TClasseStr.h"
#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"

#include <algorithm>

// Takes sole ownership of the graph, and every member below reaches it through g_.
FachadaVAXO::FachadaVAXO(std::unique_ptr<GrafoVAXO> grafo) : g_(std::move(grafo)) {}

// Defined in this file, where GrafoVAXO.h is included, so the unique_ptr destroys a complete type.
FachadaVAXO::~FachadaVAXO() = default;

// Returns a reference held by the contribuintes register; salvarContribuinte with the same id is
// the call that writes it.
Contribuinte& FachadaVAXO::recuperarContribuinte(const IdDeclaracao& id)
{
    return g_->contribuintes->recuperar(id);
}

void FachadaVAXO::salvarContribuinte(const IdDeclaracao& id)
{
    g_->contribuintes->salvar(id);
}

// The table queries take no declaration id; each one returns the iterator CadastroTabelas gives
// for its reference table.
std::shared_ptr<IIteratorTabela> FachadaVAXO::recuperarNaturezaOcupacao()
{
    return g_->tabelas->recuperarNaturezaOcupacao();
}

std::shared_ptr<IIteratorTabela> FachadaVAXO::recuperarOcupacaoPrincipal()
{
    return g_->tabelas->recuperarOcupacaoPrincipal();
}

std::shared_ptr<IIteratorRepresentacao> FachadaVAXO::recuperarRepresentacoes()
{
    return g_->tabelas->recuperarRepresentacoes();
}

std::shared_ptr<IIteratorTabela> FachadaVAXO::recuperarUFs()
{
    return g_->tabelas->recuperarUFs();
}

std::shared_ptr<IIteratorTabela> FachadaVAXO::recuperarPaises()
{
    return g_->tabelas->recuperarPaises();
}

std::shared_ptr<IIteratorTabela> FachadaVAXO::recuperarDependencias()
{
    return g_->tabelas->recuperarDependencias();
}

std::shared_ptr<IIteratorTabela> FachadaVAXO::recuperarTipoBens()
{
    return g_->tabelas->recuperarTipoBens();
}

std::shared_ptr<IIteratorTabela> FachadaVAXO::recuperarBancos()
{
    return g_->tabelas->recuperarBancos();
}

std::shared_ptr<IIteratorTabela> FachadaVAXO::recuperarTipoDivida()
{
    return g_->tabelas->recuperarTipoDivida();
}

std::shared_ptr<IIteratorTabela> FachadaVAXO::recuperarTipoPagamentos()
{
    return g_->tabelas->recuperarTipoPagamentos();
}

std::shared_ptr<IIteratorTabela> FachadaVAXO::recuperarTipoBensAR()
{
    return g_->tabelas->recuperarTipoBensAR();
}

std::shared_ptr<IIteratorTabela> FachadaVAXO::recuperarCondicoesExploracao()
{
    return g_->tabelas->recuperarCondicoesExploracao();
}

std::shared_ptr<IIteratorTabela> FachadaVAXO::recuperarTipoAtividadesRurais()
{
    return g_->tabelas->recuperarTipoAtividadesRurais();
}

// Calls about whole declarations go to CadastroDeclaracoes, which was built directly over the
// store.
std::shared_ptr<IIteratorIdDeclaracao> FachadaVAXO::listarIdDeclaracoes()
{
    return g_->declaracoes->listarIdDeclaracoes();
}

IdDeclaracaoPtr FachadaVAXO::obterIdDeclaracao(const QString& identificador)
{
    return g_->declaracoes->obterIdDeclaracao(identificador);
}

// The summary, transport and warning methods below fetch their declaration through this same call.
Declaracao& FachadaVAXO::recuperarDeclaracao(const IdDeclaracao& id)
{
    return g_->declaracoes->recuperarDeclaracao(id);
}

void FachadaVAXO::salvarDeclaracao(const IdDeclaracao& id)
{
    g_->declaracoes->salvarDeclaracao(id);
}

bool FachadaVAXO::existeDeclaracao(const IdDeclaracao& id)
{
    return g_->declaracoes->existeDeclaracao(id);
}

void FachadaVAXO::excluirDeclaracao(const IdDeclaracao& id)
{
    g_->declaracoes->excluirDeclaracao(id);
}

void FachadaVAXO::fecharDeclaracao()
{
    g_->declaracoes->fecharDeclaracao();
}

// Goes to the store itself, not a register, passing the other data folder and the plain identifier
// taken from getIdDeclaracao.
void FachadaVAXO::adotarDeclaracao(const QString& dirDadosOrigem, const IdDeclaracao& id)
{
    g_->repositorio->adotarDeclaracao(dirDadosOrigem, id.getIdDeclaracao());
}

void FachadaVAXO::adiarGravacoes()
{
    g_->repositorio->adiarGravacoes();
}

void FachadaVAXO::gravarPendentes()
{
    g_->repositorio->gravarPendentes();
}

// Builds a fresh list on each call and lets the declaration fill it; the list comes back empty
// when the declaration adds nothing.
ListaPendencias FachadaVAXO::verificarPendencias(const IdDeclaracao& id)
{
    ListaPendencias lista;
    g_->declaracoes->recuperarDeclaracao(id).verificarPendencias(lista);
    return lista;
}

// ordem reaches the register unchanged, and the same holds for bens, dividas and pagamentos below.
std::shared_ptr<ColecaoDependentes> FachadaVAXO::recuperarDependentes(const IdDeclaracao& id, int ordem)
{
    return g_->dependentes->recuperar(id, ordem);
}

void FachadaVAXO::salvarDependentes(const IdDeclaracao& id)
{
    g_->dependentes->salvar(id);
}

// Ownership of the new dependente moves to the register; the returned raw pointer is what
// excluirDependente later takes.
Dependente* FachadaVAXO::incluirDependente(const IdDeclaracao& id, std::unique_ptr<Dependente> dependente)
{
    return g_->dependentes->incluir(id, std::move(dependente));
}

void FachadaVAXO::atualizarDependentes(const IdDeclaracao& id)
{
    g_->dependentes->atualizar(id);
}

void FachadaVAXO::excluirDependente(const IdDeclaracao& id, Dependente* dependente)
{
    g_->dependentes->excluir(id, dependente);
}

double FachadaVAXO::calcularDeducaoDependentes(const IdDeclaracao& id)
{
    return g_->dependentes->calcularDeducaoDependentes(id);
}

// The instruction counts belong to CadastroDeclaracoes, not to the dependents register.
int FachadaVAXO::getQtdeDependentesInstrucao(const IdDeclaracao& id)
{
    return g_->declaracoes->getQtdeDependentesInstrucao(id);
}

int FachadaVAXO::getQtdeAlimentandosInstrucao(const IdDeclaracao& id)
{
    return g_->declaracoes->getQtdeAlimentandosInstrucao(id);
}

void FachadaVAXO::setQtdeDependentesInstrucao(const IdDeclaracao& id, int quantidade)
{
    g_->declaracoes->setQtdeDependentesInstrucao(id, quantidade);
}

void FachadaVAXO::setQtdeAlimentandosInstrucao(const IdDeclaracao& id, int quantidade)
{
    g_->declaracoes->setQtdeAlimentandosInstrucao(id, quantidade);
}

// The dependentes flag picks one of the two PJ lists. The fetch methods below fix it: false for
// the holder's list, true for the dependents' list.
RendPJ* FachadaVAXO::incluirRendPJ(const IdDeclaracao& id, std::unique_ptr<RendPJ> item, bool dependentes)
{
    return g_->rendPJ->incluir(id, std::move(item), dependentes);
}

void FachadaVAXO::excluirRendPJ(const IdDeclaracao& id, RendPJ* item, bool dependentes)
{
    g_->rendPJ->excluir(id, item, dependentes);
}

void FachadaVAXO::salvarRendPJ(const IdDeclaracao& id, bool dependentes)
{
    g_->rendPJ->salvar(id, dependentes);
}

std::shared_ptr<ColecaoRendPJ> FachadaVAXO::recuperarRendPJTitular(const IdDeclaracao& id)
{
    return g_->rendPJ->recuperar(id, false);
}

std::shared_ptr<ColecaoRendPJ> FachadaVAXO::recuperarRendPJDependentes(const IdDeclaracao& id)
{
    return g_->rendPJ->recuperar(id, true);
}

// The totals take the same flag, so the holder's amounts and the dependents' amounts are summed
// apart.
double FachadaVAXO::totalDecimoTerceiroRendPJ(const IdDeclaracao& id, bool dependentes)
{
    return g_->rendPJ->totalDecimoTerceiro(id, dependentes);
}

double FachadaVAXO::totalImpostoRetidoRendPJ(const IdDeclaracao& id, bool dependentes)
{
    return g_->rendPJ->totalImpostoRetido(id, dependentes);
}

double FachadaVAXO::totalPrevidenciaRendPJ(const IdDeclaracao& id, bool dependentes)
{
    return g_->rendPJ->totalPrevidencia(id, dependentes);
}

double FachadaVAXO::totalRendimentosRendPJ(const IdDeclaracao& id, bool dependentes)
{
    return g_->rendPJ->totalRendimentos(id, dependentes);
}

RendImpostoPago& FachadaVAXO::recuperarRendImpostoPago(const IdDeclaracao& id)
{
    return g_->rendImpostoPago->recuperar(id);
}

void FachadaVAXO::salvarRendImpostoPago(const IdDeclaracao& id)
{
    g_->rendImpostoPago->salvar(id);
}

RendIsentosNaoTributaveis& FachadaVAXO::recuperarRendIsentosNaoTributaveis(const IdDeclaracao& id)
{
    return g_->rendIsentos->recuperar(id);
}

void FachadaVAXO::salvarRendIsentosNaoTributaveis(const IdDeclaracao& id)
{
    g_->rendIsentos->salvar(id);
}

void FachadaVAXO::excluirBem(const IdDeclaracao& id, Bem* bem)
{
    g_->bens->excluir(id, bem);
}

Bem* FachadaVAXO::incluirBem(const IdDeclaracao& id, std::unique_ptr<Bem> bem)
{
    return g_->bens->incluir(id, std::move(bem));
}

void FachadaVAXO::atualizarBens(const IdDeclaracao& id)
{
    g_->bens->atualizar(id);
}

std::shared_ptr<ColecaoBens> FachadaVAXO::recuperarBens(const IdDeclaracao& id, int ordem)
{
    return g_->bens->recuperar(id, ordem);
}

double FachadaVAXO::totalAnoAtualBens(const IdDeclaracao& id)
{
    return g_->bens->totalAnoAtual(id);
}

double FachadaVAXO::totalAnoAnteriorBens(const IdDeclaracao& id)
{
    return g_->bens->totalAnoAnterior(id);
}

void FachadaVAXO::ordenarBens(const IdDeclaracao& id, int ordem)
{
    g_->bens->ordenar(id, ordem);
}

void FachadaVAXO::salvarBens(const IdDeclaracao& id)
{
    g_->bens->salvar(id);
}

Inventariante& FachadaVAXO::recuperarInventariante(const IdDeclaracao& id)
{
    return g_->inventariantes->recuperar(id);
}

void FachadaVAXO::salvarInventariante(const IdDeclaracao& id)
{
    g_->inventariantes->salvar(id);
}

void FachadaVAXO::excluirDivida(const IdDeclaracao& id, Divida* divida)
{
    g_->dividas->excluir(id, divida);
}

Divida* FachadaVAXO::incluirDivida(const IdDeclaracao& id, std::unique_ptr<Divida> divida)
{
    return g_->dividas->incluir(id, std::move(divida));
}

void FachadaVAXO::atualizarDividas(const IdDeclaracao& id)
{
    g_->dividas->atualizar(id);
}

std::shared_ptr<ColecaoDividas> FachadaVAXO::recuperarDividas(const IdDeclaracao& id, int ordem)
{
    return g_->dividas->recuperar(id, ordem);
}

double FachadaVAXO::totalAnoAtualDividas(const IdDeclaracao& id)
{
    return g_->dividas->totalAnoAtual(id);
}

double FachadaVAXO::totalAnoAnteriorDividas(const IdDeclaracao& id)
{
    return g_->dividas->totalAnoAnterior(id);
}

void FachadaVAXO::ordenarDividas(const IdDeclaracao& id, int ordem)
{
    g_->dividas->ordenar(id, ordem);
}

void FachadaVAXO::salvarDividas(const IdDeclaracao& id)
{
    g_->dividas->salvar(id);
}

std::shared_ptr<ColecaoRendimentosPF> FachadaVAXO::recuperarRendimentosPFExterior(const IdDeclaracao& id)
{
    return g_->rendimentosPFExterior->recuperar(id);
}

double FachadaVAXO::totalRendPF(const IdDeclaracao& id)
{
    return g_->rendimentosPFExterior->totalRendPF(id);
}

double FachadaVAXO::totalRendExterior(const IdDeclaracao& id)
{
    return g_->rendimentosPFExterior->totalRendExterior(id);
}

double FachadaVAXO::totalPrevidenciaOficial(const IdDeclaracao& id)
{
    return g_->rendimentosPFExterior->totalPrevidenciaOficial(id);
}

// This is not calcularDeducaoDependentes: this total comes from the rendimentosPFExterior
// register, that one from the dependents register.
double FachadaVAXO::totalDeducaoDependentes(const IdDeclaracao& id)
{
    return g_->rendimentosPFExterior->totalDeducaoDependentes(id);
}

double FachadaVAXO::totalPensaoAlimenticia(const IdDeclaracao& id)
{
    return g_->rendimentosPFExterior->totalPensaoAlimenticia(id);
}

double FachadaVAXO::totalLivroCaixa(const IdDeclaracao& id)
{
    return g_->rendimentosPFExterior->totalLivroCaixa(id);
}

double FachadaVAXO::totalCarneLince(const IdDeclaracao& id)
{
    return g_->rendimentosPFExterior->totalCarneLince(id);
}

void FachadaVAXO::salvarRendimentosPFExterior(const IdDeclaracao& id)
{
    g_->rendimentosPFExterior->salvar(id);
}

bool FachadaVAXO::possuiValoresRendimentosPFExterior(const IdDeclaracao& id)
{
    return g_->rendimentosPFExterior->possuiValores(id);
}

// Renda variável has no recuperar and salvar of its own; getMeses and gravar on its register take
// those places.
ColecaoRendaVariavel& FachadaVAXO::recuperarRendaVariavel(const IdDeclaracao& id)
{
    return g_->rendaVariavel->getMeses(id);
}

void FachadaVAXO::salvarRendaVariavel(const IdDeclaracao& id)
{
    g_->rendaVariavel->gravar(id);
}

// Ganhos de capital, variação cambial and atividade rural are handed out as their registers, and
// the references hold while this facade lives.
CadastroGanhosCapital& FachadaVAXO::ganhosCapital()
{
    return *g_->ganhosCapital;
}

CadastroVariacaoCambial& FachadaVAXO::variacaoCambial()
{
    return *g_->variacaoCambial;
}

CadastroAtividadeRural& FachadaVAXO::atividadeRural()
{
    return *g_->atividadeRural;
}

IAtividadeRuralConversao& FachadaVAXO::atividadeRuralConversao()
{
    return *g_->atividadeRuralConversao;
}

Conjuge& FachadaVAXO::recuperarConjuge(const IdDeclaracao& id)
{
    return g_->conjuges->recuperar(id);
}

// Goes through recuperar, so the total comes from the Conjuge record the register holds for the
// id.
double FachadaVAXO::getTotalConjuge(const IdDeclaracao& id)
{
    return g_->conjuges->recuperar(id).getTotalConjuge();
}

void FachadaVAXO::salvarConjuge(const IdDeclaracao& id)
{
    g_->conjuges->salvar(id);
}

void FachadaVAXO::excluirPagamento(const IdDeclaracao& id, Pagamento* pagamento)
{
    g_->pagamentos->excluir(id, pagamento);
}

Pagamento* FachadaVAXO::incluirPagamento(const IdDeclaracao& id, std::unique_ptr<Pagamento> pagamento)
{
    return g_->pagamentos->incluir(id, std::move(pagamento));
}

void FachadaVAXO::atualizarPagamentos(const IdDeclaracao& id)
{
    g_->pagamentos->atualizar(id);
}

std::shared_ptr<ColecaoPagamentos> FachadaVAXO::recuperarPagamentos(const IdDeclaracao& id, int ordem)
{
    return g_->pagamentos->recuperar(id, ordem);
}

double FachadaVAXO::totalPagoPagamentos(const IdDeclaracao& id)
{
    return g_->pagamentos->totalPago(id);
}

void FachadaVAXO::ordenarPagamentos(const IdDeclaracao& id, int ordem)
{
    g_->pagamentos->ordenar(id, ordem);
}

void FachadaVAXO::salvarPagamentos(const IdDeclaracao& id)
{
    g_->pagamentos->salvar(id);
}

RendTribExclusiva& FachadaVAXO::recuperarRendTribExclusiva(const IdDeclaracao& id)
{
    return g_->rendTribExclusiva->recuperar(id);
}

double FachadaVAXO::totalTribExclusiva(const IdDeclaracao& id)
{
    return g_->rendTribExclusiva->totalTribExclusiva(id);
}

void FachadaVAXO::salvarRendTribExclusiva(const IdDeclaracao& id)
{
    g_->rendTribExclusiva->salvar(id);
}

// A declaration that is not a DeclaracaoCompleta leaves resumo untouched, and the caller gets no
// signal of it.
void FachadaVAXO::preencherResumoCompleta(CalculosResumoCompleta& resumo)
{
    // The cast gives null only for a declaration of another kind, since the address of a reference
    // is never null.
    const auto* d = dynamic_cast<const DeclaracaoCompleta*>(&recuperarDeclaracao(resumo.getIdDeclaracao()));
    if (!d)
        return;
    // Nothing changes while the summary is filled: each total is worked out once.
    const Declaracao::Fixacao fixacao(*d);
    // The balance is read once and split below. A saldo of 80.00 gives impostoAPagar 80.00 and
    // impostoARestituir 0; a saldo of -150.25 gives 0 and 150.25.
    const double saldo = d->getSaldoImposto();
    resumo.setBaseCalculo(d->getBaseCalculo());
    resumo.setCarneLince(d->getCarneLince());
    resumo.setDeducaoDependentes(d->getDeducaoDependentes());
    resumo.setDespesasInstrucao(d->getDespesasInstrucao());
    resumo.setDespesasMedicas(d->getDespesasMedicas());
    resumo.setDeducaoIncentivo(d->getDeducaoIncentivo());
    resumo.setLivroCaixa(d->getLivroCaixa());
    resumo.setPensaoAlimenticia(d->getPensaoAlimenticia());
    resumo.setPrevidenciaOficial(d->getPrevidenciaOficial());
    resumo.setPrevidenciaPrivadaFAPI(d->getPrevidenciaPrivadaFAPI());
    resumo.setTotalDeducoes(d->getTotalDeducoes());
    resumo.setImpostoPagoMoedaEstrangeiraBens(d->getImpostoPagoMoedaEstrangeiraBens());
    resumo.setImpostoRetidoTitular(d->getImpostoRetidoTitular());
    // This is what calcularImposto gives for the base, set apart from impostoDevido two lines
    // below.
    resumo.setImposto(d->calcularImposto(d->getBaseCalculo()));
    resumo.setImpostoComplementar(d->getImpostoComplementar());
    resumo.setImpostoDevido(d->getImpostoDevido());
    resumo.setImpostoMoedaEspecie(d->getImpostoMoedaEspecie());
    resumo.setImpostoAPagar(std::max(saldo, 0.0));
    resumo.setTotalImpostoPago(d->getTotalImpostoPago());
    resumo.setImpostoPagoExterior(d->getImpostoPagoExteriorCompensado());
    resumo.setImpostoGanhosCapital(d->getImpostoGanhosCapital());
    resumo.setImpostoRendaVariavel(d->getImpostoRendaVariavel());
    resumo.setImpostoARestituir(saldo < 0 ? -saldo : 0.0);
    resumo.setTotalConjuge(d->getTotalConjuge());
    // Only a positive rural result is shown, so -300.00 becomes 0.
    resumo.setResultadoAtividadeRural(std::max(d->getResultadoAtividadeRural(), 0.0));
    resumo.setRendimentosExterior(d->getRendimentosExterior());
    resumo.setTotalIsentos(d->getTotalIsentos());
    resumo.setRendimentosPF(d->getRendimentosPF());
    resumo.setTotalExclusivos(d->getTotalExclusivos());
    resumo.setTotalRendimentosTributaveis(d->getTotalRendimentosTributaveis());
    resumo.setBensAnterior(d->getBensAnterior());
    resumo.setDividasAnterior(d->getDividasAnterior());
    resumo.setBensAtual(d->getBensAtual());
    resumo.setDividasAtual(d->getDividasAtual());
    resumo.setRendimentosPJDependentes(d->getRendimentosPJDependentes());
    resumo.setImpostoRetidoDependentes(d->getImpostoRetidoDependentes());
    resumo.setRendimentosPJTitular(d->getRendimentosPJTitular());
}

// Follows the same pattern for DeclaracaoSimplificada; any other kind leaves resumo as it was.
void FachadaVAXO::preencherResumoSimples(CalculosResumoSimples& resumo)
{
    const auto* d = dynamic_cast<const DeclaracaoSimplificada*>(&recuperarDeclaracao(resumo.getIdDeclaracao()));
    if (!d)
        return;
    // As in the complete summary, the declaration is fixed while its totals are read.
    const Declaracao::Fixacao fixacao(*d);
    const double saldo = d->getSaldoImposto();
    resumo.setBaseCalculo(d->getBaseCalculo());
    resumo.setCarneLinceComplementar(d->getCarneLinceComplementar());
    // The simplified discount is whatever this declaration reports as its total deductions.
    resumo.setDescontoSimplificado(d->getTotalDeducoes());
    resumo.setImpostoDevido(d->getImpostoDevido());
    resumo.setImpostoAPagar(std::max(saldo, 0.0));
    resumo.setImpostoMoedaEspecie(d->getImpostoMoedaEspecie());
    resumo.setImpostoRetidoTitular(d->getImpostoRetidoTitular());
    resumo.setTotalIsentos(d->getTotalIsentos());
    resumo.setTotalExclusivos(d->getTotalExclusivos());
    resumo.setTotalRendimentosTributaveis(d->getTotalRendimentosTributaveis());
    resumo.setImpostoARestituir(saldo < 0 ? -saldo : 0.0);
    resumo.setImpostoRetidoDependentes(d->getImpostoRetidoDependentes());
    resumo.setRendimentosPJDependentes(d->getRendimentosPJDependentes());
    // Here getResultadoAtividadeRuralPositivo is taken as it is, with no std::max as in the
    // complete summary.
    resumo.setResultadoAtividadeRural(d->getResultadoAtividadeRuralPositivo());
    resumo.setRendimentosPFExterior(d->getRendimentosPFExterior());
    resumo.setRendimentosPJTitular(d->getRendimentosPJTitular());
}

// Transport values are read only from a DeclaracaoSimplificada; any other kind leaves transporte
// as it was. Unlike the summaries, no Fixacao is taken around these reads.
void FachadaVAXO::preencherTransportes(CalculosTransporte& transporte)
{
    const auto* d = dynamic_cast<const DeclaracaoSimplificada*>(&recuperarDeclaracao(transporte.getIdDeclaracao()));
    if (!d)
        return;
    transporte.setResultadoAtividadeRural(d->getTransporteResultadoAtividadeRural());
    transporte.setIsentoAtividadeRural(d->getTransporteIsentoAtividadeRural());
    transporte.setIsentoGanhosCapital(d->getTransporteIsentoGanhosCapital());
    transporte.setIsentoMoedaEstrangeira(d->getTransporteIsentoMoedaEstrangeira());
    transporte.setSubtotalIsentos(d->getTransporteSubtotalIsentos());
    transporte.setGanhosCapital(d->getTransporteGanhosCapital());
    transporte.setMoedaEstrangeiraBens(d->getTransporteMoedaEstrangeiraBens());
    transporte.setMoedaEstrangeiraEspecie(d->getTransporteMoedaEstrangeiraEspecie());
    transporte.setRendaVariavel(d->getTransporteRendaVariavel());
    transporte.setSubtotalExclusivos(d->getTransporteSubtotalExclusivos());
}

// The aviso is returned as default-constructed when the declaration is not a DeclaracaoCompleta.
AvisoLimiteImpostoExterior FachadaVAXO::avisoLimiteImpostoExterior(const IdDeclaracao& id)
{
    AvisoLimiteImpostoExterior aviso;
    const auto* d = dynamic_cast<const DeclaracaoCompleta*>(&recuperarDeclaracao(id));
    if (!d)
        return aviso;
    aviso.impostoComExterior = d->getImpostoComExterior();
    aviso.impostoSemExterior = d->getImpostoSemExterior();
    // Gives the tax with the foreign part minus the tax without it: for example, 5000.00 and
    // 4200.00 give 800.00.
    aviso.diferenca = aviso.impostoComExterior - aviso.impostoSemExterior;
    // The foreign tax paid is compared with diferenca after it passes through
    // TClasseStr::TruncaDuasCasas, while diferenca itself is reported as computed.
    aviso.excedeLimite = d->getImpostoPagoExterior() > TClasseStr::TruncaDuasCasas(aviso.diferenca);
    return aviso;
}

AvisoLimitePrevidenciaPrivada FachadaVAXO::avisoLimitePrevidenciaPrivada(const IdDeclaracao& id)
{
    AvisoLimitePrevidenciaPrivada aviso;
    const auto* d = dynamic_cast<const DeclaracaoCompleta*>(&recuperarDeclaracao(id));
    if (!d)
        return aviso;
    aviso.previdenciaPrivada = d->getPrevidenciaPrivada();
    aviso.fapi = d->getFAPI();
    // total is the sum of the amounts entered, and deducao is the figure the complete summary also
    // shows for them.
    aviso.total = aviso.previdenciaPrivada + aviso.fapi;
    aviso.deducao = d->getPrevidenciaPrivadaFAPI();
    aviso.totalRendimentosTributaveis = d->getTotalRendimentosTributaveis();
    // limite is only reported; excedeLimite below does not use it.
    aviso.limite = aviso.totalRendimentosTributaveis * DeclaracaoCompleta::kLimitePrevidenciaPrivada;
    // Set when the entered amounts pass the deduction: 3000.00 plus 1000.00 of FAPI against a
    // deducao of 3600.00 sets it.
    aviso.excedeLimite = aviso.total > aviso.deducao;
    return aviso;
}

AvisoLimiteIncentivo FachadaVAXO::avisoLimiteIncentivo(const IdDeclaracao& id)
{
    AvisoLimiteIncentivo aviso;
    const auto* d = dynamic_cast<const DeclaracaoCompleta*>(&recuperarDeclaracao(id));
    if (!d)
        return aviso;
    aviso.estatutoCrianca = d->getEstatutoCrianca();
    aviso.incentivoCultura = d->getIncentivoCultura();
    aviso.incentivoAudiovisual = d->getIncentivoAudiovisual();
    aviso.totalIncentivos = d->getTotalIncentivos();
    // The tax on the base, worked out as in the complete summary and reported beside the incentive
    // deduction.
    aviso.imposto = d->calcularImposto(d->getBaseCalculo());
    aviso.deducao = d->getDeducaoIncentivo();
    // Set when the incentives total passes the deduction: 1200.00 against 900.00 sets it, while
    // 900.00 against 900.00 does not.
    aviso.excedeLimite = aviso.totalIncentivos > aviso.deducao;
    return aviso;
}
