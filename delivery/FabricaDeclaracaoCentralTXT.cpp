// The declaration file's records: one batch per record type built from the
// declaration loaded through the facade (writing), and the fichas filled
// back from them (reading, further down).
#include "FabricaDeclaracaoCentralTXT.h"

#include "FabricaAtividadeRuralTXT.h"
#include "FabricaGanhoCapital.h"
#include "ImportadorVariacaoCambial.h"
#include "LeiautesTXT.h"
#include "RegistroPreenchido.h"
#include "TRegistroVAXOTXT.h"

#include "core/EInvalido.h"
#include "model/Bem.h"
#include "model/CadastroRendIsentosNaoTributaveis.h"
#include "model/CadastroRendTribExclusiva.h"
#include "model/ColecaoBens.h"
#include "model/ColecaoDependentes.h"
#include "model/ColecaoDividas.h"
#include "model/ColecaoPagamentos.h"
#include "model/ColecaoRendPJ.h"
#include "model/ColecaoRendaVariavel.h"
#include "model/ColecaoRendimentosPF.h"
#include "model/Conjuge.h"
#include "model/Contribuinte.h"
#include "model/Declaracao.h"
#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"
#include "model/Dependente.h"
#include "model/Divida.h"
#include "model/IRepositorioLista.h"
#include "model/ITotaisDemonstrativos.h"
#include "model/Inventariante.h"
#include "model/Pagamento.h"
#include "model/RendImpostoPago.h"
#include "model/RendIsentosNaoTributaveis.h"
#include "model/RendPJ.h"
#include "model/RendTribExclusiva.h"
#include "model/RendaVariavel.h"
#include "model/RendimentoDependente.h"
#include "model/RendimentoPFExterior.h"
#include "services/IFachadaVAXO.h"

#include <array>

namespace {

// Each record this file builds, header included, passes this family to TRegistroVAXOTXT, so the
// writing side and the reading side both work with one family of layouts.
constexpr int kFamilia = LeiautesTXT::kFamiliaDeclaracao;
// The program's version as the header carries it: "1.20" without its
// punctuation, three characters.
const QString kVersao = QStringLiteral("1.20");

// The markets of the variable income in the order of the month's values;
// the record "40" prefixes them with COM_ (common operations) and DTR_
// (day-trade).
const std::array<QString, GanhosLiquidosPerdas::kQuantidadeMercados> kMercadosRendaVariavel = {
    QStringLiteral("MV_ACOES"), QStringLiteral("MV_OURO"), QStringLiteral("MV_OUROFORA"),
    QStringLiteral("MO_ACOES"), QStringLiteral("MO_OURO"), QStringLiteral("MO_OUROFORA"),
    QStringLiteral("MO_OUTROS"), QStringLiteral("MF_DOLAR"), QStringLiteral("MF_INDICES"),
    QStringLiteral("MF_JUROS"), QStringLiteral("MF_OUTROS"), QStringLiteral("MV_ACOESOURO"),
    QStringLiteral("MV_OUTROS"),
};

// A record of the declaration file with the declarant's CPF.
class Registro : public RegistroPreenchido {
public:
    // Wraps a TRegistroVAXOTXT of the declaration family and gives it the declarant's CPF through
    // RegistroPreenchido. opcional goes to the record unchanged: most builders pass true, while
    // "16" to "20", "32" and the receipt's "HR", "DR" and "R9" pass false, and "33" and "34" pass
    // false for the full model and true for the simplified one.
    Registro(const QString& tipo, bool opcional, const Declaracao& declaracao)
        : RegistroPreenchido(std::make_unique<TRegistroVAXOTXT>(kFamilia, tipo, opcional), declaracao.getCPF())
    {
    }
};

// Builders that make a single record return it through this list. Because it goes in through
// adicionarA, the same path the loops use, a lone record follows the same rule for optional
// records as one added inside a loop.
ListaRegistrosTXT umRegistro(Registro& registro)
{
    ListaRegistrosTXT lista;
    registro.adicionarA(lista);
    return lista;
}

// Keeps only the ASCII digits 0 to 9, in order. "123.456.789-01" gives "12345678901", and the
// version "1.20" gives "120". Text with no digits gives an empty string. Numbers of payers and
// beneficiaries go through it so the file never carries punctuation.
QString soDigitos(const QString& texto)
{
    QString digitos;
    for (const QChar c : texto)
        if (c >= u'0' && c <= u'9')
            digitos.append(c);
    return digitos;
}

// Dereferences getIdDeclaracao without a test, so every caller needs a declaration that already
// has its id.
const IdDeclaracao& identidade(const Declaracao& declaracao)
{
    return *declaracao.getIdDeclaracao();
}

// The records "19" and "20" reach the full model only through this cast. On a simplified
// declaration it throws EChamadaInvalida, so the model-specific getters are never called on the
// wrong kind.
DeclaracaoCompleta& completa(Declaracao& declaracao)
{
    auto* completa = dynamic_cast<DeclaracaoCompleta*>(&declaracao);
    if (!completa)
        throw EChamadaInvalida(QStringLiteral("Registro do modelo completo pedido para declaração simplificada."));
    return *completa;
}

// The mirror of completa for "17" and "18". It throws EChamadaInvalida when the declaration is a
// full one.
DeclaracaoSimplificada& simplificada(Declaracao& declaracao)
{
    auto* simplificada = dynamic_cast<DeclaracaoSimplificada*>(&declaracao);
    if (!simplificada)
        throw EChamadaInvalida(QStringLiteral("Registro do modelo simplificado pedido para declaração completa."));
    return *simplificada;
}

// Only kFlagSim counts as rectifying. "No" and "not answered" both give false, so the header
// writes 0 and no original receipt number is written.
bool retificadora(const Declaracao& declaracao)
{
    return declaracao.getRetificadora() == kFlagSim;
}

// The number of quotas, first put in step with the balance (none without a
// balance to pay).
int quotas(Declaracao& declaracao)
{
    // The result is dropped. The call runs only for the adjustment the comment above describes,
    // and it must come before getNumeroQuotas so that the count read afterwards already reflects
    // it.
    declaracao.getQuantidadeMaximaQuotas();
    return declaracao.getNumeroQuotas();
}

// An address abroad is written as "EX". lerContribuinte tests the same "EX" to choose the address
// kind, so the two must change together.
QString siglaUF(const Endereco& endereco)
{
    return endereco.isExterior() ? QStringLiteral("EX") : endereco.getUF().getCodigo();
}

// The balance as the summary records carry it: a refund is positive in its
// own field, never a negative amount to pay.
void saldo(Registro& registro, const Declaracao& declaracao, const QString& restituir, const QString& pagar)
{
    // A balance of 150.00 writes pagar 150.00 and restituir 0. A balance of -80.00 writes pagar 0
    // and restituir 80.00. A zero balance writes 0 in both. Both fields are always written, and at
    // most one of them is nonzero.
    const double valor = declaracao.getSaldoImposto();
    registro.decimal(pagar, valor > 0 ? valor : 0.0);
    registro.decimal(restituir, valor < 0 ? -valor : 0.0);
}

void dadosBancarios(Registro& registro, const Declaracao& declaracao)
{
    // Writes the five bank fields under the same names lerDadosGerais reads back. Both "16" and
    // the receipt's "DR" use it.
    const InformacoesBancarias& banco = declaracao.getInformacoesBancarias();
    registro.texto(QStringLiteral("NR_BANCO"), banco.getCodigoBanco())
        .texto(QStringLiteral("NR_AGENCIA"), banco.getCodigoAgencia())
        .texto(QStringLiteral("NR_DV_AGENCIA"), banco.getDVAgencia())
        .texto(QStringLiteral("NR_CONTA"), banco.getContaCorrente())
        .texto(QStringLiteral("NR_DV_CONTA"), banco.getDVContaCorrente());
}

void endereco(Registro& registro, const Endereco& e)
{
    // Shared by "16" and the receipt's "DR". The field names match the ones lerContribuinte reads.
    // SG_UF goes through siglaUF, and the foreign code CD_EX is added only by "16", and only for
    // an address abroad.
    registro.texto(QStringLiteral("NM_LOGRA"), e.getLogradouro())
        .texto(QStringLiteral("NR_NUMERO"), e.getNumero())
        .texto(QStringLiteral("NM_COMPLEM"), e.getComplemento())
        .texto(QStringLiteral("NM_BAIRRO"), e.getBairro())
        .texto(QStringLiteral("NR_CEP"), e.getCEP())
        .texto(QStringLiteral("NM_MUNICIP"), e.getCidade())
        .texto(QStringLiteral("SG_UF"), siglaUF(e))
        .texto(QStringLiteral("NM_EMAIL"), e.getEmail())
        .texto(QStringLiteral("NR_DDD_FAX"), e.getDDDFax())
        .texto(QStringLiteral("NR_FAX"), e.getNumeroFax())
        .texto(QStringLiteral("NR_DDD_TELEFONE"), e.getDDDFone())
        .texto(QStringLiteral("NR_TELEFONE"), e.getNumeroFone());
}

// One record per income of the holder from a legal entity ("21" and "31").
ListaRegistrosTXT rendimentosPJTitular(IFachadaVAXO& fachada, Declaracao& declaracao, const QString& tipo,
    bool comPrevidencia)
{
    // One record per holder's company income. With comPrevidencia ("21") the official pension and
    // 13th salary are added. "31" leaves them out, and lerRendPJ reads them back only when it gets
    // the same flag.
    ListaRegistrosTXT lista;
    const auto colecao = fachada.recuperarRendPJTitular(identidade(declaracao));
    for (const RendPJ* item : colecao->itens()) {
        Registro registro(tipo, true, declaracao);
        // The payer number is reduced to digits. Name, income and withheld tax are written as
        // stored.
        registro.texto(QStringLiteral("NR_PAGADOR"), soDigitos(item->getCGCCPF()))
            .texto(QStringLiteral("NM_PAGADOR"), item->getNomeFontePagadora())
            .decimal(QStringLiteral("VR_RENDTO"), item->getRedimentoPJ())
            .decimal(QStringLiteral("VR_IMPOSTO"), item->getImpostoRetidoFonte());
        if (comPrevidencia)
            registro.decimal(QStringLiteral("VR_CONTRIB"), item->getPrevidenciaOficial())
                .decimal(QStringLiteral("VR_DECTERC"), item->getDecimoTerceiro());
        registro.adicionarA(lista);
    }
    return lista;
}

// One record per entry of a dependants' list ("33" and "34").
ListaRegistrosTXT rendimentosDependentes(const Declaracao& declaracao, const QString& tipo,
    const RendimentosDependentes& linhas, bool opcional)
{
    // One record per line of the given list, in list order. An empty list gives no records. The
    // dependant's CPF is written as digits only, and lerDependentes' counterpart,
    // linhasDependentes, reads it back as text.
    ListaRegistrosTXT lista;
    for (const RendimentoDependente& linha : linhas) {
        Registro registro(tipo, opcional, declaracao);
        registro.texto(QStringLiteral("NR_CPF_DEPEND"), soDigitos(linha.getCPF()))
            .decimal(QStringLiteral("VR_REND"), linha.getRendimento());
        registro.adicionarA(lista);
    }
    return lista;
}

} // namespace

ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarHeader(IFachadaVAXO& fachada, Declaracao& declaracao)
{
    // The header is built directly on TRegistroVAXOTXT, not through Registro. The CPF therefore
    // goes in by hand as NR_CPF, and the record is pushed into the list without adicionarA, so it
    // is always present.
    const Contribuinte& contribuinte = fachada.recuperarContribuinte(identidade(declaracao));
    auto header = std::make_unique<TRegistroVAXOTXT>(kFamilia, QStringLiteral("VA"));
    TRegistroVAXOTXT& r = *header;
    r.campo(QStringLiteral("SISTEMA")).setTexto(QStringLiteral("VAXO"));
    r.campo(QStringLiteral("EXERCICIO")).setTexto(QStringLiteral("2003"));
    r.campo(QStringLiteral("ANO_BASE")).setTexto(QStringLiteral("2002"));
    r.campo(QStringLiteral("CODIGO_KURIER")).setInteiro(1200);
    // 1 only when the declaration's rectifying flag is kFlagSim, otherwise 0.
    r.campo(QStringLiteral("IN_RETIFICADORA")).setInteiro(retificadora(declaracao) ? 1 : 0);
    r.campo(QStringLiteral("NR_CPF")).setTexto(declaracao.getCPF());
    r.campo(QStringLiteral("FILLER1")).setTexto(QString());
    r.campo(QStringLiteral("TIPO_NI")).setInteiro(1);
    // soDigitos("1.20") gives "120", and left(3) keeps at most three characters if the version
    // ever has more digits.
    r.campo(QStringLiteral("NR_VERSAO")).setTexto(soDigitos(kVersao).left(3));
    r.campo(QStringLiteral("NM_NOME")).setTexto(declaracao.getNome());
    r.campo(QStringLiteral("SG_UF")).setTexto(siglaUF(contribuinte.getEndereco()));
    r.campo(QStringLiteral("NR_HASH")).setInteiro(0);
    r.campo(QStringLiteral("DT_NASCIM")).setData(contribuinte.getDataNascimento());
    r.campo(QStringLiteral("IN_COMPLETA")).setBooleano(declaracao.isCompleta());
    // An integer 1 or 0 from temImpostoAPagar, while IN_COMPLETA and IN_GERADA just before and
    // after it are written as booleans.
    r.campo(QStringLiteral("IN_IAP")).setInteiro(declaracao.temImpostoAPagar() ? 1 : 0);
    r.campo(QStringLiteral("IN_GERADA")).setBooleano(declaracao.isGerada());
    // The original receipt number appears only in a rectifying declaration's header, cut to its
    // first 10 characters. "16" writes the same number uncut.
    if (retificadora(declaracao))
        r.campo(QStringLiteral("NR_RECIBO_ORIG")).setTexto(declaracao.getNumeroReciboDeclaracaoAnterior().left(10));
    r.campo(QStringLiteral("FILLER2")).setTexto(QString());
    ListaRegistrosTXT lista;
    lista.push_back(std::move(header));
    return lista;
}

// The contributor is fetched from the facade by the declaration's id, not read from the
// declaration. The name, however, comes from the declaration.
ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistro16(IFachadaVAXO& fachada, Declaracao& declaracao)
{
    const Contribuinte& contribuinte = fachada.recuperarContribuinte(identidade(declaracao));
    const Endereco& e = contribuinte.getEndereco();
    Registro r(QStringLiteral("16"), false, declaracao);
    r.texto(QStringLiteral("IDENT_NM_NOME"), declaracao.getNome());
    endereco(r, e);
    // The foreign code is written only for an address abroad. On reading, CD_EX is used only when
    // SG_UF is "EX", and a Brazilian address gets its code cleared.
    if (e.isExterior())
        r.texto(QStringLiteral("CD_EX"), e.getCodigoExterior());
    // quotas(declaracao) in this chain adjusts the declaration before NR_QUOTAS is written. On
    // reading, lerDadosGerais takes NR_QUOTAS through inteiro, which rejects a negative value.
    r.data(QStringLiteral("DT_NASCIM"), contribuinte.getDataNascimento())
        .texto(QStringLiteral("NR_TITELEITOR"), contribuinte.getTituloEleitoral())
        .texto(QStringLiteral("CD_OCUP"), contribuinte.getOcupacaoPrincipal().getCodigo())
        .texto(QStringLiteral("CD_NATUR"), contribuinte.getNaturezaOcupacao().getCodigo())
        .inteiro(QStringLiteral("NR_QUOTAS"), quotas(declaracao))
        .booleano(QStringLiteral("IN_COMPLETA"), declaracao.isCompleta())
        .simNao(QStringLiteral("IN_RETIFICADORA"), declaracao.getRetificadora())
        .simNao(QStringLiteral("IN_CONJUGE"), declaracao.getDeclaracaoConjunta())
        .booleano(QStringLiteral("IN_GERADO"), declaracao.isGerada())
        .simNao(QStringLiteral("IN_ENDERECO"), declaracao.getMudancaEndereco());
    if (retificadora(declaracao))
        r.texto(QStringLiteral("NR_RECIBO_ORIG"), declaracao.getNumeroReciboDeclaracaoAnterior());
    // The bank fields go last, from the declaration's InformacoesBancarias.
    dadosBancarios(r, declaracao);
    return umRegistro(r);
}

ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistro17(IFachadaVAXO& fachada, Declaracao& declaracao)
{
    // Throws for a full declaration. The first two values come from the simplified declaration and
    // the rest from the ficha fetched through the facade. The two dependants' totals are derived:
    // one from totalIsentosDependentes, the other by summing the exclusive lines with
    // RendimentoDependente::total.
    DeclaracaoSimplificada& d = simplificada(declaracao);
    const RendImpostoPago& ficha = fachada.recuperarRendImpostoPago(identidade(declaracao));
    Registro r(QStringLiteral("17"), false, declaracao);
    r.decimal(QStringLiteral("VR_RENDPFEXT"), d.getRendimentosPFExterior())
        .decimal(QStringLiteral("VR_LINCE"), d.getCarneLinceComplementar())
        .decimal(QStringLiteral("VR_ISENTOS"), ficha.getRendTribIsenNTribPFImpPago())
        .decimal(QStringLiteral("VR_EXCLUSIVOS"), ficha.getRendTribExclPFImpPago())
        .decimal(QStringLiteral("VR_TOTAL13"), ficha.getRendTribExcl13Titular())
        .decimal(QStringLiteral("VR_TOTAL13DEP"), ficha.getRendTribExcl13Dependentes())
        .decimal(QStringLiteral("VR_ISENTOSDEPEND"), ficha.totalIsentosDependentes())
        .decimal(QStringLiteral("VR_EXCLUSIVOSDEPEND"), RendimentoDependente::total(ficha.getExclusivosDependentes()));
    return umRegistro(r);
}

// The facade goes unused here: every value comes from the simplified declaration itself. The
// parameter keeps the signature of the other builders.
ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistro18(IFachadaVAXO&, Declaracao& declaracao)
{
    DeclaracaoSimplificada& d = simplificada(declaracao);
    // Taken before any value is written, so the quota adjustment has run before getValorQuota is
    // read further down.
    const int numeroQuotas = quotas(d);
    Registro r(QStringLiteral("18"), false, declaracao);
    r.decimal(QStringLiteral("VR_RENDTRIB"), d.getTotalRendimentosTributaveis())
        .decimal(QStringLiteral("VR_DESCSIMP"), d.getTotalDeducoes())
        .decimal(QStringLiteral("VR_BASECALC"), d.getBaseCalculo())
        .decimal(QStringLiteral("VR_IMPDEVIDO"), d.getImpostoDevido())
        .decimal(QStringLiteral("VR_IMPOSTO"), d.getImpostoRetidoFonte())
        .decimal(QStringLiteral("VR_LINCE"), d.getCarneLinceComplementar())
        .decimal(QStringLiteral("VR_RENDTRIBDEPENDENTE"), d.getRendimentosPJDependentes())
        .decimal(QStringLiteral("VR_IMPOSTODEPENDENTE"), d.getImpostoRetidoDependentes());
    // Splits the single balance into VR_IMPRESTIT and VR_IMPPAGAR as saldo shows. Only one of the
    // two can be nonzero.
    saldo(r, d, QStringLiteral("VR_IMPRESTIT"), QStringLiteral("VR_IMPPAGAR"));
    r.inteiro(QStringLiteral("NR_QUOTAS"), numeroQuotas)
        .decimal(QStringLiteral("VR_QUOTA"), d.getValorQuota())
        .decimal(QStringLiteral("VR_TOTISENTO"), d.getTotalIsentos())
        .decimal(QStringLiteral("VR_TOTEXCLUSIVO"), d.getTotalExclusivos())
        .decimal(QStringLiteral("VR_CONJUGE"), d.getTotalConjuge())
        .decimal(QStringLiteral("VR_IMPPAGOESPECIE"), d.getImpostoMoedaEspecie());
    return umRegistro(r);
}

ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistro19(IFachadaVAXO& fachada, Declaracao& declaracao)
{
    // Throws for a simplified declaration before the facade is asked for the companies.
    DeclaracaoCompleta& d = completa(declaracao);
    // The main paying source: the holder's company that paid the most (the
    // first of equals).
    const RendPJ* principal = nullptr;
    const auto fontes = fachada.recuperarRendPJTitular(identidade(declaracao));
    // The strict > keeps the first of equal amounts. With incomes 1000, 3000 and 3000 the second
    // company is chosen. With no company principal stays null, and NR_FONTE is written empty.
    for (const RendPJ* item : fontes->itens())
        if (!principal || item->getRedimentoPJ() > principal->getRedimentoPJ())
            principal = item;
    Registro r(QStringLiteral("19"), false, declaracao);
    r.texto(QStringLiteral("NR_FONTE"), principal ? soDigitos(principal->getCGCCPF()) : QString())
        .decimal(QStringLiteral("VR_IMPEXT"), d.getImpostoPagoExterior())
        .decimal(QStringLiteral("VR_IMPCOMP"), d.getImpostoComplementar())
        .inteiro(QStringLiteral("QT_DEPEND"), d.getQtdeDependentesInstrucao())
        .inteiro(QStringLiteral("QT_ALIMENTO"), d.getQtdeAlimentandosInstrucao());
    return umRegistro(r);
}

ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistro20(IFachadaVAXO&, Declaracao& declaracao)
{
    // Throws for a simplified declaration. The facade goes unused, since every value is read from
    // the full declaration.
    DeclaracaoCompleta& d = completa(declaracao);
    const int numeroQuotas = quotas(d);
    Registro r(QStringLiteral("20"), false, declaracao);
    // VR_IMPOSTO in this chain is recomputed on the spot with calcularImposto from the base, not
    // taken from a stored field. VR_IMPDEV comes from getImpostoDevido.
    r.decimal(QStringLiteral("VR_RENDJUR"), d.getRendimentosPJTitular())
        .decimal(QStringLiteral("VR_RENDJURDEPENDENTE"), d.getRendimentosPJDependentes())
        .decimal(QStringLiteral("VR_RENDFISIC"), d.getRendimentosPF())
        .decimal(QStringLiteral("VR_RECEX"), d.getRendimentosExterior())
        .decimal(QStringLiteral("VR_RESAR"), d.getResultadoAtividadeRural())
        .decimal(QStringLiteral("VR_TOTTRIB"), d.getTotalRendimentosTributaveis())
        .decimal(QStringLiteral("VR_PREVOF"), d.getPrevidenciaOficial())
        .decimal(QStringLiteral("VR_PREVPRIV"), d.getPrevidenciaPrivada())
        .decimal(QStringLiteral("VR_FAPI"), d.getFAPI())
        .decimal(QStringLiteral("VR_TOTPRIVADA"), d.getPrevidenciaPrivadaFAPI())
        .decimal(QStringLiteral("VR_DEPEN"), d.getDeducaoDependentes())
        .decimal(QStringLiteral("VR_DESPINST"), d.getDespesasInstrucao())
        .decimal(QStringLiteral("VR_DESPMEDIC"), d.getDespesasMedicas())
        .decimal(QStringLiteral("VR_PENSAO"), d.getPensaoAlimenticia())
        .decimal(QStringLiteral("VR_LIVCAIX"), d.getLivroCaixa())
        .decimal(QStringLiteral("VR_DEDUC"), d.getTotalDeducoes())
        .decimal(QStringLiteral("VR_BASECALC"), d.getBaseCalculo())
        .decimal(QStringLiteral("VR_IMPOSTO"), d.calcularImposto(d.getBaseCalculo()))
        .decimal(QStringLiteral("VR_DEDIMPOSTO"), d.getDeducaoIncentivo())
        .decimal(QStringLiteral("VR_IMPDEV"), d.getImpostoDevido())
        .decimal(QStringLiteral("VR_IMPFONTE"), d.getImpostoRetidoTitular())
        .decimal(QStringLiteral("VR_IMPFONTEDEPENDENTE"), d.getImpostoRetidoDependentes())
        .decimal(QStringLiteral("VR_CARNELINCE"), d.getCarneLince())
        .decimal(QStringLiteral("VR_IMPCOMPL"), d.getImpostoComplementar())
        .decimal(QStringLiteral("VR_IMPEXT"), d.getImpostoPagoExteriorCompensado())
        .decimal(QStringLiteral("VR_TOTIMPPAGO"), d.getTotalImpostoPago());
    // Same balance split as in "18", here into VR_IMPREST and VR_IMPPAGAR.
    saldo(r, d, QStringLiteral("VR_IMPREST"), QStringLiteral("VR_IMPPAGAR"));
    r.inteiro(QStringLiteral("NR_QUOTAS"), numeroQuotas)
        .decimal(QStringLiteral("VR_QUOTA"), d.getValorQuota())
        .decimal(QStringLiteral("VR_BENSANT"), d.getBensAnterior())
        .decimal(QStringLiteral("VR_BENSATUAL"), d.getBensAtual())
        .decimal(QStringLiteral("VR_DIVIDAANT"), d.getDividasAnterior())
        .decimal(QStringLiteral("VR_DIVIDAATUAL"), d.getDividasAtual())
        .decimal(QStringLiteral("VR_CONJUGE"), d.getTotalConjuge())
        .decimal(QStringLiteral("VR_TOTISENTOS"), d.getTotalIsentos())
        .decimal(QStringLiteral("VR_TOTEXCLUS"), d.getTotalExclusivos())
        .decimal(QStringLiteral("VR_IMPGC"), d.getImpostoGanhosCapital())
        .decimal(QStringLiteral("VR_IMPRV"), d.getImpostoRendaVariavel())
        .decimal(QStringLiteral("VR_IMPPAGOVCBENS"), d.getImpostoPagoMoedaEstrangeiraBens())
        .decimal(QStringLiteral("VR_IMPPAGOVCESPECIE"), d.getImpostoMoedaEspecie());
    return umRegistro(r);
}

ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistros21(IFachadaVAXO& fachada, Declaracao& declaracao)
{
    // "21" carries the official pension and 13th salary of each company, unlike "31".
    return rendimentosPJTitular(fachada, declaracao, QStringLiteral("21"), true);
}

ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistros22(IFachadaVAXO& fachada, Declaracao& declaracao)
{
    // Months 1 to 12 are asked for one by one. A month getMes does not return is skipped, so a
    // file may hold fewer than twelve "22" records.
    ListaRegistrosTXT lista;
    const auto meses = fachada.recuperarRendimentosPFExterior(identidade(declaracao));
    for (int mes = 1; mes <= 12; ++mes) {
        const RendimentoPFExterior* m = meses->getMes(mes);
        if (!m)
            continue;
        // Income minus deductions, with no floor at zero. For example, PF 3000 plus abroad 500,
        // minus dependants 200, pension 300, alimony 0 and cash book 1000, gives 2000. Deductions
        // above income give a negative base. lerMeses does not read this value back.
        const double base = (m->getRendExterior() + m->getRendPF())
            - (m->getDeducaoDependentes() + m->getPrevidenciaOficial() + m->getPensaoAlimenticia() + m->getLivroCaixa());
        Registro r(QStringLiteral("22"), true, declaracao);
        r.inteiro(QStringLiteral("NR_MES"), mes)
            .decimal(QStringLiteral("VR_RENDTO"), m->getRendPF())
            .decimal(QStringLiteral("VR_EXTER"), m->getRendExterior())
            .decimal(QStringLiteral("VR_LIVCAIX"), m->getLivroCaixa())
            .decimal(QStringLiteral("VR_ALIMENT"), m->getPensaoAlimenticia())
            .decimal(QStringLiteral("VR_DEDUC"), m->getDeducaoDependentes())
            .decimal(QStringLiteral("VR_PREVID"), m->getPrevidenciaOficial())
            .decimal(QStringLiteral("VR_BASECALCULO"), base)
            .decimal(QStringLiteral("VR_IMPOSTO"), m->getCarneLince());
        r.adicionarA(lista);
    }
    return lista;
}

ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistro23(IFachadaVAXO& fachada, Declaracao& declaracao)
{
    // The transported gains come from the demonstratives when they are registered. Without them
    // each of the three values is 0.
    const IdDeclaracao& id = identidade(declaracao);
    const RendIsentosNaoTributaveis& ficha = fachada.recuperarRendIsentosNaoTributaveis(id);
    const CadastrosDeclaracao& cadastros = declaracao.getCadastros();
    ITotaisDemonstrativos* demonstrativos = cadastros.demonstrativos;
    const double pequenoTransp = demonstrativos ? demonstrativos->ganhosCapitalPequenoValor(id) : 0.0;
    const double unicoTransp = demonstrativos ? demonstrativos->ganhosCapitalUnicoImovel(id) : 0.0;
    const double reducaoTransp = demonstrativos ? demonstrativos->ganhosCapitalReducao(id) : 0.0;
    Registro r(QStringLiteral("23"), true, declaracao);
    // VR_GCISENTO is the sum of the three transported values, so 100 + 0 + 50 gives 150.
    // lerIsentos reads none of the computed amounts (VR_GCISENTO, VR_RURAL, the three *TRANSP
    // values and VR_GCMOEDAESTTRANSP), only the typed ones.
    r.decimal(QStringLiteral("VR_FGTS"), ficha.getIsentoIndenizacao())
        .decimal(QStringLiteral("VR_GCISENTO"), pequenoTransp + unicoTransp + reducaoTransp)
        .decimal(QStringLiteral("VR_LUCROS"), ficha.getIsentoLucros())
        .decimal(QStringLiteral("VR_RURAL"), cadastros.rendIsentos ? cadastros.rendIsentos->totalAtividadeRural(id) : 0.0)
        .decimal(QStringLiteral("VR_65ANOS"), ficha.getIsentoAposentadoria())
        .decimal(QStringLiteral("VR_PREVID"), ficha.getIsentoPensao())
        .decimal(QStringLiteral("VR_INVALIDEZ"), ficha.getIsentoPeculio())
        .decimal(QStringLiteral("VR_POUPANCA"), ficha.getIsentoPoupanca())
        .decimal(QStringLiteral("VR_HERANCA"), ficha.getIsentoPatrimonio())
        .decimal(QStringLiteral("VR_OUTROS"), ficha.getIsentoOutros())
        .texto(QStringLiteral("C60"), ficha.getIsentoDescricao())
        .decimal(QStringLiteral("VR_PEQUENO"), ficha.getAvisoPequeno())
        .decimal(QStringLiteral("VR_UNICO"), ficha.getAvisoUnico())
        .decimal(QStringLiteral("VR_REDUCAO"), ficha.getAvisoOutros())
        .decimal(QStringLiteral("VR_PEQTRANSP"), pequenoTransp)
        .decimal(QStringLiteral("VR_UNITRANSP"), unicoTransp)
        .decimal(QStringLiteral("VR_REDTRANSP"), reducaoTransp)
        .decimal(QStringLiteral("VR_GCMOEDAEST"), ficha.getAvisoMoeda())
        .decimal(QStringLiteral("VR_GCMOEDAESTTRANSP"), demonstrativos ? demonstrativos->variacaoCambialIsento(id) : 0.0);
    return umRegistro(r);
}

ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistro24(IFachadaVAXO& fachada, Declaracao& declaracao)
{
    // Without the exclusive-taxation register, each computed total in the record is written as 0.
    // Only the financial, other and description values come from the ficha itself.
    const IdDeclaracao& id = identidade(declaracao);
    const RendTribExclusiva& ficha = fachada.recuperarRendTribExclusiva(id);
    CadastroRendTribExclusiva* cadastro = declaracao.getCadastros().rendTribExclusiva;
    Registro r(QStringLiteral("24"), true, declaracao);
    r.decimal(QStringLiteral("VR_13SAL"), cadastro ? cadastro->totalDecimoTerceiroTitular(id) : 0.0)
        .decimal(QStringLiteral("VR_GC"), cadastro ? cadastro->totalGanhosCapital(id) : 0.0)
        .decimal(QStringLiteral("VR_RENDAVAR"), cadastro ? cadastro->totalRendaVariavel(id) : 0.0)
        .decimal(QStringLiteral("VR_FINANCEIRAS"), ficha.getRendAplicacoesFinanceiras())
        .decimal(QStringLiteral("VR_OUTROS"), ficha.getOutros())
        .texto(QStringLiteral("TX_OUTROS"), ficha.getDescricaoOutros())
        .decimal(QStringLiteral("VR_GCBENSMOEDAEST"), cadastro ? cadastro->totalVariacaoCambialBens(id) : 0.0)
        .decimal(QStringLiteral("VR_GCALIENMOEDAEST"), cadastro ? cadastro->totalVariacaoCambialEspecie(id) : 0.0);
    return umRegistro(r);
}

ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistros25(IFachadaVAXO& fachada, Declaracao& declaracao)
{
    ListaRegistrosTXT lista;
    // One record per dependant of the collection fetched with order 0. lerDependentes puts them
    // back in file order.
    const auto dependentes = fachada.recuperarDependentes(identidade(declaracao), 0);
    for (const Dependente* dependente : dependentes->itens()) {
        Registro r(QStringLiteral("25"), true, declaracao);
        r.texto(QStringLiteral("CD_DEPEND"), dependente->getCodigo())
            .texto(QStringLiteral("NM_DEPEND"), dependente->getNome())
            .data(QStringLiteral("DT_NASCIM"), dependente->getDataNascimento());
        r.adicionarA(lista);
    }
    return lista;
}

ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistros26(IFachadaVAXO& fachada, Declaracao& declaracao)
{
    ListaRegistrosTXT lista;
    // The beneficiary's number is written as digits only. The reader stores NR_BENEF as it finds
    // it.
    const auto pagamentos = fachada.recuperarPagamentos(identidade(declaracao), 0);
    for (const Pagamento* pagamento : pagamentos->itens()) {
        Registro r(QStringLiteral("26"), true, declaracao);
        r.texto(QStringLiteral("CD_PAGTO"), pagamento->getCodigo())
            .texto(QStringLiteral("NR_BENEF"), soDigitos(pagamento->getNIBeneficiario()))
            .texto(QStringLiteral("NM_BENEF"), pagamento->getNome())
            .decimal(QStringLiteral("VR_PAGTO"), pagamento->getValorPago())
            .decimal(QStringLiteral("VR_REDUC"), pagamento->getValorDedutivel());
        r.adicionarA(lista);
    }
    return lista;
}

ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistros27(IFachadaVAXO& fachada, Declaracao& declaracao)
{
    ListaRegistrosTXT lista;
    const auto bens = fachada.recuperarBens(identidade(declaracao), 0);
    // IN_EXTERIOR is 1 or 0. lerBens passes it to setLocalizacao through inteiro, so a sign in the
    // file aborts the restore.
    for (const Bem* bem : bens->itens()) {
        Registro r(QStringLiteral("27"), true, declaracao);
        r.texto(QStringLiteral("CD_BEM"), bem->getCodigo())
            .inteiro(QStringLiteral("IN_EXTERIOR"), bem->isExterior() ? 1 : 0)
            .inteiro(QStringLiteral("CD_PAIS"), bem->getCodigoPais())
            .texto(QStringLiteral("TX_BEM"), bem->getDiscriminacao())
            .decimal(QStringLiteral("VR_ANTER"), bem->getValorAnoAnterior())
            .decimal(QStringLiteral("VR_ATUAL"), bem->getValorAnoAtual());
        r.adicionarA(lista);
    }
    return lista;
}

ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistros28(IFachadaVAXO& fachada, Declaracao& declaracao)
{
    ListaRegistrosTXT lista;
    // Code, description and the two year-end values per debt. importarAnterior keeps only VR_ATUAL
    // from these.
    const auto dividas = fachada.recuperarDividas(identidade(declaracao), 0);
    for (const Divida* divida : dividas->itens()) {
        Registro r(QStringLiteral("28"), true, declaracao);
        r.texto(QStringLiteral("CD_DIV"), divida->getCodigo())
            .texto(QStringLiteral("TX_DIV"), divida->getDiscriminacao())
            .decimal(QStringLiteral("VR_ANTER"), divida->getValorAnoAnterior())
            .decimal(QStringLiteral("VR_ATUAL"), divida->getValorAnoAtual());
        r.adicionarA(lista);
    }
    return lista;
}

ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistro29(IFachadaVAXO& fachada, Declaracao& declaracao)
{
    // The spouse is written even when empty, as an optional record.
    const Conjuge& conjuge = fachada.recuperarConjuge(identidade(declaracao));
    Registro r(QStringLiteral("29"), true, declaracao);
    r.texto(QStringLiteral("NR_CONJ"), conjuge.getCPF())
        .decimal(QStringLiteral("VR_BASE"), conjuge.getBaseCalculo())
        .simNao(QStringLiteral("IN_TIPO"), conjuge.getEhSimplificada())
        .simNao(QStringLiteral("BENS_COMUNS"), conjuge.getBensComunsInformados());
    // Only kFlagSim selects the simplified fields. Any other answer writes the full-model fields.
    // lerConjuge branches on the same flag, so each side reads what the other wrote.
    if (conjuge.getEhSimplificada() == kFlagSim) {
        r.decimal(QStringLiteral("VR_RETIDO_S"), conjuge.getImpostoRetidoFonte())
            .decimal(QStringLiteral("VR_LINCE_S"), conjuge.getCarneLince());
    } else {
        r.decimal(QStringLiteral("VR_IMPOSTO_C"), conjuge.getImpostoRetidoFonte())
            .decimal(QStringLiteral("VR_ISENTO_C"), conjuge.getRendIsentos())
            .decimal(QStringLiteral("VR_EXCLUSIVO_C"), conjuge.getRendTribExclusiva());
    }
    r.decimal(QStringLiteral("VR_TOTALCONJ"), conjuge.getTotalConjuge());
    return umRegistro(r);
}

ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistro30(IFachadaVAXO&, Declaracao& declaracao)
{
    // The record is left out altogether, as an empty list, when there is no inventariante or when
    // name, address and CPF are all blank after trimming.
    const Inventariante* inventariante = declaracao.getInventariante();
    if (!inventariante
        || (inventariante->getNomeInventariante().trimmed().isEmpty()
            && inventariante->getEndInventariante().trimmed().isEmpty()
            && inventariante->getCPFInventariante().trimmed().isEmpty()))
        return {};
    Registro r(QStringLiteral("30"), true, declaracao);
    // A numeric field takes no blank: without a CPF it keeps its zeros.
    const QString cpfInventariante = soDigitos(inventariante->getCPFInventariante());
    if (!cpfInventariante.isEmpty())
        r.texto(QStringLiteral("NR_INVENT"), cpfInventariante);
    r.texto(QStringLiteral("NM_INVENT"), inventariante->getNomeInventariante())
        .texto(QStringLiteral("END_INVENT"), inventariante->getEndInventariante());
    return umRegistro(r);
}

ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistros31(IFachadaVAXO& fachada, Declaracao& declaracao)
{
    // "31" leaves out the pension and 13th-salary fields.
    return rendimentosPJTitular(fachada, declaracao, QStringLiteral("31"), false);
}

ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistros32(IFachadaVAXO& fachada, Declaracao& declaracao)
{
    // The dependants' company incomes are non-optional records. The payer number is reduced to
    // digits, while CPF_BENEF is written as stored.
    ListaRegistrosTXT lista;
    const auto colecao = fachada.recuperarRendPJDependentes(identidade(declaracao));
    for (const RendPJ* item : colecao->itens()) {
        Registro r(QStringLiteral("32"), false, declaracao);
        r.texto(QStringLiteral("CPF_BENEF"), item->getCpfBeneficiario())
            .texto(QStringLiteral("NR_PAGADOR"), soDigitos(item->getCGCCPF()))
            .texto(QStringLiteral("NM_PAGADOR"), item->getNomeFontePagadora())
            .decimal(QStringLiteral("VR_RENDTO"), item->getRedimentoPJ())
            .decimal(QStringLiteral("VR_CONTRIB"), item->getPrevidenciaOficial())
            .decimal(QStringLiteral("VR_DECTERC"), item->getDecimoTerceiro())
            .decimal(QStringLiteral("VR_IMPOSTO"), item->getImpostoRetidoFonte());
        r.adicionarA(lista);
    }
    return lista;
}

ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistros33(IFachadaVAXO& fachada, Declaracao& declaracao)
{
    const IdDeclaracao& id = identidade(declaracao);
    // Full model: the dependants' profit lines of the exempt ficha, as required records.
    // Simplified model: the exempt lines of the tax-paid ficha, as optional ones. On reading,
    // lerIsentos and lerImpostoPago take "33" back into the same two places.
    if (declaracao.isCompleta())
        return rendimentosDependentes(declaracao, QStringLiteral("33"),
            fachada.recuperarRendIsentosNaoTributaveis(id).getLucrosDependentes(), false);
    return rendimentosDependentes(declaracao, QStringLiteral("33"),
        fachada.recuperarRendImpostoPago(id).getIsentosDependentes(), true);
}

ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistros34(IFachadaVAXO& fachada, Declaracao& declaracao)
{
    const IdDeclaracao& id = identidade(declaracao);
    // Same split as "33": exclusive-taxation lines for the full model, and the tax-paid ficha's
    // exclusive lines for the simplified model.
    if (declaracao.isCompleta())
        return rendimentosDependentes(declaracao, QStringLiteral("34"),
            fachada.recuperarRendTribExclusiva(id).getRendimentosDependentes(), false);
    return rendimentosDependentes(declaracao, QStringLiteral("34"),
        fachada.recuperarRendImpostoPago(id).getExclusivosDependentes(), true);
}

ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistros40(IFachadaVAXO& fachada, Declaracao& declaracao)
{
    ListaRegistrosTXT lista;
    // Every month from 1 to kMeses is written. Each value is read from the month getMes returns
    // for that number.
    ColecaoRendaVariavel& meses = fachada.recuperarRendaVariavel(identidade(declaracao));
    for (int numero = 1; numero <= ColecaoRendaVariavel::kMeses; ++numero) {
        const RendaVariavel* mes = meses.getMes(numero);
        // The month is a control field: a month without values is left out.
        Registro r(QStringLiteral("40"), true, declaracao);
        r.inteiro(QStringLiteral("RV_MES"), numero);
        // Field names are built from the table. For example, market 0 gives "COM_MV_ACOES" for
        // common operations and "DTR_MV_ACOES" for day-trade. lerRendaVariavel builds the same
        // names from the same table, so the table's order fixes which value lands in which field.
        for (int mercado = 0; mercado < GanhosLiquidosPerdas::kQuantidadeMercados; ++mercado) {
            r.decimal(QStringLiteral("COM_") + kMercadosRendaVariavel[mercado], mes->getGCComuns().getValor(mercado));
            r.decimal(QStringLiteral("DTR_") + kMercadosRendaVariavel[mercado], mes->getGCDayTrade().getValor(mercado));
        }
        // The values as typed: the carried losses and credit of January are
        // the only ones the calculation reads, and a restore brings them back.
        r.decimal(QStringLiteral("RV_VR_FONTE_DAYTRADE"), mes->getIRFonteDayTradeMes())
            .decimal(QStringLiteral("RV_VR_IMPOSTOPAGO"), mes->getImpostoPago())
            .decimal(QStringLiteral("RV_VRRESULT_NEG_COMUM"), mes->getResultNegAteMesAnteriorOpComuns())
            .decimal(QStringLiteral("RV_VRRESULT_NEG_DAYTR"), mes->getResultNegAteMesAnteriorOpDayTrade())
            .decimal(QStringLiteral("RV_VR_FONTE_DAYTRADEANTERIORJANEIRO"), mes->getIRFonteDayTradeAnteriorJaneiro());
        r.adicionarA(lista);
    }
    return lista;
}

ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRegistrosAtividadeRural(IFachadaVAXO& fachada,
                                                                          Declaracao& declaracao)
{
    // The rural records come from the facade's rural register under this declaration's id.
    return FabricaAtividadeRuralTXT::criarRegistros(fachada.atividadeRural(), identidade(declaracao));
}

// The receipt is three records in fixed order: "HR", then "DR" with the summary, then "R9" closing
// it.
ListaRegistrosTXT FabricaDeclaracaoCentralTXT::criarRecibo(IFachadaVAXO& fachada, Declaracao& declaracao)
{
    ListaRegistrosTXT lista;

    Registro hr(QStringLiteral("HR"), false, declaracao);
    hr.texto(QStringLiteral("FILLER"), QString());
    hr.adicionarA(lista);

    const Contribuinte& contribuinte = fachada.recuperarContribuinte(identidade(declaracao));
    // Taken before "DR" is built, so the quota adjustment has run before getValorQuota is read.
    const int numeroQuotas = quotas(declaracao);
    Registro dr(QStringLiteral("DR"), false, declaracao);
    dr.booleano(QStringLiteral("IN_COMPLETA"), declaracao.isCompleta())
        .texto(QStringLiteral("NM_NOME"), declaracao.getNome());
    endereco(dr, contribuinte.getEndereco());
    dr.simNao(QStringLiteral("IN_RETIFICADORA"), declaracao.getRetificadora())
        .decimal(QStringLiteral("VR_TOTTRIB"), declaracao.getTotalRendimentosTributaveis())
        .decimal(QStringLiteral("VR_IMPDEV"), declaracao.getImpostoDevido());
    saldo(dr, declaracao, QStringLiteral("VR_IMPREST"), QStringLiteral("VR_IMPPAGAR"));
    dr.inteiro(QStringLiteral("NR_QUOTAS"), numeroQuotas)
        .decimal(QStringLiteral("VR_QUOTA"), declaracao.getValorQuota());
    dadosBancarios(dr, declaracao);
    // The capital-gains tax and the tax paid on foreign-currency assets close "DR", after the bank
    // data.
    dr.decimal(QStringLiteral("VR_GCIMPOSTOPAGO"), declaracao.getImpostoGanhosCapital())
        .decimal(QStringLiteral("VR_VCMOEDAEST"), declaracao.getImpostoPagoMoedaEstrangeiraBens());
    dr.adicionarA(lista);

    // "R9" carries only what Registro itself fills in: the record type and the CPF.
    Registro r9(QStringLiteral("R9"), false, declaracao);
    r9.adicionarA(lista);
    return lista;
}

// --- Reading -------------------------------------------------------------
// The records of a declaration file back into the fichas of a declaration.
// Every value goes through the plain setters of the model, never through the
// forms' checks, so a restore brings back exactly what was written.

namespace {

// Field names are given as Latin-1 C strings and converted here. Text, decimal and integer fields
// are read under the same names the writers use.
QString texto(const TRegistroTXT& registro, const char* campo)
{
    return registro.campo(QString::fromLatin1(campo)).getTexto();
}

double valor(const TRegistroTXT& registro, const char* campo)
{
    return registro.campo(QString::fromLatin1(campo)).getDecimal();
}

// Every integer of the file read through here is checked. Month numbers, counts, codes and
// indicators all go through it.
int inteiro(const TRegistroTXT& registro, const char* campo)
{
    // The integers of the file are counts, months, codes and indicators: a
    // sign makes the record damaged, or a negative count would lower limits.
    const int valor = registro.campo(QString::fromLatin1(campo)).getInteiro();
    // A value of -1 in NR_QUOTAS, for instance, aborts the whole restore with EInvalido, naming
    // the record type.
    if (valor < 0)
        throw EInvalido(QStringLiteral("Registro ") + registro.getTipo() + QStringLiteral(" inválido no arquivo."));
    return valor;
}

// The records of the types from primeiro to ultimo, each type in file order.
ListaRegistrosTXT registrosDosTipos(const FabricaDeclaracaoCentralTXT::FonteRegistros& fonte, int primeiro, int ultimo)
{
    // For 60 to 67 the source is called eight times, with "60" through "67". The records are moved
    // into one list grouped by ascending type, and each group keeps file order.
    ListaRegistrosTXT registros;
    for (int tipo = primeiro; tipo <= ultimo; ++tipo)
        for (auto& registro : fonte(QString::number(tipo)))
            registros.push_back(std::move(registro));
    return registros;
}

// The row of a reference table with that code; a code the table does not
// know keeps its value with no description, so nothing typed is lost.
ElementoTabela elementoDaTabela(const std::shared_ptr<IIteratorTabela>& tabela, const QString& codigo)
{
    // An empty code gives a default element. With no table, or a table without a list, the code is
    // kept with an empty description. Otherwise the first row with an equal code is returned.
    if (codigo.isEmpty())
        return {};
    if (tabela) {
        if (const auto lista = tabela->getLista()) {
            for (const auto& elemento : *lista)
                if (elemento && elemento->getCodigo() == codigo)
                    return *elemento;
        }
    }
    return ElementoTabela(codigo, QString());
}

// Zeros in a number field that holds a CPF mean that none was typed.
QString numeroOuVazio(const QString& numero)
{
    // "00000000000" gives an empty string, and so does an empty input. Any digit other than 0
    // keeps the text unchanged. This undoes the zeros a numeric CPF field keeps when none was
    // typed.
    for (const QChar c : numero)
        if (c != u'0')
            return numero;
    return {};
}

// The contributor data of a "16" record, the same in this year's layout and
// in last year's.
void lerContribuinte(IFachadaVAXO& fachada, const IdDeclaracao& id, const TRegistroTXT& r)
{
    // Writes straight into the facade's contributor and saves it at the end. Both a restore and
    // last year's import use it.
    Contribuinte& contribuinte = fachada.recuperarContribuinte(id);
    contribuinte.setTituloEleitoral(texto(r, "NR_TITELEITOR"));
    contribuinte.setDataNascimento(r.campo(QStringLiteral("DT_NASCIM")).getData());
    contribuinte.setNaturezaOcupacao(elementoDaTabela(fachada.recuperarNaturezaOcupacao(), texto(r, "CD_NATUR")));
    contribuinte.setOcupacaoPrincipal(elementoDaTabela(fachada.recuperarOcupacaoPrincipal(), texto(r, "CD_OCUP")));

    Endereco& endereco = contribuinte.getEndereco();
    const QString uf = texto(r, "SG_UF");
    // The same "EX" that siglaUF writes for an address abroad.
    const bool exterior = uf == u"EX";
    // The kind first: it decides how long a postal code may be.
    endereco.setTipoEndereco(exterior ? Endereco::kNoExterior : Endereco::kNoBrasil);
    endereco.setLogradouro(texto(r, "NM_LOGRA"));
    endereco.setNumero(texto(r, "NR_NUMERO"));
    endereco.setBairro(texto(r, "NM_BAIRRO"));
    endereco.setComplemento(texto(r, "NM_COMPLEM"));
    endereco.setCidade(texto(r, "NM_MUNICIP"));
    endereco.setCEP(texto(r, "NR_CEP"));
    // The two branches leave the address consistent: abroad clears the UF and takes CD_EX, while
    // Brazil looks the UF up in the table and clears the foreign code.
    if (exterior) {
        endereco.setUF(ElementoTabela());
        endereco.setCodigoExterior(texto(r, "CD_EX"));
    } else {
        endereco.setUF(elementoDaTabela(fachada.recuperarUFs(), uf));
        endereco.setCodigoExterior(QString());
    }
    endereco.setDDDFone(texto(r, "NR_DDD_TELEFONE"));
    endereco.setNumeroFone(texto(r, "NR_TELEFONE"));
    endereco.setDDDFax(texto(r, "NR_DDD_FAX"));
    endereco.setNumeroFax(texto(r, "NR_FAX"));
    endereco.setEmail(texto(r, "NM_EMAIL"));
    // Saved once, after all setters, so the contributor is stored with its address complete.
    fachada.salvarContribuinte(id);
}

// The answers of the identification ficha and the bank data of a "16".
void lerDadosGerais(Declaracao& declaracao, IdDeclaracao& id, const TRegistroTXT& r)
{
    // The answers use the sim/não reading of the fields. NR_RECIBO_ORIG is read even when the
    // declaration is not rectifying.
    declaracao.setMudancaEndereco(r.campo(QStringLiteral("IN_ENDERECO")).getSimNao());
    declaracao.setDeclaracaoConjunta(r.campo(QStringLiteral("IN_CONJUGE")).getSimNao());
    const Flag retificadora = r.campo(QStringLiteral("IN_RETIFICADORA")).getSimNao();
    declaracao.setRetificadora(retificadora);
    // id is the caller's atual, passed by reference, so every save that follows in
    // recuperarDeclaracao carries the file's rectifying answer, not the one it started with.
    id.setRetificadora(retificadora);
    // Read through inteiro, so a negative count in the file aborts the restore before the quotas
    // are set.
    declaracao.setNumeroQuotas(inteiro(r, "NR_QUOTAS"));
    declaracao.setNumeroReciboDeclaracaoAnterior(texto(r, "NR_RECIBO_ORIG"));

    // A fresh object replaces the bank data as a whole, so no field from before the restore
    // survives.
    InformacoesBancarias banco;
    banco.setCodigoBanco(texto(r, "NR_BANCO"));
    banco.setCodigoAgencia(texto(r, "NR_AGENCIA"));
    banco.setDVAgencia(texto(r, "NR_DV_AGENCIA"));
    banco.setContaCorrente(texto(r, "NR_CONTA"));
    banco.setDVContaCorrente(texto(r, "NR_DV_CONTA"));
    declaracao.setInformacoesBancarias(banco);
}

// The lists are emptied before they are filled, so reading into a
// declaration that already has items never doubles them.
void esvaziarBens(IFachadaVAXO& fachada, const IdDeclaracao& id)
{
    // The loop ends when primeiro returns null. It needs excluirBem to drop each item from the
    // collection bens refers to.
    const auto bens = fachada.recuperarBens(id, kOrdemInclusao);
    while (Bem* bem = bens->primeiro())
        fachada.excluirBem(id, bem);
}

void esvaziarDividas(IFachadaVAXO& fachada, const IdDeclaracao& id)
{
    // Same loop as for the assets: each pass removes the current first debt until none is left.
    const auto dividas = fachada.recuperarDividas(id, kOrdemInclusao);
    while (Divida* divida = dividas->primeiro())
        fachada.excluirDivida(id, divida);
}

void esvaziarDependentes(IFachadaVAXO& fachada, const IdDeclaracao& id)
{
    // Removes the dependants one by one from the front, as the other esvaziar functions do.
    const auto dependentes = fachada.recuperarDependentes(id, kOrdemInclusao);
    while (Dependente* dependente = dependentes->primeiro())
        fachada.excluirDependente(id, dependente);
}

void esvaziarRendPJ(IFachadaVAXO& fachada, const IdDeclaracao& id, bool doDependente)
{
    // The flag selects both the list and the excluirRendPJ variant, so only the holder's or only
    // the dependants' companies are emptied.
    const auto lista = doDependente ? fachada.recuperarRendPJDependentes(id) : fachada.recuperarRendPJTitular(id);
    while (RendPJ* item = lista->primeiro())
        fachada.excluirRendPJ(id, item, doDependente);
}

void esvaziarPagamentos(IFachadaVAXO& fachada, const IdDeclaracao& id)
{
    const auto pagamentos = fachada.recuperarPagamentos(id, kOrdemInclusao);
    while (Pagamento* pagamento = pagamentos->primeiro())
        fachada.excluirPagamento(id, pagamento);
}

void lerConjuge(IFachadaVAXO& fachada, const IdDeclaracao& id, const ListaRegistrosTXT& registros)
{
    // Reset to a default spouse first. A file without "29" therefore leaves the spouse empty, and
    // it is still saved. Only the first "29" record is read.
    Conjuge& conjuge = fachada.recuperarConjuge(id);
    conjuge = Conjuge();
    if (!registros.empty()) {
        const TRegistroTXT& r = *registros.front();
        conjuge.setCPF(texto(r, "NR_CONJ"));
        conjuge.setBaseCalculo(valor(r, "VR_BASE"));
        conjuge.setBensComunsInformados(r.campo(QStringLiteral("BENS_COMUNS")).getSimNao());
        conjuge.setEhSimplificada(r.campo(QStringLiteral("IN_TIPO")).getSimNao());
        // The record carries the values of the kind of declaration the spouse filed.
        if (conjuge.getEhSimplificada() == kFlagSim) {
            conjuge.setImpostoRetidoFonte(valor(r, "VR_RETIDO_S"));
            conjuge.setCarneLince(valor(r, "VR_LINCE_S"));
        } else {
            conjuge.setImpostoRetidoFonte(valor(r, "VR_IMPOSTO_C"));
            conjuge.setRendIsentos(valor(r, "VR_ISENTO_C"));
            conjuge.setRendTribExclusiva(valor(r, "VR_EXCLUSIVO_C"));
        }
    }
    fachada.salvarConjuge(id);
}

void lerBens(IFachadaVAXO& fachada, const IdDeclaracao& id, const ListaRegistrosTXT& registros)
{
    // Emptied first, then one asset per "27" record in file order. All of them are saved together
    // at the end.
    esvaziarBens(fachada, id);
    for (const auto& r : registros) {
        auto bem = std::make_unique<Bem>();
        bem->setCodigo(texto(*r, "CD_BEM"));
        bem->setLocalizacao(inteiro(*r, "IN_EXTERIOR"));
        bem->setCodigoPais(inteiro(*r, "CD_PAIS"));
        bem->setDiscriminacao(texto(*r, "TX_BEM"));
        bem->setValorAnoAnterior(valor(*r, "VR_ANTER"));
        bem->setValorAnoAtual(valor(*r, "VR_ATUAL"));
        fachada.incluirBem(id, std::move(bem));
    }
    fachada.salvarBens(id);
}

void lerDividas(IFachadaVAXO& fachada, const IdDeclaracao& id, const ListaRegistrosTXT& registros)
{
    esvaziarDividas(fachada, id);
    for (const auto& r : registros) {
        auto divida = std::make_unique<Divida>();
        divida->setCodigo(texto(*r, "CD_DIV"));
        divida->setDiscriminacao(texto(*r, "TX_DIV"));
        divida->setValorAnoAnterior(valor(*r, "VR_ANTER"));
        divida->setValorAnoAtual(valor(*r, "VR_ATUAL"));
        fachada.incluirDivida(id, std::move(divida));
    }
    fachada.salvarDividas(id);
}

// "21" (full model), "31" (simplified model) and "32" (the dependants').
void lerRendPJ(IFachadaVAXO& fachada, const IdDeclaracao& id, const ListaRegistrosTXT& registros, bool doDependente,
               bool comPrevidencia)
{
    // Called with (true, true) for "32", (false, true) for "21" and (false, false) for "31",
    // matching what each writer put in.
    esvaziarRendPJ(fachada, id, doDependente);
    for (const auto& r : registros) {
        auto item = std::make_unique<RendPJ>();
        item->setCGCCPF(texto(*r, "NR_PAGADOR"));
        item->setNomeFontePagadora(texto(*r, "NM_PAGADOR"));
        item->setRedimentoPJ(valor(*r, "VR_RENDTO"));
        item->setImpostoRetidoFonte(valor(*r, "VR_IMPOSTO"));
        if (comPrevidencia) {
            item->setPrevidenciaOficial(valor(*r, "VR_CONTRIB"));
            item->setDecimoTerceiro(valor(*r, "VR_DECTERC"));
        }
        // Only the dependants' companies are marked and get the beneficiary's CPF back.
        if (doDependente) {
            item->setEhDependente(true);
            item->setCpfBeneficiario(texto(*r, "CPF_BENEF"));
        }
        fachada.incluirRendPJ(id, std::move(item), doDependente);
    }
    fachada.salvarRendPJ(id, doDependente);
}

void lerInventariante(IFachadaVAXO& fachada, const IdDeclaracao& id, const ListaRegistrosTXT& registros)
{
    // Reset first, so a file without "30" clears any inventariante that was there.
    Inventariante& inventariante = fachada.recuperarInventariante(id);
    inventariante = Inventariante();
    if (!registros.empty()) {
        const TRegistroTXT& r = *registros.front();
        // A CPF field full of zeros, written when none was typed, comes back empty.
        inventariante.setCPFInventariante(numeroOuVazio(texto(r, "NR_INVENT")));
        inventariante.setNomeInventariante(texto(r, "NM_INVENT"));
        inventariante.setEndInventariante(texto(r, "END_INVENT"));
    }
    fachada.salvarInventariante(id);
}

// "33" and "34": one line per record.
RendimentosDependentes linhasDependentes(const ListaRegistrosTXT& registros)
{
    // One line per record, in file order. No records give an empty list, and the callers assign it
    // over whatever lines the ficha held.
    RendimentosDependentes linhas;
    for (const auto& r : registros)
        linhas.emplace_back(texto(*r, "NR_CPF_DEPEND"), valor(*r, "VR_REND"));
    return linhas;
}

// "40": the months of the variable income; a month without a record had no
// values.
void lerRendaVariavel(IFachadaVAXO& fachada, const IdDeclaracao& id, const ListaRegistrosTXT& registros)
{
    ColecaoRendaVariavel& meses = fachada.recuperarRendaVariavel(id);
    // Every month is replaced by a fresh RendaVariavel before reading, so a month with no "40"
    // record ends up empty.
    for (int numero = 1; numero <= ColecaoRendaVariavel::kMeses; ++numero)
        *meses.getMes(numero) = RendaVariavel(numero);
    for (const auto& r : registros) {
        // The month number goes through inteiro, so a negative one aborts the restore. A number
        // getMes does not resolve skips the record.
        RendaVariavel* mes = meses.getMes(inteiro(*r, "RV_MES"));
        if (!mes)
            continue;
        for (int mercado = 0; mercado < GanhosLiquidosPerdas::kQuantidadeMercados; ++mercado) {
            mes->getGCComuns().setValor(mercado,
                r->campo(QStringLiteral("COM_") + kMercadosRendaVariavel[mercado]).getDecimal());
            mes->getGCDayTrade().setValor(mercado,
                r->campo(QStringLiteral("DTR_") + kMercadosRendaVariavel[mercado]).getDecimal());
        }
        mes->setIRFonteDayTradeMes(valor(*r, "RV_VR_FONTE_DAYTRADE"));
        mes->setImpostoPago(valor(*r, "RV_VR_IMPOSTOPAGO"));
        mes->setResultNegAteMesAnteriorOpComuns(valor(*r, "RV_VRRESULT_NEG_COMUM"));
        mes->setResultNegAteMesAnteriorOpDayTrade(valor(*r, "RV_VRRESULT_NEG_DAYTR"));
        mes->setIRFonteDayTradeAnteriorJaneiro(valor(*r, "RV_VR_FONTE_DAYTRADEANTERIORJANEIRO"));
    }
    fachada.salvarRendaVariavel(id);
}

void lerMeses(IFachadaVAXO& fachada, const IdDeclaracao& id, const ListaRegistrosTXT& registros)
{
    // Each month is cleared with zerar before the records are applied.
    const auto meses = fachada.recuperarRendimentosPFExterior(id);
    // Months without a record were empty when the file was written.
    for (RendimentoPFExterior* mes : meses->itens())
        mes->zerar();
    for (const auto& r : registros) {
        // Same rules as for "40": a negative month aborts, and an unknown one is skipped.
        // VR_BASECALCULO is not read.
        RendimentoPFExterior* mes = meses->getMes(inteiro(*r, "NR_MES"));
        if (!mes)
            continue;
        mes->setRendPF(valor(*r, "VR_RENDTO"));
        mes->setRendExterior(valor(*r, "VR_EXTER"));
        mes->setLivroCaixa(valor(*r, "VR_LIVCAIX"));
        mes->setPensaoAlimenticia(valor(*r, "VR_ALIMENT"));
        mes->setDeducaoDependentes(valor(*r, "VR_DEDUC"));
        mes->setPrevidenciaOficial(valor(*r, "VR_PREVID"));
        mes->setCarneLince(valor(*r, "VR_IMPOSTO"));
    }
    fachada.salvarRendimentosPFExterior(id);
}

// "23" with the dependants' lines of "33". The amounts the demonstratives
// carry over (capital gains, rural activity, the transported values) are
// computed, not read.
void lerIsentos(IFachadaVAXO& fachada, const IdDeclaracao& id, const ListaRegistrosTXT& registros23,
                const ListaRegistrosTXT& registros33)
{
    // Reset to a default ficha before reading. Only the first "23" record is read.
    RendIsentosNaoTributaveis& isentos = fachada.recuperarRendIsentosNaoTributaveis(id);
    isentos = RendIsentosNaoTributaveis();
    if (!registros23.empty()) {
        const TRegistroTXT& r = *registros23.front();
        isentos.setIsentoIndenizacao(valor(r, "VR_FGTS"));
        isentos.setIsentoLucros(valor(r, "VR_LUCROS"));
        isentos.setIsentoAposentadoria(valor(r, "VR_65ANOS"));
        isentos.setIsentoPensao(valor(r, "VR_PREVID"));
        isentos.setIsentoPeculio(valor(r, "VR_INVALIDEZ"));
        isentos.setIsentoPoupanca(valor(r, "VR_POUPANCA"));
        isentos.setIsentoPatrimonio(valor(r, "VR_HERANCA"));
        isentos.setIsentoOutros(valor(r, "VR_OUTROS"));
        isentos.setIsentoDescricao(texto(r, "C60"));
        isentos.setAvisoPequeno(valor(r, "VR_PEQUENO"));
        isentos.setAvisoUnico(valor(r, "VR_UNICO"));
        isentos.setAvisoOutros(valor(r, "VR_REDUCAO"));
        isentos.setAvisoMoeda(valor(r, "VR_GCMOEDAEST"));
    }
    // The dependants' profit lines are replaced even when there is no "23" record.
    isentos.getLucrosDependentes() = linhasDependentes(registros33);
    fachada.salvarRendIsentosNaoTributaveis(id);
}

// "24" with the dependants' lines of "34". The 13th salary and the
// demonstratives' gains are computed, not read.
void lerExclusivos(IFachadaVAXO& fachada, const IdDeclaracao& id, const ListaRegistrosTXT& registros24,
                   const ListaRegistrosTXT& registros34)
{
    // Reset first. Only the financial, other and description values of the first "24" are typed
    // values to bring back.
    RendTribExclusiva& exclusivos = fachada.recuperarRendTribExclusiva(id);
    exclusivos = RendTribExclusiva();
    if (!registros24.empty()) {
        const TRegistroTXT& r = *registros24.front();
        exclusivos.setRendAplicacoesFinanceiras(valor(r, "VR_FINANCEIRAS"));
        exclusivos.setOutros(valor(r, "VR_OUTROS"));
        exclusivos.setDescricaoOutros(texto(r, "TX_OUTROS"));
    }
    // The dependants' lines come from "34" whether or not "24" exists.
    exclusivos.getRendimentosDependentes() = linhasDependentes(registros34);
    fachada.salvarRendTribExclusiva(id);
}

// comCodigo is true on a restore and false on last year's import, where the dependency code is
// left unset.
void lerDependentes(IFachadaVAXO& fachada, const IdDeclaracao& id, const ListaRegistrosTXT& registros, bool comCodigo)
{
    esvaziarDependentes(fachada, id);
    for (const auto& r : registros) {
        auto dependente = std::make_unique<Dependente>();
        if (comCodigo)
            dependente->setCodigo(texto(*r, "CD_DEPEND"));
        dependente->setNome(texto(*r, "NM_DEPEND"));
        dependente->setDataNascimento(r->campo(QStringLiteral("DT_NASCIM")).getData());
        fachada.incluirDependente(id, std::move(dependente));
    }
    fachada.salvarDependentes(id);
}

void lerPagamentos(IFachadaVAXO& fachada, const IdDeclaracao& id, const ListaRegistrosTXT& registros)
{
    esvaziarPagamentos(fachada, id);
    for (const auto& r : registros) {
        // Each payment is created with the CPF of the declaration's id, not one read from the
        // file.
        auto pagamento = std::make_unique<Pagamento>(id.getCPF());
        pagamento->setCodigo(texto(*r, "CD_PAGTO"));
        pagamento->setNIBeneficiario(texto(*r, "NR_BENEF"));
        pagamento->setNome(texto(*r, "NM_BENEF"));
        pagamento->setValorPago(valor(*r, "VR_PAGTO"));
        pagamento->setValorDedutivel(valor(*r, "VR_REDUC"));
        fachada.incluirPagamento(id, std::move(pagamento));
    }
    fachada.salvarPagamentos(id);
}

// "17" with the dependants' lines of "33" and "34". The dependants' totals
// of "17" are the sums of those lines, so they are not read.
void lerImpostoPago(IFachadaVAXO& fachada, const IdDeclaracao& id, const ListaRegistrosTXT& registros17,
                    const ListaRegistrosTXT& registros33, const ListaRegistrosTXT& registros34)
{
    // Reset first. VR_RENDPFEXT and VR_LINCE, written from the simplified declaration, go back
    // into the ficha's setters.
    RendImpostoPago& impostoPago = fachada.recuperarRendImpostoPago(id);
    impostoPago = RendImpostoPago();
    if (!registros17.empty()) {
        const TRegistroTXT& r = *registros17.front();
        impostoPago.setRendTribPFImpPago(valor(r, "VR_RENDPFEXT"));
        impostoPago.setImpComplementarPFImpPago(valor(r, "VR_LINCE"));
        impostoPago.setRendTribIsenNTribPFImpPago(valor(r, "VR_ISENTOS"));
        impostoPago.setRendTribExclPFImpPago(valor(r, "VR_EXCLUSIVOS"));
        impostoPago.setRendTribExcl13Titular(valor(r, "VR_TOTAL13"));
        impostoPago.setRendTribExcl13Dependentes(valor(r, "VR_TOTAL13DEP"));
    }
    // The dependants' lines of "33" and "34" replace the ficha's lists even when "17" is absent.
    impostoPago.getIsentosDependentes() = linhasDependentes(registros33);
    impostoPago.getExclusivosDependentes() = linhasDependentes(registros34);
    fachada.salvarRendImpostoPago(id);
}

} // namespace

void FabricaDeclaracaoCentralTXT::recuperarDeclaracao(IFachadaVAXO& fachada, const IdDeclaracao& id,
                                                      const FonteRegistros& fonte)
{
    // The identity the saves carry: the rectifying answer of the file
    // replaces the one the caller holds.
    IdDeclaracao atual = id;
    // The declaration is fetched once before the contributor is read. The result is not used here,
    // and it is fetched again below.
    fachada.recuperarDeclaracao(atual);

    // Only the first "16" is used. Without one, the contributor and the general data are left as
    // they are.
    const ListaRegistrosTXT registros16 = fonte(QStringLiteral("16"));
    if (!registros16.empty())
        lerContribuinte(fachada, atual, *registros16.front());

    // The general data are saved before the fichas, whose documents they share.
    Declaracao& declaracao = fachada.recuperarDeclaracao(atual);
    if (!registros16.empty())
        lerDadosGerais(declaracao, atual, *registros16.front());
    // "19" is read only for a full declaration, and the cast also guards the two tax values.
    // NR_FONTE is skipped.
    if (atual.isCompleta()) {
        const ListaRegistrosTXT registros19 = fonte(QStringLiteral("19"));
        if (!registros19.empty()) {
            // NR_FONTE is the main paying source, which the calculation finds.
            const TRegistroTXT& r = *registros19.front();
            if (auto* completa = dynamic_cast<DeclaracaoCompleta*>(&declaracao)) {
                completa->setImpostoPagoExterior(valor(r, "VR_IMPEXT"));
                completa->setImpostoComplementar(valor(r, "VR_IMPCOMP"));
            }
            // Both counts go through inteiro before the facade setters, so a negative count aborts
            // the restore.
            fachada.setQtdeDependentesInstrucao(atual, inteiro(r, "QT_DEPEND"));
            fachada.setQtdeAlimentandosInstrucao(atual, inteiro(r, "QT_ALIMENTO"));
        }
    }
    fachada.salvarDeclaracao(atual);

    // The fichas both models share come first: spouse, assets, debts, the dependants' companies
    // and the inventariante.
    lerConjuge(fachada, atual, fonte(QStringLiteral("29")));
    lerBens(fachada, atual, fonte(QStringLiteral("27")));
    lerDividas(fachada, atual, fonte(QStringLiteral("28")));
    lerRendPJ(fachada, atual, fonte(QStringLiteral("32")), true, true);
    lerInventariante(fachada, atual, fonte(QStringLiteral("30")));

    // The full model reads "21" to "26" and takes "33" and "34" into its exempt and exclusive
    // fichas. The simplified model reads "31" and "17" and takes the same two types into its
    // tax-paid ficha.
    if (atual.isCompleta()) {
        lerRendPJ(fachada, atual, fonte(QStringLiteral("21")), false, true);
        lerMeses(fachada, atual, fonte(QStringLiteral("22")));
        lerIsentos(fachada, atual, fonte(QStringLiteral("23")), fonte(QStringLiteral("33")));
        lerExclusivos(fachada, atual, fonte(QStringLiteral("24")), fonte(QStringLiteral("34")));
        lerDependentes(fachada, atual, fonte(QStringLiteral("25")), true);
        lerPagamentos(fachada, atual, fonte(QStringLiteral("26")));
    } else {
        lerRendPJ(fachada, atual, fonte(QStringLiteral("31")), false, false);
        lerImpostoPago(fachada, atual, fonte(QStringLiteral("17")), fonte(QStringLiteral("33")),
                       fonte(QStringLiteral("34")));
    }

    // These readers run for both models. The rural factory pulls its own types from the source,
    // while capital gains take 60 to 67 and exchange variation takes 70 to 78, merged through
    // registrosDosTipos.
    lerRendaVariavel(fachada, atual, fonte(QStringLiteral("40")));
    FabricaAtividadeRuralTXT::recuperar(fachada.atividadeRural(), atual, fonte);
    FabricaGanhoCapital::recuperar(fachada.ganhosCapital(), atual, registrosDosTipos(fonte, 60, 67));
    ImportadorVariacaoCambial::importarRegistros(fachada.variacaoCambial(), atual, registrosDosTipos(fonte, 70, 78));

    // "18" and "20" hold only what the calculation computes.
    fachada.fecharDeclaracao();
}

// Only part of last year's file is taken. The contributor part of "16" comes over, but
// lerDadosGerais is not called, so quotas, bank data and the other answers stay as this year's
// declaration has them.
void FabricaDeclaracaoCentralTXT::importarAnterior(IFachadaVAXO& fachada, const IdDeclaracao& id,
                                                   const FonteRegistros& fonte)
{
    // Whether this year's declaration rectifies another is a new question.
    IdDeclaracao atual = id;
    // Both the id and the declaration are reset to "not answered" and not generated, then saved
    // before any ficha is read, so every save after this carries the reset identity.
    atual.setRetificadora(kFlagNaoRespondido);
    atual.setGerada(false);
    Declaracao& declaracao = fachada.recuperarDeclaracao(atual);
    declaracao.setRetificadora(kFlagNaoRespondido);
    fachada.salvarDeclaracao(atual);

    const ListaRegistrosTXT registros16 = fonte(QStringLiteral("16"));
    if (!registros16.empty())
        lerContribuinte(fachada, atual, *registros16.front());

    const ListaRegistrosTXT registros29 = fonte(QStringLiteral("29"));
    if (!registros29.empty()) {
        // Only the spouse's CPF comes over. The spouse's values belong to last year.
        fachada.recuperarConjuge(atual).setCPF(texto(*registros29.front(), "NR_CONJ"));
        fachada.salvarConjuge(atual);
    }

    // Last year's closing values are this year's opening ones; what was
    // gone by the end of last year does not come over.
    esvaziarBens(fachada, atual);
    // For each "27" record, last year's closing value becomes this year's opening one. An asset
    // with VR_ATUAL 0 (or below) is dropped, while one at 25000 enters with 25000 as its previous
    // value and no current value set.
    for (const auto& r : fonte(QStringLiteral("27"))) {
        const double final = valor(*r, "VR_ATUAL");
        if (final <= 0)
            continue;
        auto bem = std::make_unique<Bem>();
        bem->setCodigo(texto(*r, "CD_BEM"));
        bem->setDiscriminacao(texto(*r, "TX_BEM"));
        // Read through inteiro, so a sign in last year's file aborts the import.
        bem->setLocalizacao(inteiro(*r, "IN_EXTERIOR"));
        bem->setCodigoPais(inteiro(*r, "CD_PAIS"));
        bem->setValorAnoAnterior(final);
        fachada.incluirBem(atual, std::move(bem));
    }
    fachada.salvarBens(atual);

    esvaziarDividas(fachada, atual);
    // Same rule as the assets: only debts with a positive closing value come over, and that value
    // becomes the previous year's value.
    for (const auto& r : fonte(QStringLiteral("28"))) {
        const double final = valor(*r, "VR_ATUAL");
        if (final <= 0)
            continue;
        auto divida = std::make_unique<Divida>();
        divida->setCodigo(texto(*r, "CD_DIV"));
        divida->setDiscriminacao(texto(*r, "TX_DIV"));
        divida->setValorAnoAnterior(final);
        fachada.incluirDivida(atual, std::move(divida));
    }
    fachada.salvarDividas(atual);

    // The rural factory picks last year's Brazil properties, assets and livestock from the same
    // source.
    FabricaAtividadeRuralTXT::importarAnterior(fachada.atividadeRural(), atual, fonte);

    // The kind of dependency is not carried over: its codes may change from
    // one year to the next.
    if (atual.isCompleta())
        lerDependentes(fachada, atual, fonte(QStringLiteral("25")), false);

    // Closes the declaration after every save, as the restore does.
    fachada.fecharDeclaracao();
}
