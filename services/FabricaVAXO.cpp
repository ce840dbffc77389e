/*
 * Builds and wires the objects behind the facade, and keeps the program's one shared instance.
 * criarFachada fills a GrafoVAXO in dependency order: the XML store first, then the repositories
 * over the store, then the registers over their repositories, with the aggregate registers after
 * the ones they take. The store then receives plain pointers to the registers, and the graph is
 * handed whole to a FachadaVAXO, which owns it from then on. getFachada calls criarFachada with
 * the folders from TIni.
 */
#include "FabricaVAXO.h"

#include "FachadaVAXO.h"
#include "GrafoVAXO.h"

#include "core/TIni.h"
#include "model/TotaisDemonstrativos.h"
#include "tables/RepositorioTabelasArquivo.h"

std::shared_ptr<IFachadaVAXO> FabricaVAXO::getFachada()
{
    // This is a function-local static, so every caller shares the one pointer and the facade lives
    // until the program exits.
    static std::shared_ptr<IFachadaVAXO> fachada;
    // The facade is built only while the pointer is still empty. If criarFachada throws, the
    // pointer stays null and the next call tries again; otherwise every later call returns the
    // same object.
    if (!fachada) {
        const auto ini = TIni::obter();
        // The default Acesso, kGravacao, applies here, so the program's own facade opens its data
        // folder for writing.
        fachada = criarFachada(ini->getDirDados(), ini->getDirTabBases());
    }
    return fachada;
}

std::shared_ptr<IFachadaVAXO> FabricaVAXO::criarFachada(const QString& dirDados, const QString& dirTabelas,
                                                       Acesso acesso)
{
    // Maps the factory's enum onto the store's. Any value other than kGravacao or kLeitura falls
    // to kLeituraAoLadoDeOutraCopia.
    const auto abertura = acesso == Acesso::kGravacao ? RepositorioVAXOXML::Abertura::kGravacao
        : acesso == Acesso::kLeitura                  ? RepositorioVAXOXML::Abertura::kLeitura
                                                      : RepositorioVAXOXML::Abertura::kLeituraAoLadoDeOutraCopia;
    // The graph is filled member by member, and constructors receive references to members already
    // set. A line may move only below every member it dereferences, because an unset member is
    // still an empty unique_ptr.
    auto g = std::make_unique<GrafoVAXO>();
    g->repositorio = std::make_unique<RepositorioVAXOXML>(dirDados, abertura);
    // The alias for the store most repositories are built over. It stays valid as the graph moves,
    // because the store sits behind its own unique_ptr and keeps its address.
    RepositorioVAXOXML& store = *g->repositorio;

    g->repositorioContribuinte = std::make_unique<RepositorioContribuinteXML>(store);
    // The spouse repository is built over the taxpayer repository, not the store, so it has to
    // come after it.
    g->repositorioConjuge = std::make_unique<RepositorioConjugeXML>(*g->repositorioContribuinte);
    // The tables come from the tables folder, not the data folder, through a shared file
    // repository handed to CadastroTabelas::criar.
    g->tabelas = CadastroTabelas::criar(std::make_shared<RepositorioTabelasArquivo>(dirTabelas));
    g->repositorioDependente = std::make_unique<RepositorioDependenteXML>(store);
    g->repositorioInventariante = std::make_unique<RepositorioInventarianteXML>(store);
    g->inventariantes = std::make_unique<CadastroInventariantes>(*g->repositorioInventariante);

    g->repositorioRendPJ = std::make_unique<RepositorioRendPJXML>(store);
    g->repositorioBem = std::make_unique<RepositorioBemXML>(store);
    g->repositorioDivida = std::make_unique<RepositorioDividaXML>(store);
    g->repositorioRendImpostoPago = std::make_unique<RepositorioRendImpostoPagoXML>(store);
    g->repositorioRendimentoPFExterior = std::make_unique<RepositorioRendimentoPFExteriorXML>(store);
    g->repositorioPagamento = std::make_unique<RepositorioPagamentoXML>(store);
    g->repositorioRendIsentos = std::make_unique<RepositorioRendIsentosNaoTributaveisXML>(store);
    g->repositorioRendTribExclusiva = std::make_unique<RepositorioRendTribExclusivaXML>(store);

    // The special demonstratives' amounts, read from their registers.
    g->repositorioRendaVariavel = std::make_unique<RepositorioRendaVariavelXML>(store);
    g->rendaVariavel = std::make_unique<CadastroRendaVariavel>(*g->repositorioRendaVariavel);
    g->repositorioGanhosCapital = std::make_unique<RepositorioGanhosCapitalXML>(store);
    g->ganhosCapital = std::make_unique<CadastroGanhosCapital>(*g->repositorioGanhosCapital);
    g->repositorioVariacaoCambial = std::make_unique<RepositorioVariacaoCambialXML>(store);
    g->variacaoCambial = std::make_unique<CadastroVariacaoCambial>(*g->repositorioVariacaoCambial);
    g->repositorioIdentificacaoAR = std::make_unique<RepositorioIdentificacaoARXML>(store);
    g->repositorioReceitasDespesasAR = std::make_unique<RepositorioReceitasDespesasARXML>(store);
    g->repositorioReceitasDespesasExteriorAR = std::make_unique<RepositorioReceitasDespesasExteriorARXML>(store);
    g->repositorioResultadoAR = std::make_unique<RepositorioResultadoARXML>(store);
    g->repositorioRebanhoAR = std::make_unique<RepositorioRebanhoARXML>(store);
    g->repositorioBensAR = std::make_unique<RepositorioBensARXML>(store);
    g->repositorioDividaAR = std::make_unique<RepositorioDividaARXML>(store);
    g->identificacaoAR = std::make_unique<CadastroIdentificacaoAR>(*g->repositorioIdentificacaoAR);
    g->receitasDespesasAR = std::make_unique<CadastroReceitasDespesasAR>(*g->repositorioReceitasDespesasAR);
    g->receitasDespesasExteriorAR =
        std::make_unique<CadastroReceitasDespesasExteriorAR>(*g->repositorioReceitasDespesasExteriorAR);
    // The result register takes receitasDespesasAR and receitasDespesasExteriorAR, so both are
    // built just above it.
    g->resultadoAR = std::make_unique<CadastroResultadoAR>(*g->repositorioResultadoAR, *g->receitasDespesasAR,
                                                           *g->receitasDespesasExteriorAR);
    g->rebanhoAR = std::make_unique<CadastroRebanhoAR>(*g->repositorioRebanhoAR);
    g->bensAR = std::make_unique<CadastroBensAR>(*g->repositorioBensAR);
    g->dividasAR = std::make_unique<CadastroDividasAR>(*g->repositorioDividaAR);
    // CadastroAtividadeRural takes all seven AR registers above, and AtividadeRuralConversao is
    // built over it in turn.
    g->atividadeRural = std::make_unique<CadastroAtividadeRural>(*g->identificacaoAR, *g->receitasDespesasAR,
                                                                 *g->receitasDespesasExteriorAR, *g->resultadoAR,
                                                                 *g->rebanhoAR, *g->bensAR, *g->dividasAR);
    g->atividadeRuralConversao = std::make_unique<AtividadeRuralConversao>(*g->atividadeRural);
    // TotaisDemonstrativos takes the four special registers. It must exist before rendIsentos and
    // rendTribExclusiva, which both take it.
    g->demonstrativos = std::make_unique<TotaisDemonstrativos>(*g->rendaVariavel, *g->ganhosCapital,
                                                               *g->variacaoCambial, *g->atividadeRural);

    g->contribuintes = std::make_unique<CadastroContribuintes>(*g->repositorioContribuinte);
    g->conjuges = std::make_unique<CadastroConjuges>(*g->repositorioConjuge);
    g->dependentes = std::make_unique<CadastroDependentes>(*g->repositorioDependente);
    g->rendPJ = std::make_unique<CadastroRendPJ>(*g->repositorioRendPJ);
    // The declarations register works on the store directly rather than through a repository of
    // its own.
    g->declaracoes = std::make_unique<CadastroDeclaracoes>(store);
    g->bens = std::make_unique<CadastroBens>(*g->repositorioBem);
    g->dividas = std::make_unique<CadastroDividas>(*g->repositorioDivida);
    g->rendImpostoPago = std::make_unique<CadastroRendImpostoPago>(*g->repositorioRendImpostoPago);
    g->rendimentosPFExterior = std::make_unique<CadastroRendimentosPFExterior>(*g->repositorioRendimentoPFExterior);
    g->pagamentos = std::make_unique<CadastroPagamentos>(*g->repositorioPagamento);
    g->rendIsentos = std::make_unique<CadastroRendIsentosNaoTributaveis>(*g->repositorioRendIsentos, *g->demonstrativos);
    // This register also takes rendPJ, which is why CadastroRendPJ is built earlier in this block.
    g->rendTribExclusiva =
        std::make_unique<CadastroRendTribExclusiva>(*g->repositorioRendTribExclusiva, *g->rendPJ, *g->demonstrativos);

    // These are plain pointers to registers the graph owns. They stay valid after the graph moves
    // into the facade, since moving a unique_ptr does not move what it points to, and they last
    // only as long as that facade.
    CadastrosDeclaracao cadastros;
    cadastros.contribuintes = g->contribuintes.get();
    cadastros.conjuges = g->conjuges.get();
    cadastros.inventariantes = g->inventariantes.get();
    cadastros.bens = g->bens.get();
    cadastros.dividas = g->dividas.get();
    cadastros.rendPJ = g->rendPJ.get();
    cadastros.rendaVariavel = g->rendaVariavel.get();
    cadastros.ganhosCapital = g->ganhosCapital.get();
    cadastros.variacaoCambial = g->variacaoCambial.get();
    cadastros.atividadeRural = g->atividadeRural.get();
    cadastros.demonstrativos = g->demonstrativos.get();
    cadastros.dependentes = g->dependentes.get();
    cadastros.rendimentosPFExterior = g->rendimentosPFExterior.get();
    cadastros.pagamentos = g->pagamentos.get();
    cadastros.rendIsentos = g->rendIsentos.get();
    cadastros.rendTribExclusiva = g->rendTribExclusiva.get();
    cadastros.rendImpostoPago = g->rendImpostoPago.get();
    // This is set only after every register listed above exists, so none of these pointers is null
    // when the store receives them.
    store.setCadastros(cadastros);

    // The facade takes ownership of the whole graph, so the repositories and registers live
    // exactly as long as it does.
    return std::make_shared<FachadaVAXO>(std::move(g));
}
