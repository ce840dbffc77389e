/*
 * Rebuilds the foreign-currency demonstrative from the lines "70" to "78" of a declaration file.
 * lerRegistros first checks the control digits of every line, then keeps the lines of these types
 * as records. montar reads those records through an index by type and item number into a complete
 * Conteudo, and only then does substituirDemonstrativo replace the declaration's demonstrative. A
 * damaged line or a missing assessment of a mixed item throws before the register is touched.
 */
#include "ImportadorVariacaoCambial.h"

#include "CamposLidos.h"
#include "HashAdaptor.h"
#include "IndiceRegistrosTXT.h"
#include "TRegistroVCTXT.h"

#include "core/EInvalido.h"
#include "core/Formatador.h"
#include "model/CadastroVariacaoCambial.h"

#include <vector>

namespace {

using namespace CamposLidos;

// The origin of the currency applied, in the records "70" to "74".
constexpr int kOrigemReais = 1;
constexpr int kOrigemEstrangeira = 2;
constexpr int kOrigemMista = 3;

// The control digits that close each line, ten of them as crcTexto writes them.
constexpr int kTamanhoControle = 10;

bool tipoVariacaoCambial(const QString& tipo)
{
    // Accepts only "70" to "78"; any other type, such as "79" or "7A", is skipped by lerRegistros.
    return tipo.size() == 2 && tipo.at(0) == u'7' && tipo.at(1) >= u'0' && tipo.at(1) <= u'8';
}

QString doisDigitos(int numero)
{
    // Zero-fills to two digits for the error messages: 7 gives "07", and 123 stays "123".
    return QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

// Lookups over the records by type and by NR_ITEM, with an extra filter on CD_ORIGEM. The lookups
// return pointers into the list the index was built from, so that list must stay alive while they
// are used.
class Registros {
public:
    explicit Registros(const ListaRegistrosTXT& registros) : indice_(registros) {}

    const IndiceRegistrosTXT::Registros& doTipo(const QString& tipo) const { return indice_.doTipo(tipo); }

    const IndiceRegistrosTXT::Registros& doItem(const QString& tipo, int item) const
    {
        // Records of the type whose NR_ITEM equals item, whatever their origin.
        return indice_.comNumero(tipo, "NR_ITEM", item);
    }

    // Those of the type with that item number and origin.
    QList<const TRegistroTXT*> doItem(const QString& tipo, int origem, int item) const
    {
        QList<const TRegistroTXT*> lista;
        // Keeps the order of the index; with no match the list is empty.
        for (const TRegistroTXT* r : doItem(tipo, item))
            if (inteiro(*r, "CD_ORIGEM") == origem)
                lista.append(r);
        return lista;
    }

private:
    IndiceRegistrosTXT indice_;
};

// Every "70" of the item writes into one identification: the last one wins.
IdentificacaoVC lerIdentificacao(const Registros& registros, int origem, int item)
{
    IdentificacaoVC ident;
    // With no "70" for the item and origin, the identification stays default-constructed.
    for (const TRegistroTXT* r : registros.doItem(QStringLiteral("70"), origem, item)) {
        ident.setNomeAdquirente(texto(*r, "NM_ADQUIR"));
        ident.setNumeroAdquirente(texto(*r, "NR_ADQUIR"));
        ident.setDescricaoBem(texto(*r, "NM_DESCRICAO"));
        ident.setEnderecoBem(texto(*r, "NM_ENDERECO"));
        ident.setDescricaoOperacao(texto(*r, "TX_OPER"));
        ident.setDataAquisicao(data(*r, "DT_AQUIS"));
        ident.setDataAlienacao(data(*r, "DT_ALIEN"));
        ident.setIndicadorPrestacao(booleano(*r, "IN_PRESTACAO"));
    }
    return ident;
}

// The "71" into the assessment, with the "72" of its item and origin as the
// instalments.
void lerApuracaoReal(const Registros& registros, const TRegistroTXT& r, int origem, ApuracaoVCReal& a)
{
    a.setNumeroItem(inteiro(r, "NR_ITEM"));
    a.setIndUltimaParcela(booleano(r, "IN_PARCELA"));
    a.setDataUltimaParcela(data(r, "DT_ULTPARCELA"));
    a.setAquisicao(decimal(r, "VR_AQUIS_BR"));
    a.setAlienacao(decimal(r, "VR_ALIEN_BR"));
    a.setTotalRecebidoParcelas(decimal(r, "VR_RECTOTPARCEL_BR"));
    a.setTotalCustoParcelas(decimal(r, "VR_CUSTOTPARCEL_BR"));
    a.setGanhoCapital1(decimal(r, "VR_GANHO1_BR"));
    a.setTotalReducao(decimal(r, "VR_TOTREDUCAO_BR"));
    a.setGanhoCapital2(decimal(r, "VR_GANHO2_BR"));
    a.setTotalImpostoDevido(decimal(r, "VR_TOTIMPDEV_BR"));
    a.setTotalImpostoPago(decimal(r, "VR_TOTIMPPAGO_BR"));
    a.setGanhoCapital3(decimal(r, "VR_GANHO3AJ_BR"));
    a.setReducaoAjuste(decimal(r, "VR_REDUCAOAJ_BR"));
    a.setGanhoCapital4(decimal(r, "VR_GANHO4AJ_BR"));
    a.setImpostoAjuste(decimal(r, "VR_IMPTOTALAJ_BR"));
    a.setSaldoImpostoAjuste(decimal(r, "VR_SALDOIMPAJ_BR"));
    a.setImpostoPagoAjuste(decimal(r, "VR_TOTIMPPGAJ_BR"));
    a.setIndFichaAjuste(booleano(r, "IN_AJUSTEHABILITADA"));
    QList<PrazoVC> parcelas;
    // The instalments come in the order doItem returns them; NR_ORDEM is stored but not used to
    // sort them.
    for (const TRegistroTXT* p : registros.doItem(QStringLiteral("72"), origem, a.getNumeroItem())) {
        PrazoVC parcela;
        parcela.setDataRecebimentoParcela(data(*p, "DT_RECPARC"));
        parcela.setNumeroOrdem(inteiro(*p, "NR_ORDEM"));
        parcela.setRecebidoParcela(decimal(*p, "VR_RECPARC_BR"));
        parcela.setCustoParcela(decimal(*p, "VR_CUSTPARC_BR"));
        parcela.setGanhoCapital1Parcela(decimal(*p, "VR_GC1PARC_BR"));
        parcela.setReducaoParcela(decimal(*p, "VR_REDPARC_BR"));
        parcela.setGanhoCapital2Parcela(decimal(*p, "VR_GC2PARC_BR"));
        parcela.setImpostoDevidoParcela(decimal(*p, "VR_IMPDEVPARC_BR"));
        parcela.setImpostoPagoParcela(decimal(*p, "VR_IMPPAGPARC_BR"));
        parcelas.append(parcela);
    }
    a.setColecaoPrazoVCReal(parcelas);
}

// The "73" into the assessment, with the "74" of its item and origin as the
// instalments.
void lerApuracaoEstrangeira(const Registros& registros, const TRegistroTXT& r, int origem, ApuracaoVCEstrangeira& a)
{
    a.setNumeroItem(inteiro(r, "NR_ITEM"));
    a.setAquisicao(decimal(r, "VR_AQUIS_US"));
    a.setAlienacao(decimal(r, "VR_ALIEN_US"));
    a.setTotalRecebidoParcelas(decimal(r, "VR_RECTOTPARCEL_US"));
    a.setTotalCustoParcelas(decimal(r, "VR_CUSTOTPARCEL_US"));
    a.setGanhoCapital1(decimal(r, "VR_GANHO1_US"));
    a.setCotacaoVista(decimal(r, "VR_COTACAOVISTA_US"));
    a.setGanhoCapital1Reais(decimal(r, "VR_GANHO1REAL_US"));
    a.setGanhoCapital2(decimal(r, "VR_GANHO2_US"));
    a.setTotalReducao(decimal(r, "VR_TOTREDUCAO_US"));
    a.setGanhoCapital3(decimal(r, "APURACAO_FILLER"));
    a.setTotalImpostoDevido(decimal(r, "VR_TOTIMPDEV_US"));
    a.setTotalImpostoPago(decimal(r, "VR_TOTIMPPAGO_US"));
    QList<PrazoVCEstrangeira> parcelas;
    for (const TRegistroTXT* p : registros.doItem(QStringLiteral("74"), origem, a.getNumeroItem())) {
        PrazoVCEstrangeira parcela;
        parcela.setDataRecebimentoParcela(data(*p, "DT_RECPARC"));
        parcela.setNumeroOrdem(inteiro(*p, "NR_ORDEM"));
        parcela.setRecebidoParcela(decimal(*p, "VR_RECPARC_US"));
        parcela.setCustoParcela(decimal(*p, "VR_CUSTPARC_US"));
        parcela.setGanhoCapital1Parcela(decimal(*p, "VR_GC1USPARC_US"));
        parcela.setCotacaoDolar(decimal(*p, "VR_COTACAO_US"));
        parcela.setGanhoCapital1Real(decimal(*p, "VR_GC1BRPARC_US"));
        parcela.setReducaoParcela(decimal(*p, "VR_REDPARC_US"));
        parcela.setGanhoCapital2Parcela(decimal(*p, "VR_GC2PARC_US"));
        parcela.setImpostoDevidoParcela(decimal(*p, "VR_IMPDEVPARC_US"));
        parcela.setImpostoPagoParcela(decimal(*p, "VR_IMPPAGPARC_US"));
        parcelas.append(parcela);
    }
    a.setColecaoPrazoVCE(parcelas);
}

// The new content of the demonstrative, whole before anything is stored.
struct Conteudo {
    // Set only when a "78" is found; without one, importarRegistros passes a null pointer instead
    // of the totals.
    bool temTransportes = false;
    TransportesVariacaoCambial transportes;
    std::vector<VariacaoCambialReais> reais;
    std::vector<VariacaoCambialMEstrangeira> estrangeiras;
    std::vector<VariacaoCambialMista> mistas;
    std::vector<Especie> especies;
};

// Reads the record types in a fixed sequence (totals, reais, foreign, mixed, then currencies), and
// each vector follows the order in which the index returns the records.
Conteudo montar(const Registros& registros)
{
    Conteudo conteudo;

    // Only the first "78" counts; any further ones are ignored.
    const QList<const TRegistroTXT*> totais = registros.doTipo(QStringLiteral("78"));
    if (!totais.isEmpty()) {
        const TRegistroTXT& r = *totais.first();
        conteudo.temTransportes = true;
        conteudo.transportes.setIsentoBens(decimal(r, "VR_BENSISENTO"));
        conteudo.transportes.setImpostoBens(decimal(r, "VR_BENSIMPOSTO"));
        conteudo.transportes.setExclusivoBens(decimal(r, "VR_BENSEXCLUSIVO"));
        conteudo.transportes.setImpostoEspecie(decimal(r, "VR_ESPECIEIMPOSTO"));
        conteudo.transportes.setExclusivoEspecie(decimal(r, "VR_ESPECIEEXCLUSIVO"));
    }

    // Each "71" of origin 1 makes one reais item, and a "70" of that origin without its "71"
    // brings nothing in. E.g. a "71" with NR_ITEM 3 and CD_ORIGEM 1 takes the "72" and the "70" of
    // item 3 and origin 1.
    for (const TRegistroTXT* r : registros.doTipo(QStringLiteral("71"))) {
        if (inteiro(*r, "CD_ORIGEM") != kOrigemReais)
            continue;
        VariacaoCambialReais item;
        lerApuracaoReal(registros, *r, kOrigemReais, item);
        item.setIdentificacaoVC(lerIdentificacao(registros, kOrigemReais, item.getNumeroItem()));
        conteudo.reais.push_back(item);
    }

    // Foreign items follow the same rule with "73" and origin 2, and take their instalments from
    // "74".
    for (const TRegistroTXT* r : registros.doTipo(QStringLiteral("73"))) {
        if (inteiro(*r, "CD_ORIGEM") != kOrigemEstrangeira)
            continue;
        VariacaoCambialMEstrangeira item;
        lerApuracaoEstrangeira(registros, *r, kOrigemEstrangeira, item);
        item.setIdentificacaoVC(lerIdentificacao(registros, kOrigemEstrangeira, item.getNumeroItem()));
        conteudo.estrangeiras.push_back(item);
    }

    // Mixed items are driven by their "70" instead, because each one needs both a "71" and a "73"
    // of origin 3 under the same item number.
    for (const TRegistroTXT* r : registros.doTipo(QStringLiteral("70"))) {
        if (inteiro(*r, "CD_ORIGEM") != kOrigemMista)
            continue;
        const int numero = inteiro(*r, "NR_ITEM");
        VariacaoCambialMista item;
        item.setNumeroItem(numero);
        // A mixed item is assessed in both currencies; one without either
        // assessment would be stored half empty, so the file is refused.
        const QList<const TRegistroTXT*> emReais = registros.doItem(QStringLiteral("71"), kOrigemMista, numero);
        // The error names the item zero-filled, so item 4 appears as "04".
        if (emReais.isEmpty())
            throw EInvalido(QStringLiteral("Registro 71 (apuração em reais) do item ") + doisDigitos(numero)
                            + QStringLiteral(" de origem mista não encontrado no arquivo de declaração."));
        const QList<const TRegistroTXT*> emMoeda = registros.doItem(QStringLiteral("73"), kOrigemMista, numero);
        if (emMoeda.isEmpty())
            throw EInvalido(QStringLiteral("Registro 73 (apuração em moeda estrangeira) do item ") + doisDigitos(numero)
                            + QStringLiteral(" de origem mista não encontrado no arquivo de declaração."));
        // With several assessments of the same kind, each is read into the same object in turn, so
        // the fields of the last one remain.
        for (const TRegistroTXT* a : emReais)
            lerApuracaoReal(registros, *a, kOrigemMista, item.getApuracaoReal());
        for (const TRegistroTXT* a : emMoeda)
            lerApuracaoEstrangeira(registros, *a, kOrigemMista, item.getApuracaoEstrangeira());
        item.setIdentificacaoVC(lerIdentificacao(registros, kOrigemMista, numero));
        QList<ImpostoConsolidadoMistoVC> impostos;
        // The consolidated tax is matched by item number alone, without an origin filter.
        for (const TRegistroTXT* c : registros.doItem(QStringLiteral("75"), numero)) {
            ImpostoConsolidadoMistoVC imposto;
            imposto.setData(data(*c, "DT_DATA"));
            imposto.setImposto1(decimal(*c, "VR_IMP_DEVIDO_1"));
            imposto.setImposto2(decimal(*c, "VR_IMP_DEVIDO_2"));
            imposto.setImpostoConsolidado(decimal(*c, "VR_IMP_CONSOLID"));
            impostos.append(imposto);
        }
        item.setColecaoICM(impostos);
        conteudo.mistas.push_back(item);
    }

    // One currency per "77"; every "76" is scanned again for each of them.
    for (const TRegistroTXT* r : registros.doTipo(QStringLiteral("77"))) {
        Especie especie;
        especie.setNumeroItem(inteiro(*r, "NR_ITEM"));
        especie.setNomeMoeda(texto(*r, "NM_MOEDA"));
        especie.setGanhoCapital(decimal(*r, "VR_GANHOCAPITAL"));
        especie.setImposto(decimal(*r, "VR_IMPOSTO"));
        // The sales are those of the same currency name, case included.
        const QString moeda = especie.getNomeMoeda().trimmed();
        QList<CustoAlienacaoEspecie> vendas;
        for (const TRegistroTXT* v : registros.doTipo(QStringLiteral("76"))) {
            if (texto(*v, "NM_MOEDA").trimmed() != moeda)
                continue;
            // The country comes from the sales: with several sales the last one's country stays,
            // and this loop sets no country for a currency with no sale.
            especie.setNomePais(texto(*v, "PAIS"));
            CustoAlienacaoEspecie venda;
            venda.setNumeroItem(inteiro(*v, "NR_ITEM"));
            venda.setNomeAdquirente(texto(*v, "NM_ADQUIR"));
            venda.setAdquirente(texto(*v, "NR_ADQUIR"));
            venda.setDataAlienacao(data(*v, "DTA_ALIEN"));
            venda.setAlienacao(decimal(*v, "VR_ALIEN"));
            venda.setQuantidadeAlienada(decimal(*v, "NR_QUANTIDADE"));
            venda.setCusto(decimal(*v, "VR_CUSTO"));
            venda.setCustoTotal(decimal(*v, "VR_CUSTOTOTAQUIS"));
            venda.setGanhoCapital(decimal(*v, "VR_GANHOCAPITAL"));
            vendas.append(venda);
        }
        especie.setColecaoCAE(vendas);
        conteudo.especies.push_back(especie);
    }
    return conteudo;
}

} // namespace

void ImportadorVariacaoCambial::importarRegistros(CadastroVariacaoCambial& cadastro, const IdDeclaracao& id,
                                                  const ListaRegistrosTXT& registros)
{
    // The whole content is built first; if montar throws, the demonstrative in the register is
    // left as it was.
    const Conteudo conteudo = montar(Registros(registros));

    cadastro.substituirDemonstrativo(id, conteudo.temTransportes ? &conteudo.transportes : nullptr, conteudo.reais,
                                     conteudo.estrangeiras, conteudo.mistas, conteudo.especies);
}

ListaRegistrosTXT ImportadorVariacaoCambial::lerRegistros(const QStringList& linhas)
{
    // Every line is checked before any is parsed: the first damaged line
    // stops the reading, naming its type.
    for (const QString& linha : linhas) {
        const QString normalizada = Formatador::normalizaTexto(linha);
        // A line passes when it is longer than the control and the crcTexto of the normalised text
        // before its last ten characters equals those ten characters. E.g. for a 60-character
        // line, the first 50 characters are normalised and hashed, and the result must match
        // characters 51 to 60. A line of ten characters or fewer always fails.
        const bool confere = linha.size() > kTamanhoControle
            && HashAdaptor::crcTexto(normalizada.left(linha.size() - kTamanhoControle)) == linha.right(kTamanhoControle);
        if (!confere)
            throw EInvalido(QStringLiteral("Registro ") + linha.left(2) + QStringLiteral(" inválido no arquivo de declaração."));
    }
    ListaRegistrosTXT registros;
    for (const QString& linha : linhas) {
        const QString tipo = linha.left(2);
        // Lines of other types were checked above but produce no record.
        if (!tipoVariacaoCambial(tipo))
            continue;
        auto registro = std::make_unique<TRegistroVCTXT>(tipo);
        // The record takes the whole line, control digits included; montar reads its fields from
        // it by name.
        registro->setLinha(linha);
        registros.push_back(std::move(registro));
    }
    return registros;
}

void ImportadorVariacaoCambial::importarLinhas(CadastroVariacaoCambial& cadastro, const IdDeclaracao& id,
                                               const QStringList& linhas)
{
    // All lines are checked and parsed before any of them reaches the register.
    importarRegistros(cadastro, id, lerRegistros(linhas));
}
