/*
 * Writes a declaration's foreign-currency demonstrative as records "70" to "78". It emits the
 * totals "78", then for each item its identification "70" with the origin in CD_ORIGEM. An item in
 * reais adds "71" and its "72"; an item in foreign currency adds "73" and its "74"; a mixed item
 * adds both pairs plus its "75". Each species writes a "77" and one "76" per sale. The whole list
 * is then sorted with chave, whose fields depend on the record type.
 */
#include "FabricaGravacaoVCambial.h"

#include "CamposLidos.h"
#include "OrdenacaoRegistrosTXT.h"
#include "RegistroPreenchido.h"
#include "TRegistroVCTXT.h"

#include "model/CadastroVariacaoCambial.h"

#include <algorithm>
#include <tuple>

namespace {

using namespace CamposLidos;

// The origin of the currency applied, in the records "70" to "74".
constexpr int kOrigemReais = 1;
// CD_ORIGEM gets kOrigemReais, kOrigemEstrangeira or kOrigemMista according to which cadastro list
// the item came from.
constexpr int kOrigemEstrangeira = 2;
constexpr int kOrigemMista = 3;

// A foreign-currency record with the declarant's CPF; every other field is
// set by the caller, so each is written, zeros included.
class Novo : public RegistroPreenchido {
public:
    Novo(const QString& tipo, const IdDeclaracao& id)
        : RegistroPreenchido(std::make_unique<TRegistroVCTXT>(tipo), id.getCPF())
    {
    }
};

// There is a single "78" with no item number, so chave's fallback gives it ("78", 0, null date,
// "", "", 0).
void escreverTransportes(const TransportesVariacaoCambial& t, const IdDeclaracao& id, ListaRegistrosTXT& lista)
{
    Novo(QStringLiteral("78"), id)
        .decimal("VR_BENSISENTO", t.getIsentoBens())
        .decimal("VR_BENSIMPOSTO", t.getImpostoBens())
        .decimal("VR_BENSEXCLUSIVO", t.getExclusivoBens())
        .decimal("VR_ESPECIEIMPOSTO", t.getImpostoEspecie())
        .decimal("VR_ESPECIEEXCLUSIVO", t.getExclusivoEspecie())
        .adicionarA(lista);
}

// A "70" is sorted by origin and then item, so the items in reais come first, then the foreign
// ones, then the mixed ones.
void escreverIdentificacao(int origem, int item, const IdentificacaoVC& ident, const IdDeclaracao& id,
                           ListaRegistrosTXT& lista)
{
    Novo(QStringLiteral("70"), id)
        .inteiro("CD_ORIGEM", origem)
        .inteiro("NR_ITEM", item)
        .texto("NM_ADQUIR", ident.getNomeAdquirente())
        .texto("NR_ADQUIR", ident.getNumeroAdquirente())
        .texto("NM_DESCRICAO", ident.getDescricaoBem())
        .texto("NM_ENDERECO", ident.getEnderecoBem())
        .texto("TX_OPER", ident.getDescricaoOperacao())
        .data("DT_AQUIS", ident.getDataAquisicao())
        .data("DT_ALIEN", ident.getDataAlienacao())
        .booleano("IN_PRESTACAO", ident.getIndicadorPrestacao())
        .adicionarA(lista);
}

// "71" and one "72" per instalment received.
void escreverApuracaoReal(int origem, int item, const ApuracaoVCReal& a, const IdDeclaracao& id,
                          ListaRegistrosTXT& lista)
{
    // Items in reais and mixed items both come through here, told apart only by the origin passed
    // in.
    Novo(QStringLiteral("71"), id)
        .inteiro("CD_ORIGEM", origem)
        .inteiro("NR_ITEM", item)
        .booleano("IN_PARCELA", a.getIndUltimaParcela())
        .data("DT_ULTPARCELA", a.getDataUltimaParcela())
        .decimal("VR_AQUIS_BR", a.getAquisicao())
        .decimal("VR_ALIEN_BR", a.getAlienacao())
        .decimal("VR_RECTOTPARCEL_BR", a.getTotalRecebidoParcelas())
        .decimal("VR_CUSTOTPARCEL_BR", a.getTotalCustoParcelas())
        .decimal("VR_GANHO1_BR", a.getGanhoCapital1())
        .decimal("VR_TOTREDUCAO_BR", a.getTotalReducao())
        .decimal("VR_GANHO2_BR", a.getGanhoCapital2())
        .decimal("VR_TOTIMPDEV_BR", a.getTotalImpostoDevido())
        .decimal("VR_TOTIMPPAGO_BR", a.getTotalImpostoPago())
        .decimal("VR_GANHO3AJ_BR", a.getGanhoCapital3())
        .decimal("VR_REDUCAOAJ_BR", a.getReducaoAjuste())
        .decimal("VR_GANHO4AJ_BR", a.getGanhoCapital4())
        .decimal("VR_IMPTOTALAJ_BR", a.getImpostoAjuste())
        .decimal("VR_SALDOIMPAJ_BR", a.getSaldoImpostoAjuste())
        .decimal("VR_TOTIMPPGAJ_BR", a.getImpostoPagoAjuste())
        .booleano("IN_AJUSTEHABILITADA", a.getIndFichaAjuste())
        .adicionarA(lista);
    // In the sort these records are ordered by origin, receipt date and NR_ORDEM, not by item.
    // Instalments of different items with the same origin are therefore interleaved by date.
    for (const PrazoVC& p : a.getColecaoPrazoVCReal()) {
        Novo(QStringLiteral("72"), id)
            .inteiro("CD_ORIGEM", origem)
            .inteiro("NR_ITEM", item)
            .data("DT_RECPARC", p.getDataRecebimentoParcela())
            .inteiro("NR_ORDEM", p.getNumeroOrdem())
            .decimal("VR_RECPARC_BR", p.getRecebidoParcela())
            .decimal("VR_CUSTPARC_BR", p.getCustoParcela())
            .decimal("VR_GC1PARC_BR", p.getGanhoCapital1Parcela())
            .decimal("VR_REDPARC_BR", p.getReducaoParcela())
            .decimal("VR_GC2PARC_BR", p.getGanhoCapital2Parcela())
            .decimal("VR_IMPDEVPARC_BR", p.getImpostoDevidoParcela())
            .decimal("VR_IMPPAGPARC_BR", p.getImpostoPagoParcela())
            .adicionarA(lista);
    }
}

// "73" and one "74" per instalment received.
void escreverApuracaoEstrangeira(int origem, int item, const ApuracaoVCEstrangeira& a, const IdDeclaracao& id,
                                 ListaRegistrosTXT& lista)
{
    // The layout calls the third gain's place a filler; the import reads it
    // back as that gain, so it is written from it (zero in practice).
    Novo(QStringLiteral("73"), id)
        .inteiro("CD_ORIGEM", origem)
        .inteiro("NR_ITEM", item)
        .decimal("VR_AQUIS_US", a.getAquisicao())
        .decimal("VR_ALIEN_US", a.getAlienacao())
        .decimal("VR_RECTOTPARCEL_US", a.getTotalRecebidoParcelas())
        .decimal("VR_CUSTOTPARCEL_US", a.getTotalCustoParcelas())
        .decimal("VR_GANHO1_US", a.getGanhoCapital1())
        .decimal("VR_COTACAOVISTA_US", a.getCotacaoVista())
        .decimal("VR_GANHO1REAL_US", a.getGanhoCapital1Reais())
        .decimal("VR_GANHO2_US", a.getGanhoCapital2())
        .decimal("VR_TOTREDUCAO_US", a.getTotalReducao())
        .decimal("APURACAO_FILLER", a.getGanhoCapital3())
        .decimal("VR_TOTIMPDEV_US", a.getTotalImpostoDevido())
        .decimal("VR_TOTIMPPAGO_US", a.getTotalImpostoPago())
        .adicionarA(lista);
    // Like "72", these records sort by origin, date and order, without the item.
    for (const PrazoVCEstrangeira& p : a.getColecaoPrazoVCE()) {
        Novo(QStringLiteral("74"), id)
            .inteiro("CD_ORIGEM", origem)
            .inteiro("NR_ITEM", item)
            .data("DT_RECPARC", p.getDataRecebimentoParcela())
            .inteiro("NR_ORDEM", p.getNumeroOrdem())
            .decimal("VR_RECPARC_US", p.getRecebidoParcela())
            .decimal("VR_CUSTPARC_US", p.getCustoParcela())
            .decimal("VR_GC1USPARC_US", p.getGanhoCapital1Parcela())
            .decimal("VR_COTACAO_US", p.getCotacaoDolar())
            .decimal("VR_GC1BRPARC_US", p.getGanhoCapital1Real())
            .decimal("VR_REDPARC_US", p.getReducaoParcela())
            .decimal("VR_GC2PARC_US", p.getGanhoCapital2Parcela())
            .decimal("VR_IMPDEVPARC_US", p.getImpostoDevidoParcela())
            .decimal("VR_IMPPAGPARC_US", p.getImpostoPagoParcela())
            .adicionarA(lista);
    }
}

// A mixed item writes both apuracoes under origin 3, and then one "75" per consolidated tax entry.
void escreverMista(const VariacaoCambialMista& item, const IdDeclaracao& id, ListaRegistrosTXT& lista)
{
    const int numero = item.getNumeroItem();
    escreverIdentificacao(kOrigemMista, numero, item.getIdentificacaoVC(), id, lista);
    escreverApuracaoReal(kOrigemMista, numero, item.getApuracaoReal(), id, lista);
    escreverApuracaoEstrangeira(kOrigemMista, numero, item.getApuracaoEstrangeira(), id, lista);
    for (const ImpostoConsolidadoMistoVC& imposto : item.getColecaoICM()) {
        // A "75" carries no origin and sorts by item, then date.
        Novo(QStringLiteral("75"), id)
            .inteiro("NR_ITEM", numero)
            .data("DT_DATA", imposto.getData())
            .decimal("VR_IMP_DEVIDO_1", imposto.getImposto1())
            .decimal("VR_IMP_DEVIDO_2", imposto.getImposto2())
            .decimal("VR_IMP_CONSOLID", imposto.getImpostoConsolidado())
            .adicionarA(lista);
    }
}

void escreverEspecie(const Especie& especie, const IdDeclaracao& id, ListaRegistrosTXT& lista)
{
    // After sorting, every "76" precedes every "77", since the type is compared first. A species'
    // sales thus end up away from its "77", ordered by country, currency and item.
    Novo(QStringLiteral("77"), id)
        .inteiro("NR_ITEM", especie.getNumeroItem())
        .texto("NM_MOEDA", especie.getNomeMoeda())
        .decimal("VR_GANHOCAPITAL", especie.getGanhoCapital())
        .decimal("VR_IMPOSTO", especie.getImposto())
        .adicionarA(lista);
    for (const CustoAlienacaoEspecie& venda : especie.getColecaoCAE()) {
        // Each sale repeats the species' country and currency, which form its sort key together
        // with the sale's own NR_ITEM.
        Novo(QStringLiteral("76"), id)
            .texto("PAIS", especie.getNomePais())
            .texto("NM_MOEDA", especie.getNomeMoeda())
            .inteiro("NR_ITEM", venda.getNumeroItem())
            .texto("NM_ADQUIR", venda.getNomeAdquirente())
            .texto("NR_ADQUIR", venda.getAdquirente())
            .data("DTA_ALIEN", venda.getDataAlienacao())
            .decimal("VR_ALIEN", venda.getAlienacao())
            .decimal("NR_QUANTIDADE", venda.getQuantidadeAlienada())
            .decimal("VR_CUSTO", venda.getCusto())
            .decimal("VR_CUSTOTOTAQUIS", venda.getCustoTotal())
            .decimal("VR_GANHOCAPITAL", venda.getGanhoCapital())
            .adicionarA(lista);
    }
}

// Record type, then per type: origin and item ("70", "71", "73"); origin,
// date and order ("72", "74"); item and date ("75"); country, currency and
// item ("76"); item ("77"). The places a type does not use stay equal.
using Chave = std::tuple<QString, int, QDate, QString, QString, int>;

// Builds the sort key. For example, a "72" of origin 2 with NR_ORDEM 3 gives ("72", 2, its receipt
// date, "", "", 3), and a "77" of item 4 gives ("77", 4, null date, "", "", 0). Places a type does
// not use hold constant defaults, so only the used ones order records of that type.
Chave chave(const TRegistroTXT& r)
{
    const QString& tipo = r.getTipo();
    // These lambdas read the raw field values through campo for building the key.
    const auto inteiro = [&r](const char* nome) { return campo(r, nome).getInteiro(); };
    const auto texto = [&r](const char* nome) { return campo(r, nome).getTexto(); };
    const auto data = [&r](const char* nome) { return campo(r, nome).getData(); };
    if (tipo == u"70" || tipo == u"71" || tipo == u"73")
        return {tipo, inteiro("CD_ORIGEM"), QDate(), QString(), QString(), inteiro("NR_ITEM")};
    if (tipo == u"72" || tipo == u"74")
        return {tipo, inteiro("CD_ORIGEM"), data("DT_RECPARC"), QString(), QString(), inteiro("NR_ORDEM")};
    if (tipo == u"75")
        return {tipo, inteiro("NR_ITEM"), data("DT_DATA"), QString(), QString(), 0};
    if (tipo == u"76")
        return {tipo, 0, QDate(), texto("PAIS"), texto("NM_MOEDA"), inteiro("NR_ITEM")};
    if (tipo == u"77")
        return {tipo, inteiro("NR_ITEM"), QDate(), QString(), QString(), 0};
    // "78", and any type not listed above, sorts by the type alone.
    return {tipo, 0, QDate(), QString(), QString(), 0};
}

} // namespace

// Returns an empty list when possuiDados is false, so no record from "70" to "78" is written.
ListaRegistrosTXT FabricaGravacaoVCambial::criarRegistros(CadastroVariacaoCambial& cadastro, const IdDeclaracao& id)
{
    ListaRegistrosTXT lista;
    if (!cadastro.possuiDados(id))
        return lista;

    escreverTransportes(cadastro.getTransportes(id), id, lista);
    // Each list owns its items: it stays alive while they are written.
    const auto reais = cadastro.getVariacoesReais(id);
    // itensComo gives the list's items as that concrete type, which lets one item be passed both
    // as its identification holder and as its apuracao.
    for (const VariacaoCambialReais* item : reais->itensComo<VariacaoCambialReais>()) {
        escreverIdentificacao(kOrigemReais, item->getNumeroItem(), item->getIdentificacaoVC(), id, lista);
        escreverApuracaoReal(kOrigemReais, item->getNumeroItem(), *item, id, lista);
    }
    const auto estrangeiras = cadastro.getVariacoesMEstrangeira(id);
    for (const VariacaoCambialMEstrangeira* item : estrangeiras->itensComo<VariacaoCambialMEstrangeira>()) {
        escreverIdentificacao(kOrigemEstrangeira, item->getNumeroItem(), item->getIdentificacaoVC(), id, lista);
        escreverApuracaoEstrangeira(kOrigemEstrangeira, item->getNumeroItem(), *item, id, lista);
    }
    const auto mistas = cadastro.getVariacoesMistas(id);
    for (const VariacaoCambialMista* item : mistas->itensComo<VariacaoCambialMista>())
        escreverMista(*item, id, lista);
    const auto especies = cadastro.getEspecies(id);
    for (const Especie* especie : especies->itensComo<Especie>())
        escreverEspecie(*especie, id, lista);

    // Types compare as two-digit strings, so the file runs from "70" to "78" in numeric order.
    OrdenacaoRegistrosTXT::ordenar(lista, chave);
    return lista;
}
