/*
 * Imports the capital-gains export into the declaration's capital-gains demonstrative. importar
 * checks the header, CPF and check digits, then Registros parses each record type once and indexes
 * the per-item records by item number. lerImovel, lerMovel and lerParticipacao build one item per
 * "60", "61" or "62" line. They pull that item's "63" to "66" records through doItem and add the
 * months they fill to a shared counter. Only after every item is built is the declaration checked,
 * opened under DeclaracaoAberta and its demonstrative replaced in one call.
 */
#include "ImportadorGanhoCapital.h"

#include "DocumentoMovoTXT.h"
#include "LeiautesMovoTXT.h"

#include "core/EInvalido.h"
#include "delivery/CamposLidos.h"
#include "delivery/IndiceRegistrosTXT.h"
#include "model/CadastroGanhosCapital.h"
#include "services/IFachadaVAXO.h"

#include <limits>
#include <memory>
#include <vector>

namespace {

using namespace CamposLidos;

// The nature of an item in the sale ("63") and month ("66") records.
constexpr int kImovel = 1;
// These codes are compared with CD_NATUR, so an immovable and a movable with the same item number
// keep separate sales and months.
constexpr int kMovel = 2;
constexpr int kParticipacao = 3;

// One slot per calendar month in every item's month list.
constexpr int kMeses = 12;

// Appended to each refusal message that importar builds itself.
const QString kCancelada = QStringLiteral("\rOperação cancelada.");

// Names the share kind of a "65" cost line. A code outside 1 to 4 gives an empty description, and
// the code itself is still stored.
QString descricaoEspecie(int codigo)
{
    switch (codigo) {
    case 1: return QStringLiteral("Ação preferencial nominativa");
    case 2: return QStringLiteral("Ação ordinária nominativa");
    case 3: return QStringLiteral("Quota");
    case 4: return QStringLiteral("Outras");
    default: return {};
    }
}

// The records of the file, each type parsed once, in file order.
struct Registros {
    // Each list holds one type's records in file order: "16" the totals, "60" to "62" the items,
    // "63" to "66" lines belonging to an item.
    explicit Registros(const DocumentoMovoTXT& documento)
        : transportes(documento.registrosDoTipo(QStringLiteral("16")))
        , imoveis(documento.registrosDoTipo(QStringLiteral("60")))
        , moveis(documento.registrosDoTipo(QStringLiteral("61")))
        , participacoes(documento.registrosDoTipo(QStringLiteral("62")))
        , alienacoes(documento.registrosDoTipo(QStringLiteral("63")))
        , reducoes(documento.registrosDoTipo(QStringLiteral("64")))
        , custos(documento.registrosDoTipo(QStringLiteral("65")))
        , meses(documento.registrosDoTipo(QStringLiteral("66")))
    {
        // Only the four per-item types go into the index; items and totals are walked as plain
        // lists.
        for (const ListaRegistrosTXT* lista : {&alienacoes, &reducoes, &custos, &meses})
            porItem.adicionar(*lista);
    }

    // Those of the type ("63" to "66") with that item number and, when
    // given, that nature.
    std::vector<const TRegistroTXT*> doItem(const QString& tipo, int item, int natureza = 0) const
    {
        std::vector<const TRegistroTXT*> resultado;
        // A natureza of 0 takes every nature, which is how the "64" and "65" lines are asked for.
        for (const TRegistroTXT* r : porItem.comNumero(tipo, "NR_ITEM", item)) {
            if (natureza != 0 && inteiro(*r, "CD_NATUR") != natureza)
                continue;
            resultado.push_back(r);
        }
        return resultado;
    }

    ListaRegistrosTXT transportes, imoveis, moveis, participacoes, alienacoes, reducoes, custos, meses;
    // An item's records found without going through the whole list for
    // each item.
    IndiceRegistrosTXT porItem;
};

// The sale data of every "63" of the item and nature, in file order.
void lerAlienacao(const Registros& registros, int natureza, BemComumImovelMovelGanhoCapital& bem,
                  BemImovelGanhoCapital* imovel)
{
    // The item number was set by lerComum before this runs, so the lookup finds the item's own
    // sales. When several lines match, each overwrites the last, so the final one in file order
    // wins.
    for (const TRegistroTXT* r : registros.doItem(QStringLiteral("63"), bem.getNumeroItem(), natureza)) {
        bem.setNumeroItem(inteiro(*r, "NR_ITEM"));
        bem.setDataAquisicao(data(*r, "DT_AQUIS"));
        bem.setDataAlienacao(data(*r, "DT_ALIEN"));
        bem.setAlienacao(decimal(*r, "VR_ALIEN"));
        if (imovel)
            imovel->setCustoPermuta(decimal(*r, "VR_CUSTPERMUTA"));
        const double imposto = decimal(*r, "VR_IMPOSTO");
        // A zero or negative tax on the sale line keeps the tax paid already read from the item's
        // own line.
        if (imposto > 0)
            bem.setImpostoPago(imposto);
    }
}

// Twelve months, each "66" of the item and nature in the place of its month
// (a later one of the same month wins); the total received adds every one,
// whatever its month. Returns how many months were filled.
int lerMeses(const Registros& registros, int natureza, BemGanhoCapital& bem)
{
    // Every month starts empty with only its number, so a month without a "66" line still appears
    // in the list.
    QList<CalculoPrazoGanhoCapital> meses;
    for (int mes = 1; mes <= kMeses; ++mes) {
        CalculoPrazoGanhoCapital vazio;
        vazio.setMesRecebimento(mes);
        meses.append(vazio);
    }
    double totalRecebido = 0;
    QList<bool> preenchido(kMeses, false);
    for (const TRegistroTXT* r : registros.doItem(QStringLiteral("66"), bem.getNumeroItem(), natureza)) {
        const int mes = inteiro(*r, "NR_MES");
        const double recebido = decimal(*r, "VR_RECEB");
        // Added before the range test, so a month of 0 or 13 counts in the total but fills no
        // slot. For example, lines for months 3, 3 and 14 with 100 each give a total of 300. Slot
        // 3 holds the second line, and 1 is returned.
        totalRecebido += recebido;
        if (mes < 1 || mes > kMeses)
            continue;
        CalculoPrazoGanhoCapital calculo;
        calculo.setMesRecebimento(mes);
        calculo.setRecebido(recebido);
        calculo.setPercentDiferimento(decimal(*r, "PC_DIFER"));
        calculo.setGanhoCapital(decimal(*r, "VR_GANHO"));
        calculo.setImpostoDevido(decimal(*r, "VR_IMPDEV"));
        calculo.setImpostoPago(decimal(*r, "VR_IMPPAGO"));
        // Maps months 1 to 12 onto slots 0 to 11.
        meses[mes - 1] = calculo;
        preenchido[mes - 1] = true;
    }
    bem.setColecaoCPGC(meses);
    bem.setTotalRecebidoPrazo(totalRecebido);
    // Counts slots filled, not lines read, so two lines for one month count once.
    return static_cast<int>(preenchido.count(true));
}

// What every kind of item reads the same way.
void lerComum(const TRegistroTXT& r, BemGanhoCapital& bem)
{
    bem.setNumeroItem(inteiro(r, "NR_ITEM"));
    bem.setCGCCPFAdquirente(texto(r, "NR_ADQUIR"));
    bem.setNomeAdquirente(texto(r, "NM_ADQUIR"));
    bem.setCusto(decimal(r, "VR_CUSTO"));
    bem.setResultado1(decimal(r, "VR_RESULTVISTA"));
    bem.setIndAlienacaoPrazo(booleano(r, "IN_PRAZO"));
    bem.setGanhoCapital(decimal(r, "VR_GANHODECAPITAL"));
    bem.setImpostoDevido(decimal(r, "VR_IMPOSTODEVIDO"));
    bem.setIsento(decimal(r, "VR_ISENTO"));
    bem.setExclusivo(decimal(r, "VR_EXCLUSIVO"));
    bem.setImpostoPago(decimal(r, "VR_IMPOSTOPAGO"));
    bem.setIndFichaIdentif(booleano(r, "IN_FICHAIDENT"));
    bem.setIndFichaApuracao(booleano(r, "IN_FICHAAPURACAO"));
    bem.setIndFichaPrazo(booleano(r, "IN_FICHAPRAZO"));
    bem.setIndFichaCalculo(booleano(r, "IN_FICHACALCULO"));
}

// The months this item fills are added to meses, which the caller sums over every kind of item.
std::unique_ptr<BemImovelGanhoCapital> lerImovel(const Registros& registros, const TRegistroTXT& r, int& meses)
{
    auto bem = std::make_unique<BemImovelGanhoCapital>();
    lerComum(r, *bem);
    bem->setDescricaoBem(texto(r, "TX_BEM"));
    bem->setDescricaoOperacao(texto(r, "TX_OPER"));
    bem->setEnderecoLogradouro(texto(r, "NM_LOGRA"));
    bem->setEnderecoNumero(texto(r, "NR_NUMERO"));
    bem->setEnderecoComplemento(texto(r, "NM_COMPLEM"));
    bem->setEnderecoBairro(texto(r, "NM_BAIRRO"));
    bem->setEnderecoCEP(texto(r, "NR_CEP"));
    bem->setEnderecoMunicipio(texto(r, "NM_MUNICIP"));
    bem->setEnderecoUF(texto(r, "SG_UF"));
    bem->setIndReducaoUnica(booleano(r, "IN_PERCENTUNICO"));
    bem->setTotalReducaoDiferida(decimal(r, "VR_REDUCAO"));
    bem->setResultado2(decimal(r, "VR_RESULTREDUZIDO"));
    bem->setResultado3(decimal(r, "VR_RESULTPRAZO"));
    bem->setIndRedAmpliacaoReforma(booleano(r, "IN_P1"));
    bem->setIndRedAquisParcelada(booleano(r, "IN_P2"));
    bem->setIndConjuntoBensBaixoVlr(booleano(r, "IN_BAIXO"));
    bem->setIndPropriedadeOutroImov(booleano(r, "IN_OUTRIMO"));
    bem->setIndOutraAlienacao(booleano(r, "IN_OUTRALI"));
    bem->setIndBemIsentoPeqValor(booleano(r, "IN_PEQUENOVALOR"));
    bem->setIndUnicoImovel(booleano(r, "IN_UNICOIMOVEL"));
    bem->setIndFichaReducao(booleano(r, "IN_FICHAREDUCAO"));

    QList<ReducaoImovelGanhoCapital> reducoes;
    if (bem->getIndReducaoUnica()) {
        // One reduction at a single percentage: the item's own lines stand
        // for it.
        ReducaoImovelGanhoCapital unica;
        // VR_REDUCAO feeds both the total deferred reduction set above and this single reduction.
        unica.setPercentualReducao(decimal(r, "VR_REDUNICO"));
        unica.setReducao(decimal(r, "VR_REDUCAO"));
        reducoes.append(unica);
    } else {
        // The reduction lines are looked up by item number only, whatever their nature.
        for (const TRegistroTXT* l : registros.doItem(QStringLiteral("64"), bem->getNumeroItem())) {
            ReducaoImovelGanhoCapital reducao;
            reducao.setAno(inteiro(*l, "NR_ANO"));
            reducao.setParcela(decimal(*l, "VR_PARCELA"));
            reducao.setCoeficienteCusto(decimal(*l, "PC_COEF"));
            reducao.setPassivelReducao(decimal(*l, "VR_PASRED"));
            reducao.setPercentualReducao(decimal(*l, "PC_REDUC"));
            reducao.setReducao(decimal(*l, "VR_REDUC"));
            reducoes.append(reducao);
        }
    }
    bem->setColecaoReducao(reducoes);
    // The immovable's own pointer is passed so its swap cost is set; a movable passes nullptr
    // instead.
    lerAlienacao(registros, kImovel, *bem, bem.get());
    meses += lerMeses(registros, kImovel, *bem);
    return bem;
}

std::unique_ptr<BemMovelGanhoCapital> lerMovel(const Registros& registros, const TRegistroTXT& r, int& meses)
{
    auto bem = std::make_unique<BemMovelGanhoCapital>();
    lerComum(r, *bem);
    bem->setDescricaoBem(texto(r, "TX_BEM"));
    bem->setDescricaoOperacao(texto(r, "TX_OPER"));
    bem->setResultado2(decimal(r, "VR_RESULTPRAZO"));
    bem->setIndConjuntoBensBaixoVlr(booleano(r, "IN_BAIXO"));
    bem->setIndBemIsentoPeqValor(booleano(r, "IN_PEQUENOVALOR"));
    // Sales for a movable are matched by nature 2, so an immovable's "63" lines with the same item
    // number are not taken.
    lerAlienacao(registros, kMovel, *bem, nullptr);
    meses += lerMeses(registros, kMovel, *bem);
    return bem;
}

std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> lerParticipacao(const Registros& registros,
                                                                       const TRegistroTXT& r, int& meses)
{
    auto bem = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    lerComum(r, *bem);
    bem->setCNPJSociedade(texto(r, "NR_SOC"));
    bem->setNomeSociedade(texto(r, "NM_SOC"));
    bem->setCidadeSociedade(texto(r, "NM_CIDADE"));
    bem->setSiglaUF(texto(r, "SG_UF"));
    // A participation's sale date and value come from its own "62" line, so no "63" lines are read
    // for it.
    bem->setDataAlienacao(data(r, "DT_ALIEN"));
    bem->setAlienacao(decimal(r, "VR_ALIEN"));
    bem->setResultado2(decimal(r, "VR_RESULTPRAZO"));
    bem->setIndFichaCusto(booleano(r, "IN_FICHACUSTO"));
    // These two flags may come blank from the other program: a value that
    // does not read as a flag leaves the item's own.
    try {
        // Each flag has its own try, so a blank first flag still lets the second be read.
        bem->setIndConjuntoBensBaixoVlr(booleano(r, "IN_BAIXO"));
    } catch (const EInvalido&) {
    }
    try {
        bem->setIndBemIsentoPeqValor(booleano(r, "IN_PEQUENOVALOR"));
    } catch (const EInvalido&) {
    }

    QList<CustoAquisicaoParticipacaoSocietaria> custos;
    // Costs are taken by item number regardless of nature, in file order.
    for (const TRegistroTXT* c : registros.doItem(QStringLiteral("65"), bem->getNumeroItem())) {
        // The quantity is a 32-bit integer; ten digits can hold more.
        const qint64 quantidade = campo(*c, "QT_ALIEN").getTextoFormatado().toLongLong();
        // For example, 3000000000 exceeds 2147483647 and refuses the whole file; the test comes
        // before the narrowing cast, so no value is cut.
        if (quantidade > std::numeric_limits<int>::max())
            throw EInvalido(QStringLiteral("Registro 65 inválido no arquivo de declaração."));
        CustoAquisicaoParticipacaoSocietaria custo;
        custo.setCodigoEspecie(inteiro(*c, "CD_ESPECIE"));
        // The description comes from the stored code, not from the file.
        custo.setDescricaoEspecie(descricaoEspecie(custo.getCodigoEspecie()));
        custo.setQuantidadeAlienada(static_cast<int>(quantidade));
        custo.setValorPonderado(decimal(*c, "VR_PONDER"));
        custo.setValorCusto(decimal(*c, "VR_CUSTO"));
        custos.append(custo);
    }
    bem->setColecaoCAGC(custos);
    meses += lerMeses(registros, kParticipacao, *bem);
    return bem;
}

// Loads the declaration through the facade and closes it however the
// import ends.
class DeclaracaoAberta {
public:
    // If recuperarDeclaracao throws, the constructor never completes and the destructor does not
    // run, so a close only follows a load that succeeded.
    DeclaracaoAberta(IFachadaVAXO& fachada, const IdDeclaracao& id) : fachada_(fachada)
    {
        fachada_.recuperarDeclaracao(id);
    }
    // Runs on normal return and when the replacement throws.
    ~DeclaracaoAberta() { fachada_.fecharDeclaracao(); }
    DeclaracaoAberta(const DeclaracaoAberta&) = delete;
    DeclaracaoAberta& operator=(const DeclaracaoAberta&) = delete;

private:
    IFachadaVAXO& fachada_;
};

} // namespace

ResumoImportacao ImportadorGanhoCapital::importar(IFachadaVAXO& fachada, const IdDeclaracao& id,
                                                  const QString& arquivo)
{
    DocumentoMovoTXT documento(arquivo);
    documento.ler();

    // The header is the first line; a file without it did not come from the
    // capital-gains program.
    const QStringList& linhas = documento.getLinhas();
    // Tested on the raw text before parsing, so a foreign file gets the program message rather
    // than a layout error for its first line.
    if (linhas.isEmpty() || !linhas.first().startsWith(u"MO"))
        throw EInvalido(QStringLiteral("Arquivo não foi gerado pelo Programa MOVO 2002.") + kCancelada);
    // The header line is parsed alone as type "MO" so that its SISTEMA and NR_CPF fields can be
    // read by name.
    const ListaRegistrosTXT header =
        documento.lerRegistros({linhas.first()}, LeiautesMovoTXT::kFamiliaMovo, QStringLiteral("MO"));
    DocumentoMovoTXT::verificarHeader(id, *header.front());
    // The header comes first, so a file of another CPF is refused before any check digits are
    // computed.
    documento.verificarLinhas();

    // Every record is parsed and every item built before the demonstrative
    // is touched.
    const Registros registros(documento);
    // Only the first "16" line is read; any later one is ignored.
    if (registros.transportes.empty())
        throw EInvalido(QStringLiteral("Arquivo de Ganhos de Capital sem o registro 16 (totais).") + kCancelada);
    const TRegistroTXT& totais = *registros.transportes.front();
    TransportesGanhoCapital transportes;
    transportes.setTotalExclusivo(decimal(totais, "VR_EXCLUSIVO"));
    transportes.setTotalPequenoValor(decimal(totais, "VR_PEQUENO"));
    transportes.setTotalUnicoImovel(decimal(totais, "VR_UNICOIMOVEL"));
    transportes.setTotalReducao(decimal(totais, "VR_REDUCAO"));
    transportes.setTotalImpostoPago(decimal(totais, "VR_IMPOSTOPAGO"));

    // Summed by lerImovel, lerMovel and lerParticipacao over all items of every kind.
    int meses = 0;
    std::vector<std::unique_ptr<BemImovelGanhoCapital>> imoveis;
    // Items keep file order within each kind.
    for (const auto& r : registros.imoveis)
        imoveis.push_back(lerImovel(registros, *r, meses));
    std::vector<std::unique_ptr<BemMovelGanhoCapital>> moveis;
    for (const auto& r : registros.moveis)
        moveis.push_back(lerMovel(registros, *r, meses));
    std::vector<std::unique_ptr<BemParticipacaoSocietariaGanhoCapital>> participacoes;
    for (const auto& r : registros.participacoes)
        participacoes.push_back(lerParticipacao(registros, *r, meses));

    // The counts come from what was built, before the declaration is opened.
    ResumoImportacao resumo;
    resumo.contar(QStringLiteral("bens imóveis"), static_cast<int>(imoveis.size()));
    resumo.contar(QStringLiteral("bens móveis"), static_cast<int>(moveis.size()));
    resumo.contar(QStringLiteral("participações societárias"), static_cast<int>(participacoes.size()));
    resumo.contar(QStringLiteral("meses"), meses);

    // Checked after parsing, so a damaged file is reported ahead of a missing declaration.
    if (!fachada.existeDeclaracao(id))
        throw EInvalido(QStringLiteral("Declaração do CPF ") + id.getCPFFormatado()
                        + QStringLiteral(" não encontrada.") + kCancelada);
    // Opened only now, so every refusal above leaves the declaration unloaded.
    const DeclaracaoAberta aberta(fachada, id);
    CadastroGanhosCapital& cadastro = fachada.ganhosCapital();
    // The totals and the three item lists replace the whole demonstrative in one call, and the
    // items' ownership passes to it.
    cadastro.substituirDemonstrativo(id, transportes, std::move(imoveis), std::move(moveis), std::move(participacoes));
    return resumo;
}
