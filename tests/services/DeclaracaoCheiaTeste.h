/*
 * Builds a fully filled declaration of either model through the facade. criar registers the
 * identifier and saves an empty declaration. preencherFichas then fills the ordinary fichas,
 * DemonstrativosExemplo::preencherTodos fills the demonstratives, and completarDemonstrativos sets
 * the items' remaining fields; it needs preencherTodos to have run first. Each ficha is retrieved,
 * changed and saved through the facade, while lists take their inclusions followed by a single
 * save. The model read from the identifier decides the branch: a simplified declaration stops
 * after the tax-paid ficha, and a full one goes on to monthly income, exempt and exclusive income,
 * dependants and payments.
 */
#pragma once

// A declaration with every ficha of its model and every special
// demonstrative filled through the facade, each value different from what
// a new declaration holds, for the tests that take whole declarations out
// and put them back. The values pass the pending-item check's error tests,
// so the declaration can be written for delivery.

#include "delivery/DemonstrativosExemplo.h"

#include "model/Bem.h"
#include "model/ClasseNumeroRecibo.h"
#include "model/ColecaoBemGanhoCapital.h"
#include "model/ColecaoVariacaoCambial.h"
#include "model/Dependente.h"
#include "model/Divida.h"
#include "model/Pagamento.h"
#include "model/RendPJ.h"
#include "model/ColecaoRendimentosPF.h"
#include "model/Contribuinte.h"
#include "model/DeclaracaoCompleta.h"
#include "model/Inventariante.h"
#include "model/RendImpostoPago.h"
#include "model/RendIsentosNaoTributaveis.h"
#include "model/RendTribExclusiva.h"
#include "services/IFachadaVAXO.h"

#include <QDate>

namespace DeclaracaoCheiaTeste {

inline const QString kCPF = QStringLiteral("11144477735");
inline const QString kNome = QStringLiteral("JOSÉ DA CONCEIÇÃO");

// The exterior flag picks the foreign or the Brazilian variant of each field. A foreign address
// gets a country code and a Brazilian one gets a UF, never both.
inline Endereco endereco(bool exterior)
{
    Endereco e;
    e.setTipoEndereco(exterior ? Endereco::kNoExterior : Endereco::kNoBrasil);
    e.setLogradouro(exterior ? QStringLiteral("Baker Street") : QStringLiteral("Rua São João"));
    e.setNumero(QStringLiteral("221"));
    e.setComplemento(QStringLiteral("Apto 5º andar"));
    e.setBairro(QStringLiteral("Conceição"));
    e.setCidade(exterior ? QStringLiteral("Londres - Reino Unido") : QStringLiteral("São João del-Rei"));
    e.setCEP(exterior ? QStringLiteral("NW16XE") : QStringLiteral("36300000"));
    if (exterior)
        e.setCodigoExterior(QStringLiteral("120"));
    else
        e.setUF(ElementoTabela(QStringLiteral("MG"), QStringLiteral("Minas Gerais")));
    e.setDDDFone(exterior ? QStringLiteral("0044") : QStringLiteral("32"));
    e.setNumeroFone(QStringLiteral("33710000"));
    e.setDDDFax(exterior ? QStringLiteral("0044") : QStringLiteral("32"));
    e.setNumeroFax(QStringLiteral("33711111"));
    e.setEmail(QStringLiteral("jose.conceicao@exemplo.com.br"));
    return e;
}

// Two dependant rows: the first has the given amount and the second a fixed 2.5. Their CPFs are
// those of the two dependants registered later for the full model.
inline RendimentosDependentes linhasDependentes(double base)
{
    return {RendimentoDependente(QStringLiteral("12345678909"), base),
            RendimentoDependente(QStringLiteral("98765432100"), 2.5)};
}

// Every ordinary ficha of the declaration's model.
inline void preencherFichas(IFachadaVAXO& f, IdDeclaracao& id, bool exterior)
{
    // The model is read once from the identifier; it guards the cast to DeclaracaoCompleta and the
    // early return for the simplified model.
    const bool completa = id.isCompleta();

    Contribuinte& c = f.recuperarContribuinte(id);
    c.setDataNascimento(QDate(1960, 2, 29));
    c.setTituloEleitoral(QStringLiteral("0123456789012"));
    c.setNaturezaOcupacao(ElementoTabela(QStringLiteral("11"), QStringLiteral("Proprietário de empresa")));
    c.setOcupacaoPrincipal(ElementoTabela(QStringLiteral("212"), QStringLiteral("Engenheiro")));
    c.setEndereco(endereco(exterior));
    // The spouse is changed through the taxpayer's reference and stored by the salvarContribuinte
    // call that follows.
    Conjuge& conjuge = c.getConjuge();
    conjuge.setCPF(QStringLiteral("12345678909"));
    conjuge.setBaseCalculo(1234.5);
    conjuge.setImpostoRetidoFonte(0.01);
    conjuge.setCarneLince(99.99);
    conjuge.setRendIsentos(7.1);
    conjuge.setRendTribExclusiva(100);
    conjuge.setBensComunsInformados(kFlagSim);
    conjuge.setEhSimplificada(kFlagNao);
    f.salvarContribuinte(id);

    Declaracao& d = f.recuperarDeclaracao(id);
    d.setDeclaracaoConjunta(kFlagNao);
    d.setMudancaEndereco(kFlagSim);
    d.setNumeroQuotas(2);
    // The receipt number is passed through completarNumeroRecibo rather than stored as given.
    d.setNumeroReciboDeclaracaoAnterior(ClasseNumeroRecibo::completarNumeroRecibo(QStringLiteral("1234567890")));
    InformacoesBancarias banco;
    banco.setCodigoBanco(QStringLiteral("001"));
    banco.setCodigoAgencia(QStringLiteral("0123"));
    banco.setDVAgencia(QStringLiteral("4"));
    banco.setContaCorrente(QStringLiteral("0000123456"));
    banco.setDVContaCorrente(QStringLiteral("X"));
    d.setInformacoesBancarias(banco);
    if (completa) {
        // The reference dynamic_cast throws std::bad_cast on a declaration that is not full; the
        // completa test guards it.
        auto& dc = dynamic_cast<DeclaracaoCompleta&>(d);
        dc.setImpostoPagoExterior(120.5);
        dc.setImpostoComplementar(30);
        f.setQtdeDependentesInstrucao(id, 1);
        f.setQtdeAlimentandosInstrucao(id, 1);
    }
    // The flag is set on the identifier before the declaration is saved, so the save sees it.
    id.setRetificadora(kFlagSim);
    f.salvarDeclaracao(id);

    // The first pass fills the titular's list and the second the dependants', each ending in its
    // own save. Dependants get half the amount (41234.5 becomes 20617.25) and a beneficiary CPF.
    for (const bool doDependente : {false, true}) {
        for (const auto& [numero, nome, rendimento] :
             {std::tuple{QStringLiteral("12345678000195"), QStringLiteral("Padaria São João Ltda"), 41234.5},
              std::tuple{QStringLiteral("12345678909"), QStringLiteral("Conceição & Filhos"), 5000.0}}) {
            auto r = std::make_unique<RendPJ>();
            r->setCGCCPF(numero);
            r->setNomeFontePagadora(nome);
            r->setRedimentoPJ(doDependente ? rendimento / 2 : rendimento);
            r->setImpostoRetidoFonte(1234.56);
            r->setDecimoTerceiro(3100.1);
            r->setPrevidenciaOficial(1500.99);
            if (doDependente) {
                r->setEhDependente(true);
                r->setCpfBeneficiario(QStringLiteral("98765432100"));
            }
            f.incluirRendPJ(id, std::move(r), doDependente);
        }
        f.salvarRendPJ(id, doDependente);
    }

    auto casa = std::make_unique<Bem>();
    casa->setCodigo(QStringLiteral("11"));
    // Quotes, ampersand, angle brackets, a dash and a newline are characters that a written format
    // must escape or keep.
    casa->setDiscriminacao(QStringLiteral("Casa à Rua São João, 12 – \"Vila Conceição\" & <fundos>\nSegunda linha"));
    casa->setValorAnoAnterior(150000);
    casa->setValorAnoAtual(150000.01);
    f.incluirBem(id, std::move(casa));
    auto conta = std::make_unique<Bem>();
    conta->setCodigo(QStringLiteral("62"));
    conta->setDiscriminacao(QStringLiteral("Depósito em conta no exterior"));
    // The second asset is abroad with a country code, so the declaration has assets both in Brazil
    // and abroad.
    conta->setLocalizacao(Bem::kExterior);
    conta->setCodigoPais(249);
    conta->setValorAnoAnterior(0.01);
    conta->setValorAnoAtual(2500.5);
    f.incluirBem(id, std::move(conta));
    f.salvarBens(id);

    // The second debt goes from 0 to 0.01, so a zero previous value is kept next to a non-zero
    // one.
    for (const auto& [codigo, descricao, anterior, atual] :
         {std::tuple{QStringLiteral("11"), QStringLiteral("Banco São João S.A., CNPJ 12.345.678/0001-95, financiamento"),
                     5000.0, 1234.5},
          std::tuple{QStringLiteral("16"), QStringLiteral("Financeira, empréstimo pessoal"), 0.0, 0.01}}) {
        auto divida = std::make_unique<Divida>();
        divida->setCodigo(codigo);
        divida->setDiscriminacao(descricao);
        divida->setValorAnoAnterior(anterior);
        divida->setValorAnoAtual(atual);
        f.incluirDivida(id, std::move(divida));
    }
    f.salvarDividas(id);

    Inventariante& inventariante = f.recuperarInventariante(id);
    inventariante.setCPFInventariante(QStringLiteral("12345678909"));
    inventariante.setNomeInventariante(QStringLiteral("Antônio São João"));
    inventariante.setEndInventariante(QStringLiteral("Av. Conceição, 45 – São João"));
    f.salvarInventariante(id);

    // The simplified model keeps other income in this one ficha and returns before the full-only
    // fichas.
    if (!completa) {
        RendImpostoPago& r = f.recuperarRendImpostoPago(id);
        r.setRendTribPFImpPago(1234.5);
        r.setImpComplementarPFImpPago(0.01);
        r.setRendTribIsenNTribPFImpPago(300);
        r.setRendTribExclPFImpPago(7.1);
        r.setRendTribExcl13Titular(2000);
        r.setRendTribExcl13Dependentes(333.33);
        // Assignment replaces the whole lists rather than adding to them.
        r.getIsentosDependentes() = linhasDependentes(1234.5);
        r.getExclusivosDependentes() = {RendimentoDependente(QStringLiteral("98765432100"), 0.01)};
        f.salvarRendImpostoPago(id);
        return;
    }

    const auto meses = f.recuperarRendimentosPFExterior(id);
    // The values change with the month so that months cannot be confused: month 3 gets 3000.5 from
    // individuals and 3.01 from abroad.
    for (int numero = 1; numero <= 12; ++numero) {
        RendimentoPFExterior& m = *meses->getMes(numero);
        m.setRendPF(1000 * numero + 0.5);
        m.setRendExterior(numero + 0.01);
        m.setPrevidenciaOficial(0.01 * numero);
        // Twice the monthly constant, one for each of the two dependants included below.
        m.setDeducaoDependentes(RendimentoPFExterior::kDeducaoMensalDependente * 2);
        m.setPensaoAlimenticia(12.5 + numero);
        m.setLivroCaixa(numero * 10.1);
        m.setCarneLince(numero * 3.33);
    }
    f.salvarRendimentosPFExterior(id);

    RendIsentosNaoTributaveis& isentos = f.recuperarRendIsentosNaoTributaveis(id);
    isentos.setIsentoDescricao(QStringLiteral("Indenização por desapropriação – São João"));
    isentos.setIsentoLucros(1234.5);
    isentos.setIsentoIndenizacao(0.01);
    isentos.setIsentoPeculio(10.1);
    isentos.setIsentoAposentadoria(1.1);
    isentos.setIsentoPoupanca(2.2);
    isentos.setIsentoPensao(3.3);
    isentos.setIsentoPatrimonio(4.4);
    isentos.setIsentoOutros(5.5);
    isentos.setAvisoUnico(6.6);
    isentos.setAvisoMoeda(7.7);
    isentos.setAvisoPequeno(8.8);
    isentos.setAvisoOutros(9.9);
    isentos.getLucrosDependentes() = linhasDependentes(1234.5);
    f.salvarRendIsentosNaoTributaveis(id);

    RendTribExclusiva& exclusivos = f.recuperarRendTribExclusiva(id);
    exclusivos.setRendAplicacoesFinanceiras(1234.5);
    exclusivos.setOutros(0.01);
    exclusivos.setDescricaoOutros(QStringLiteral("Prêmio de loteria – Conceição"));
    exclusivos.getRendimentosDependentes() = linhasDependentes(0.01);
    f.salvarRendTribExclusiva(id);

    // The dependants' CPFs match the rows from linhasDependentes used in the income fichas above.
    for (const auto& [codigo, cpf, nome, nascimento] :
         {std::tuple{QStringLiteral("21"), QStringLiteral("12345678909"), QStringLiteral("Maria da Conceição"),
                     QDate(1995, 8, 15)},
          std::tuple{QStringLiteral("11"), QStringLiteral("98765432100"), QStringLiteral("Joana Antônia Souza"),
                     QDate(1962, 12, 31)}}) {
        auto dependente = std::make_unique<Dependente>();
        dependente->setCodigo(codigo);
        dependente->setCPF(cpf);
        dependente->setNome(nome);
        dependente->setDataNascimento(nascimento);
        f.incluirDependente(id, std::move(dependente));
    }
    f.salvarDependentes(id);

    for (const auto& [codigo, nome, ni, pago, dedutivel] :
         {std::tuple{QStringLiteral("03"), QStringLiteral("Clínica São João"), QStringLiteral("12345678000195"), 1234.5, 0.01},
          std::tuple{QStringLiteral("06"), QStringLiteral("Previdência Conceição S.A."), QStringLiteral("12345678000195"),
                     800.0, 0.0}}) {
        // The payment takes the declarant's CPF when it is built.
        auto p = std::make_unique<Pagamento>(id.getCPF());
        p->setCodigo(codigo);
        p->setNome(nome);
        p->setNIBeneficiario(ni);
        p->setValorPago(pago);
        p->setValorDedutivel(dedutivel);
        f.incluirPagamento(id, std::move(p));
    }
    f.salvarPagamentos(id);
}

// The values the example of the demonstratives leaves at their start: the
// pages, flags and lists of an item that only some imports fill.
inline void completarDemonstrativos(IFachadaVAXO& f, const IdDeclaracao& id)
{
    CadastroGanhosCapital& gc = f.ganhosCapital();
    // primeiro() takes the first item that preencherTodos created; without that call the
    // collections would have no item to change.
    BemImovelGanhoCapital* imovel = gc.getBensImoveis(id)->primeiro();
    imovel->setEnderecoComplemento(QStringLiteral("fundos"));
    imovel->setIndRedAquisParcelada(true);
    imovel->setIndPropriedadeOutroImov(true);
    imovel->setIndOutraAlienacao(true);
    imovel->setIndUnicoImovel(true);
    imovel->setIndReducaoUnica(true);
    imovel->setCustoPermuta(1500.25);
    imovel->setTotalReducaoDiferida(700.75);
    imovel->setIsento(250);
    imovel->setTotalRecebidoPrazo(80000);
    imovel->setIndConjuntoBensBaixoVlr(true);
    imovel->setIndBemIsentoPeqValor(true);
    imovel->setIndFichaCalculo(true);
    gc.gravarBensImoveis(id);
    BemParticipacaoSocietariaGanhoCapital* participacao = gc.getBensParticipacoes(id)->primeiro();
    PlanilhaApuracaoCusto planilha;
    planilha.setNumeroItem(1);
    planilha.setCodigoEspecie(1);
    planilha.setDataAquisicao(QDate(1999, 5, 4));
    planilha.setCodigoHistorico(2);
    planilha.setQuantidadeEntrada(15000);
    planilha.setCustoEntrada(18000);
    planilha.setCoeficienteCusto(1.25);
    planilha.setCustoAtualizado(22500);
    planilha.setQuantidadeSaida(15000);
    planilha.setCustoSaida(18517.5);
    planilha.setQuantidadeSaldo(0.5);
    planilha.setSaldo(0.01);
    planilha.setSaldoCustoMedioPonderado(1.23);
    participacao->getColecaoPACGC().append(planilha);
    gc.gravarBensParticipacoes(id);

    CadastroVariacaoCambial& vc = f.variacaoCambial();
    const auto reais = vc.getVariacoesReais(id);
    // The item is copied, so the changes reach the stored data only through the
    // substituirDemonstrativo call at the end.
    VariacaoCambialReais real = *reais->itensComo<VariacaoCambialReais>().first();
    real.setIndUltimaParcela(true);
    real.setDataUltimaParcela(QDate(2002, 11, 30));
    real.setReducaoAjuste(10.5);
    real.setGanhoCapital4(20.25);
    real.setImpostoAjuste(30.75);
    real.setSaldoImpostoAjuste(40);
    real.setImpostoPagoAjuste(50.01);
    real.setIndFichaAjuste(true);
    real.setTotalReducao(12.34);
    real.getColecaoPrazoVCReal().first().setReducaoParcela(5.5);
    // The null pointer only carries the element type, which selects the itensComo cast and the
    // vector's type; each item is copied.
    const auto lista = [](const std::unique_ptr<ColecaoVariacaoCambial>& colecao, auto* tipo) {
        std::vector<std::remove_pointer_t<decltype(tipo)>> itens;
        for (const auto* item : colecao->itensComo<std::remove_pointer_t<decltype(tipo)>>())
            itens.push_back(*item);
        return itens;
    };
    const auto estrangeiras = lista(vc.getVariacoesMEstrangeira(id), static_cast<VariacaoCambialMEstrangeira*>(nullptr));
    const auto mistas = lista(vc.getVariacoesMistas(id), static_cast<VariacaoCambialMista*>(nullptr));
    const auto especies = lista(vc.getEspecies(id), static_cast<Especie*>(nullptr));
    const TransportesVariacaoCambial transportes = vc.getTransportes(id);
    // The whole exchange-variation demonstrative is replaced: the changed copy of the first item
    // as the only item in reais, and the other lists and transports as read.
    vc.substituirDemonstrativo(id, &transportes, {real}, estrangeiras, mistas, especies);
}

// A new declaration of the model, with everything filled.
inline IdDeclaracao criar(IFachadaVAXO& f, bool completa, bool exterior = false)
{
    // The declaration's id is the CPF itself.
    IdDeclaracao id;
    id.setIdDeclaracao(kCPF);
    id.setCPF(kCPF);
    id.setNome(kNome);
    id.setCompleta(completa);
    // Retrieving and then saving stores a new declaration before any ficha is filled.
    f.recuperarDeclaracao(id);
    f.salvarDeclaracao(id);
    preencherFichas(f, id, exterior);
    DemonstrativosExemplo::preencherTodos(f, id);
    // Runs after preencherTodos because it changes the first items that call creates.
    completarDemonstrativos(f, id);
    return id;
}

} // namespace DeclaracaoCheiaTeste
