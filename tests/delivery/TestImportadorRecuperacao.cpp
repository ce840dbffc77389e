/*
 * Fills one declaration of the full or simplified model through the facade, writes it out with
 * GeradorTXT, reads it back with ImportadorTXT and compares it ficha by ficha. Builder functions
 * such as bens and mes supply both the values stored and the values expected, so each check
 * rebuilds its expectation instead of keeping state. Ambiente gives each test its own data and
 * copy folders with a facade over them. Checks repeated through a second facade over the same data
 * folder show what reached the disk. Damaged, renamed or foreign files must be refused with a
 * message and leave the registered declaration unchanged.
 */
#include "RegistroTestes.h"

#include "delivery/GeradorTXT.h"
#include "delivery/ImportadorTXT.h"

#include "core/Cp1252.h"
#include "core/EInvalido.h"
#include "model/Bem.h"
#include "model/ColecaoBens.h"
#include "model/ColecaoDependentes.h"
#include "model/ColecaoDividas.h"
#include "model/ColecaoPagamentos.h"
#include "model/ColecaoRendPJ.h"
#include "model/ColecaoRendimentosPF.h"
#include "model/Contribuinte.h"
#include "model/DeclaracaoCompleta.h"
#include "model/IRepositorioLista.h"
#include "model/Inventariante.h"
#include "model/RendImpostoPago.h"
#include "model/RendIsentosNaoTributaveis.h"
#include "model/RendTribExclusiva.h"
#include "services/FabricaVAXO.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// What a row writes into, or checks in, the declaration of the program.
using Passo = std::function<void(IFachadaVAXO&, const IdDeclaracao&)>;

const QString kCPF = QStringLiteral("11144477735");
// Accented and in upper case. The backup copy must return it as it is, while the delivery file
// test expects it unaccented.
const QString kNome = QStringLiteral("JOSÉ DA CONCEIÇÃO");

// Values that fit the layouts: the backup copy keeps accents and lower case.
Endereco endereco(bool exterior)
{
    // An address abroad carries a country code and an alphanumeric postal code instead of a state,
    // so the two cases fill different fields.
    Endereco e;
    e.setTipoEndereco(exterior ? Endereco::kNoExterior : Endereco::kNoBrasil);
    e.setLogradouro(QStringLiteral("Rua São João"));
    e.setNumero(QStringLiteral("1234"));
    e.setComplemento(QStringLiteral("Apto 5º andar"));
    e.setBairro(QStringLiteral("Conceição"));
    e.setCidade(exterior ? QStringLiteral("Londres - Reino Unido") : QStringLiteral("São João del-Rei"));
    e.setCEP(exterior ? QStringLiteral("SW1A1AA") : QStringLiteral("36300000"));
    if (exterior)
        e.setCodigoExterior(QStringLiteral("249"));
    else
        e.setUF(ElementoTabela(QStringLiteral("MG"), QString()));
    e.setDDDFone(QStringLiteral("032"));
    e.setNumeroFone(QStringLiteral("33710000"));
    e.setDDDFax(QStringLiteral("032"));
    e.setNumeroFax(QStringLiteral("33711111"));
    e.setEmail(QStringLiteral("jose.conceicao@exemplo.com.br"));
    return e;
}

Contribuinte contribuinte(bool exterior)
{
    // Born on a leap day, so date handling must accept 29 February.
    Contribuinte c;
    c.setDataNascimento(QDate(1960, 2, 29));
    c.setTituloEleitoral(QStringLiteral("0123456789012"));
    c.setNaturezaOcupacao(ElementoTabela(QStringLiteral("11"), QString()));
    c.setOcupacaoPrincipal(ElementoTabela(QStringLiteral("212"), QString()));
    c.setEndereco(endereco(exterior));
    return c;
}

Conjuge conjuge(Flag simplificada)
{
    Conjuge c;
    c.setCPF(QStringLiteral("12345678909"));
    c.setBaseCalculo(1234.5);
    c.setBensComunsInformados(kFlagSim);
    c.setEhSimplificada(simplificada);
    c.setImpostoRetidoFonte(0.01);
    // Each kind of spouse's declaration carries its own values.
    if (simplificada == kFlagSim) {
        c.setCarneLince(99999999999.99);
    } else {
        c.setRendIsentos(7.1);
        c.setRendTribExclusiva(100);
    }
    return c;
}

InformacoesBancarias banco()
{
    InformacoesBancarias b;
    b.setCodigoBanco(QStringLiteral("001"));
    b.setCodigoAgencia(QStringLiteral("0123"));
    b.setDVAgencia(QStringLiteral("4"));
    b.setContaCorrente(QStringLiteral("0000123456"));
    // A letter as the account's check digit, so that field must hold letters as well as digits.
    b.setDVContaCorrente(QStringLiteral("X"));
    return b;
}

Inventariante inventariante()
{
    Inventariante i;
    i.setCPFInventariante(QStringLiteral("12345678909"));
    // Names and an address with accents and a dash, which conferirInventariante expects back
    // unchanged.
    i.setNomeInventariante(QStringLiteral("Antônio São João"));
    i.setEndInventariante(QStringLiteral("Av. Conceição, 45 – São João"));
    return i;
}

std::vector<std::unique_ptr<Bem>> bens()
{
    std::vector<std::unique_ptr<Bem>> lista;
    auto casa = std::make_unique<Bem>();
    casa->setCodigo(QStringLiteral("11"));
    // Quotes, an ampersand, angle brackets, accents and a dash, all expected back unchanged from
    // the copy.
    casa->setDiscriminacao(QStringLiteral("Casa à Rua São João, 12 – \"Vila Conceição\" & <fundos>"));
    casa->setValorAnoAnterior(1234.5);
    // Eleven integer digits and two decimals; the delivery file test reads it back exactly.
    casa->setValorAnoAtual(99999999999.99);
    lista.push_back(std::move(casa));
    auto conta = std::make_unique<Bem>();
    conta->setCodigo(QStringLiteral("61"));
    conta->setDiscriminacao(QStringLiteral("Depósito em conta no exterior"));
    // An asset abroad with a country code. Only last year's value is set and this year's stays at
    // 0, yet the asset must still be restored, unlike a closed asset in last year's import.
    conta->setLocalizacao(Bem::kExterior);
    conta->setCodigoPais(249);
    conta->setValorAnoAnterior(0.01);
    lista.push_back(std::move(conta));
    return lista;
}

std::vector<std::unique_ptr<Divida>> dividas()
{
    std::vector<std::unique_ptr<Divida>> lista;
    // The second debt opens at 0 and closes at one cent.
    for (const auto& [codigo, descricao, anterior, atual] :
         {std::tuple{QStringLiteral("11"), QStringLiteral("Financiamento – Banco São João"), 5000.0, 1234.5},
          std::tuple{QStringLiteral("16"), QStringLiteral("Empréstimo"), 0.0, 0.01}}) {
        auto d = std::make_unique<Divida>();
        d->setCodigo(codigo);
        d->setDiscriminacao(descricao);
        d->setValorAnoAnterior(anterior);
        d->setValorAnoAtual(atual);
        lista.push_back(std::move(d));
    }
    return lista;
}

std::vector<std::unique_ptr<RendPJ>> rendimentosPJ(bool doDependente, bool completa)
{
    std::vector<std::unique_ptr<RendPJ>> lista;
    // One payer with a 14-digit number and one with an 11-digit number, so both shapes of the
    // number must survive.
    for (const auto& [numero, nome, rendimento] :
         {std::tuple{QStringLiteral("12345678000195"), QStringLiteral("Padaria São João Ltda"), 1234.5},
          std::tuple{QStringLiteral("12345678909"), QStringLiteral("Conceição & Filhos"), 50000.0}}) {
        auto r = std::make_unique<RendPJ>();
        r->setCGCCPF(numero);
        r->setNomeFontePagadora(nome);
        r->setRedimentoPJ(rendimento);
        r->setImpostoRetidoFonte(0.01);
        // The simplified model's holder lines carry neither.
        if (doDependente || completa) {
            r->setDecimoTerceiro(7.1);
            r->setPrevidenciaOficial(99.99);
        }
        // Only the dependants' lines are flagged and name a beneficiary.
        if (doDependente) {
            r->setEhDependente(true);
            r->setCpfBeneficiario(QStringLiteral("98765432100"));
        }
        lista.push_back(std::move(r));
    }
    return lista;
}

RendimentoPFExterior mes(int numero)
{
    // The month is built with its number. Month 7 keeps its defaults, and conferirMeses still
    // expects a month object for it.
    RendimentoPFExterior m(numero);
    // An empty month is written as no record at all.
    if (numero == 7)
        return m;
    // Each field depends on the month, so a month read into the wrong slot shows up. Month 3 gives
    // 3000.5, 3.01, 0.03, three monthly dependant deductions, 15.5, 30.3 and 9.99.
    m.setRendPF(1000 * numero + 0.5);
    m.setRendExterior(numero + 0.01);
    m.setPrevidenciaOficial(0.01 * numero);
    m.setDeducaoDependentes(RendimentoPFExterior::kDeducaoMensalDependente * numero);
    m.setPensaoAlimenticia(12.5 + numero);
    m.setLivroCaixa(numero * 10.1);
    m.setCarneLince(numero * 3.33);
    return m;
}

std::vector<std::unique_ptr<Dependente>> dependentes()
{
    std::vector<std::unique_ptr<Dependente>> lista;
    // The second dependant is born on the last day of 2002.
    for (const auto& [codigo, nome, nascimento] :
         {std::tuple{QStringLiteral("21"), QStringLiteral("Maria da Conceição"), QDate(1995, 8, 15)},
          std::tuple{QStringLiteral("11"), QStringLiteral("João Antônio"), QDate(2002, 12, 31)}}) {
        auto d = std::make_unique<Dependente>();
        d->setCodigo(codigo);
        d->setNome(nome);
        d->setDataNascimento(nascimento);
        lista.push_back(std::move(d));
    }
    return lista;
}

std::vector<std::unique_ptr<Pagamento>> pagamentos()
{
    std::vector<std::unique_ptr<Pagamento>> lista;
    // The second payment has nothing deductible, so a zero amount must come back as zero.
    for (const auto& [codigo, nome, ni, pago, dedutivel] :
         {std::tuple{QStringLiteral("10"), QStringLiteral("Clínica São João"), QStringLiteral("12345678000195"), 1234.5, 0.01},
          std::tuple{QStringLiteral("21"), QStringLiteral("Dr. Antônio"), QStringLiteral("12345678909"), 800.0, 0.0}}) {
        // Each payment is built with the declarant's CPF, which conferirPagamentos compares.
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

// Two lines in a fixed order: the given amount first, then a second line fixed at 2.5.
RendimentosDependentes linhasDependentes(double base)
{
    return {RendimentoDependente(QStringLiteral("12345678909"), base),
            RendimentoDependente(QStringLiteral("98765432100"), 2.5)};
}

// Every field gets its own value, so two fields swapped in writing or reading would show.
RendIsentosNaoTributaveis isentos()
{
    RendIsentosNaoTributaveis r;
    r.setIsentoDescricao(QStringLiteral("Indenização por desapropriação – São João"));
    r.setIsentoLucros(1234.5);
    r.setIsentoIndenizacao(0.01);
    r.setIsentoPeculio(10.1);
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
    r.setRendTribIsenNTribPFImpPago(300);
    r.setRendTribExclPFImpPago(7.1);
    r.setRendTribExcl13Titular(2000);
    r.setRendTribExcl13Dependentes(333.33);
    r.getIsentosDependentes() = linhasDependentes(1234.5);
    // The exclusive list has a single line, under the holder's own CPF.
    r.getExclusivosDependentes() = {RendimentoDependente(QStringLiteral("11144477735"), 0.01)};
    return r;
}

// --- Filling every ordinary ficha of one model ------------------------------

void preencher(IFachadaVAXO& f, IdDeclaracao& id, bool completa, bool exterior)
{
    // Each ficha is recovered by reference, overwritten and then saved. The full model also fills
    // months, dependants, payments and two income fichas, while the simplified model gets
    // RendImpostoPago instead.
    f.recuperarContribuinte(id) = contribuinte(exterior);
    f.salvarContribuinte(id);
    // The spouse is always of the non-simplified kind, which is what conferirConjuge rebuilds.
    f.recuperarConjuge(id) = conjuge(kFlagNao);
    f.salvarConjuge(id);

    Declaracao& d = f.recuperarDeclaracao(id);
    d.setDeclaracaoConjunta(kFlagSim);
    d.setMudancaEndereco(kFlagNao);
    d.setNumeroReciboDeclaracaoAnterior(QStringLiteral("123456789012"));
    d.setInformacoesBancarias(banco());
    if (completa) {
        // With completa set, the recovered declaration must be a DeclaracaoCompleta; a reference
        // dynamic_cast throws std::bad_cast otherwise.
        auto& c = dynamic_cast<DeclaracaoCompleta&>(d);
        c.setImpostoPagoExterior(1234.5);
        c.setImpostoComplementar(77.7);
        f.setQtdeDependentesInstrucao(id, 3);
        f.setQtdeAlimentandosInstrucao(id, 2);
    }
    // Set on the identification before the declaration is saved, so it is stored with it.
    id.setRetificadora(kFlagSim);
    f.salvarDeclaracao(id);

    f.recuperarInventariante(id) = inventariante();
    f.salvarInventariante(id);
    for (auto& bem : bens())
        f.incluirBem(id, std::move(bem));
    f.salvarBens(id);
    for (auto& divida : dividas())
        f.incluirDivida(id, std::move(divida));
    f.salvarDividas(id);
    // Holders' and dependants' lines are kept apart. Each pass includes and saves its own list
    // under the flag.
    for (const bool doDependente : {false, true}) {
        for (auto& item : rendimentosPJ(doDependente, completa))
            f.incluirRendPJ(id, std::move(item), doDependente);
        f.salvarRendPJ(id, doDependente);
    }
    if (completa) {
        // All twelve months are overwritten, month 7 with an empty one, before the months are
        // saved.
        const auto meses = f.recuperarRendimentosPFExterior(id);
        for (int numero = 1; numero <= 12; ++numero)
            *meses->getMes(numero) = mes(numero);
        f.salvarRendimentosPFExterior(id);
        for (auto& d : dependentes())
            f.incluirDependente(id, std::move(d));
        f.salvarDependentes(id);
        for (auto& p : pagamentos())
            f.incluirPagamento(id, std::move(p));
        f.salvarPagamentos(id);
        f.recuperarRendIsentosNaoTributaveis(id) = isentos();
        f.salvarRendIsentosNaoTributaveis(id);
        f.recuperarRendTribExclusiva(id) = exclusivos();
        f.salvarRendTribExclusiva(id);
    } else {
        f.recuperarRendImpostoPago(id) = impostoPago();
        f.salvarRendImpostoPago(id);
    }
}

// --- Checks ------------------------------------------------------------------

void conferir(const RendimentosDependentes& lidas, const RendimentosDependentes& esperadas)
{
    // Sizes are compared first, then each line in order, so a reordered list fails even with the
    // same content. A failing QCOMPARE returns from this function only.
    QCOMPARE(lidas.size(), esperadas.size());
    for (std::size_t i = 0; i < lidas.size(); ++i) {
        QCOMPARE(lidas[i].getCPF(), esperadas[i].getCPF());
        QCOMPARE(lidas[i].getRendimento(), esperadas[i].getRendimento());
    }
}

void conferirContribuinte(IFachadaVAXO& f, const IdDeclaracao& id, bool exterior)
{
    const Contribuinte& lido = f.recuperarContribuinte(id);
    // The expectation is rebuilt from contribuinte() rather than kept from the filling.
    const Contribuinte esperado = contribuinte(exterior);
    QCOMPARE(lido.getDataNascimento(), esperado.getDataNascimento());
    QCOMPARE(lido.getTituloEleitoral(), esperado.getTituloEleitoral());
    QCOMPARE(lido.getNaturezaOcupacao().getCodigo(), esperado.getNaturezaOcupacao().getCodigo());
    QCOMPARE(lido.getOcupacaoPrincipal().getCodigo(), esperado.getOcupacaoPrincipal().getCodigo());
    const Endereco& e = lido.getEndereco();
    const Endereco& x = esperado.getEndereco();
    QCOMPARE(e.getTipoEndereco(), x.getTipoEndereco());
    QCOMPARE(e.getLogradouro(), x.getLogradouro());
    QCOMPARE(e.getNumero(), x.getNumero());
    QCOMPARE(e.getComplemento(), x.getComplemento());
    QCOMPARE(e.getBairro(), x.getBairro());
    QCOMPARE(e.getCidade(), x.getCidade());
    QCOMPARE(e.getCEP(), x.getCEP());
    // In Brazil both sides leave the foreign code unset; abroad both leave the UF unset. Either
    // way the unset field must stay unset through the copy.
    QCOMPARE(e.getUF().getCodigo(), x.getUF().getCodigo());
    QCOMPARE(e.getCodigoExterior(), x.getCodigoExterior());
    QCOMPARE(e.getDDDFone(), x.getDDDFone());
    QCOMPARE(e.getNumeroFone(), x.getNumeroFone());
    QCOMPARE(e.getDDDFax(), x.getDDDFax());
    QCOMPARE(e.getNumeroFax(), x.getNumeroFax());
    QCOMPARE(e.getEmail(), x.getEmail());
}

void conferirDadosGerais(IFachadaVAXO& f, const IdDeclaracao& id, bool completa)
{
    // Both the identification and the stored declaration must be rectifying, because preencher set
    // that before saving.
    QCOMPARE(id.getRetificadora(), kFlagSim);
    // The backup copy keeps accents, so the accented kNome comes back unchanged.
    QCOMPARE(id.getNome(), kNome);
    QCOMPARE(id.isCompleta(), completa);
    const Declaracao& d = f.recuperarDeclaracao(id);
    QCOMPARE(d.getRetificadora(), kFlagSim);
    QCOMPARE(d.getDeclaracaoConjunta(), kFlagSim);
    QCOMPARE(d.getMudancaEndereco(), kFlagNao);
    QCOMPARE(d.getNumeroReciboDeclaracaoAnterior(), QStringLiteral("123456789012"));
    const InformacoesBancarias& b = d.getInformacoesBancarias();
    QCOMPARE(b.getCodigoBanco(), banco().getCodigoBanco());
    QCOMPARE(b.getCodigoAgencia(), banco().getCodigoAgencia());
    QCOMPARE(b.getDVAgencia(), banco().getDVAgencia());
    QCOMPARE(b.getContaCorrente(), banco().getContaCorrente());
    QCOMPARE(b.getDVContaCorrente(), banco().getDVContaCorrente());
    if (completa) {
        // Reached only for the full model, whose declaration is a DeclaracaoCompleta.
        const auto& c = dynamic_cast<const DeclaracaoCompleta&>(d);
        QCOMPARE(c.getImpostoPagoExterior(), 1234.5);
        QCOMPARE(c.getImpostoComplementar(), 77.7);
        QCOMPARE(f.getQtdeDependentesInstrucao(id), 3);
        QCOMPARE(f.getQtdeAlimentandosInstrucao(id), 2);
    }
}

void conferirConjuge(IFachadaVAXO& f, const IdDeclaracao& id)
{
    const Conjuge& c = f.recuperarConjuge(id);
    // Built with kFlagNao as in preencher, so the values of the other kind of spouse's declaration
    // are expected as a fresh Conjuge leaves them.
    const Conjuge x = conjuge(kFlagNao);
    QCOMPARE(c.getCPF(), x.getCPF());
    QCOMPARE(c.getBaseCalculo(), x.getBaseCalculo());
    QCOMPARE(c.getImpostoRetidoFonte(), x.getImpostoRetidoFonte());
    QCOMPARE(c.getCarneLince(), x.getCarneLince());
    QCOMPARE(c.getRendIsentos(), x.getRendIsentos());
    QCOMPARE(c.getRendTribExclusiva(), x.getRendTribExclusiva());
    QCOMPARE(c.getBensComunsInformados(), x.getBensComunsInformados());
    QCOMPARE(c.getEhSimplificada(), x.getEhSimplificada());
}

void conferirBens(IFachadaVAXO& f, const IdDeclaracao& id)
{
    const auto lidos = f.recuperarBens(id, kOrdemInclusao);
    const auto esperados = bens();
    // A count mismatch returns from here before the loop indexes either list.
    QCOMPARE(lidos->quantidade(), static_cast<int>(esperados.size()));
    for (int i = 0; i < lidos->quantidade(); ++i) {
        const Bem& l = *lidos->item(i);
        const Bem& x = *esperados[static_cast<std::size_t>(i)];
        QCOMPARE(l.getCodigo(), x.getCodigo());
        QCOMPARE(l.getDiscriminacao(), x.getDiscriminacao());
        QCOMPARE(l.getLocalizacao(), x.getLocalizacao());
        QCOMPARE(l.getCodigoPais(), x.getCodigoPais());
        QCOMPARE(l.getValorAnoAnterior(), x.getValorAnoAnterior());
        QCOMPARE(l.getValorAnoAtual(), x.getValorAnoAtual());
    }
}

void conferirDividas(IFachadaVAXO& f, const IdDeclaracao& id)
{
    const auto lidas = f.recuperarDividas(id, kOrdemInclusao);
    const auto esperadas = dividas();
    QCOMPARE(lidas->quantidade(), static_cast<int>(esperadas.size()));
    for (int i = 0; i < lidas->quantidade(); ++i) {
        const Divida& l = *lidas->item(i);
        const Divida& x = *esperadas[static_cast<std::size_t>(i)];
        QCOMPARE(l.getCodigo(), x.getCodigo());
        QCOMPARE(l.getDiscriminacao(), x.getDiscriminacao());
        QCOMPARE(l.getValorAnoAnterior(), x.getValorAnoAnterior());
        QCOMPARE(l.getValorAnoAtual(), x.getValorAnoAtual());
    }
}

void conferirRendPJ(IFachadaVAXO& f, const IdDeclaracao& id, bool doDependente)
{
    const auto lidos = doDependente ? f.recuperarRendPJDependentes(id) : f.recuperarRendPJTitular(id);
    // The expectation follows the model stored in the identification. Simplified holder lines
    // therefore expect the 13th and pension fields left unset.
    const auto esperados = rendimentosPJ(doDependente, id.isCompleta());
    QCOMPARE(lidos->quantidade(), static_cast<int>(esperados.size()));
    for (int i = 0; i < lidos->quantidade(); ++i) {
        const RendPJ& l = *lidos->item(i);
        const RendPJ& x = *esperados[static_cast<std::size_t>(i)];
        QCOMPARE(l.getCGCCPF(), x.getCGCCPF());
        QCOMPARE(l.getNomeFontePagadora(), x.getNomeFontePagadora());
        QCOMPARE(l.getRedimentoPJ(), x.getRedimentoPJ());
        QCOMPARE(l.getImpostoRetidoFonte(), x.getImpostoRetidoFonte());
        QCOMPARE(l.getDecimoTerceiro(), x.getDecimoTerceiro());
        QCOMPARE(l.getPrevidenciaOficial(), x.getPrevidenciaOficial());
        QCOMPARE(l.isEhDependente(), x.isEhDependente());
        QCOMPARE(l.getCpfBeneficiario(), x.getCpfBeneficiario());
    }
}

void conferirMeses(IFachadaVAXO& f, const IdDeclaracao& id)
{
    const auto meses = f.recuperarRendimentosPFExterior(id);
    // Every month must exist after reading, month 7 included, with the values of an empty month.
    for (int numero = 1; numero <= 12; ++numero) {
        // QVERIFY returns on a null month before it is dereferenced.
        const RendimentoPFExterior* l = meses->getMes(numero);
        QVERIFY(l);
        const RendimentoPFExterior x = mes(numero);
        QCOMPARE(l->getRendPF(), x.getRendPF());
        QCOMPARE(l->getRendExterior(), x.getRendExterior());
        QCOMPARE(l->getPrevidenciaOficial(), x.getPrevidenciaOficial());
        QCOMPARE(l->getDeducaoDependentes(), x.getDeducaoDependentes());
        QCOMPARE(l->getPensaoAlimenticia(), x.getPensaoAlimenticia());
        QCOMPARE(l->getLivroCaixa(), x.getLivroCaixa());
        QCOMPARE(l->getCarneLince(), x.getCarneLince());
    }
}

void conferirDependentes(IFachadaVAXO& f, const IdDeclaracao& id)
{
    const auto lidos = f.recuperarDependentes(id, kOrdemInclusao);
    const auto esperados = dependentes();
    QCOMPARE(lidos->quantidade(), static_cast<int>(esperados.size()));
    for (int i = 0; i < lidos->quantidade(); ++i) {
        QCOMPARE(lidos->item(i)->getCodigo(), esperados[static_cast<std::size_t>(i)]->getCodigo());
        QCOMPARE(lidos->item(i)->getNome(), esperados[static_cast<std::size_t>(i)]->getNome());
        QCOMPARE(lidos->item(i)->getDataNascimento(), esperados[static_cast<std::size_t>(i)]->getDataNascimento());
    }
}

void conferirPagamentos(IFachadaVAXO& f, const IdDeclaracao& id)
{
    const auto lidos = f.recuperarPagamentos(id, kOrdemInclusao);
    const auto esperados = pagamentos();
    QCOMPARE(lidos->quantidade(), static_cast<int>(esperados.size()));
    for (int i = 0; i < lidos->quantidade(); ++i) {
        const Pagamento& l = *lidos->item(i);
        const Pagamento& x = *esperados[static_cast<std::size_t>(i)];
        QCOMPARE(l.getCodigo(), x.getCodigo());
        QCOMPARE(l.getNome(), x.getNome());
        QCOMPARE(l.getNIBeneficiario(), x.getNIBeneficiario());
        QCOMPARE(l.getValorPago(), x.getValorPago());
        QCOMPARE(l.getValorDedutivel(), x.getValorDedutivel());
        QCOMPARE(l.getCPFDeclarante(), x.getCPFDeclarante());
    }
}

void conferirIsentos(IFachadaVAXO& f, const IdDeclaracao& id)
{
    const RendIsentosNaoTributaveis& l = f.recuperarRendIsentosNaoTributaveis(id);
    const RendIsentosNaoTributaveis x = isentos();
    QCOMPARE(l.getIsentoDescricao(), x.getIsentoDescricao());
    QCOMPARE(l.getIsentoLucros(), x.getIsentoLucros());
    QCOMPARE(l.getIsentoIndenizacao(), x.getIsentoIndenizacao());
    QCOMPARE(l.getIsentoPeculio(), x.getIsentoPeculio());
    QCOMPARE(l.getIsentoAposentadoria(), x.getIsentoAposentadoria());
    QCOMPARE(l.getIsentoPoupanca(), x.getIsentoPoupanca());
    QCOMPARE(l.getIsentoPensao(), x.getIsentoPensao());
    QCOMPARE(l.getIsentoPatrimonio(), x.getIsentoPatrimonio());
    QCOMPARE(l.getIsentoOutros(), x.getIsentoOutros());
    QCOMPARE(l.getAvisoUnico(), x.getAvisoUnico());
    QCOMPARE(l.getAvisoMoeda(), x.getAvisoMoeda());
    QCOMPARE(l.getAvisoPequeno(), x.getAvisoPequeno());
    QCOMPARE(l.getAvisoOutros(), x.getAvisoOutros());
    // The dependants' lines are compared in order by conferir.
    conferir(l.getLucrosDependentes(), x.getLucrosDependentes());
}

void conferirExclusivos(IFachadaVAXO& f, const IdDeclaracao& id)
{
    const RendTribExclusiva& l = f.recuperarRendTribExclusiva(id);
    const RendTribExclusiva x = exclusivos();
    QCOMPARE(l.getRendAplicacoesFinanceiras(), x.getRendAplicacoesFinanceiras());
    QCOMPARE(l.getOutros(), x.getOutros());
    QCOMPARE(l.getDescricaoOutros(), x.getDescricaoOutros());
    conferir(l.getRendimentosDependentes(), x.getRendimentosDependentes());
}

void conferirImpostoPago(IFachadaVAXO& f, const IdDeclaracao& id)
{
    const RendImpostoPago& l = f.recuperarRendImpostoPago(id);
    const RendImpostoPago x = impostoPago();
    QCOMPARE(l.getRendTribPFImpPago(), x.getRendTribPFImpPago());
    QCOMPARE(l.getImpComplementarPFImpPago(), x.getImpComplementarPFImpPago());
    QCOMPARE(l.getRendTribIsenNTribPFImpPago(), x.getRendTribIsenNTribPFImpPago());
    QCOMPARE(l.getRendTribExclPFImpPago(), x.getRendTribExclPFImpPago());
    QCOMPARE(l.getRendTribExcl13Titular(), x.getRendTribExcl13Titular());
    QCOMPARE(l.getRendTribExcl13Dependentes(), x.getRendTribExcl13Dependentes());
    conferir(l.getIsentosDependentes(), x.getIsentosDependentes());
    conferir(l.getExclusivosDependentes(), x.getExclusivosDependentes());
}

void conferirInventariante(IFachadaVAXO& f, const IdDeclaracao& id)
{
    const Inventariante& l = f.recuperarInventariante(id);
    QCOMPARE(l.getCPFInventariante(), inventariante().getCPFInventariante());
    QCOMPARE(l.getNomeInventariante(), inventariante().getNomeInventariante());
    QCOMPARE(l.getEndInventariante(), inventariante().getEndInventariante());
}

// Members initialise in declaration order, so both folder paths are set before the facade is
// created. The copies folder itself is made in the constructor body, after the facade exists.
struct Ambiente {
    QTemporaryDir pasta;
    QString dados = pasta.filePath(QStringLiteral("Dados"));
    QString copias = pasta.filePath(QStringLiteral("Copias"));
    QString tabelas = qEnvironmentVariable("VAXO_DADOS_TESTE");
    std::shared_ptr<IFachadaVAXO> fachada = FabricaVAXO::criarFachada(dados, tabelas);

    Ambiente() { QDir().mkpath(copias); }

    // Registers an empty declaration of the chosen model for kCPF by recovering it and saving it.
    IdDeclaracao novaDeclaracao(bool completa)
    {
        IdDeclaracao id;
        id.setIdDeclaracao(kCPF);
        id.setCPF(kCPF);
        id.setNome(kNome);
        id.setCompleta(completa);
        fachada->recuperarDeclaracao(id);
        fachada->salvarDeclaracao(id);
        return id;
    }

    // The backup copy of the declaration, as the backup dialog writes it.
    QString copiar(const IdDeclaracao& id)
    {
        // The callback accepts every call it receives.
        GeradorTXT gerador(*fachada, [](const QString&) { return true; });
        gerador.gerarCopia(id, copias);
        // The copy is found by its DBK extension. An empty path means none was written, and
        // callers check for that.
        const QStringList arquivos = QDir(copias).entryList({QStringLiteral("*.DBK")}, QDir::Files);
        return arquivos.isEmpty() ? QString() : QDir(copias).filePath(arquivos.first());
    }
};

} // namespace

// A declaration written as a backup copy and restored from it comes back
// value for value, and a file that cannot be read whole never costs the
// declaration already in the register.
class TestImportadorRecuperacao : public QObject {
    Q_OBJECT

private slots:
    // Not carried by the layouts, so not compared: a dependant's CPF, the
    // descriptions of the table codes (looked up again from the tables), a
    // spouse's values of the other kind of declaration than the one the
    // spouse filed, the number of quotas (put in step with the balance when
    // written), the demonstratives' transported amounts (recomputed).
    void every_value_the_records_carry_comes_back_from_a_backup_copy_data()
    {
        // Each row carries the model, whether the address is abroad, and the check to run on the
        // restored declaration.
        QTest::addColumn<bool>("completa");
        QTest::addColumn<bool>("exterior");
        QTest::addColumn<Passo>("conferir");

        // Both models get the same eight rows through linha, all with an address in Brazil.
        for (const bool completa : {true, false}) {
            const char* modelo = completa ? "full" : "simplified";
            // addRow names the row after the model and the ficha. The lambda returns the row so
            // each caller can append its Passo.
            auto linha = [&](const char* ficha) -> QTestData& {
                return QTest::addRow("%s: %s", modelo, ficha) << completa << false;
            };
            linha("identity and general data")
                << Passo([completa](IFachadaVAXO& f, const IdDeclaracao& id) { conferirDadosGerais(f, id, completa); });
            linha("taxpayer with address in Brazil")
                << Passo([](IFachadaVAXO& f, const IdDeclaracao& id) { conferirContribuinte(f, id, false); });
            linha("spouse") << Passo(conferirConjuge);
            linha("assets") << Passo(conferirBens);
            linha("debts") << Passo(conferirDividas);
            linha("estate administrator") << Passo(conferirInventariante);
            linha("holder's income from companies")
                << Passo([](IFachadaVAXO& f, const IdDeclaracao& id) { conferirRendPJ(f, id, false); });
            linha("dependants' income from companies")
                << Passo([](IFachadaVAXO& f, const IdDeclaracao& id) { conferirRendPJ(f, id, true); });
        }
        // Only the full model is tried with an address abroad.
        QTest::newRow("full: taxpayer with address abroad")
            << true << true << Passo([](IFachadaVAXO& f, const IdDeclaracao& id) { conferirContribuinte(f, id, true); });
        QTest::newRow("full: months of income from individuals") << true << false << Passo(conferirMeses);
        QTest::newRow("full: dependants") << true << false << Passo(conferirDependentes);
        QTest::newRow("full: payments") << true << false << Passo(conferirPagamentos);
        QTest::newRow("full: exempt income") << true << false << Passo(conferirIsentos);
        QTest::newRow("full: exclusive taxation") << true << false << Passo(conferirExclusivos);
        // RendImpostoPago is filled only for the simplified model.
        QTest::newRow("simplified: other income and tax paid") << false << false << Passo(conferirImpostoPago);
    }

    void every_value_the_records_carry_comes_back_from_a_backup_copy()
    {
        QFETCH(bool, completa);
        QFETCH(bool, exterior);
        QFETCH(Passo, conferir);

        Ambiente a;
        IdDeclaracao id = a.novaDeclaracao(completa);
        preencher(*a.fachada, id, completa, exterior);
        const QString arquivo = a.copiar(id);
        QVERIFY(!arquivo.isEmpty());
        // Deleting first proves that the values come from the file; the next line confirms nothing
        // is left for the CPF.
        a.fachada->excluirDeclaracao(id);
        QVERIFY(!a.fachada->obterIdDeclaracao(kCPF));

        ImportadorTXT importador(*a.fachada, a.tabelas);
        const IdDeclaracaoPtr lido = importador.identificarArquivo(arquivo);
        QVERIFY(lido);
        // No leave to replace is needed, because the declaration was deleted.
        const IdDeclaracaoPtr restaurado = importador.recuperarArquivo(arquivo, *lido, false);
        QVERIFY(restaurado);
        conferir(*a.fachada, *restaurado);
        // A failing QCOMPARE inside the Passo returns only from the check function, so the failure
        // is looked up here to stop before the second round.
        if (QTest::currentTestFailed())
            return;

        // A program started afresh over the same folder reads the same.
        a.fachada.reset();
        const auto outra = FabricaVAXO::criarFachada(a.dados, a.tabelas);
        // The second facade must find the declaration by CPF from what the first one stored.
        const IdDeclaracaoPtr registrado = outra->obterIdDeclaracao(kCPF);
        QVERIFY(registrado);
        conferir(*outra, *registrado);
    }

    void a_file_that_fails_leaves_the_existing_declaration_untouched_data()
    {
        QTest::addColumn<QString>("alteracao");
        QTest::addColumn<bool>("substituir");
        QTest::addColumn<QString>("mensagem");

        // A changed character breaks the first asset line's own control.
        QTest::newRow("one character of an asset line changed")
            << QStringLiteral("letra") << true << QStringLiteral("Número de controle inválido no registro 27");
        // The message is not compared; any refusal passes.
        QTest::newRow("the last line cut short") << QStringLiteral("cortada") << true << QString();
        // The content is untouched and only the name changes, which the header control covers.
        QTest::newRow("header control broken by a renamed file")
            << QStringLiteral("renomeado") << true << QStringLiteral("Número de controle do Header inválido.");
        // An intact copy, refused only because a declaration exists and no leave was given.
        QTest::newRow("a sound file without leave to replace")
            << QString() << false
            << QStringLiteral("Já existe declaração para o CPF 111.444.777-35 em sua base de dados.\rOperação cancelada.");
    }

    void a_file_that_fails_leaves_the_existing_declaration_untouched()
    {
        QFETCH(QString, alteracao);
        QFETCH(bool, substituir);
        QFETCH(QString, mensagem);

        Ambiente a;
        IdDeclaracao id = a.novaDeclaracao(true);
        preencher(*a.fachada, id, true, false);
        QString arquivo = a.copiar(id);
        QVERIFY(!arquivo.isEmpty());

        // Then the user changes the declaration: the register now holds
        // three assets, the copy two.
        auto extra = std::make_unique<Bem>();
        // Added after the copy, so any restore step that ran would change the count of three
        // checked at the end.
        extra->setCodigo(QStringLiteral("21"));
        extra->setDiscriminacao(QStringLiteral("Terreno"));
        extra->setValorAnoAtual(10);
        a.fachada->incluirBem(id, std::move(extra));
        a.fachada->salvarBens(id);

        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        if (alteracao == u"letra") {
            // Position of the CRLF before the first asset line. The change below swaps the
            // character at offset 30 of that line for 'Q', or 'R' if it already is 'Q', so the
            // byte always differs.
            const qsizetype linha27 = bytes.indexOf("\r\n27");
            QVERIFY(linha27 > 0);
            // A letter of the description, inside the line.
            bytes[linha27 + 2 + 30] = bytes[linha27 + 2 + 30] == 'Q' ? 'R' : 'Q';
        } else if (alteracao == u"cortada") {
            // Drops the last five bytes of the file.
            bytes.chop(5);
        } else if (alteracao == u"renomeado") {
            // The new name carries another CPF and RETIF, while the bytes stay as the copy wrote
            // them.
            const QString outro = QFileInfo(arquivo).absolutePath() + QStringLiteral("/99999999999-VAXO-2003-2002-RETIF.DBK");
            QVERIFY(QFile::rename(arquivo, outro));
            arquivo = outro;
        }
        // Only the byte changes are written back; the rename has already moved the file.
        if (alteracao == u"letra" || alteracao == u"cortada") {
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
            f.close();
        }

        ImportadorTXT importador(*a.fachada, a.tabelas);
        try {
            // Restores over the existing declaration, with or without leave as the row says.
            importador.recuperarArquivo(arquivo, id, substituir);
            QFAIL("the damaged file was restored");
        } catch (const Excecao& e) {
            // An empty expected message accepts any wording.
            if (!mensagem.isEmpty())
                QCOMPARE(e.mensagem(), mensagem);
        }

        // Read through a program started afresh: what is on disk counts.
        a.fachada.reset();
        const auto outra = FabricaVAXO::criarFachada(a.dados, a.tabelas);
        const IdDeclaracaoPtr registrado = outra->obterIdDeclaracao(kCPF);
        QVERIFY(registrado);
        // Still three assets and the taxpayer as filled: nothing from the failed restore reached
        // the disk.
        QCOMPARE(outra->recuperarBens(*registrado, kOrdemInclusao)->quantidade(), 3);
        conferirContribuinte(*outra, *registrado, false);
    }

    void a_sound_file_replaces_the_existing_declaration_when_asked()
    {
        Ambiente a;
        IdDeclaracao id = a.novaDeclaracao(true);
        preencher(*a.fachada, id, true, false);
        const QString arquivo = a.copiar(id);
        auto extra = std::make_unique<Bem>();
        extra->setCodigo(QStringLiteral("21"));
        extra->setDiscriminacao(QStringLiteral("Terreno"));
        a.fachada->incluirBem(id, std::move(extra));
        a.fachada->salvarBens(id);
        // The declaration is open in the program while it is replaced.
        QCOMPARE(a.fachada->recuperarBens(id, kOrdemInclusao)->quantidade(), 3);

        ImportadorTXT importador(*a.fachada, a.tabelas);
        // With leave, the copy's two assets replace the three while the same declaration stays
        // open in this facade.
        const IdDeclaracaoPtr restaurado = importador.recuperarArquivo(arquivo, id, true);
        QVERIFY(restaurado);
        // Read through the same facade, the assets must be the restored two, not the earlier
        // three.
        conferirBens(*a.fachada, *restaurado);
        conferirMeses(*a.fachada, *restaurado);
    }

    void a_delivery_file_restores_like_a_backup_copy_and_its_receipt_part_is_ignored()
    {
        Ambiente a;
        IdDeclaracao id = a.novaDeclaracao(true);
        preencher(*a.fachada, id, true, false);
        GeradorTXT gerador(*a.fachada, [](const QString&) { return true; });
        // The delivery file is written into the copies folder, and its path is returned.
        const QString arquivo = gerador.gerarDeclaracao(id, a.copias);
        // Deleted so the restore starts with nothing registered.
        a.fachada->excluirDeclaracao(id);

        ImportadorTXT importador(*a.fachada, a.tabelas);
        const IdDeclaracaoPtr lido = importador.identificarArquivo(arquivo);
        // Identification already marks the file as generated, and the restored declaration keeps
        // that mark.
        QVERIFY(lido->isGerada());
        const IdDeclaracaoPtr restaurado = importador.recuperarArquivo(arquivo, *lido, false);
        QVERIFY(restaurado);
        QVERIFY(restaurado->isGerada());
        // The delivery file is normalised: amounts and codes come back as
        // they were, texts in upper case without accents.
        const auto lidos = a.fachada->recuperarBens(*restaurado, kOrdemInclusao);
        QCOMPARE(lidos->quantidade(), 2);
        // The amount with eleven integer digits survives the delivery file exactly.
        QCOMPARE(lidos->item(0)->getValorAnoAtual(), 99999999999.99);
        QCOMPARE(lidos->item(1)->getDiscriminacao(), QStringLiteral("DEPOSITO EM CONTA NO EXTERIOR"));
        conferirMeses(*a.fachada, *restaurado);
        // The accented kNome comes back in upper case without accents.
        QCOMPARE(restaurado->getNome(), QStringLiteral("JOSE DA CONCEICAO"));
        QCOMPARE(restaurado->getRetificadora(), kFlagSim);
        QCOMPARE(a.fachada->recuperarDeclaracao(*restaurado).getDeclaracaoConjunta(), kFlagSim);
    }

    void bytes_that_are_no_declaration_are_refused_with_a_message_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("isto não é uma declaração\r\n");
        // The length is given because the literal holds a NUL byte.
        QTest::newRow("binary") << QByteArray("\x00\xff\x80\r\n\r\n\x1a VA", 11);
        // A header far shorter than a full one.
        QTest::newRow("header only, too short") << QByteArray("VAXO20032002\r\n");
        // Padded with 209 spaces and encoded like the real lines, so only the letters in the CPF
        // are at fault.
        QTest::newRow("header with letters in the CPF")
            << Cp1252::codificar(QStringLiteral("VAXO200320021200011144477ABC   1120") + QString(209, u' ')) + "\r\n";
    }

    void bytes_that_are_no_declaration_are_refused_with_a_message()
    {
        QFETCH(QByteArray, conteudo);
        Ambiente a;
        // The file takes a proper backup copy's name, so only its bytes can be at fault.
        const QString arquivo = QDir(a.copias).filePath(QStringLiteral("11144477735-VAXO-2003-2002-ORIGI.DBK"));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        f.close();

        ImportadorTXT importador(*a.fachada, a.tabelas);
        // Identification and restore share one try, because either step may refuse.
        try {
            const IdDeclaracaoPtr id = importador.identificarArquivo(arquivo);
            importador.recuperarArquivo(arquivo, *id, false);
            QFAIL("bytes that are no declaration were restored");
        } catch (const Excecao& e) {
            QVERIFY(!e.mensagem().isEmpty());
        }
        // Nothing is registered for the CPF after the refusal.
        QVERIFY(!a.fachada->obterIdDeclaracao(kCPF));
    }
};

VAXO_REGISTRAR_TESTE(TestImportadorRecuperacao)

#include "TestImportadorRecuperacao.moc"
