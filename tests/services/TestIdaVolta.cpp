/*
 * Round-trip tests. Each data row pairs a step that writes one ficha through a facade with a step
 * that reads it back and compares it field by field. The test function creates a declaration the
 * way the new-declaration dialog does and runs the writing step. It then drops that facade, starts
 * a second one over the same folders, and runs the checking step on the identity it finds by CPF.
 * The builders return equal objects on every call, so writer and checker each build their values
 * independently, and the conferir overloads and conferirLista compare them. Amounts mix 0.01, zero
 * and kMaximo.
 */
#include "RegistroTestes.h"

#include "model/Bem.h"
#include "model/ColecaoBens.h"
#include "model/ColecaoDependentes.h"
#include "model/ColecaoDividas.h"
#include "model/ColecaoPagamentos.h"
#include "model/ColecaoRendPJ.h"
#include "model/ColecaoRendimentosPF.h"
#include "model/Contribuinte.h"
#include "model/DeclaracaoCompleta.h"
#include "model/Inventariante.h"
#include "model/IRepositorioLista.h"
#include "model/RendImpostoPago.h"
#include "model/RendIsentosNaoTributaveis.h"
#include "model/RendTribExclusiva.h"
#include "services/FabricaVAXO.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// One step of a row: what is done through the facade of an open program.
// The identity is the program's own, so a step may change its flags.
using Passo = std::function<void(IFachadaVAXO&, IdDeclaracao&)>;

// Serves as both the declaration id and the CPF, so the reopened program finds the declaration
// with obterIdDeclaracao(kCPF).
const QString kCPF = QStringLiteral("11144477735");
// An accented name, checked on reopening, to show that the register keeps non-ASCII text.
const QString kNome = QStringLiteral("JOSÉ DA CONCEIÇÃO");
// The largest amount a money box takes.
constexpr double kMaximo = 99999999999.99;
// Texts a naive writer would break: accents, XML markup, quotes and a line break.
const QString kTextoDificil = QStringLiteral("Casa à Rua São João, 12 – \"Vila Conceição\" & <fundos>\nSegunda linha");

// --- The values each ficha is written with ----------------------------------

Endereco enderecoNoBrasil()
{
    // Fills the Brazil-address fields, fax and email included, with accented text so that an
    // encoding loss would show in the comparison.
    Endereco e;
    e.setTipoEndereco(Endereco::kNoBrasil);
    e.setLogradouro(QStringLiteral("Rua São João"));
    e.setNumero(QStringLiteral("1234"));
    e.setComplemento(QStringLiteral("Apto 5º andar"));
    e.setBairro(QStringLiteral("Conceição"));
    e.setCidade(QStringLiteral("São João del-Rei"));
    e.setCEP(QStringLiteral("36300000"));
    e.setUF(ElementoTabela(QStringLiteral("MG"), QStringLiteral("Minas Gerais")));
    e.setDDDFone(QStringLiteral("032"));
    e.setNumeroFone(QStringLiteral("33710000"));
    e.setDDDFax(QStringLiteral("032"));
    e.setNumeroFax(QStringLiteral("33711111"));
    e.setEmail(QStringLiteral("jose.conceicao@exemplo.com.br"));
    return e;
}

// A ZIP code longer than a CEP survives only when the kind is read first.
Endereco enderecoNoExterior()
{
    Endereco e;
    e.setTipoEndereco(Endereco::kNoExterior);
    e.setLogradouro(QStringLiteral("Praça de São Pedro, 3"));
    e.setCidade(QStringLiteral("Londres - Reino Unido"));
    e.setCEP(QStringLiteral("SW1A1AA-12345"));
    e.setCodigoExterior(QStringLiteral("249"));
    e.setDDDFone(QStringLiteral("0044"));
    e.setNumeroFone(QStringLiteral("2079460000"));
    return e;
}

// Spouse amounts span the extremes, with 0.01 withheld and kMaximo in carnê-leão, and the two
// flags hold opposite values so a swap between them would be caught.
Conjuge conjuge()
{
    Conjuge c;
    c.setCPF(QStringLiteral("12345678909"));
    c.setBaseCalculo(1234.5);
    c.setImpostoRetidoFonte(0.01);
    c.setCarneLince(kMaximo);
    c.setRendIsentos(7.1);
    c.setRendTribExclusiva(100);
    c.setBensComunsInformados(kFlagSim);
    c.setEhSimplificada(kFlagNao);
    return c;
}

Contribuinte contribuinte(const Endereco& endereco)
{
    Contribuinte c;
    // 29 February of a leap year, a date that exists in no other year, is read back and compared.
    c.setDataNascimento(QDate(1960, 2, 29));
    c.setTituloEleitoral(QStringLiteral("0123456789012"));
    c.setNaturezaOcupacao(ElementoTabela(QStringLiteral("11"), QStringLiteral("Empregado de empresa do setor privado")));
    c.setOcupacaoPrincipal(ElementoTabela(QStringLiteral("212"), QStringLiteral("Engenheiro, arquiteto e afins")));
    c.setEndereco(endereco);
    c.setConjuge(conjuge());
    return c;
}

// Takes the name as a parameter so rows can save different administrators, and the
// closed-without-saving row can tell the saved name from the unsaved one.
Inventariante inventariante(const QString& nome)
{
    Inventariante i;
    i.setCPFInventariante(QStringLiteral("12345678909"));
    i.setNomeInventariante(nome);
    i.setEndInventariante(QStringLiteral("Av. Conceição, 45 – São João"));
    return i;
}

InformacoesBancarias banco()
{
    InformacoesBancarias b;
    // Leading zeros in the bank, branch and account codes, and an X check digit, are kept as text
    // and must survive.
    b.setCodigoBanco(QStringLiteral("001"));
    b.setCodigoAgencia(QStringLiteral("0123"));
    b.setDVAgencia(QStringLiteral("4"));
    b.setContaCorrente(QStringLiteral("0000123456"));
    b.setDVContaCorrente(QStringLiteral("X"));
    return b;
}

std::vector<std::unique_ptr<Dependente>> dependentes()
{
    std::vector<std::unique_ptr<Dependente>> lista;
    // Two dependants, one with a CPF and one with an empty CPF, so a missing CPF must read back as
    // empty.
    for (const auto& [codigo, cpf, nome, nascimento] :
         {std::tuple{QStringLiteral("21"), QStringLiteral("12345678909"), QStringLiteral("Maria da Conceição"), QDate(1995, 8, 15)},
          std::tuple{QStringLiteral("11"), QString(), QStringLiteral("João Antônio"), QDate(2002, 12, 31)}}) {
        auto d = std::make_unique<Dependente>();
        d->setCodigo(codigo);
        d->setCPF(cpf);
        d->setNome(nome);
        d->setDataNascimento(nascimento);
        lista.push_back(std::move(d));
    }
    return lista;
}

// doDependente selects the dependants' list. Names get a suffix, the thirteenth salary becomes
// 7.1, and the dependant flag and beneficiary CPF are set, so the two lists cannot be mistaken for
// each other.
std::vector<std::unique_ptr<RendPJ>> rendimentosPJ(bool doDependente)
{
    std::vector<std::unique_ptr<RendPJ>> lista;
    for (const auto& [numero, nome, rendimento] :
         {std::tuple{QStringLiteral("12.345.678/0001-95"), QStringLiteral("Padaria São João Ltda"), 1234.5},
          std::tuple{QStringLiteral("123.456.789-09"), QStringLiteral("Conceição & Filhos"), kMaximo}}) {
        auto r = std::make_unique<RendPJ>();
        r->setCGCCPF(numero);
        r->setNomeFontePagadora(doDependente ? nome + QStringLiteral(" (dependente)") : nome);
        r->setRedimentoPJ(rendimento);
        r->setImpostoRetidoFonte(0.01);
        r->setDecimoTerceiro(doDependente ? 7.1 : 0);
        r->setPrevidenciaOficial(99.99);
        if (doDependente) {
            r->setEhDependente(true);
            r->setCpfBeneficiario(QStringLiteral("987.654.321-00"));
        }
        lista.push_back(std::move(r));
    }
    return lista;
}

// Every month differs from the others and from zero in every amount.
RendimentoPFExterior mes(int numero)
{
    // Worked for month 3: rendPF 3,000.50, abroad 3.01, official pension 0.03, alimony 1,237.50,
    // livro-caixa 30.30, carnê-leão 9.99. Month 12 puts kMaximo in rendPF, and month 1 puts 0.01
    // in carnê-leão.
    RendimentoPFExterior m(numero);
    m.setRendPF(numero == 12 ? kMaximo : 1000 * numero + 0.5);
    m.setRendExterior(numero + 0.01);
    m.setPrevidenciaOficial(0.01 * numero);
    // The dependants' deduction is the monthly unit times the month number, so no two months share
    // it.
    m.setDeducaoDependentes(RendimentoPFExterior::kDeducaoMensalDependente * numero);
    m.setPensaoAlimenticia(1234.5 + numero);
    m.setLivroCaixa(numero * 10.1);
    m.setCarneLince(numero == 1 ? 0.01 : numero * 3.33);
    return m;
}

std::vector<std::unique_ptr<Pagamento>> pagamentos()
{
    std::vector<std::unique_ptr<Pagamento>> lista;
    for (const auto& [codigo, nome, ni, pago, dedutivel] :
         {std::tuple{QStringLiteral("10"), QStringLiteral("Clínica São João"), QStringLiteral("12.345.678/0001-95"), 1234.5, 0.01},
          std::tuple{QStringLiteral("21"), QStringLiteral("Dr. Antônio Conceição"), QStringLiteral("123.456.789-09"), kMaximo, 0.0}}) {
        // The declarant's CPF is given at construction and compared on reading, so it must be
        // stored with each payment.
        auto p = std::make_unique<Pagamento>(kCPF);
        p->setCodigo(codigo);
        p->setNome(nome);
        p->setNIBeneficiario(ni);
        p->setValorPago(pago);
        p->setValorDedutivel(dedutivel);
        lista.push_back(std::move(p));
    }
    return lista;
}

std::vector<std::unique_ptr<Bem>> bens()
{
    std::vector<std::unique_ptr<Bem>> lista;
    auto casa = std::make_unique<Bem>();
    casa->setCodigo(QStringLiteral("11"));
    casa->setDiscriminacao(kTextoDificil);
    casa->setValorAnoAnterior(1234.5);
    casa->setValorAnoAtual(kMaximo);
    lista.push_back(std::move(casa));
    auto conta = std::make_unique<Bem>();
    conta->setCodigo(QStringLiteral("61"));
    conta->setDiscriminacao(QStringLiteral("Depósito em conta no exterior"));
    // The second asset lies abroad, with a country code and a current value of exactly zero.
    conta->setLocalizacao(Bem::kExterior);
    conta->setCodigoPais(249);
    conta->setValorAnoAnterior(0.01);
    conta->setValorAnoAtual(0);
    lista.push_back(std::move(conta));
    return lista;
}

std::vector<std::unique_ptr<Divida>> dividas()
{
    std::vector<std::unique_ptr<Divida>> lista;
    // The first debt carries the hard text with kMaximo as its previous value; the second has a
    // zero previous value and 0.01 now.
    for (const auto& [codigo, descricao, anterior, atual] :
         {std::tuple{QStringLiteral("11"), kTextoDificil, kMaximo, 1234.5},
          std::tuple{QStringLiteral("16"), QStringLiteral("Empréstimo do Banco São João"), 0.0, 0.01}}) {
        auto d = std::make_unique<Divida>();
        d->setCodigo(codigo);
        d->setDiscriminacao(descricao);
        d->setValorAnoAnterior(anterior);
        d->setValorAnoAtual(atual);
        lista.push_back(std::move(d));
    }
    return lista;
}

RendimentosDependentes linhasDependentes(double base)
{
    // One CPF with punctuation and one of bare digits, each to read back exactly as typed.
    return {RendimentoDependente(QStringLiteral("123.456.789-09"), base),
            RendimentoDependente(QStringLiteral("98765432100"), kMaximo)};
}

RendIsentosNaoTributaveis isentos()
{
    RendIsentosNaoTributaveis r;
    r.setIsentoDescricao(QStringLiteral("Indenização por desapropriação – São João"));
    // Each amount differs from every other (1.1 through 9.9 for the later fields), so a value
    // written into the wrong field fails its comparison.
    r.setIsentoLucros(1234.5);
    r.setIsentoIndenizacao(0.01);
    r.setIsentoPeculio(kMaximo);
    r.setIsentoAposentadoria(1.1);
    r.setIsentoPoupanca(2.2);
    r.setIsentoPensao(3.3);
    r.setIsentoPatrimonio(4.4);
    r.setIsentoOutros(5.5);
    r.setAvisoUnico(6.6);
    r.setAvisoMoeda(7.7);
    r.setAvisoPequeno(8.8);
    r.setAvisoOutros(9.9);
    r.getLucrosDependentes() = linhasDependentes(1234.5);
    return r;
}

RendTribExclusiva exclusivos()
{
    RendTribExclusiva r;
    r.setRendAplicacoesFinanceiras(1234.5);
    r.setOutros(0.01);
    r.setDescricaoOutros(QStringLiteral("Prêmio de loteria – Conceição"));
    r.getRendimentosDependentes() = linhasDependentes(0.01);
    return r;
}

RendImpostoPago impostoPago()
{
    RendImpostoPago r;
    r.setRendTribPFImpPago(1234.5);
    r.setImpComplementarPFImpPago(0.01);
    r.setRendTribIsenNTribPFImpPago(kMaximo);
    r.setRendTribExclPFImpPago(7.1);
    r.setRendTribExcl13Titular(2000);
    r.setRendTribExcl13Dependentes(333.33);
    r.getIsentosDependentes() = linhasDependentes(1234.5);
    // One exclusive line against two exempt lines, so the two dependants' lists differ in length
    // and cannot be read into each other.
    r.getExclusivosDependentes() = {RendimentoDependente(QStringLiteral("111.444.777-35"), 0.01)};
    return r;
}

// --- Field-by-field comparison of what was read with what was written ------

void conferir(const ElementoTabela& lido, const ElementoTabela& esperado)
{
    QCOMPARE(lido.getCodigo(), esperado.getCodigo());
    QCOMPARE(lido.getDescricao(), esperado.getDescricao());
}

void conferir(const Endereco& lido, const Endereco& esperado)
{
    QCOMPARE(lido.getTipoEndereco(), esperado.getTipoEndereco());
    QCOMPARE(lido.getLogradouro(), esperado.getLogradouro());
    QCOMPARE(lido.getNumero(), esperado.getNumero());
    QCOMPARE(lido.getComplemento(), esperado.getComplemento());
    QCOMPARE(lido.getBairro(), esperado.getBairro());
    QCOMPARE(lido.getCidade(), esperado.getCidade());
    QCOMPARE(lido.getCEP(), esperado.getCEP());
    QCOMPARE(lido.getCodigoExterior(), esperado.getCodigoExterior());
    QCOMPARE(lido.getDDDFone(), esperado.getDDDFone());
    QCOMPARE(lido.getNumeroFone(), esperado.getNumeroFone());
    QCOMPARE(lido.getDDDFax(), esperado.getDDDFax());
    QCOMPARE(lido.getNumeroFax(), esperado.getNumeroFax());
    QCOMPARE(lido.getEmail(), esperado.getEmail());
    // Compared even though no builder sets it, so its default must survive the round trip as well.
    QCOMPARE(lido.getContactarViaEmail(), esperado.getContactarViaEmail());
    conferir(lido.getUF(), esperado.getUF());
}

void conferir(const Conjuge& lido, const Conjuge& esperado)
{
    QCOMPARE(lido.getCPF(), esperado.getCPF());
    QCOMPARE(lido.getBaseCalculo(), esperado.getBaseCalculo());
    QCOMPARE(lido.getImpostoRetidoFonte(), esperado.getImpostoRetidoFonte());
    QCOMPARE(lido.getCarneLince(), esperado.getCarneLince());
    QCOMPARE(lido.getRendIsentos(), esperado.getRendIsentos());
    QCOMPARE(lido.getRendTribExclusiva(), esperado.getRendTribExclusiva());
    QCOMPARE(lido.getBensComunsInformados(), esperado.getBensComunsInformados());
    QCOMPARE(lido.getEhSimplificada(), esperado.getEhSimplificada());
}

void conferir(const Contribuinte& lido, const Contribuinte& esperado)
{
    QCOMPARE(lido.getDataNascimento(), esperado.getDataNascimento());
    QCOMPARE(lido.getTituloEleitoral(), esperado.getTituloEleitoral());
    conferir(lido.getNaturezaOcupacao(), esperado.getNaturezaOcupacao());
    conferir(lido.getOcupacaoPrincipal(), esperado.getOcupacaoPrincipal());
    conferir(lido.getEndereco(), esperado.getEndereco());
    conferir(lido.getConjuge(), esperado.getConjuge());
}

void conferir(const Inventariante& lido, const Inventariante& esperado)
{
    QCOMPARE(lido.getCPFInventariante(), esperado.getCPFInventariante());
    QCOMPARE(lido.getNomeInventariante(), esperado.getNomeInventariante());
    QCOMPARE(lido.getEndInventariante(), esperado.getEndInventariante());
}

void conferir(const InformacoesBancarias& lido, const InformacoesBancarias& esperado)
{
    QCOMPARE(lido.getCodigoBanco(), esperado.getCodigoBanco());
    QCOMPARE(lido.getCodigoAgencia(), esperado.getCodigoAgencia());
    QCOMPARE(lido.getDVAgencia(), esperado.getDVAgencia());
    QCOMPARE(lido.getContaCorrente(), esperado.getContaCorrente());
    QCOMPARE(lido.getDVContaCorrente(), esperado.getDVContaCorrente());
}

void conferir(const Dependente& lido, const Dependente& esperado)
{
    QCOMPARE(lido.getCodigo(), esperado.getCodigo());
    QCOMPARE(lido.getCPF(), esperado.getCPF());
    QCOMPARE(lido.getNome(), esperado.getNome());
    QCOMPARE(lido.getDataNascimento(), esperado.getDataNascimento());
}

void conferir(const RendPJ& lido, const RendPJ& esperado)
{
    QCOMPARE(lido.getCGCCPF(), esperado.getCGCCPF());
    QCOMPARE(lido.getNomeFontePagadora(), esperado.getNomeFontePagadora());
    QCOMPARE(lido.getRedimentoPJ(), esperado.getRedimentoPJ());
    QCOMPARE(lido.getImpostoRetidoFonte(), esperado.getImpostoRetidoFonte());
    QCOMPARE(lido.getDecimoTerceiro(), esperado.getDecimoTerceiro());
    QCOMPARE(lido.getPrevidenciaOficial(), esperado.getPrevidenciaOficial());
    QCOMPARE(lido.isEhDependente(), esperado.isEhDependente());
    QCOMPARE(lido.getCpfBeneficiario(), esperado.getCpfBeneficiario());
}

void conferir(const RendimentoPFExterior& lido, const RendimentoPFExterior& esperado)
{
    QCOMPARE(lido.getMes(), esperado.getMes());
    QCOMPARE(lido.getRendPF(), esperado.getRendPF());
    QCOMPARE(lido.getRendExterior(), esperado.getRendExterior());
    QCOMPARE(lido.getPrevidenciaOficial(), esperado.getPrevidenciaOficial());
    QCOMPARE(lido.getDeducaoDependentes(), esperado.getDeducaoDependentes());
    QCOMPARE(lido.getPensaoAlimenticia(), esperado.getPensaoAlimenticia());
    QCOMPARE(lido.getLivroCaixa(), esperado.getLivroCaixa());
    QCOMPARE(lido.getCarneLince(), esperado.getCarneLince());
}

void conferir(const Pagamento& lido, const Pagamento& esperado)
{
    QCOMPARE(lido.getCodigo(), esperado.getCodigo());
    QCOMPARE(lido.getNome(), esperado.getNome());
    QCOMPARE(lido.getNIBeneficiario(), esperado.getNIBeneficiario());
    QCOMPARE(lido.getValorPago(), esperado.getValorPago());
    QCOMPARE(lido.getValorDedutivel(), esperado.getValorDedutivel());
    QCOMPARE(lido.getCPFDeclarante(), esperado.getCPFDeclarante());
}

void conferir(const Bem& lido, const Bem& esperado)
{
    QCOMPARE(lido.getCodigo(), esperado.getCodigo());
    QCOMPARE(lido.getDiscriminacao(), esperado.getDiscriminacao());
    QCOMPARE(lido.getLocalizacao(), esperado.getLocalizacao());
    QCOMPARE(lido.getCodigoPais(), esperado.getCodigoPais());
    QCOMPARE(lido.getValorAnoAnterior(), esperado.getValorAnoAnterior());
    QCOMPARE(lido.getValorAnoAtual(), esperado.getValorAnoAtual());
}

void conferir(const Divida& lido, const Divida& esperado)
{
    QCOMPARE(lido.getCodigo(), esperado.getCodigo());
    QCOMPARE(lido.getDiscriminacao(), esperado.getDiscriminacao());
    QCOMPARE(lido.getValorAnoAnterior(), esperado.getValorAnoAnterior());
    QCOMPARE(lido.getValorAnoAtual(), esperado.getValorAnoAtual());
}

void conferir(const RendimentosDependentes& lidas, const RendimentosDependentes& esperadas)
{
    // A size mismatch fails and returns before the loop, so the index below never runs past either
    // vector.
    QCOMPARE(lidas.size(), esperadas.size());
    for (std::size_t i = 0; i < lidas.size(); ++i) {
        QCOMPARE(lidas[i].getCPF(), esperadas[i].getCPF());
        QCOMPARE(lidas[i].getRendimento(), esperadas[i].getRendimento());
    }
}

void conferir(const RendIsentosNaoTributaveis& lido, const RendIsentosNaoTributaveis& esperado)
{
    QCOMPARE(lido.getIsentoDescricao(), esperado.getIsentoDescricao());
    QCOMPARE(lido.getIsentoLucros(), esperado.getIsentoLucros());
    QCOMPARE(lido.getIsentoIndenizacao(), esperado.getIsentoIndenizacao());
    QCOMPARE(lido.getIsentoPeculio(), esperado.getIsentoPeculio());
    QCOMPARE(lido.getIsentoAposentadoria(), esperado.getIsentoAposentadoria());
    QCOMPARE(lido.getIsentoPoupanca(), esperado.getIsentoPoupanca());
    QCOMPARE(lido.getIsentoPensao(), esperado.getIsentoPensao());
    QCOMPARE(lido.getIsentoPatrimonio(), esperado.getIsentoPatrimonio());
    QCOMPARE(lido.getIsentoOutros(), esperado.getIsentoOutros());
    QCOMPARE(lido.getAvisoUnico(), esperado.getAvisoUnico());
    QCOMPARE(lido.getAvisoMoeda(), esperado.getAvisoMoeda());
    QCOMPARE(lido.getAvisoPequeno(), esperado.getAvisoPequeno());
    QCOMPARE(lido.getAvisoOutros(), esperado.getAvisoOutros());
    conferir(lido.getLucrosDependentes(), esperado.getLucrosDependentes());
}

void conferir(const RendTribExclusiva& lido, const RendTribExclusiva& esperado)
{
    QCOMPARE(lido.getRendAplicacoesFinanceiras(), esperado.getRendAplicacoesFinanceiras());
    QCOMPARE(lido.getOutros(), esperado.getOutros());
    QCOMPARE(lido.getDescricaoOutros(), esperado.getDescricaoOutros());
    conferir(lido.getRendimentosDependentes(), esperado.getRendimentosDependentes());
}

void conferir(const RendImpostoPago& lido, const RendImpostoPago& esperado)
{
    QCOMPARE(lido.getRendTribPFImpPago(), esperado.getRendTribPFImpPago());
    QCOMPARE(lido.getImpComplementarPFImpPago(), esperado.getImpComplementarPFImpPago());
    QCOMPARE(lido.getRendTribIsenNTribPFImpPago(), esperado.getRendTribIsenNTribPFImpPago());
    QCOMPARE(lido.getRendTribExclPFImpPago(), esperado.getRendTribExclPFImpPago());
    QCOMPARE(lido.getRendTribExcl13Titular(), esperado.getRendTribExcl13Titular());
    QCOMPARE(lido.getRendTribExcl13Dependentes(), esperado.getRendTribExcl13Dependentes());
    conferir(lido.getIsentosDependentes(), esperado.getIsentosDependentes());
    conferir(lido.getExclusivosDependentes(), esperado.getExclusivosDependentes());
}

// A list reads back whole, in the order of inclusion.
template <typename Colecao, typename Item>
void conferirLista(const Colecao& lidos, const std::vector<std::unique_ptr<Item>>& esperados)
{
    // quantidade returns int, so the vector size is cast to compare like with like.
    QCOMPARE(lidos.quantidade(), static_cast<int>(esperados.size()));
    // QCOMPARE inside conferir returns only from that helper, so the loop checks currentTestFailed
    // to stop at the first bad item instead of reporting every later one.
    for (int i = 0; i < lidos.quantidade() && !QTest::currentTestFailed(); ++i)
        conferir(*lidos.item(i), *esperados[static_cast<std::size_t>(i)]);
}

// --- The steps of the rows ---------------------------------------------------

Passo salvarContribuinte(const Endereco& endereco)
{
    // The address is captured by value because the step is stored in the data table and runs after
    // this function has returned.
    return [endereco](IFachadaVAXO& f, IdDeclaracao& id) {
        // Assigning over the reference the facade returns replaces the taxpayer it holds;
        // salvarContribuinte then writes it.
        f.recuperarContribuinte(id) = contribuinte(endereco);
        f.salvarContribuinte(id);
    };
}

Passo conferirContribuinte(const Endereco& endereco)
{
    return [endereco](IFachadaVAXO& f, IdDeclaracao& id) { conferir(f.recuperarContribuinte(id), contribuinte(endereco)); };
}

void salvarDadosGerais(IFachadaVAXO& f, IdDeclaracao& id)
{
    // Edited in place through the reference; the closing salvarDeclaracao writes it.
    Declaracao& d = f.recuperarDeclaracao(id);
    d.setDeclaracaoConjunta(kFlagSim);
    d.setMudancaEndereco(kFlagNao);
    d.setNumeroQuotas(8);
    d.setNumeroReciboDeclaracaoAnterior(QStringLiteral("1234567890"));
    d.setInformacoesBancarias(banco());
    // Only rows with completa true use this step. dynamic_cast on a reference throws std::bad_cast
    // for a simplified declaration.
    auto& completa = dynamic_cast<DeclaracaoCompleta&>(d);
    completa.setImpostoPagoExterior(1234.5);
    completa.setImpostoComplementar(kMaximo);
    // The instruction counts go through the facade rather than the declaration, and they are
    // checked the same way.
    f.setQtdeDependentesInstrucao(id, 3);
    f.setQtdeAlimentandosInstrucao(id, 2);
    // The obligatory-information dialog answers on the program's identity.
    id.setRetificadora(kFlagSim);
    f.salvarDeclaracao(id);
}

void conferirDadosGerais(IFachadaVAXO& f, IdDeclaracao& id)
{
    // The flag set on the old identity must reach both the reopened identity and the declaration
    // read through it.
    QCOMPARE(id.getRetificadora(), kFlagSim);
    const Declaracao& d = f.recuperarDeclaracao(id);
    QCOMPARE(d.getRetificadora(), kFlagSim);
    QCOMPARE(d.getDeclaracaoConjunta(), kFlagSim);
    QCOMPARE(d.getMudancaEndereco(), kFlagNao);
    QCOMPARE(d.getNumeroQuotas(), 8);
    QCOMPARE(d.getNumeroReciboDeclaracaoAnterior(), QStringLiteral("1234567890"));
    conferir(d.getInformacoesBancarias(), banco());
    const auto& completa = dynamic_cast<const DeclaracaoCompleta&>(d);
    QCOMPARE(completa.getImpostoPagoExterior(), 1234.5);
    QCOMPARE(completa.getImpostoComplementar(), kMaximo);
    QCOMPARE(f.getQtdeDependentesInstrucao(id), 3);
    QCOMPARE(f.getQtdeAlimentandosInstrucao(id), 2);
}

void salvarRendPJ(IFachadaVAXO& f, IdDeclaracao& id)
{
    // Both lists are filled before either is saved. The boolean picks the dependants' list, both
    // for inclusion and for saving.
    for (const bool doDependente : {false, true}) {
        for (auto& item : rendimentosPJ(doDependente))
            f.incluirRendPJ(id, std::move(item), doDependente);
    }
    f.salvarRendPJ(id, false);
    f.salvarRendPJ(id, true);
}

void salvarMeses(IFachadaVAXO& f, IdDeclaracao& id)
{
    // The facade already holds the twelve months, and each is overwritten by value through getMes.
    const auto meses = f.recuperarRendimentosPFExterior(id);
    for (int numero = 1; numero <= 12; ++numero)
        *meses->getMes(numero) = mes(numero);
    f.salvarRendimentosPFExterior(id);
}

void conferirMeses(IFachadaVAXO& f, IdDeclaracao& id)
{
    const auto meses = f.recuperarRendimentosPFExterior(id);
    // Exactly twelve months; the QVERIFY guards the dereference in case one is missing.
    QCOMPARE(meses->quantidade(), 12);
    for (int numero = 1; numero <= 12 && !QTest::currentTestFailed(); ++numero) {
        QVERIFY(meses->getMes(numero));
        conferir(*meses->getMes(numero), mes(numero));
    }
}

// Includes without saving. Used alone in the last row, it shows that the items are written when
// the facade is destroyed.
void incluirBens(IFachadaVAXO& f, IdDeclaracao& id)
{
    for (auto& bem : bens())
        f.incluirBem(id, std::move(bem));
}

// A value saved, then another typed over it and the declaration closed.
void fecharSemSalvarInventariante(IFachadaVAXO& f, IdDeclaracao& id)
{
    f.recuperarInventariante(id) = inventariante(QStringLiteral("MARIA DA CONCEIÇÃO"));
    f.salvarInventariante(id);
    // This second name exists only in memory. The close must drop it, so the reopened program sees
    // the saved name.
    f.recuperarInventariante(id).setNomeInventariante(QStringLiteral("NOME NUNCA SALVO"));
    f.fecharDeclaracao();
}

} // namespace

// What is written through the facade is read back, value for value, by a
// program started afresh over the same folders.
class TestIdaVolta : public QObject {
    Q_OBJECT

private slots:
    void a_reopened_program_reads_back_what_was_kept_data();
    void a_reopened_program_reads_back_what_was_kept();
};

void TestIdaVolta::a_reopened_program_reads_back_what_was_kept_data()
{
    // Columns: the model the declaration starts as, the writing step and the checking step.
    QTest::addColumn<bool>("completa");
    QTest::addColumn<Passo>("escrever");
    QTest::addColumn<Passo>("conferir");

    // The two address rows differ only in the kind of address, so together they cover both layouts
    // of the address block.
    QTest::newRow("taxpayer with address in Brazil and spouse")
        << true << salvarContribuinte(enderecoNoBrasil()) << conferirContribuinte(enderecoNoBrasil());
    QTest::newRow("taxpayer with address abroad")
        << true << salvarContribuinte(enderecoNoExterior()) << conferirContribuinte(enderecoNoExterior());
    // The spouse written through its own ficha must read back the same as one saved inside the
    // taxpayer.
    QTest::newRow("spouse saved through its own ficha")
        << true
        << Passo([](IFachadaVAXO& f, IdDeclaracao& id) {
               f.recuperarConjuge(id) = conjuge();
               f.salvarConjuge(id);
           })
        << Passo([](IFachadaVAXO& f, IdDeclaracao& id) { conferir(f.recuperarConjuge(id), conjuge()); });
    QTest::newRow("estate administrator")
        << true
        << Passo([](IFachadaVAXO& f, IdDeclaracao& id) {
               f.recuperarInventariante(id) = inventariante(QStringLiteral("Antônio São João"));
               f.salvarInventariante(id);
           })
        << Passo([](IFachadaVAXO& f, IdDeclaracao& id) {
               conferir(f.recuperarInventariante(id), inventariante(QStringLiteral("Antônio São João")));
           });
    QTest::newRow("general data with bank and full-model values")
        << true << Passo(salvarDadosGerais) << Passo(conferirDadosGerais);
    QTest::newRow("dependants")
        << true
        << Passo([](IFachadaVAXO& f, IdDeclaracao& id) {
               for (auto& d : dependentes())
                   f.incluirDependente(id, std::move(d));
               f.salvarDependentes(id);
           })
        << Passo([](IFachadaVAXO& f, IdDeclaracao& id) {
               conferirLista(*f.recuperarDependentes(id, kOrdemInclusao), dependentes());
           });
    QTest::newRow("income from companies of the taxpayer and of the dependants")
        << true << Passo(salvarRendPJ) << Passo([](IFachadaVAXO& f, IdDeclaracao& id) {
               // The titular and dependants' lists are read back separately, and each must match
               // its own builder's output, in order.
               conferirLista(*f.recuperarRendPJTitular(id), rendimentosPJ(false));
               conferirLista(*f.recuperarRendPJDependentes(id), rendimentosPJ(true));
           });
    QTest::newRow("twelve months of income from individuals and abroad")
        << true << Passo(salvarMeses) << Passo(conferirMeses);
    QTest::newRow("payments")
        << true
        << Passo([](IFachadaVAXO& f, IdDeclaracao& id) {
               for (auto& p : pagamentos())
                   f.incluirPagamento(id, std::move(p));
               f.salvarPagamentos(id);
           })
        << Passo([](IFachadaVAXO& f, IdDeclaracao& id) {
               conferirLista(*f.recuperarPagamentos(id, kOrdemInclusao), pagamentos());
           });
    // Shared by the assets row and the unsaved-inclusion row, which must read back the same list.
    // kOrdemInclusao asks for the order the builders produce.
    const Passo conferirBens = [](IFachadaVAXO& f, IdDeclaracao& id) {
        conferirLista(*f.recuperarBens(id, kOrdemInclusao), bens());
    };
    QTest::newRow("assets")
        << true
        << Passo([](IFachadaVAXO& f, IdDeclaracao& id) {
               incluirBens(f, id);
               f.salvarBens(id);
           })
        << conferirBens;
    QTest::newRow("debts")
        << true
        << Passo([](IFachadaVAXO& f, IdDeclaracao& id) {
               for (auto& d : dividas())
                   f.incluirDivida(id, std::move(d));
               f.salvarDividas(id);
           })
        << Passo([](IFachadaVAXO& f, IdDeclaracao& id) {
               conferirLista(*f.recuperarDividas(id, kOrdemInclusao), dividas());
           });
    QTest::newRow("exempt income with the dependants' lines")
        << true
        << Passo([](IFachadaVAXO& f, IdDeclaracao& id) {
               f.recuperarRendIsentosNaoTributaveis(id) = isentos();
               f.salvarRendIsentosNaoTributaveis(id);
           })
        << Passo([](IFachadaVAXO& f, IdDeclaracao& id) { conferir(f.recuperarRendIsentosNaoTributaveis(id), isentos()); });
    QTest::newRow("exclusive taxation with the dependants' lines")
        << true
        << Passo([](IFachadaVAXO& f, IdDeclaracao& id) {
               f.recuperarRendTribExclusiva(id) = exclusivos();
               f.salvarRendTribExclusiva(id);
           })
        << Passo([](IFachadaVAXO& f, IdDeclaracao& id) { conferir(f.recuperarRendTribExclusiva(id), exclusivos()); });
    // The only row on the simplified model, since this ficha belongs to the simplified model.
    QTest::newRow("other income and tax paid of the simplified model")
        << false
        << Passo([](IFachadaVAXO& f, IdDeclaracao& id) {
               f.recuperarRendImpostoPago(id) = impostoPago();
               f.salvarRendImpostoPago(id);
           })
        << Passo([](IFachadaVAXO& f, IdDeclaracao& id) { conferir(f.recuperarRendImpostoPago(id), impostoPago()); });

    // This row and the next check what survives without an explicit save: a discarded edit and an
    // unsaved inclusion.
    QTest::newRow("single ficha closed without saving keeps only the saved value")
        << true << Passo(fecharSemSalvarInventariante) << Passo([](IFachadaVAXO& f, IdDeclaracao& id) {
               conferir(f.recuperarInventariante(id), inventariante(QStringLiteral("MARIA DA CONCEIÇÃO")));
           });
    QTest::newRow("list items included but never saved are written when the program ends")
        << true << Passo(incluirBens) << conferirBens;
}

void TestIdaVolta::a_reopened_program_reads_back_what_was_kept()
{
    QFETCH(bool, completa);
    QFETCH(Passo, escrever);
    QFETCH(Passo, conferir);

    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString dados = pasta.filePath(QStringLiteral("Dados"));
    const QString tabelas = qEnvironmentVariable("VAXO_DADOS_TESTE");
    {
        // As the new-declaration dialog leaves it.
        IdDeclaracao id;
        id.setIdDeclaracao(kCPF);
        id.setCPF(kCPF);
        id.setNome(kNome);
        id.setCompleta(completa);
        // The facade lives only inside this block, so it is destroyed, and its pending writes go
        // out, before the second facade starts.
        auto fachada = FabricaVAXO::criarFachada(dados, tabelas);
        fachada->recuperarDeclaracao(id);
        fachada->salvarDeclaracao(id);
        // The step gets this local identity by reference and may change its flags before saving.
        escrever(*fachada, id);
        // A failure inside the step returns only from the step, so the test stops here rather than
        // checking a store the step left half written.
        if (QTest::currentTestFailed())
            return;
    }

    auto fachada = FabricaVAXO::criarFachada(dados, tabelas);
    // The second facade knows the declaration only through its register, looked up by CPF.
    const IdDeclaracaoPtr id = fachada->obterIdDeclaracao(kCPF);
    QVERIFY(id);
    QCOMPARE(id->getCPF(), kCPF);
    QCOMPARE(id->getNome(), kNome);
    QCOMPARE(id->isCompleta(), completa);
    // The model chosen at creation must come back as the declaration's type, not only as the
    // identity's flag.
    QCOMPARE(fachada->recuperarDeclaracao(*id).getTipo(), completa ? Declaracao::kCompleta : Declaracao::kSimplificada);
    // The checking step runs against the new facade and the identity it read, not the one the
    // first block used.
    conferir(*fachada, *id);
}

VAXO_REGISTRAR_TESTE(TestIdaVolta)

#include "TestIdaVolta.moc"
