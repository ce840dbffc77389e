/*
 * Each function fills one kind of demonstrative for a given declaration through IFachadaVAXO and
 * saves it through the same facade or register. The functions share no state and only need a
 * declaration the facade already knows; preencherTodos calls the four in a fixed order. The
 * helpers preencherVenda, preencherApuracaoVC, identificacaoVC and parcelaVC derive their amounts
 * from an item number or a base, so each item gets distinct but predictable values that a restored
 * declaration can be compared against.
 */
#pragma once

// Every special demonstrative of a declaration filled through the facade,
// for the tests that write and restore whole declarations: variable income,
// rural activity on both sides, capital gains of the three kinds and
// foreign-currency gains of the four kinds, with their transports. Every
// amount is in exact cents (four decimals where the file keeps four).

#include "model/CadastroAtividadeRural.h"
#include "model/CadastroGanhosCapital.h"
#include "model/CadastroVariacaoCambial.h"
#include "model/ColecaoRendaVariavel.h"
#include "model/RendaVariavel.h"
#include "services/IFachadaVAXO.h"

#include <QDate>

namespace DemonstrativosExemplo {

// The collection comes back by reference, so the setters change the object the facade holds and
// salvarRendaVariavel writes those changes; only months 1, 3 and 5 get values.
inline void preencherRendaVariavel(IFachadaVAXO& f, const IdDeclaracao& id)
{
    ColecaoRendaVariavel& meses = f.recuperarRendaVariavel(id);
    meses.getMes(1)->setResultNegAteMesAnteriorOpComuns(150.00);
    meses.getMes(3)->getGCComuns().setValor(0, 2500.00);
    meses.getMes(3)->setImpostoPago(470.00);
    meses.getMes(5)->getGCDayTrade().setValor(7, 800.40);
    meses.getMes(5)->setIRFonteDayTradeMes(8.00);
    f.salvarRendaVariavel(id);
}

// Fills every rural register for both sides, saving each register right after it is filled, once
// per side where the register takes a side.
inline void preencherAtividadeRural(IFachadaVAXO& f, const IdDeclaracao& id)
{
    CadastroAtividadeRural& rural = f.atividadeRural();

    // Ownership of each new record passes to its register through std::move in incluir.
    auto imovel = std::make_unique<IdentificacaoAR>();
    imovel->setCodigo(QStringLiteral("10"));
    imovel->setNomeImovel(QStringLiteral("Fazenda São José"));
    imovel->setLocalizacaoImovel(QStringLiteral("Estrada do Açude, km 12, Itapetininga"));
    imovel->setArea(120.5);
    imovel->setParticipacao(100);
    imovel->setCondicaoExploracao(QStringLiteral("1"));
    imovel->setNumeroWJB(QStringLiteral("12345679"));
    rural.identificacao().incluir(id, std::move(imovel), LadoAR::kBrasil);
    rural.identificacao().salvar(id, LadoAR::kBrasil);
    auto fora = std::make_unique<IdentificacaoAR>();
    // Only the abroad property sets a country, taken from the side constant.
    fora->setPais(LadoAR::pais(LadoAR::kExterior));
    fora->setCodigo(QStringLiteral("11"));
    fora->setNomeImovel(QStringLiteral("Estancia La Paz"));
    fora->setLocalizacaoImovel(QStringLiteral("Rivera"));
    fora->setArea(80);
    fora->setParticipacao(50);
    fora->setCondicaoExploracao(QStringLiteral("2"));
    rural.identificacao().incluir(id, std::move(fora), LadoAR::kExterior);
    rural.identificacao().salvar(id, LadoAR::kExterior);

    // Only months 2 and 11 are set: 60,000.00 against 25,000.00 and 40,000.00 against 35,000.00.
    ColecaoReceitasDespesasAR& meses = rural.receitasDespesas().getMeses(id);
    meses.getMes(2)->setReceitaBrutaMensal(60000.00);
    meses.getMes(2)->setDespesaCusteioInvestimento(25000.00);
    meses.getMes(11)->setReceitaBrutaMensal(40000.00);
    meses.getMes(11)->setDespesaCusteioInvestimento(35000.00);
    rural.receitasDespesas().salvar(id);

    auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
    pais->setCodigoPais(QStringLiteral("845"));
    pais->setReceitaBrutaTotal(30000.00);
    pais->setDespesaCusteioInvestimento(12000.00);
    pais->setResultadoDolar(1000.00);
    rural.receitasDespesasExterior().incluir(id, std::move(pais));
    rural.receitasDespesasExterior().salvar(id);

    // getResultado returns each side's result by reference; it is changed in place and then
    // written with gravar.
    ResultadoAR& brasil = rural.resultado().getResultado(id, LadoAR::kBrasil);
    brasil.setReceitaRecebidaAnoAtualVendaEntregaFutura(1000.00);
    brasil.setValorAdiantamentoAteAnoAnterior(300.00);
    rural.resultado().gravar(id, LadoAR::kBrasil);
    ResultadoAR& exterior = rural.resultado().getResultado(id, LadoAR::kExterior);
    exterior.setPrejuizoExercicioAnterior(532.50);
    exterior.setOpcaoArbitramento(700.00);
    rural.resultado().gravar(id, LadoAR::kExterior);

    // The same herd, asset and debt on each side, offset by the side's value so the two sides'
    // records differ, e.g. opening stock 100 + lado and asset value 48,000.00 + lado.
    for (const int lado : {LadoAR::kBrasil, LadoAR::kExterior}) {
        RebanhoAR* bovinos = rural.rebanho().recuperar(id, lado).getRebanho(1);
        bovinos->setEstoqueInicial(100 + lado);
        bovinos->setAquisicoes(20);
        bovinos->setNascidos(35);
        bovinos->setConsumosPerdas(4);
        bovinos->setVendas(30);
        rural.rebanho().salvar(id, lado);

        auto bem = std::make_unique<BemAR>();
        bem->setPais(LadoAR::pais(lado));
        bem->setCodigo(QStringLiteral("13"));
        bem->setDiscriminacao(QStringLiteral("Trator de pneus, adquirido em 1999"));
        bem->setValorAnoAtual(48000.00 + lado);
        // Only the abroad asset names the country where it lies, the same 845 used above.
        if (lado == LadoAR::kExterior)
            bem->setPaisBem(845);
        rural.bens().incluir(id, std::move(bem), lado);
        rural.bens().salvar(id, lado);

        auto divida = std::make_unique<DividaAR>();
        divida->setPais(LadoAR::pais(lado));
        divida->setDiscriminacao(QStringLiteral("Banco do Brasil, custeio agrícola"));
        divida->setContraidaAnoAnterior(10000.00);
        divida->setContraidaAnoAtual(5000.00 + lado);
        divida->setPagaAnoAtual(2500.00);
        rural.dividas().incluir(id, std::move(divida), lado);
        rural.dividas().salvar(id, lado);
    }
}

// Fills the fields every capital-gain sale shares, offset by numero so items differ: item 2 is
// dated 2002-06-12, sold for 100,002.00 with result 40,002.00. Without prazo the function returns
// before the monthly schedule.
inline void preencherVenda(BemGanhoCapital& bem, int numero, bool prazo)
{
    bem.setNumeroItem(numero);
    bem.setDescricaoBem(QStringLiteral("Bem vendido nº %1").arg(numero));
    bem.setNomeAdquirente(QStringLiteral("João Comprador"));
    bem.setCGCCPFAdquirente(QStringLiteral("39053344705"));
    bem.setDataAlienacao(QDate(2002, 6, 10 + numero));
    bem.setAlienacao(100000.00 + numero);
    bem.setCusto(60000.00);
    bem.setResultado1(40000.00 + numero);
    bem.setGanhoCapital(30000.00);
    bem.setImpostoDevido(4500.00);
    bem.setImpostoPago(4500.00);
    bem.setExclusivo(30000.00);
    bem.setIndAlienacaoPrazo(prazo);
    bem.setIndFichaIdentif(true);
    bem.setIndFichaApuracao(true);
    bem.setIndFichaPrazo(prazo);
    if (!prazo)
        return;
    // Twelve monthly entries, with amounts only in months 7 and 9: month 7 receives 35,000.00,
    // gain 7,000.00 and tax 1,050.00; month 9 receives 45,000.00, gain 9,000.00 and tax 1,350.00.
    for (int mes = 1; mes <= 12; ++mes) {
        CalculoPrazoGanhoCapital calculo;
        calculo.setMesRecebimento(mes);
        if (mes == 7 || mes == 9) {
            calculo.setRecebido(5000.00 * mes);
            calculo.setPercentDiferimento(12.5);
            calculo.setGanhoCapital(1000.00 * mes);
            calculo.setImpostoDevido(150.00 * mes);
            calculo.setImpostoPago(150.00 * mes);
        }
        bem.getColecaoCPGC().append(calculo);
    }
}

// One sale of each of the three kinds, items 1 to 3, each kind saved right after it is included,
// then the totals.
inline void preencherGanhosCapital(IFachadaVAXO& f, const IdDeclaracao& id)
{
    CadastroGanhosCapital& gc = f.ganhosCapital();

    auto imovel = std::make_unique<BemImovelGanhoCapital>();
    // Only the property is sold in instalments, so only it gets the monthly schedule.
    preencherVenda(*imovel, 1, true);
    imovel->setDataAquisicao(QDate(1985, 3, 1));
    imovel->setDescricaoOperacao(QStringLiteral("Venda à vista e a prazo"));
    imovel->setEnderecoLogradouro(QStringLiteral("Rua Direita"));
    imovel->setEnderecoNumero(QStringLiteral("45"));
    imovel->setEnderecoBairro(QStringLiteral("Centro"));
    imovel->setEnderecoCEP(QStringLiteral("36300000"));
    imovel->setEnderecoMunicipio(QStringLiteral("São João del-Rei"));
    imovel->setEnderecoUF(QStringLiteral("MG"));
    imovel->setIndRedAmpliacaoReforma(true);
    imovel->setIndFichaReducao(true);
    imovel->setResultado2(35000.00);
    imovel->setResultado3(30000.00);
    // Two yearly reductions of 25,000.00 each: 1985 at 85% gives 21,250.00 and 1986 at 80% gives
    // 20,000.00, together the 41,250.00 of the totals.
    for (int ano : {1985, 1986}) {
        ReducaoImovelGanhoCapital reducao;
        reducao.setAno(ano);
        reducao.setParcela(20000.00);
        reducao.setCoeficienteCusto(1.25);
        reducao.setPassivelReducao(25000.00);
        reducao.setPercentualReducao(ano == 1985 ? 85 : 80);
        reducao.setReducao(ano == 1985 ? 21250.00 : 20000.00);
        imovel->getColecaoReducao().append(reducao);
    }
    gc.incluirBemImovel(id, std::move(imovel));
    gc.gravarBensImoveis(id);

    auto movel = std::make_unique<BemMovelGanhoCapital>();
    preencherVenda(*movel, 2, false);
    movel->setDataAquisicao(QDate(1998, 8, 15));
    movel->setDescricaoOperacao(QStringLiteral("Venda de embarcação"));
    gc.incluirBemMovel(id, std::move(movel));
    gc.gravarBensMoveis(id);

    auto participacao = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    preencherVenda(*participacao, 3, false);
    participacao->setNomeSociedade(QStringLiteral("Laticínios Serra Azul Ltda"));
    participacao->setCNPJSociedade(QStringLiteral("12345678000195"));
    participacao->setCidadeSociedade(QStringLiteral("Barbacena"));
    participacao->setSiglaUF(QStringLiteral("MG"));
    participacao->setIndFichaCusto(true);
    CustoAquisicaoParticipacaoSocietaria custo;
    custo.setCodigoEspecie(1);
    custo.setDescricaoEspecie(QStringLiteral("Quotas"));
    custo.setQuantidadeAlienada(15000);
    custo.setValorPonderado(1.2345);
    // Cost is quantity times the weighted value: 15,000 × 1.2345 = 18,517.50, a value that needs
    // four decimals.
    custo.setValorCusto(18517.50);
    participacao->getColecaoCAGC().append(custo);
    gc.incluirBemParticipacao(id, std::move(participacao));
    gc.gravarBensParticipacoes(id);

    TransportesGanhoCapital t;
    // The totals match the items: three exclusive amounts of 30,000.00 make 90,000.00, and three
    // taxes paid of 4,500.00 make 13,500.00.
    t.setTotalExclusivo(90000.00);
    t.setTotalPequenoValor(1200.00);
    t.setTotalUnicoImovel(0);
    t.setTotalReducao(41250.00);
    t.setTotalImpostoPago(13500.00);
    gc.gravarTransportes(id, t);
}

// Every amount is a fixed fraction or multiple of base: base 8,000.00 gives sale 16,000.00,
// instalments 4,000.00, their cost 2,000.00 and tax 1,200.00.
inline void preencherApuracaoVC(ApuracaoVC& a, double base)
{
    a.setAquisicao(base);
    a.setAlienacao(base * 2);
    a.setTotalRecebidoParcelas(base / 2);
    a.setTotalCustoParcelas(base / 4);
    a.setGanhoCapital1(base);
    a.setGanhoCapital2(base);
    a.setTotalImpostoDevido(base * 0.15);
    a.setTotalImpostoPago(base * 0.15);
    a.setGanhoCapital3(base);
}

// The same identification for every foreign-currency item; only the asset's description differs,
// and it also names the buyer.
inline IdentificacaoVC identificacaoVC(const QString& bem)
{
    IdentificacaoVC ident;
    ident.setNomeAdquirente(QStringLiteral("Adquirente de %1").arg(bem));
    ident.setNumeroAdquirente(QStringLiteral("39053344705"));
    ident.setDescricaoBem(bem);
    ident.setEnderecoBem(QStringLiteral("Avenida da Liberdade, 10, Lisboa"));
    ident.setDescricaoOperacao(QStringLiteral("Venda"));
    ident.setDataAquisicao(QDate(1998, 3, 15));
    ident.setDataAlienacao(QDate(2002, 3, 20));
    ident.setIndicadorPrestacao(true);
    return ident;
}

// An instalment whose cost and gains are half the amount received and whose tax is 7.5% of it:
// 2,000.00 gives 1,000.00 and 150.00.
inline PrazoVC parcelaVC(const QDate& data, int ordem, double valor)
{
    PrazoVC p;
    p.setDataRecebimentoParcela(data);
    p.setNumeroOrdem(ordem);
    p.setRecebidoParcela(valor);
    p.setCustoParcela(valor / 2);
    p.setGanhoCapital1Parcela(valor / 2);
    p.setGanhoCapital2Parcela(valor / 2);
    p.setImpostoDevidoParcela(valor * 0.075);
    p.setImpostoPagoParcela(valor * 0.075);
    return p;
}

// One item of each of the four foreign-currency kinds, numbered 1 to 4, all saved by a single
// gravar and followed by the totals.
inline void preencherVariacaoCambial(IFachadaVAXO& f, const IdDeclaracao& id)
{
    CadastroVariacaoCambial& vc = f.variacaoCambial();

    VariacaoCambialReais reais;
    reais.setNumeroItem(1);
    preencherApuracaoVC(reais, 8000.00);
    reais.getColecaoPrazoVCReal().append(parcelaVC(QDate(2002, 4, 5), 1, 2000.00));
    reais.setIdentificacaoVC(identificacaoVC(QStringLiteral("Apartamento em Lisboa")));
    vc.incluirVariacaoReais(id, reais);

    VariacaoCambialMEstrangeira estrangeira;
    estrangeira.setNumeroItem(2);
    preencherApuracaoVC(estrangeira, 6000.00);
    // 14,073.60 is the base 6,000.00 times the spot rate 2.3456.
    estrangeira.setCotacaoVista(2.3456);
    estrangeira.setGanhoCapital1Reais(14073.60);
    PrazoVCEstrangeira p;
    // Assigning through the PrazoVC base copies only the shared instalment fields from parcelaVC;
    // the rate-specific ones follow: the gain of 500.00 at rate 2.5 is 1,250.00 in reais.
    static_cast<PrazoVC&>(p) = parcelaVC(QDate(2002, 5, 6), 1, 1000.00);
    p.setCotacaoDolar(2.5);
    p.setGanhoCapital1Real(1250.00);
    estrangeira.getColecaoPrazoVCE().append(p);
    estrangeira.setIdentificacaoVC(identificacaoVC(QStringLiteral("Ações em Nova Iorque")));
    vc.incluirVariacaoMEstrangeira(id, estrangeira);

    VariacaoCambialMista mista;
    mista.setNumeroItem(3);
    mista.setIdentificacaoVC(identificacaoVC(QStringLiteral("Casa em Miami")));
    // The mixed item has two calculations, both given item number 3, with bases 4,000.00 in reais
    // and 2,000.00 abroad.
    mista.getApuracaoReal().setNumeroItem(3);
    preencherApuracaoVC(mista.getApuracaoReal(), 4000.00);
    mista.getApuracaoEstrangeira().setNumeroItem(3);
    preencherApuracaoVC(mista.getApuracaoEstrangeira(), 2000.00);
    ImpostoConsolidadoMistoVC imposto;
    imposto.setData(QDate(2002, 7, 31));
    imposto.setImposto1(600.00);
    imposto.setImposto2(300.00);
    // The consolidated tax is the sum of the two parts, 600.00 + 300.00.
    imposto.setImpostoConsolidado(900.00);
    mista.getColecaoICM().append(imposto);
    vc.incluirVariacaoMista(id, mista);

    Especie especie;
    especie.setNumeroItem(4);
    especie.setNomePais(QStringLiteral("EUA"));
    especie.setNomeMoeda(QStringLiteral("DÓLAR"));
    especie.setGanhoCapital(350.00);
    especie.setImposto(52.50);
    CustoAlienacaoEspecie venda;
    venda.setNumeroItem(1);
    venda.setNomeAdquirente(QStringLiteral("Casa de Câmbio Central"));
    venda.setAdquirente(QStringLiteral("12345678000195"));
    venda.setDataAlienacao(QDate(2002, 9, 3));
    venda.setAlienacao(3500.00);
    venda.setQuantidadeAlienada(1000.00);
    venda.setCusto(3.15);
    // Total cost is quantity times unit cost, 1,000 × 3.15 = 3,150.00; the gain is the sale less
    // that cost, 350.00, and the species' tax of 52.50 is 15% of the gain.
    venda.setCustoTotal(3150.00);
    venda.setGanhoCapital(350.00);
    especie.getColecaoCAE().append(venda);
    vc.incluirEspecie(id, especie);
    vc.gravar(id);

    TransportesVariacaoCambial t;
    // The asset totals equal the sums over the first two items: taxes of 1,200.00 + 900.00 and
    // gains of 8,000.00 + 6,000.00.
    t.setIsentoBens(500.00);
    t.setImpostoBens(2100.00);
    t.setExclusivoBens(14000.00);
    t.setImpostoEspecie(52.50);
    t.setExclusivoEspecie(350.00);
    vc.gravarTransportes(id, t);
}

// All four, in the order a declaration's screens give them.
inline void preencherTodos(IFachadaVAXO& f, const IdDeclaracao& id)
{
    preencherRendaVariavel(f, id);
    preencherAtividadeRural(f, id);
    preencherGanhosCapital(f, id);
    preencherVariacaoCambial(f, id);
}

} // namespace DemonstrativosExemplo
