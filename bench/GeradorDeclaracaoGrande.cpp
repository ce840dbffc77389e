/*
 * Fills a declaration through the facade with that many items in every list, so the benchmarks
 * meet a large register whose items pass the reference tables. gerar registers the declaration's
 * identity and looks it up again by CPF. It then calls each fill step, and each step recovers one
 * part from the facade, sets it and saves it. At the end gerar sets the count and quota fields,
 * saves once more and closes. Small helpers derive codes, CPFs, CNPJs, names and amounts from the
 * item's number alone, so the same number gives the same data on every run.
 */
#include "GeradorDeclaracaoGrande.h"

#include "model/Bem.h"
#include "model/CadastroAtividadeRural.h"
#include "model/CadastroGanhosCapital.h"
#include "model/CadastroVariacaoCambial.h"
#include "model/ColecaoRendaVariavel.h"
#include "model/ColecaoRendimentosPF.h"
#include "model/Conjuge.h"
#include "model/Contribuinte.h"
#include "model/Declaracao.h"
#include "model/DeclaracaoCompleta.h"
#include "model/Dependente.h"
#include "model/Divida.h"
#include "model/Pagamento.h"
#include "model/RendImpostoPago.h"
#include "model/RendIsentosNaoTributaveis.h"
#include "model/RendPJ.h"
#include "model/RendTribExclusiva.h"
#include "model/RendaVariavel.h"
#include "services/IFachadaVAXO.h"

#include <QDate>

#include <algorithm>
#include <array>

namespace {

// Codes taken in turn from the reference tables, so every item is valid and
// the lists are not all alike.
const std::array<const char*, 11> kDependencias{"11", "12", "21", "22", "23", "24", "25", "26", "31", "41", "51"};
const std::array<const char*, 14> kTiposBem{"11", "12", "14", "15", "16", "21", "31", "33", "41", "42", "51", "52", "61", "71"};
const std::array<const char*, 9> kTiposDivida{"11", "12", "13", "14", "15", "16", "17", "18", "99"};
const std::array<const char*, 10> kTiposPagamento{"01", "02", "03", "04", "06", "07", "09", "11", "13", "99"};
const std::array<const char*, 8> kTiposBemAR{"11", "12", "13", "14", "15", "16", "17", "99"};
const std::array<const char*, 8> kAtividadesRurais{"10", "11", "12", "13", "14", "15", "16", "99"};
const std::array<int, 6> kPaises{13, 17, 23, 31, 37, 845};

// Wraps the index round the table: with the 14 asset types, i = 14 gives "11" again.
template <typename Tabela>
QString codigo(const Tabela& tabela, int i)
{
    return QString::fromLatin1(tabela[static_cast<std::size_t>(i) % tabela.size()]);
}

// Gives three-digit country codes from kPaises in turn: i = 0 gives "013", and i = 5 gives "845".
QString pais(int i)
{
    return QStringLiteral("%1").arg(kPaises[static_cast<std::size_t>(i) % kPaises.size()], 3, 10, QChar(u'0'));
}

// A valid CNPJ from a twelve-digit root.
QString cnpjValido(int n)
{
    // n % 80000000 keeps the eight-digit part at or below 91222332. With the branch 0001 appended,
    // it makes the twelve digits the weights run over.
    QString base = QStringLiteral("%1").arg(11222333 + n % 80000000, 8, 10, QChar(u'0')) + QStringLiteral("0001");
    // The first pass reads only the twelve root digits, so the first list's trailing zero is never
    // used. The second pass also covers the check digit the first pass appended.
    for (const auto& pesos : {std::array<int, 13>{5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2, 0},
                              std::array<int, 13>{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}}) {
        int soma = 0;
        for (int i = 0; i < base.size(); ++i)
            soma += base.at(i).digitValue() * pesos[static_cast<std::size_t>(i)];
        // For n = 0, the first sum is 102, remainder 3, digit 8. The second sum is 120, remainder
        // 10, digit 1. Together they give 11222333000181.
        const int resto = soma % 11;
        base += QChar(u'0' + (resto < 2 ? 0 : 11 - resto));
    }
    return base;
}

// A name part of letters alone that tells the items apart: one syllable per
// base-20 digit, so no letter is ever repeated three times in a row.
QString sobrenome(int i)
{
    // Twenty syllables, each a consonant followed by a vowel, so letters alternate between
    // consonants and vowels.
    static const char* const kSilabas[] = {"BA", "BE", "BI", "BO", "CA", "CE", "CI", "CO", "DA", "DE",
                                           "DI", "DO", "FA", "FE", "FI", "FO", "GA", "GE", "GI", "GO"};
    QString silabas;
    do {
        // Digits are taken from the lowest one up and prepended. For i = 25, 25 % 20 picks CE,
        // then 1 picks BE, so the name ends in BECE.
        silabas.prepend(QLatin1StringView(kSilabas[i % 20]));
        i /= 20;
    } while (i > 0);
    return QStringLiteral("SOUZA ") + silabas;
}

// Amounts in whole cents that stay far from the fields' widths however many
// items are added up.
double valor(int i, double base)
{
    // For i = 1000, i % 997 gives 3 and (1000 % 7) * 0.25 gives 1.5, so the result is base + 4.5.
    // The addition never passes 997.5 and always comes in quarters.
    return base + (i % 997) + (i % 7) * 0.25;
}

} // namespace

QString GeradorDeclaracaoGrande::cpfValido(int n)
{
    // Nine digits that are never all alike, then the two check digits.
    QString base = QStringLiteral("%1").arg(123456789 + n * 7, 9, 10, QChar(u'0')).right(9);
    // right(9) keeps the last nine digits once the sum grows past nine. Each pass weights the
    // digits from digitos + 1 down to 2 and takes ten times the sum modulo 11, with 10 counting as
    // 0. For n = 0 the sums are 210 and 255, giving 0 and 9, so the result is 12345678909.
    for (int digitos = 9; digitos <= 10; ++digitos) {
        int soma = 0;
        for (int i = 0; i < digitos; ++i)
            soma += base.at(i).digitValue() * (digitos + 1 - i);
        const int resto = (soma * 10) % 11;
        base += QChar(u'0' + (resto == 10 ? 0 : resto));
    }
    return base;
}

IdDeclaracaoPtr GeradorDeclaracaoGrande::gerar(IFachadaVAXO& f, const QString& cpf, bool completa, int itens)
{
    // nova is registered by recovering it and then saving it. The pointer that every fill step
    // uses comes from the facade's lookup by CPF, not from this local object.
    IdDeclaracao nova;
    nova.setIdDeclaracao(cpf);
    nova.setCPF(cpf);
    nova.setNome(completa ? QStringLiteral("JOSÉ DA CONCEIÇÃO ARAÚJO") : QStringLiteral("ANA MARIA ÁVILA"));
    nova.setCompleta(completa);
    nova.setRetificadora(kFlagNao);
    f.recuperarDeclaracao(nova);
    f.salvarDeclaracao(nova);
    const IdDeclaracaoPtr id = f.obterIdDeclaracao(cpf);

    preencherIdentificacao(f, *id);
    preencherRendPJ(f, *id, itens, false);
    preencherRendPJ(f, *id, itens, true);
    // Dependents, monthly income and payments go only into a full declaration, and the simplified
    // one gets the paid-tax ficha instead. The calls after the branch fill both kinds.
    if (completa) {
        preencherDependentes(f, *id, itens);
        preencherRendimentosPFExterior(f, *id);
        preencherPagamentos(f, *id, itens);
    } else {
        preencherRendImpostoPago(f, *id, itens);
    }
    preencherIsentosExclusivos(f, *id, itens);
    preencherPatrimonio(f, *id, itens);
    preencherRendaVariavel(f, *id);
    preencherAtividadeRural(f, *id, itens);
    preencherGanhosCapital(f, *id, itens);
    preencherVariacaoCambial(f, *id, itens);

    Declaracao& declaracao = f.recuperarDeclaracao(*id);
    // Only a full declaration has these fields. The instruction count is capped at 999, so 10000
    // items set 999.
    if (auto* d = dynamic_cast<DeclaracaoCompleta*>(&declaracao)) {
        d->setQtdeDependentesInstrucao(std::min(itens, 999));
        d->setImpostoPagoExterior(1500.00);
        d->setImpostoComplementar(250.00);
    }
    declaracao.setNumeroQuotas(1);
    f.salvarDeclaracao(*id);
    f.fecharDeclaracao();
    return id;
}

void GeradorDeclaracaoGrande::preencherIdentificacao(IFachadaVAXO& f, const IdDeclaracao& id)
{
    // Identification, spouse and bank data are each recovered, set and saved in turn, every save
    // right after its own fields.
    Contribuinte& c = f.recuperarContribuinte(id);
    c.setDataNascimento(QDate(1960, 4, 21));
    c.setTituloEleitoral(QStringLiteral("0123456789012"));
    c.setNaturezaOcupacao(ElementoTabela(QStringLiteral("11"), QString()));
    c.setOcupacaoPrincipal(ElementoTabela(QStringLiteral("212"), QString()));
    Endereco& e = c.getEndereco();
    e.setLogradouro(QStringLiteral("Rua das Acácias"));
    e.setNumero(QStringLiteral("123"));
    e.setComplemento(QStringLiteral("apto 4"));
    e.setBairro(QStringLiteral("Jardim Paulistano"));
    e.setCidade(QStringLiteral("São Paulo"));
    e.setCEP(QStringLiteral("01452000"));
    e.setUF(ElementoTabela(QStringLiteral("SP"), QString()));
    e.setDDDFone(QStringLiteral("11"));
    e.setNumeroFone(QStringLiteral("30301234"));
    e.setEmail(QStringLiteral("jose@exemplo.com.br"));
    f.salvarContribuinte(id);

    Conjuge& conjuge = f.recuperarConjuge(id);
    conjuge.setCPF(QStringLiteral("52998224725"));
    conjuge.setBaseCalculo(30000.00);
    conjuge.setImpostoRetidoFonte(2000.00);
    conjuge.setEhSimplificada(kFlagNao);
    conjuge.setBensComunsInformados(kFlagSim);
    conjuge.setRendIsentos(1000.00);
    conjuge.setRendTribExclusiva(500.00);
    f.salvarConjuge(id);

    Declaracao& d = f.recuperarDeclaracao(id);
    d.setDeclaracaoConjunta(kFlagNao);
    d.setMudancaEndereco(kFlagSim);
    InformacoesBancarias banco;
    banco.setCodigoBanco(QStringLiteral("001"));
    banco.setCodigoAgencia(QStringLiteral("1234"));
    banco.setDVAgencia(QStringLiteral("5"));
    banco.setContaCorrente(QStringLiteral("123456"));
    banco.setDVContaCorrente(QStringLiteral("7"));
    d.setInformacoesBancarias(banco);
    f.salvarDeclaracao(id);
}

void GeradorDeclaracaoGrande::preencherDependentes(IFachadaVAXO& f, const IdDeclaracao& id, int itens)
{
    for (int i = 0; i < itens; ++i) {
        auto dependente = std::make_unique<Dependente>();
        dependente->setCodigo(codigo(kDependencias, i));
        // Dependent i gets cpfValido(i). This is the same CPF used as beneficiary of dependents'
        // income and in the per-dependent lists below.
        dependente->setCPF(cpfValido(i));
        dependente->setNome(QStringLiteral("MARIA DA CONCEIÇÃO ") + sobrenome(i));
        // The day 1 + i % 28 never passes 28, so every month gives a real date. The years run from
        // 1940 to 1999.
        dependente->setDataNascimento(QDate(1940 + i % 60, 1 + i % 12, 1 + i % 28));
        f.incluirDependente(id, std::move(dependente));
    }
    f.salvarDependentes(id);
}

void GeradorDeclaracaoGrande::preencherRendPJ(IFachadaVAXO& f, const IdDeclaracao& id, int itens, bool dependentes)
{
    for (int i = 0; i < itens; ++i) {
        auto item = std::make_unique<RendPJ>();
        item->setCGCCPF(cnpjValido(i));
        item->setNomeFontePagadora(QStringLiteral("INDÚSTRIA ÁGUA CRISTALINA ") + sobrenome(i) + QStringLiteral(" LTDA"));
        // Dependents' income uses smaller bases than the holder's. The flag picks which of the two
        // lists each item joins and which list is saved.
        item->setRedimentoPJ(valor(i, dependentes ? 500.00 : 3000.00));
        item->setImpostoRetidoFonte(valor(i, dependentes ? 25.00 : 150.00));
        item->setPrevidenciaOficial(valor(i, dependentes ? 55.00 : 330.00));
        item->setDecimoTerceiro(valor(i, dependentes ? 41.00 : 250.00));
        item->setEhDependente(dependentes);
        if (dependentes)
            item->setCpfBeneficiario(cpfValido(i));
        f.incluirRendPJ(id, std::move(item), dependentes);
    }
    f.salvarRendPJ(id, dependentes);
}

void GeradorDeclaracaoGrande::preencherRendimentosPFExterior(IFachadaVAXO& f, const IdDeclaracao& id)
{
    const auto meses = f.recuperarRendimentosPFExterior(id);
    for (int mes = 1; mes <= 12; ++mes) {
        RendimentoPFExterior* m = meses->getMes(mes);
        m->setRendPF(1000.00 + mes);
        m->setRendExterior(500.00 + mes);
        m->setPrevidenciaOficial(100.00);
        // Each month deducts two dependents at the monthly amount.
        m->setDeducaoDependentes(RendimentoPFExterior::kDeducaoMensalDependente * 2);
        m->setPensaoAlimenticia(50.00);
        m->setLivroCaixa(200.00);
        m->setCarneLince(150.00);
    }
    f.salvarRendimentosPFExterior(id);
}

void GeradorDeclaracaoGrande::preencherIsentosExclusivos(IFachadaVAXO& f, const IdDeclaracao& id, int itens)
{
    RendIsentosNaoTributaveis& isentos = f.recuperarRendIsentosNaoTributaveis(id);
    isentos.setIsentoLucros(1200.00);
    isentos.setIsentoIndenizacao(300.00);
    isentos.setIsentoPeculio(200.00);
    isentos.setIsentoAposentadoria(900.00);
    isentos.setIsentoPoupanca(1234.56);
    isentos.setIsentoPensao(400.00);
    isentos.setIsentoPatrimonio(100.00);
    isentos.setIsentoOutros(10.00);
    isentos.setIsentoDescricao(QStringLiteral("Prêmio de concurso cultural"));
    // Adds one entry per item, each keyed by cpfValido(i) with its own amount.
    for (int i = 0; i < itens; ++i)
        isentos.getLucrosDependentes().emplace_back(cpfValido(i), valor(i, 50.00));
    f.salvarRendIsentosNaoTributaveis(id);

    RendTribExclusiva& exclusiva = f.recuperarRendTribExclusiva(id);
    exclusiva.setRendAplicacoesFinanceiras(800.00);
    exclusiva.setOutros(120.00);
    exclusiva.setDescricaoOutros(QStringLiteral("Juros sobre capital próprio"));
    for (int i = 0; i < itens; ++i)
        exclusiva.getRendimentosDependentes().emplace_back(cpfValido(i), valor(i, 30.00));
    f.salvarRendTribExclusiva(id);
}

void GeradorDeclaracaoGrande::preencherRendImpostoPago(IFachadaVAXO& f, const IdDeclaracao& id, int itens)
{
    RendImpostoPago& ficha = f.recuperarRendImpostoPago(id);
    ficha.setRendTribPFImpPago(6500.00);
    ficha.setImpComplementarPFImpPago(900.00);
    ficha.setRendTribIsenNTribPFImpPago(3000.00);
    ficha.setRendTribExclPFImpPago(700.00);
    ficha.setRendTribExcl13Titular(2500.00);
    ficha.setRendTribExcl13Dependentes(350.00);
    for (int i = 0; i < itens; ++i) {
        // Both per-dependent lists get one entry per item, with the same CPF and different bases.
        ficha.getIsentosDependentes().emplace_back(cpfValido(i), valor(i, 40.00));
        ficha.getExclusivosDependentes().emplace_back(cpfValido(i), valor(i, 15.00));
    }
    f.salvarRendImpostoPago(id);
}

void GeradorDeclaracaoGrande::preencherPagamentos(IFachadaVAXO& f, const IdDeclaracao& id, int itens)
{
    for (int i = 0; i < itens; ++i) {
        auto pagamento = std::make_unique<Pagamento>(id.getCPF());
        pagamento->setCodigo(codigo(kTiposPagamento, i));
        pagamento->setNome(QStringLiteral("CLÍNICA SÃO JOSÉ ") + sobrenome(i));
        // Odd items name a company and even ones a person. The persons' CPFs start 500000 numbers
        // later, so they differ from the dependents' cpfValido(i) while items stay under 500000.
        pagamento->setNIBeneficiario(i % 2 ? cnpjValido(i) : cpfValido(i + 500000));
        pagamento->setValorPago(valor(i, 100.00));
        // Every fifth payment, i = 0, 5, 10 and so on, has a deductible 10.00, and the rest have
        // none.
        pagamento->setValorDedutivel(i % 5 == 0 ? 10.00 : 0.0);
        f.incluirPagamento(id, std::move(pagamento));
    }
    f.salvarPagamentos(id);
}

void GeradorDeclaracaoGrande::preencherPatrimonio(IFachadaVAXO& f, const IdDeclaracao& id, int itens)
{
    for (int i = 0; i < itens; ++i) {
        auto bem = std::make_unique<Bem>();
        bem->setCodigo(codigo(kTiposBem, i));
        bem->setDiscriminacao(
            QStringLiteral("Imóvel número %1 situado à rua das Acácias, São Paulo, adquirido em 1998").arg(i));
        // Every tenth asset, i = 9, 19 and so on, lies abroad. For example, i = 9 takes
        // kPaises[3], country 31.
        if (i % 10 == 9) {
            bem->setLocalizacao(Bem::kExterior);
            bem->setCodigoPais(kPaises[static_cast<std::size_t>(i) % kPaises.size()]);
        }
        bem->setValorAnoAnterior(valor(i, 10000.00));
        bem->setValorAnoAtual(valor(i, 12000.00));
        f.incluirBem(id, std::move(bem));
    }
    f.salvarBens(id);

    // Debts get the same number of items, added only after the assets are saved.
    for (int i = 0; i < itens; ++i) {
        auto divida = std::make_unique<Divida>();
        divida->setCodigo(codigo(kTiposDivida, i));
        divida->setDiscriminacao(QStringLiteral("Financiamento número %1 do Banco do Brasil, contrato de 1999").arg(i));
        divida->setValorAnoAnterior(valor(i, 2000.00));
        divida->setValorAnoAtual(valor(i, 1000.00));
        f.incluirDivida(id, std::move(divida));
    }
    f.salvarDividas(id);
}

void GeradorDeclaracaoGrande::preencherRendaVariavel(IFachadaVAXO& f, const IdDeclaracao& id)
{
    ColecaoRendaVariavel& meses = f.recuperarRendaVariavel(id);
    for (int mes = 1; mes <= 12; ++mes) {
        RendaVariavel* m = meses.getMes(mes);
        // Thirteen markets per month, each with a common and a day-trade amount that grows with
        // month and market. For month 1, market 0 they are 101.00 and 51.00.
        for (int mercado = 0; mercado < 13; ++mercado) {
            m->getGCComuns().setValor(mercado, 100.00 + mes + mercado);
            m->getGCDayTrade().setValor(mercado, 50.00 + mes + mercado);
        }
        m->setIRFonteDayTradeMes(2.50);
        m->setImpostoPago(40.00);
    }
    // The losses carried from earlier months are set on the first month only.
    meses.getMes(1)->setResultNegAteMesAnteriorOpComuns(150.00);
    meses.getMes(1)->setResultNegAteMesAnteriorOpDayTrade(80.00);
    f.salvarRendaVariavel(id);
}

void GeradorDeclaracaoGrande::preencherAtividadeRural(IFachadaVAXO& f, const IdDeclaracao& id, int itens)
{
    CadastroAtividadeRural& rural = f.atividadeRural();

    // The property list is filled and saved separately for each side, so each side holds itens
    // properties.
    for (const int lado : {LadoAR::kBrasil, LadoAR::kExterior}) {
        for (int i = 0; i < itens; ++i) {
            auto imovel = std::make_unique<IdentificacaoAR>();
            imovel->setPais(LadoAR::pais(lado));
            imovel->setCodigo(codigo(kAtividadesRurais, i));
            imovel->setNomeImovel(QStringLiteral("Fazenda São José %1").arg(i));
            imovel->setLocalizacaoImovel(QStringLiteral("Estrada do Açude, km %1, Itapetininga").arg(i % 300));
            // Areas cycle from 120.5 to 219.5, and the kilometre in the address from 0 to 299.
            imovel->setArea(120.5 + i % 100);
            imovel->setParticipacao(100);
            imovel->setCondicaoExploracao(QStringLiteral("1"));
            if (lado == LadoAR::kBrasil)
                imovel->setNumeroWJB(QStringLiteral("12345679"));
            rural.identificacao().incluir(id, std::move(imovel), lado);
        }
        rural.identificacao().salvar(id, lado);
    }

    // Monthly receipts and expenses are one set for the declaration, not one per side.
    ColecaoReceitasDespesasAR& meses = rural.receitasDespesas().getMeses(id);
    for (int mes = 1; mes <= 12; ++mes) {
        meses.getMes(mes)->setReceitaBrutaMensal(60000.00 + mes);
        meses.getMes(mes)->setDespesaCusteioInvestimento(25000.00 + mes);
    }
    rural.receitasDespesas().salvar(id);

    for (int i = 0; i < itens; ++i) {
        auto item = std::make_unique<ReceitaDespesaExteriorAR>();
        // Foreign results take the padded code text from pais, while the foreign farm assets below
        // take the bare number from kPaises.
        item->setCodigoPais(pais(i));
        item->setReceitaBrutaTotal(valor(i, 3000.00));
        item->setDespesaCusteioInvestimento(valor(i, 1200.00));
        item->setResultadoDolar(valor(i, 100.00));
        rural.receitasDespesasExterior().incluir(id, std::move(item));
    }
    rural.receitasDespesasExterior().salvar(id);

    ResultadoAR& brasil = rural.resultado().getResultado(id, LadoAR::kBrasil);
    brasil.setReceitaRecebidaAnoAtualVendaEntregaFutura(1000.00);
    brasil.setValorAdiantamentoAteAnoAnterior(300.00);
    rural.resultado().gravar(id, LadoAR::kBrasil);
    ResultadoAR& exterior = rural.resultado().getResultado(id, LadoAR::kExterior);
    exterior.setPrejuizoExercicioAnterior(532.50);
    exterior.setOpcaoArbitramento(700.00);
    rural.resultado().gravar(id, LadoAR::kExterior);

    for (const int lado : {LadoAR::kBrasil, LadoAR::kExterior}) {
        ColecaoRebanhoAR& rebanhos = rural.rebanho().recuperar(id, lado);
        for (int especie = RebanhoAR::kPrimeiraEspecie; especie < RebanhoAR::kPrimeiraEspecie + RebanhoAR::kEspecies;
             ++especie) {
            // Each species gains 20 bought and 35 born against 4 lost and 30 sold, a net of +21,
            // so no herd falls below its opening stock.
            RebanhoAR* r = rebanhos.getRebanho(especie);
            r->setEstoqueInicial(100 + lado + especie);
            r->setAquisicoes(20);
            r->setNascidos(35);
            r->setConsumosPerdas(4);
            r->setVendas(30);
        }
        rural.rebanho().salvar(id, lado);

        for (int i = 0; i < itens; ++i) {
            auto bem = std::make_unique<BemAR>();
            bem->setPais(LadoAR::pais(lado));
            bem->setCodigo(codigo(kTiposBemAR, i));
            bem->setDiscriminacao(QStringLiteral("Trator de pneus número %1, adquirido em 1999").arg(i));
            bem->setValorAnoAtual(valor(i, 4800.00 + lado));
            // Only assets on the foreign side name a country of their own.
            if (lado == LadoAR::kExterior)
                bem->setPaisBem(kPaises[static_cast<std::size_t>(i) % kPaises.size()]);
            rural.bens().incluir(id, std::move(bem), lado);
        }
        rural.bens().salvar(id, lado);

        for (int i = 0; i < itens; ++i) {
            auto divida = std::make_unique<DividaAR>();
            divida->setPais(LadoAR::pais(lado));
            divida->setDiscriminacao(QStringLiteral("Banco do Brasil, custeio agrícola, contrato %1").arg(i));
            divida->setContraidaAnoAnterior(valor(i, 1000.00));
            divida->setContraidaAnoAtual(valor(i, 500.00 + lado));
            divida->setPagaAnoAtual(valor(i, 250.00));
            rural.dividas().incluir(id, std::move(divida), lado);
        }
        rural.dividas().salvar(id, lado);
    }
}

namespace {

void preencherVenda(BemGanhoCapital& bem, int numero, bool prazo)
{
    // Sets the fields shared by sales of every kind. The item number picks month 1 + numero % 12
    // and day 1 + numero % 28, so item 12 sells on 13 January. Only instalment sales get the
    // twelve monthly receipts.
    bem.setNumeroItem(numero);
    bem.setDescricaoBem(QStringLiteral("Bem vendido nº %1").arg(numero));
    bem.setNomeAdquirente(QStringLiteral("João Comprador"));
    bem.setCGCCPFAdquirente(QStringLiteral("39053344705"));
    bem.setDataAlienacao(QDate(2002, 1 + numero % 12, 1 + numero % 28));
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
    // The instalments received month by month: the whole year.
    for (int mes = 1; mes <= 12; ++mes) {
        CalculoPrazoGanhoCapital calculo;
        calculo.setMesRecebimento(mes);
        calculo.setRecebido(5000.00 + mes);
        calculo.setPercentDiferimento(12.5);
        calculo.setGanhoCapital(1000.00 + mes);
        calculo.setImpostoDevido(150.00);
        calculo.setImpostoPago(150.00);
        bem.getColecaoCPGC().append(calculo);
    }
}

void preencherApuracaoVC(ApuracaoVC& a, double base)
{
    // Every amount comes from base. With 8001.00, the sale is 16002.00, the instalments 4000.50,
    // their cost 2000.25, and the tax at 15 % is 1200.15.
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

IdentificacaoVC identificacaoVC(const QString& bem)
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

PrazoVC parcelaVC(int ordem, double valor)
{
    PrazoVC p;
    // ordem is used as the month, so it must stay within 1 to 12. The callers pass only 1 and 2.
    p.setDataRecebimentoParcela(QDate(2002, ordem, 5));
    p.setNumeroOrdem(ordem);
    p.setRecebidoParcela(valor);
    p.setCustoParcela(valor / 2);
    p.setGanhoCapital1Parcela(valor / 2);
    p.setGanhoCapital2Parcela(valor / 2);
    // With valor 2000.00, the cost and both gains are 1000.00, and the 7.5 % tax is 150.00.
    p.setImpostoDevidoParcela(valor * 0.075);
    p.setImpostoPagoParcela(valor * 0.075);
    return p;
}

} // namespace

void GeradorDeclaracaoGrande::preencherGanhosCapital(IFachadaVAXO& f, const IdDeclaracao& id, int itens)
{
    CadastroGanhosCapital& gc = f.ganhosCapital();
    // These lists are capped at kMaximoItensDemonstrativo whatever itens is, and their items are
    // numbered from 1.
    const int n = std::min(itens, kMaximoItensDemonstrativo);

    for (int i = 1; i <= n; ++i) {
        auto imovel = std::make_unique<BemImovelGanhoCapital>();
        // Only property sales are by instalment, so only they carry the twelve monthly receipts.
        preencherVenda(*imovel, i, true);
        imovel->setDataAquisicao(QDate(1985, 3, 1));
        imovel->setDescricaoOperacao(QStringLiteral("Venda à vista e a prazo"));
        imovel->setEnderecoLogradouro(QStringLiteral("Rua Direita"));
        imovel->setEnderecoNumero(QString::number(i));
        imovel->setEnderecoBairro(QStringLiteral("Centro"));
        imovel->setEnderecoCEP(QStringLiteral("36300000"));
        imovel->setEnderecoMunicipio(QStringLiteral("São João del-Rei"));
        imovel->setEnderecoUF(QStringLiteral("MG"));
        imovel->setIndRedAmpliacaoReforma(true);
        imovel->setIndFichaReducao(true);
        imovel->setResultado2(35000.00);
        imovel->setResultado3(30000.00);
        for (int ano : {1985, 1986}) {
            ReducaoImovelGanhoCapital reducao;
            reducao.setAno(ano);
            reducao.setParcela(20000.00);
            reducao.setCoeficienteCusto(1.25);
            reducao.setPassivelReducao(25000.00);
            // Each year's reduction is its percentage of the 25000.00 liable: 85 % gives 21250.00
            // and 80 % gives 20000.00. Together they make the 41250.00 set as the reduction total
            // below.
            reducao.setPercentualReducao(ano == 1985 ? 85 : 80);
            reducao.setReducao(ano == 1985 ? 21250.00 : 20000.00);
            imovel->getColecaoReducao().append(reducao);
        }
        gc.incluirBemImovel(id, std::move(imovel));
    }
    gc.gravarBensImoveis(id);

    for (int i = 1; i <= n; ++i) {
        auto movel = std::make_unique<BemMovelGanhoCapital>();
        preencherVenda(*movel, i, false);
        movel->setDataAquisicao(QDate(1998, 8, 15));
        movel->setDescricaoOperacao(QStringLiteral("Venda de embarcação"));
        gc.incluirBemMovel(id, std::move(movel));
    }
    gc.gravarBensMoveis(id);

    for (int i = 1; i <= n; ++i) {
        auto participacao = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
        preencherVenda(*participacao, i, false);
        participacao->setNomeSociedade(QStringLiteral("Laticínios Serra Azul Ltda"));
        participacao->setCNPJSociedade(QStringLiteral("12345678000195"));
        participacao->setCidadeSociedade(QStringLiteral("Barbacena"));
        participacao->setSiglaUF(QStringLiteral("MG"));
        participacao->setIndFichaCusto(true);
        for (int especie = 1; especie <= 2; ++especie) {
            CustoAquisicaoParticipacaoSocietaria custo;
            custo.setCodigoEspecie(especie);
            custo.setDescricaoEspecie(especie == 1 ? QStringLiteral("Quotas") : QStringLiteral("Ações"));
            custo.setQuantidadeAlienada(15000);
            // 15000 units at 1.2345 give the 18517.50 cost.
            custo.setValorPonderado(1.2345);
            custo.setValorCusto(18517.50);
            participacao->getColecaoCAGC().append(custo);
        }
        gc.incluirBemParticipacao(id, std::move(participacao));
    }
    gc.gravarBensParticipacoes(id);

    TransportesGanhoCapital t;
    // 90000.00 is three times the 30000.00 exclusive amount that preencherVenda sets on each sale.
    t.setTotalExclusivo(90000.00);
    t.setTotalPequenoValor(1200.00);
    t.setTotalUnicoImovel(0);
    t.setTotalReducao(41250.00);
    t.setTotalImpostoPago(13500.00);
    gc.gravarTransportes(id, t);
}

void GeradorDeclaracaoGrande::preencherVariacaoCambial(IFachadaVAXO& f, const IdDeclaracao& id, int itens)
{
    CadastroVariacaoCambial& vc = f.variacaoCambial();
    const int n = std::min(itens, kMaximoItensDemonstrativo);

    for (int i = 1; i <= n; ++i) {
        VariacaoCambialReais reais;
        reais.setNumeroItem(i);
        preencherApuracaoVC(reais, 8000.00 + i);
        for (int ordem = 1; ordem <= 2; ++ordem)
            reais.getColecaoPrazoVCReal().append(parcelaVC(ordem, 2000.00));
        reais.setIdentificacaoVC(identificacaoVC(QStringLiteral("Apartamento em Lisboa nº %1").arg(i)));
        vc.incluirVariacaoReais(id, reais);

        VariacaoCambialMEstrangeira estrangeira;
        estrangeira.setNumeroItem(i);
        preencherApuracaoVC(estrangeira, 6000.00 + i);
        estrangeira.setCotacaoVista(2.3456);
        // 6000.00 at the 2.3456 rate gives 14073.60.
        estrangeira.setGanhoCapital1Reais(14073.60);
        for (int ordem = 1; ordem <= 2; ++ordem) {
            PrazoVCEstrangeira p;
            // Assigning through the base reference copies only the PrazoVC part, and the rate and
            // real gain are then set below. The parcel's 500.00 gain at rate 2.5 is the 1250.00
            // set.
            static_cast<PrazoVC&>(p) = parcelaVC(ordem, 1000.00);
            p.setCotacaoDolar(2.5);
            p.setGanhoCapital1Real(1250.00);
            estrangeira.getColecaoPrazoVCE().append(p);
        }
        estrangeira.setIdentificacaoVC(identificacaoVC(QStringLiteral("Ações em Nova Iorque nº %1").arg(i)));
        vc.incluirVariacaoMEstrangeira(id, estrangeira);

        VariacaoCambialMista mista;
        mista.setNumeroItem(i);
        mista.setIdentificacaoVC(identificacaoVC(QStringLiteral("Casa em Miami nº %1").arg(i)));
        mista.getApuracaoReal().setNumeroItem(i);
        preencherApuracaoVC(mista.getApuracaoReal(), 4000.00);
        mista.getApuracaoEstrangeira().setNumeroItem(i);
        preencherApuracaoVC(mista.getApuracaoEstrangeira(), 2000.00);
        for (int mes : {7, 8}) {
            ImpostoConsolidadoMistoVC imposto;
            // July and August both have a 31st, so both dates are valid. The two taxes, 600.00 +
            // 300.00, make the 900.00 consolidated.
            imposto.setData(QDate(2002, mes, 31));
            imposto.setImposto1(600.00);
            imposto.setImposto2(300.00);
            imposto.setImpostoConsolidado(900.00);
            mista.getColecaoICM().append(imposto);
        }
        vc.incluirVariacaoMista(id, mista);

        Especie especie;
        especie.setNumeroItem(i);
        especie.setNomePais(QStringLiteral("EUA"));
        // Each currency its own item: the file links the sales to theirs by
        // the currency's name.
        especie.setNomeMoeda(QStringLiteral("MOEDA %1").arg(i, 2, 10, QChar(u'0')));
        especie.setGanhoCapital(700.00);
        especie.setImposto(105.00);
        for (int venda = 1; venda <= 2; ++venda) {
            CustoAlienacaoEspecie c;
            c.setNumeroItem(venda);
            c.setNomeAdquirente(QStringLiteral("Casa de Câmbio Central"));
            c.setAdquirente(QStringLiteral("12345678000195"));
            c.setDataAlienacao(QDate(2002, 9, venda));
            c.setAlienacao(3500.00);
            c.setQuantidadeAlienada(1000.00);
            // 1000 units at 3.15 cost 3150.00 against 3500.00 received, a gain of 350.00. Two such
            // sales give the currency's 700.00, and 15 % of that is the 105.00 tax.
            c.setCusto(3.15);
            c.setCustoTotal(3150.00);
            c.setGanhoCapital(350.00);
            especie.getColecaoCAE().append(c);
        }
        vc.incluirEspecie(id, especie);
    }
    // All four kinds of item are written in one call after the loop.
    vc.gravar(id);

    TransportesVariacaoCambial t;
    t.setIsentoBens(500.00);
    t.setImpostoBens(2100.00);
    t.setExclusivoBens(14000.00);
    // 52.50 is 15 % of the 350.00 exclusive amount.
    t.setImpostoEspecie(52.50);
    t.setExclusivoEspecie(350.00);
    vc.gravarTransportes(id, t);
}
