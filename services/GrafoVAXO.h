/*
 * Gathers, as a plain struct with public members, the objects behind the facade: the store, the
 * reference tables, the demonstrative totals, the XML repositories, the registers and the
 * rural-activity conversion. It has no constructor, so every pointer starts empty and whoever
 * builds the graph fills the members. They may be filled in any order, but destruction always runs
 * in the reverse of declaration order. The unique_ptr members make the struct move-only, which
 * lets a builder fill it and then hand it to FachadaVAXO in one move.
 */
#pragma once

#include "model/CadastroAtividadeRural.h"
#include "model/CadastroBens.h"
#include "model/CadastroConjuges.h"
#include "model/CadastroContribuintes.h"
#include "model/CadastroDeclaracoes.h"
#include "model/CadastroDependentes.h"
#include "model/CadastroDividas.h"
#include "model/CadastroGanhosCapital.h"
#include "model/CadastroInventariantes.h"
#include "model/CadastroPagamentos.h"
#include "model/CadastroRendImpostoPago.h"
#include "model/CadastroRendaVariavel.h"
#include "model/CadastroRendIsentosNaoTributaveis.h"
#include "model/CadastroRendPJ.h"
#include "model/CadastroRendTribExclusiva.h"
#include "model/CadastroRendimentosPFExterior.h"
#include "model/CadastroVariacaoCambial.h"
#include "model/ITotaisDemonstrativos.h"
#include "store/RepositorioBemXML.h"
#include "store/RepositorioBensARXML.h"
#include "store/RepositorioConjugeXML.h"
#include "store/RepositorioContribuinteXML.h"
#include "store/RepositorioDependenteXML.h"
#include "store/RepositorioDividaARXML.h"
#include "store/RepositorioDividaXML.h"
#include "store/RepositorioGanhosCapitalXML.h"
#include "store/RepositorioIdentificacaoARXML.h"
#include "store/RepositorioInventarianteXML.h"
#include "store/RepositorioPagamentoXML.h"
#include "store/RepositorioRebanhoARXML.h"
#include "store/RepositorioReceitasDespesasARXML.h"
#include "store/RepositorioReceitasDespesasExteriorARXML.h"
#include "store/RepositorioRendImpostoPagoXML.h"
#include "store/RepositorioRendaVariavelXML.h"
#include "store/RepositorioRendIsentosNaoTributaveisXML.h"
#include "store/RepositorioRendPJXML.h"
#include "store/RepositorioRendTribExclusivaXML.h"
#include "store/RepositorioRendimentoPFExteriorXML.h"
#include "store/RepositorioResultadoARXML.h"
#include "store/RepositorioVAXOXML.h"
#include "store/RepositorioVariacaoCambialXML.h"
#include "services/AtividadeRuralConversao.h"
#include "tables/CadastroTabelas.h"

#include <memory>

// Everything the facade stands in front of: the store, one repository and
// one register per ficha. Members are destroyed in reverse order, so the
// registers go before their repositories, and the repositories (which save
// unsaved changes) before the store.
struct GrafoVAXO {
    // Declared first, so it outlives every other member of the graph.
    std::unique_ptr<RepositorioVAXOXML> repositorio;
    // The only shared member: any holder of a copy of this shared_ptr keeps the tables alive even
    // after the graph is destroyed.
    std::shared_ptr<CadastroTabelas> tabelas;
    // Held through its interface, so deleting it relies on ITotaisDemonstrativos having a virtual
    // destructor. The concrete type is whatever the builder stores.
    std::unique_ptr<ITotaisDemonstrativos> demonstrativos;

    // Twenty-two repositories follow. The seven whose names end in AR serve rural activity, and
    // its receipts and expenses have a separate Exterior repository.
    std::unique_ptr<RepositorioContribuinteXML> repositorioContribuinte;
    std::unique_ptr<RepositorioConjugeXML> repositorioConjuge;
    std::unique_ptr<RepositorioDependenteXML> repositorioDependente;
    std::unique_ptr<RepositorioInventarianteXML> repositorioInventariante;
    std::unique_ptr<RepositorioRendPJXML> repositorioRendPJ;
    std::unique_ptr<RepositorioBemXML> repositorioBem;
    std::unique_ptr<RepositorioDividaXML> repositorioDivida;
    std::unique_ptr<RepositorioRendImpostoPagoXML> repositorioRendImpostoPago;
    std::unique_ptr<RepositorioRendaVariavelXML> repositorioRendaVariavel;
    std::unique_ptr<RepositorioRendimentoPFExteriorXML> repositorioRendimentoPFExterior;
    std::unique_ptr<RepositorioPagamentoXML> repositorioPagamento;
    std::unique_ptr<RepositorioRendIsentosNaoTributaveisXML> repositorioRendIsentos;
    std::unique_ptr<RepositorioRendTribExclusivaXML> repositorioRendTribExclusiva;
    std::unique_ptr<RepositorioGanhosCapitalXML> repositorioGanhosCapital;
    std::unique_ptr<RepositorioVariacaoCambialXML> repositorioVariacaoCambial;
    std::unique_ptr<RepositorioIdentificacaoARXML> repositorioIdentificacaoAR;
    std::unique_ptr<RepositorioReceitasDespesasARXML> repositorioReceitasDespesasAR;
    std::unique_ptr<RepositorioReceitasDespesasExteriorARXML> repositorioReceitasDespesasExteriorAR;
    std::unique_ptr<RepositorioResultadoARXML> repositorioResultadoAR;
    std::unique_ptr<RepositorioRebanhoARXML> repositorioRebanhoAR;
    std::unique_ptr<RepositorioBensARXML> repositorioBensAR;
    std::unique_ptr<RepositorioDividaARXML> repositorioDividaAR;

    // The registers follow. declaracoes heads them and has no XML repository of its own in this
    // struct.
    std::unique_ptr<CadastroDeclaracoes> declaracoes;
    std::unique_ptr<CadastroContribuintes> contribuintes;
    std::unique_ptr<CadastroConjuges> conjuges;
    std::unique_ptr<CadastroDependentes> dependentes;
    std::unique_ptr<CadastroInventariantes> inventariantes;
    std::unique_ptr<CadastroRendPJ> rendPJ;
    std::unique_ptr<CadastroBens> bens;
    std::unique_ptr<CadastroDividas> dividas;
    std::unique_ptr<CadastroRendImpostoPago> rendImpostoPago;
    std::unique_ptr<CadastroRendaVariavel> rendaVariavel;
    std::unique_ptr<CadastroRendimentosPFExterior> rendimentosPFExterior;
    std::unique_ptr<CadastroPagamentos> pagamentos;
    std::unique_ptr<CadastroRendIsentosNaoTributaveis> rendIsentos;
    std::unique_ptr<CadastroRendTribExclusiva> rendTribExclusiva;
    // ganhosCapital and variacaoCambial have the types that IFachadaVAXO returns by reference from
    // its accessors of the same names.
    std::unique_ptr<CadastroGanhosCapital> ganhosCapital;
    std::unique_ptr<CadastroVariacaoCambial> variacaoCambial;
    // These seven AR registers pair up with the seven AR repositories above.
    std::unique_ptr<CadastroIdentificacaoAR> identificacaoAR;
    std::unique_ptr<CadastroReceitasDespesasAR> receitasDespesasAR;
    std::unique_ptr<CadastroReceitasDespesasExteriorAR> receitasDespesasExteriorAR;
    std::unique_ptr<CadastroResultadoAR> resultadoAR;
    std::unique_ptr<CadastroRebanhoAR> rebanhoAR;
    std::unique_ptr<CadastroBensAR> bensAR;
    std::unique_ptr<CadastroDividasAR> dividasAR;
    // Same type that IFachadaVAXO::atividadeRural() returns by reference. It has no repository of
    // its own in this struct.
    std::unique_ptr<CadastroAtividadeRural> atividadeRural;
    // Declared last, so it is destroyed before every other member. It is held as the concrete
    // type, while the facade interface exposes it only as IAtividadeRuralConversao.
    std::unique_ptr<AtividadeRuralConversao> atividadeRuralConversao;
};
