/*
 * Converts a declaration's capital-gains demonstrative into records "60" to "67" and rebuilds it
 * from them. criarRegistros emits the totals, then each item's identification, sale, reduction or
 * cost lines and instalment months, and finally sorts the whole list with chave. recuperar indexes
 * the records once in a Lidos. It reads the totals and each "60", "61" or "62" into a new item,
 * which pulls its linked "63" to "66" from the index by item number and, for "63" and "66", by
 * nature. The nature constants below must match on both paths, or a sale written under one kind
 * will not be found on reading.
 */
#include "FabricaGanhoCapital.h"

#include "CamposLidos.h"
#include "IndiceRegistrosTXT.h"
#include "LeiautesTXT.h"
#include "OrdenacaoRegistrosTXT.h"
#include "RegistroPreenchido.h"
#include "TRegistroVAXOTXT.h"

#include "model/CadastroGanhosCapital.h"

#include <algorithm>
#include <tuple>

namespace {

using namespace CamposLidos;

// Every record built by Novo in this file uses this layout family.
constexpr int kFamilia = LeiautesTXT::kFamiliaDeclaracao;

// The nature of an item in the sale ("63") and month ("66") records.
constexpr int kImovel = 1;
constexpr int kMovel = 2;
constexpr int kParticipacao = 3;

// Writing emits one "66" for each month from 1 to this value, and reading drops any NR_MES outside
// that range.
constexpr int kMeses = 12;

// A record of the declaration file with the declarant's CPF and the item
// number (when the type has one); every other field is set by the caller, so
// each is written, zeros included.
class Novo : public RegistroPreenchido {
public:
    Novo(const QString& tipo, const IdDeclaracao& id)
        : RegistroPreenchido(std::make_unique<TRegistroVAXOTXT>(kFamilia, tipo), id.getCPF())
    {
    }
};

// There is one "67" per demonstrative, and it has no NR_ITEM, so chave gives it 0 in the item
// place and it sorts as a single key.
void escreverTransportes(const TransportesGanhoCapital& t, const IdDeclaracao& id, ListaRegistrosTXT& lista)
{
    Novo(QStringLiteral("67"), id)
        .decimal("VR_EXCLUSIVO", t.getTotalExclusivo())
        .decimal("VR_PEQUENO", t.getTotalPequenoValor())
        .decimal("VR_UNICOIMOVEL", t.getTotalUnicoImovel())
        .decimal("VR_REDUCAO", t.getTotalReducao())
        .decimal("VR_IMPOSTOPAGO", t.getTotalImpostoPago())
        .adicionarA(lista);
}

// "63": the sale of an item of that nature.
void escreverAlienacao(int natureza, const BemGanhoCapital& bem, const IdDeclaracao& id, ListaRegistrosTXT& lista)
{
    // CD_NATUR tells apart the sales of items of different kinds that share an NR_ITEM. "64" and
    // "65" need no nature because each comes only from one kind of item.
    Novo(QStringLiteral("63"), id)
        .inteiro("CD_NATUR", natureza)
        .inteiro("NR_ITEM", bem.getNumeroItem())
        .texto("NM_ADQUIR", bem.getNomeAdquirente())
        .texto("NR_ADQUIR", bem.getCGCCPFAdquirente())
        .data("DT_ALIEN", bem.getDataAlienacao())
        .booleano("IN_PRAZO", bem.getIndAlienacaoPrazo())
        .decimal("VR_ALIEN", bem.getAlienacao())
        .decimal("VR_CUSTO", bem.getCusto())
        .decimal("VR_RESULTADO1", bem.getResultado1())
        .decimal("VR_GANHODECAPITAL", bem.getGanhoCapital())
        .decimal("VR_IMPOSTODEVIDO", bem.getImpostoDevido())
        .decimal("VR_IMPOSTOPAGO", bem.getImpostoPago())
        .decimal("VR_ISENTO", bem.getIsento())
        .decimal("VR_EXCLUSIVO", bem.getExclusivo())
        .booleano("IN_FICHAIDENT", bem.getIndFichaIdentif())
        .booleano("IN_FICHACALCULO", bem.getIndFichaCalculo())
        .booleano("IN_FICHAPRAZO", bem.getIndFichaPrazo())
        .booleano("IN_FICHAAPURACAO", bem.getIndFichaApuracao())
        .booleano("IN_CONJBENSBAIXOVALOR", bem.getIndConjuntoBensBaixoVlr())
        .booleano("IN_BEMISENTOPEQVLR", bem.getIndBemIsentoPeqValor())
        .adicionarA(lista);
}

// "66": a sale in instalments always carries the twelve months, a month
// without receipts with zeros.
void escreverMeses(int natureza, const BemGanhoCapital& bem, const IdDeclaracao& id, ListaRegistrosTXT& lista)
{
    // Only a sale in instalments gets months; a sale at once writes no "66" at all.
    if (!bem.getIndAlienacaoPrazo())
        return;
    for (int mes = 1; mes <= kMeses; ++mes) {
        // A month with no matching entry is written from a default-constructed calculation. If the
        // collection holds two entries for the same month, only the first is used.
        CalculoPrazoGanhoCapital calculo;
        for (const CalculoPrazoGanhoCapital& c : bem.getColecaoCPGC()) {
            if (c.getMesRecebimento() == mes) {
                calculo = c;
                break;
            }
        }
        // Each "66" repeats the nature and the item so that lerMeses can match it back to its
        // item; NR_MES gives its place in the year.
        Novo(QStringLiteral("66"), id)
            .inteiro("CD_NATUR", natureza)
            .inteiro("NR_ITEM", bem.getNumeroItem())
            .inteiro("NR_MES", mes)
            .decimal("VR_RECEB", calculo.getRecebido())
            .decimal("PC_DIFER", calculo.getPercentDiferimento())
            .decimal("VR_GANHO", calculo.getGanhoCapital())
            .decimal("VR_IMPDEV", calculo.getImpostoDevido())
            .decimal("VR_IMPPAGO", calculo.getImpostoPago())
            .adicionarA(lista);
    }
}

void escreverImovel(const BemImovelGanhoCapital& bem, const IdDeclaracao& id, ListaRegistrosTXT& lista)
{
    // The records are appended here in item order, but that order does not settle the file order,
    // because criarRegistros sorts the whole list afterwards.
    Novo(QStringLiteral("60"), id)
        .inteiro("NR_ITEM", bem.getNumeroItem())
        .texto("TX_BEM", bem.getDescricaoBem())
        .data("DT_AQUIS", bem.getDataAquisicao())
        .texto("TX_OPER", bem.getDescricaoOperacao())
        .texto("NM_LOGRA", bem.getEnderecoLogradouro())
        .texto("NR_NUMERO", bem.getEnderecoNumero())
        .texto("NM_COMPLEM", bem.getEnderecoComplemento())
        .texto("NM_BAIRRO", bem.getEnderecoBairro())
        .texto("NR_CEP", bem.getEnderecoCEP())
        .texto("NM_MUNICIP", bem.getEnderecoMunicipio())
        .texto("SG_UF", bem.getEnderecoUF())
        .decimal("VR_CUSTPERMUTA", bem.getCustoPermuta())
        .decimal("VR_RESULTADO2", bem.getResultado2())
        .decimal("VR_RESULTADO3", bem.getResultado3())
        .booleano("IN_AMPLREFORMA", bem.getIndRedAmpliacaoReforma())
        .booleano("IN_AQUISPARC", bem.getIndRedAquisParcelada())
        .booleano("IN_PROPOUTROIMOV", bem.getIndPropriedadeOutroImov())
        .booleano("IN_OUTRAALIEN", bem.getIndOutraAlienacao())
        .booleano("IN_UNICO", bem.getIndUnicoImovel())
        .booleano("IN_FICHAREDUCAO", bem.getIndFichaReducao())
        .adicionarA(lista);
    escreverAlienacao(kImovel, bem, id, lista);
    for (const ReducaoImovelGanhoCapital& reducao : bem.getColecaoReducao()) {
        // There is one "64" per reduction line, matched on reading by item number only. The year
        // goes out as text, and lerImovel converts it back with toInt, so a non-numeric year reads
        // back as 0.
        Novo(QStringLiteral("64"), id)
            .inteiro("NR_ITEM", bem.getNumeroItem())
            .decimal("PC_REDUCAO", reducao.getPercentualReducao())
            .decimal("VR_REDUCAO", reducao.getReducao())
            .texto("NR_ANO", QString::number(reducao.getAno()))
            .decimal("VR_PARCELA", reducao.getParcela())
            .decimal("PC_COEF", reducao.getCoeficienteCusto())
            .decimal("VR_PASRED", reducao.getPassivelReducao())
            .adicionarA(lista);
    }
    escreverMeses(kImovel, bem, id, lista);
}

void escreverMovel(const BemMovelGanhoCapital& bem, const IdDeclaracao& id, ListaRegistrosTXT& lista)
{
    Novo(QStringLiteral("61"), id)
        .inteiro("NR_ITEM", bem.getNumeroItem())
        .texto("TX_BEM", bem.getDescricaoBem())
        .data("DT_AQUIS", bem.getDataAquisicao())
        .texto("TX_OPER", bem.getDescricaoOperacao())
        .adicionarA(lista);
    escreverAlienacao(kMovel, bem, id, lista);
    escreverMeses(kMovel, bem, id, lista);
}

void escreverParticipacao(const BemParticipacaoSocietariaGanhoCapital& bem, const IdDeclaracao& id,
                          ListaRegistrosTXT& lista)
{
    // A "62" is an item of nature kParticipacao; its "63" and "66" carry that nature, while its
    // "65" lines are found by item alone.
    Novo(QStringLiteral("62"), id)
        .inteiro("NR_ITEM", bem.getNumeroItem())
        .texto("NM_SOC", bem.getNomeSociedade())
        .texto("NR_SOC", bem.getCNPJSociedade())
        .texto("NM_CIDADE", bem.getCidadeSociedade())
        .texto("SG_UF", bem.getSiglaUF())
        .booleano("IN_CUSTO", bem.getIndFichaCusto())
        .adicionarA(lista);
    escreverAlienacao(kParticipacao, bem, id, lista);
    for (const CustoAquisicaoParticipacaoSocietaria& custo : bem.getColecaoCAGC()) {
        // The weighted average cost keeps its four decimals (N13,4).
        Novo(QStringLiteral("65"), id)
            .inteiro("NR_ITEM", bem.getNumeroItem())
            .inteiro("CD_ESPECIE", custo.getCodigoEspecie())
            .texto("TX_ESPECIE", custo.getDescricaoEspecie())
            .inteiro("QT_ALIEN", custo.getQuantidadeAlienada())
            .decimal("VR_PONDER", custo.getValorPonderado())
            .decimal("VR_CUSTO", custo.getValorCusto())
            .adicionarA(lista);
    }
    escreverMeses(kParticipacao, bem, id, lista);
}

// Record type, then nature ("63", "66"), item, month ("66").
using Chave = std::tuple<QString, int, int, int>;

// Builds the sort key. A "66" of nature 2, item 5 and month 3 gives ("66", 2, 5, 3), a "64" of
// item 5 gives ("64", 0, 5, 0) and the "67" gives ("67", 0, 0, 0). Because the type comes first,
// every record of one type precedes those of the next.
Chave chave(const TRegistroTXT& registro)
{
    const QString& tipo = registro.getTipo();
    // Only "63" and "66" carry CD_NATUR, so the field is read only for them; every other type gets
    // 0 in that place.
    const bool comNatureza = tipo == u"63" || tipo == u"66";
    return {tipo,
            comNatureza ? campo(registro, "CD_NATUR").getInteiro() : 0,
            tipo != u"67" ? campo(registro, "NR_ITEM").getInteiro() : 0,
            tipo == u"66" ? campo(registro, "NR_MES").getInteiro() : 0};
}

// Items of one record type in file order, with the item's number and nature.
struct Lidos {
    // This is a pass-through to the index: all the records of one type, in file order.
    const IndiceRegistrosTXT::Registros& doTipo(const QString& tipo) const { return indice.doTipo(tipo); }

    // Those of the type with that item number and, for "63" and "66", that
    // nature.
    QList<const TRegistroTXT*> doItem(const QString& tipo, int item, int natureza = 0) const
    {
        QList<const TRegistroTXT*> lista;
        // comNumero yields the records of the type whose NR_ITEM equals item. A natureza of 0
        // keeps them all, which is how "64" and "65" are asked for. For example, item 5 of nature
        // 2 keeps a "63" of nature 2 and skips one of nature 1 with the same number.
        for (const TRegistroTXT* registro : indice.comNumero(tipo, "NR_ITEM", item)) {
            if (natureza != 0 && campo(*registro, "CD_NATUR").getInteiro() != natureza)
                continue;
            lista.append(registro);
        }
        return lista;
    }

    // This index is built once from all the records being restored, and every lookup of recuperar
    // and its helpers goes through it.
    IndiceRegistrosTXT indice;
};

// The sale data of every matching "63" in file order: the last one wins.
void lerAlienacao(const Lidos& lidos, int natureza, BemGanhoCapital& bem)
{
    // Later records overwrite earlier ones, so for two matching "63" the last one's values remain.
    // With no match, the item keeps the sale fields it was constructed with.
    for (const TRegistroTXT* r : lidos.doItem(QStringLiteral("63"), bem.getNumeroItem(), natureza)) {
        bem.setNomeAdquirente(texto(*r, "NM_ADQUIR"));
        bem.setCGCCPFAdquirente(texto(*r, "NR_ADQUIR"));
        bem.setDataAlienacao(data(*r, "DT_ALIEN"));
        bem.setIndAlienacaoPrazo(booleano(*r, "IN_PRAZO"));
        bem.setAlienacao(decimal(*r, "VR_ALIEN"));
        bem.setCusto(decimal(*r, "VR_CUSTO"));
        bem.setResultado1(decimal(*r, "VR_RESULTADO1"));
        bem.setGanhoCapital(decimal(*r, "VR_GANHODECAPITAL"));
        bem.setImpostoDevido(decimal(*r, "VR_IMPOSTODEVIDO"));
        bem.setImpostoPago(decimal(*r, "VR_IMPOSTOPAGO"));
        bem.setExclusivo(decimal(*r, "VR_EXCLUSIVO"));
        bem.setIsento(decimal(*r, "VR_ISENTO"));
        bem.setIndFichaIdentif(booleano(*r, "IN_FICHAIDENT"));
        bem.setIndFichaCalculo(booleano(*r, "IN_FICHACALCULO"));
        bem.setIndFichaPrazo(booleano(*r, "IN_FICHAPRAZO"));
        bem.setIndFichaApuracao(booleano(*r, "IN_FICHAAPURACAO"));
        bem.setIndConjuntoBensBaixoVlr(booleano(*r, "IN_CONJBENSBAIXOVALOR"));
        bem.setIndBemIsentoPeqValor(booleano(*r, "IN_BEMISENTOPEQVLR"));
    }
}

// The twelve months of a sale in instalments, each "66" in the place of its
// month. An item sold at once, with no months in the file, keeps no months.
void lerMeses(const Lidos& lidos, int natureza, BemGanhoCapital& bem)
{
    const QList<const TRegistroTXT*> registros = lidos.doItem(QStringLiteral("66"), bem.getNumeroItem(), natureza);
    // This test uses IN_PRAZO as set by lerAlienacao, which is why the callers run lerAlienacao
    // first. An instalment sale with no "66" still gets twelve empty months, and "66" records are
    // read even when IN_PRAZO is false.
    if (registros.isEmpty() && !bem.getIndAlienacaoPrazo())
        return;
    QList<CalculoPrazoGanhoCapital> meses;
    // The list is pre-filled with months 1 to 12, each carrying only its month number, so every
    // position exists before any record is placed.
    for (int mes = 1; mes <= kMeses; ++mes) {
        CalculoPrazoGanhoCapital vazio;
        vazio.setMesRecebimento(mes);
        meses.append(vazio);
    }
    for (const TRegistroTXT* r : registros) {
        const int mes = inteiro(*r, "NR_MES");
        // A month of 3 lands in meses[2], while 0 or 13 is dropped. If a month appears twice, the
        // later record wins.
        if (mes < 1 || mes > kMeses)
            continue;
        CalculoPrazoGanhoCapital calculo;
        calculo.setMesRecebimento(mes);
        calculo.setRecebido(decimal(*r, "VR_RECEB"));
        calculo.setPercentDiferimento(decimal(*r, "PC_DIFER"));
        calculo.setGanhoCapital(decimal(*r, "VR_GANHO"));
        calculo.setImpostoDevido(decimal(*r, "VR_IMPDEV"));
        calculo.setImpostoPago(decimal(*r, "VR_IMPPAGO"));
        meses[mes - 1] = calculo;
    }
    bem.setColecaoCPGC(meses);
}

std::unique_ptr<BemImovelGanhoCapital> lerImovel(const Lidos& lidos, const TRegistroTXT& r)
{
    auto bem = std::make_unique<BemImovelGanhoCapital>();
    // The item number is set first because the "64", "63" and "66" lookups below are made by it.
    bem->setNumeroItem(inteiro(r, "NR_ITEM"));
    bem->setDescricaoBem(texto(r, "TX_BEM"));
    bem->setDataAquisicao(data(r, "DT_AQUIS"));
    bem->setDescricaoOperacao(texto(r, "TX_OPER"));
    bem->setCustoPermuta(decimal(r, "VR_CUSTPERMUTA"));
    bem->setResultado2(decimal(r, "VR_RESULTADO2"));
    bem->setResultado3(decimal(r, "VR_RESULTADO3"));
    bem->setEnderecoLogradouro(texto(r, "NM_LOGRA"));
    bem->setEnderecoNumero(texto(r, "NR_NUMERO"));
    bem->setEnderecoComplemento(texto(r, "NM_COMPLEM"));
    bem->setEnderecoBairro(texto(r, "NM_BAIRRO"));
    bem->setEnderecoCEP(texto(r, "NR_CEP"));
    bem->setEnderecoMunicipio(texto(r, "NM_MUNICIP"));
    bem->setEnderecoUF(texto(r, "SG_UF"));
    bem->setIndRedAmpliacaoReforma(booleano(r, "IN_AMPLREFORMA"));
    bem->setIndRedAquisParcelada(booleano(r, "IN_AQUISPARC"));
    bem->setIndPropriedadeOutroImov(booleano(r, "IN_PROPOUTROIMOV"));
    bem->setIndOutraAlienacao(booleano(r, "IN_OUTRAALIEN"));
    bem->setIndUnicoImovel(booleano(r, "IN_UNICO"));
    bem->setIndFichaReducao(booleano(r, "IN_FICHAREDUCAO"));
    for (const TRegistroTXT* l : lidos.doItem(QStringLiteral("64"), bem->getNumeroItem())) {
        ReducaoImovelGanhoCapital reducao;
        reducao.setPercentualReducao(decimal(*l, "PC_REDUCAO"));
        reducao.setReducao(decimal(*l, "VR_REDUCAO"));
        reducao.setAno(texto(*l, "NR_ANO").toInt());
        reducao.setParcela(decimal(*l, "VR_PARCELA"));
        reducao.setCoeficienteCusto(decimal(*l, "PC_COEF"));
        reducao.setPassivelReducao(decimal(*l, "VR_PASRED"));
        bem->getColecaoReducao().append(reducao);
    }
    lerAlienacao(lidos, kImovel, *bem);
    lerMeses(lidos, kImovel, *bem);
    return bem;
}

// A movable item has only its identification, its sale and its months; no further lines follow it.
std::unique_ptr<BemMovelGanhoCapital> lerMovel(const Lidos& lidos, const TRegistroTXT& r)
{
    auto bem = std::make_unique<BemMovelGanhoCapital>();
    bem->setNumeroItem(inteiro(r, "NR_ITEM"));
    bem->setDescricaoBem(texto(r, "TX_BEM"));
    bem->setDataAquisicao(data(r, "DT_AQUIS"));
    bem->setDescricaoOperacao(texto(r, "TX_OPER"));
    lerAlienacao(lidos, kMovel, *bem);
    lerMeses(lidos, kMovel, *bem);
    return bem;
}

std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> lerParticipacao(const Lidos& lidos, const TRegistroTXT& r)
{
    auto bem = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    bem->setNumeroItem(inteiro(r, "NR_ITEM"));
    bem->setNomeSociedade(texto(r, "NM_SOC"));
    bem->setCNPJSociedade(texto(r, "NR_SOC"));
    bem->setCidadeSociedade(texto(r, "NM_CIDADE"));
    bem->setSiglaUF(texto(r, "SG_UF"));
    bem->setIndFichaCusto(booleano(r, "IN_CUSTO"));
    // The cost lines are matched by item number only and appended in file order.
    for (const TRegistroTXT* c : lidos.doItem(QStringLiteral("65"), bem->getNumeroItem())) {
        CustoAquisicaoParticipacaoSocietaria custo;
        custo.setCodigoEspecie(inteiro(*c, "CD_ESPECIE"));
        custo.setDescricaoEspecie(texto(*c, "TX_ESPECIE"));
        custo.setQuantidadeAlienada(inteiro(*c, "QT_ALIEN"));
        custo.setValorPonderado(decimal(*c, "VR_PONDER"));
        custo.setValorCusto(decimal(*c, "VR_CUSTO"));
        bem->getColecaoCAGC().append(custo);
    }
    lerAlienacao(lidos, kParticipacao, *bem);
    lerMeses(lidos, kParticipacao, *bem);
    return bem;
}

} // namespace

// Returns an empty list when possuiDados is false, so nothing of "60" to "67" is written.
ListaRegistrosTXT FabricaGanhoCapital::criarRegistros(CadastroGanhosCapital& cadastro, const IdDeclaracao& id)
{
    ListaRegistrosTXT lista;
    if (!cadastro.possuiDados(id))
        return lista;

    escreverTransportes(cadastro.getTransportes(id), id, lista);
    // Each list returned by the cadastro is held in a local while its items are walked, because
    // the loops hold pointers into it.
    const auto imoveis = cadastro.getBensImoveis(id);
    for (const BemImovelGanhoCapital* bem : imoveis->itens())
        escreverImovel(*bem, id, lista);
    const auto moveis = cadastro.getBensMoveis(id);
    for (const BemMovelGanhoCapital* bem : moveis->itens())
        escreverMovel(*bem, id, lista);
    const auto participacoes = cadastro.getBensParticipacoes(id);
    for (const BemParticipacaoSocietariaGanhoCapital* bem : participacoes->itens())
        escreverParticipacao(*bem, id, lista);

    // The reduction lines and acquisition costs of an item keep their order.
    OrdenacaoRegistrosTXT::ordenar(lista, chave);
    return lista;
}

void FabricaGanhoCapital::recuperar(CadastroGanhosCapital& cadastro, const IdDeclaracao& id,
                                    const ListaRegistrosTXT& registros)
{
    // All the records are indexed once; the readers below only query this index.
    const Lidos lidos{IndiceRegistrosTXT(registros)};

    TransportesGanhoCapital transportes;
    // Only the first "67" is read. If there is none, the totals stay as a default-constructed
    // TransportesGanhoCapital.
    const QList<const TRegistroTXT*> totais = lidos.doTipo(QStringLiteral("67"));
    if (!totais.isEmpty()) {
        const TRegistroTXT& r = *totais.first();
        transportes.setTotalExclusivo(decimal(r, "VR_EXCLUSIVO"));
        transportes.setTotalPequenoValor(decimal(r, "VR_PEQUENO"));
        transportes.setTotalUnicoImovel(decimal(r, "VR_UNICOIMOVEL"));
        transportes.setTotalReducao(decimal(r, "VR_REDUCAO"));
        transportes.setTotalImpostoPago(decimal(r, "VR_IMPOSTOPAGO"));
    }
    // The new items stay owned by these vectors until all three kinds are read.
    std::vector<std::unique_ptr<BemImovelGanhoCapital>> imoveis;
    for (const TRegistroTXT* r : lidos.doTipo(QStringLiteral("60")))
        imoveis.push_back(lerImovel(lidos, *r));
    std::vector<std::unique_ptr<BemMovelGanhoCapital>> moveis;
    for (const TRegistroTXT* r : lidos.doTipo(QStringLiteral("61")))
        moveis.push_back(lerMovel(lidos, *r));
    std::vector<std::unique_ptr<BemParticipacaoSocietariaGanhoCapital>> participacoes;
    for (const TRegistroTXT* r : lidos.doTipo(QStringLiteral("62")))
        participacoes.push_back(lerParticipacao(lidos, *r));

    // The totals and the three item lists reach the cadastro in this one call, with the vectors'
    // ownership moved into it.
    cadastro.substituirDemonstrativo(id, transportes, std::move(imoveis), std::move(moveis), std::move(participacoes));
}
