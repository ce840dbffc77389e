/*
 * Checks that the capital-gains demonstrative is written as records "60" to "67" and read back
 * whole. Demonstrativo builds items of the three kinds from one Valores counter, and Ambiente
 * opens a data folder on the XML store. gravarEm saves the items,
 * FabricaGanhoCapital::criarRegistros turns them into records, and idaEVolta passes those records
 * through the delivery file's lines. FabricaGanhoCapital::recuperar writes them into a second
 * folder, which a fresh Ambiente rereads from disk. Items are compared as the text their XML
 * factories write, after esperados and soOQueViaja have reduced the originals to what the records
 * carry.
 */
#include "RegistroTestes.h"

#include "tests/store/ElementosPreenchidos.h"

#include "delivery/DocumentoAjusteTXT.h"
#include "delivery/FabricaGanhoCapital.h"
#include "delivery/LeiautesTXT.h"
#include "delivery/TRegistroVAXOTXT.h"
#include "model/CadastroGanhosCapital.h"
#include "store/FabricaBemImovelGanhoCapital.h"
#include "store/FabricaBemMovelGanhoCapital.h"
#include "store/FabricaBemParticipacaoSocietariaGanhoCapital.h"
#include "store/FabricaTransportesGanhoCapital.h"
#include "store/RepositorioGanhosCapitalXML.h"
#include "store/RepositorioVAXOXML.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {

const QString kCPF = QStringLiteral("11144477735");
const QString kNs = QStringLiteral("urn:teste");

// Every value a different one, in exact cents (or ten-thousandths), so a
// field written into or read from the wrong column shows up.
class Valores {
public:
    // Each call advances the counter shared by all methods, so the order of calls fixes every
    // value: n=1 gives 101.01 and n=2 gives 202.02.
    double dinheiro() { return ++n_ * 10101 / 100.0; }
    double percentual()
    {
        ++n_;
        // Keeps the value below 900 with two decimals. For example, n=5 gives (500+5)/100 = 5.05
        // and n=901 gives (100+1)/100 = 1.01.
        return (n_ % 900 * 100 + n_ % 100) / 100.0;
    }
    // Gives four decimals that are rarely whole cents: n=1 gives 12.3457.
    double quatroCasas() { return ++n_ * 123457 / 10000.0; }
    int inteiro() { return ++n_; }
    QString texto(const QString& prefixo) { return prefixo + QString::number(++n_); }
    // Alternates with the counter, true on even counts.
    bool sim() { return ++n_ % 2 == 0; }

private:
    // The one counter behind every value, so a single Valores passed through all builders keeps
    // the values of different items apart.
    int n_ = 0;
};

// Fills the fields all three kinds share. Each month in meses adds one instalment calculation with
// its own values, and an empty list adds none.
void preencherComum(BemGanhoCapital& bem, int numero, bool prazo, QList<int> meses, Valores& v)
{
    bem.setNumeroItem(numero);
    bem.setDescricaoBem(v.texto(QStringLiteral("Descrição do bem ")));
    bem.setNomeAdquirente(v.texto(QStringLiteral("Adquirente ")));
    // Appends the last digit of the number and keeps 14 characters: numero 3 gives
    // "12345678000193".
    bem.setCGCCPFAdquirente(QStringLiteral("1234567800019%1").arg(numero % 10).right(14));
    // numero 2 gives a sale on 2002-03-12.
    bem.setDataAlienacao(QDate(2002, 1 + numero % 12, 10 + numero));
    bem.setAlienacao(v.dinheiro());
    bem.setCusto(v.dinheiro());
    bem.setResultado1(v.dinheiro());
    bem.setGanhoCapital(v.dinheiro());
    bem.setImpostoDevido(v.dinheiro());
    bem.setImpostoPago(v.dinheiro());
    bem.setIsento(v.dinheiro());
    bem.setExclusivo(v.dinheiro());
    bem.setIndAlienacaoPrazo(prazo);
    bem.setIndConjuntoBensBaixoVlr(v.sim());
    bem.setIndBemIsentoPeqValor(v.sim());
    bem.setIndFichaIdentif(v.sim());
    bem.setIndFichaApuracao(v.sim());
    bem.setIndFichaCalculo(v.sim());
    bem.setIndFichaPrazo(prazo);
    for (int mes : meses) {
        CalculoPrazoGanhoCapital calculo;
        calculo.setMesRecebimento(mes);
        calculo.setRecebido(v.dinheiro());
        calculo.setPercentDiferimento(v.percentual());
        calculo.setGanhoCapital(v.dinheiro());
        calculo.setImpostoDevido(v.dinheiro());
        calculo.setImpostoPago(v.dinheiro());
        bem.getColecaoCPGC().append(calculo);
    }
}

QList<int> todosOsMeses()
{
    QList<int> meses;
    for (int m = 1; m <= 12; ++m)
        meses << m;
    return meses;
}

// reducoes is the number of reduction entries added. The reduction form flag is set only when
// there is at least one.
std::unique_ptr<BemImovelGanhoCapital> imovel(int numero, bool prazo, QList<int> meses, int reducoes, Valores& v)
{
    auto bem = std::make_unique<BemImovelGanhoCapital>();
    preencherComum(*bem, numero, prazo, meses, v);
    bem->setDataAquisicao(QDate(1990 + numero, 5, 20));
    bem->setDescricaoOperacao(v.texto(QStringLiteral("PERMUTA com torna ")));
    bem->setEnderecoLogradouro(v.texto(QStringLiteral("Rua São João ")));
    bem->setEnderecoNumero(QString::number(100 + numero));
    bem->setEnderecoComplemento(v.texto(QStringLiteral("Apto ")));
    bem->setEnderecoBairro(v.texto(QStringLiteral("Centro ")));
    // A one-digit number makes an eight-digit CEP: numero 1 gives "36300001".
    bem->setEnderecoCEP(QStringLiteral("3630000%1").arg(numero));
    bem->setEnderecoMunicipio(v.texto(QStringLiteral("São João del-Rei ")));
    bem->setEnderecoUF(QStringLiteral("MG"));
    bem->setIndRedAmpliacaoReforma(v.sim());
    bem->setIndRedAquisParcelada(v.sim());
    bem->setIndPropriedadeOutroImov(v.sim());
    bem->setIndOutraAlienacao(v.sim());
    bem->setIndUnicoImovel(v.sim());
    bem->setIndFichaReducao(reducoes > 0);
    bem->setCustoPermuta(v.dinheiro());
    bem->setResultado2(v.dinheiro());
    bem->setResultado3(v.dinheiro());
    for (int i = 0; i < reducoes; ++i) {
        ReducaoImovelGanhoCapital reducao;
        // Years follow from number and index: item 1 gives 1985, and item 2 gives 1990 and 1991.
        // These are the years the "64" sort row expects.
        reducao.setAno(1980 + numero * 5 + i);
        reducao.setParcela(v.dinheiro());
        reducao.setCoeficienteCusto(v.percentual());
        reducao.setPassivelReducao(v.dinheiro());
        reducao.setPercentualReducao(v.percentual());
        reducao.setReducao(v.dinheiro());
        bem->getColecaoReducao().append(reducao);
    }
    // Not in the records.
    bem->setIndReducaoUnica(true);
    bem->setTotalReducaoDiferida(v.dinheiro());
    bem->setTotalRecebidoPrazo(v.dinheiro());
    return bem;
}

std::unique_ptr<BemMovelGanhoCapital> movel(int numero, bool prazo, QList<int> meses, Valores& v)
{
    auto bem = std::make_unique<BemMovelGanhoCapital>();
    preencherComum(*bem, numero, prazo, meses, v);
    // The item number doubles as the acquisition month.
    bem->setDataAquisicao(QDate(2000, numero, 1));
    bem->setDescricaoOperacao(v.texto(QStringLiteral("Venda ")));
    // Not in the records.
    bem->setResultado2(v.dinheiro());
    return bem;
}

std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> participacao(int numero, bool prazo, QList<int> meses,
                                                                    int custos, Valores& v)
{
    auto bem = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    preencherComum(*bem, numero, prazo, meses, v);
    bem->setNomeSociedade(v.texto(QStringLiteral("Sociedade Anônima ")));
    bem->setCNPJSociedade(QStringLiteral("3300000000019%1").arg(numero).right(14));
    bem->setCidadeSociedade(v.texto(QStringLiteral("Niterói ")));
    bem->setSiglaUF(QStringLiteral("RJ"));
    // Costs get species codes 1 to custos, the order the "65" sort row checks. The cost form flag
    // is set only when there is at least one cost.
    bem->setIndFichaCusto(custos > 0);
    for (int i = 0; i < custos; ++i) {
        CustoAquisicaoParticipacaoSocietaria custo;
        custo.setCodigoEspecie(i + 1);
        custo.setDescricaoEspecie(v.texto(QStringLiteral("Ações ")));
        custo.setQuantidadeAlienada(v.inteiro() * 1000);
        custo.setValorPonderado(v.quatroCasas());
        custo.setValorCusto(v.dinheiro());
        bem->getColecaoCAGC().append(custo);
    }
    // Not in the records.
    PlanilhaApuracaoCusto planilha;
    planilha.setNumeroItem(1);
    planilha.setQuantidadeEntrada(10);
    bem->getColecaoPACGC().append(planilha);
    bem->setResultado2(v.dinheiro());
    return bem;
}

// Fixed totals, built again after restore for the comparison.
TransportesGanhoCapital transportes()
{
    TransportesGanhoCapital t;
    t.setTotalExclusivo(1000.5);
    t.setTotalPequenoValor(20.25);
    t.setTotalUnicoImovel(300.0);
    t.setTotalReducao(4.75);
    t.setTotalImpostoPago(150.07);
    return t;
}

// What the records carry of an item, and so what a restore gives back: the
// values they do not carry are those of a new item, and a sale in
// instalments comes back with its twelve months, the months without
// receipts empty.
template <typename Bem>
void soOQueViaja(Bem& bem)
{
    // No kind carries the instalment total, so it is reset for each.
    bem.setTotalRecebidoPrazo(0);
    // Only real estate keeps its second result.
    if constexpr (!std::is_same_v<Bem, BemImovelGanhoCapital>)
        bem.setResultado2(0);
    if constexpr (std::is_same_v<Bem, BemImovelGanhoCapital>) {
        bem.setIndReducaoUnica(false);
        bem.setTotalReducaoDiferida(0);
    }
    if constexpr (std::is_same_v<Bem, BemParticipacaoSocietariaGanhoCapital>) {
        // A shareholding's description and its cost sheet do not come back.
        bem.setDescricaoBem(QString());
        bem.setColecaoPACGC({});
    }
    // A cash sale comes back with no monthly calculations at all.
    if (!bem.getIndAlienacaoPrazo()) {
        bem.setColecaoCPGC({});
        return;
    }
    QList<CalculoPrazoGanhoCapital> meses;
    // Builds months 1 to 12, each taking the stored calculation for that month if there is one.
    // Movable item 3, with months 2 and 7, becomes twelve entries with only those two filled. If a
    // month appears twice, the later entry wins.
    for (int m = 1; m <= 12; ++m) {
        CalculoPrazoGanhoCapital vazio;
        vazio.setMesRecebimento(m);
        for (const CalculoPrazoGanhoCapital& c : bem.getColecaoCPGC())
            if (c.getMesRecebimento() == m)
                vazio = c;
        meses << vazio;
    }
    bem.setColecaoCPGC(meses);
}

// Compares items through the text the XML factory writes, so every field it writes is compared at
// once. The document is only a scratch owner for the element.
template <typename Fabrica, typename Bem>
QString texto(const Bem& bem)
{
    QDomDocument documento;
    return textoElemento(Fabrica::escrever(bem, documento, kNs));
}

// Keeps the collection's own order, so a wrong order after restore fails the comparison.
template <typename Fabrica, typename Colecao>
QStringList textos(const Colecao& colecao)
{
    QStringList lista;
    for (const auto* bem : colecao.itens())
        lista << texto<Fabrica>(*bem);
    return lista;
}

// The file gives the items of a kind back in the order of their numbers.
template <typename Fabrica, typename Bem>
QStringList esperados(const std::vector<std::unique_ptr<Bem>>& bens)
{
    // The stable sort puts items in number order. Each item is copied before soOQueViaja changes
    // it, so the Demonstrativo's items stay untouched for later comparisons.
    std::vector<const Bem*> ordenados;
    for (const auto& bem : bens)
        ordenados.push_back(bem.get());
    std::stable_sort(ordenados.begin(), ordenados.end(),
                     [](const Bem* a, const Bem* b) { return a->getNumeroItem() < b->getNumeroItem(); });
    QStringList lista;
    for (const Bem* bem : ordenados) {
        Bem copia = *bem;
        soOQueViaja(copia);
        lista << texto<Fabrica>(copia);
    }
    return lista;
}

// The records as the delivery file carries them: lines with their controls,
// read back type by type with the controls checked.
ListaRegistrosTXT idaEVolta(const ListaRegistrosTXT& registros, const QString& pasta, QStringList* linhasSaida = nullptr)
{
    // Writes the lines with their controls through the same document that later reads them back.
    DocumentoAjusteTXT documento(LeiautesTXT::kFamiliaDeclaracao, pasta + QStringLiteral("/GC.DEC"));
    const QStringList linhas = documento.gerarLinhas(registros);
    if (linhasSaida)
        *linhasSaida = linhas;
    ListaRegistrosTXT lidos;
    // lerRegistros reads one type at a time, so the lines are split by their two-digit prefix. The
    // result comes back grouped by type, whatever order the lines had.
    for (int tipo = 60; tipo <= 67; ++tipo) {
        QStringList doTipo;
        for (const QString& linha : linhas)
            if (linha.startsWith(QString::number(tipo)))
                doTipo << linha;
        for (auto& r : documento.lerRegistros(doTipo, LeiautesTXT::kFamiliaDeclaracao, QString::number(tipo)))
            lidos.push_back(std::move(r));
    }
    return lidos;
}

// A declaration in a data folder of its own, on the program's XML store.
struct Ambiente {
    // The members are built in declaration order, each on the one before it: store, repository,
    // then register.
    explicit Ambiente(const QString& pasta)
        : store(std::make_unique<RepositorioVAXOXML>(pasta))
        , repositorio(std::make_unique<RepositorioGanhosCapitalXML>(*store))
        , cadastroReal(std::make_unique<CadastroGanhosCapital>(*repositorio))
    {
        QDir().mkpath(pasta);
        id.setIdDeclaracao(kCPF);
        id.setCPF(kCPF);
        id.setNome(QStringLiteral("Ana Souza"));
        id.setCompleta(true);
        // The declaration is recovered and then saved, so the folder holds a declaration under
        // kCPF before the register is used.
        store->recuperarDeclaracao(id);
        store->salvarDeclaracao(id);
    }
    CadastroGanhosCapital& cadastro() { return *cadastroReal; }

    std::unique_ptr<RepositorioVAXOXML> store;
    std::unique_ptr<RepositorioGanhosCapitalXML> repositorio;
    std::unique_ptr<CadastroGanhosCapital> cadastroReal;
    IdDeclaracao id;
};

// Items out of number order, of every kind, with and without instalments.
struct Demonstrativo {
    // One Valores feeds all six items, so no two fields share a value. Real estate: item 2 paid in
    // instalments over twelve months with two reductions, item 1 in cash with one. Movable assets:
    // item 3 with receipts in months 2 and 7, item 1 in cash. Shareholdings: item 4 with months 1
    // and 12 and two costs, item 2 in cash with one cost.
    Demonstrativo()
    {
        Valores v;
        imoveis.push_back(imovel(2, true, todosOsMeses(), 2, v));
        imoveis.push_back(imovel(1, false, {}, 1, v));
        moveis.push_back(movel(3, true, {2, 7}, v));
        moveis.push_back(movel(1, false, {}, v));
        participacoes.push_back(participacao(4, true, {1, 12}, 2, v));
        participacoes.push_back(participacao(2, false, {}, 1, v));
    }

    // The existing demonstrative is removed first, so a second call replaces it instead of adding
    // to it. For each kind, the collection is fetched, copies of the items are included, and the
    // collection is written. The copies leave the Demonstrativo's own items in place.
    void gravarEm(CadastroGanhosCapital& cadastro, const IdDeclaracao& id) const
    {
        cadastro.getTransportes(id);
        cadastro.excluirDemonstrativo(id);
        cadastro.gravarTransportes(id, transportes());
        cadastro.getBensImoveis(id);
        for (const auto& bem : imoveis)
            cadastro.incluirBemImovel(id, std::make_unique<BemImovelGanhoCapital>(*bem));
        cadastro.gravarBensImoveis(id);
        cadastro.getBensMoveis(id);
        for (const auto& bem : moveis)
            cadastro.incluirBemMovel(id, std::make_unique<BemMovelGanhoCapital>(*bem));
        cadastro.gravarBensMoveis(id);
        cadastro.getBensParticipacoes(id);
        for (const auto& bem : participacoes)
            cadastro.incluirBemParticipacao(id, std::make_unique<BemParticipacaoSocietariaGanhoCapital>(*bem));
        cadastro.gravarBensParticipacoes(id);
    }

    std::vector<std::unique_ptr<BemImovelGanhoCapital>> imoveis;
    std::vector<std::unique_ptr<BemMovelGanhoCapital>> moveis;
    std::vector<std::unique_ptr<BemParticipacaoSocietariaGanhoCapital>> participacoes;
};

// Joins the formatted fields with "/": nature 1 and item 1 give "1/01".
QString campos(const TRegistroTXT& registro, const QStringList& nomes)
{
    QStringList valores;
    for (const QString& nome : nomes)
        valores << registro.campo(nome).getTextoFormatado();
    return valores.join(u'/');
}

} // namespace

// The capital-gains demonstrative travels in the records "60" to "67" of the
// declaration file and comes back whole on restore.
class TestGanhoCapitalEntrega : public QObject {
    Q_OBJECT

private slots:
    void every_value_the_records_carry_comes_back_on_restore()
    {
        QTemporaryDir pasta;
        const Demonstrativo demonstrativo;
        ListaRegistrosTXT registros;
        {
            // Scoped so the source store is closed before its records travel.
            Ambiente origem(pasta.filePath(QStringLiteral("origem")));
            demonstrativo.gravarEm(origem.cadastro(), origem.id);
            registros = FabricaGanhoCapital::criarRegistros(origem.cadastro(), origem.id);
        }
        const ListaRegistrosTXT lidos = idaEVolta(registros, pasta.path());
        // Proves no record is lost or refused on the way through the lines.
        QCOMPARE(lidos.size(), registros.size());

        const QString destino = pasta.filePath(QStringLiteral("destino"));
        {
            Ambiente restaurada(destino);
            // Something already there goes: the restore replaces it.
            demonstrativo.gravarEm(restaurada.cadastro(), restaurada.id);
            FabricaGanhoCapital::recuperar(restaurada.cadastro(), restaurada.id, lidos);
        }
        // Read from the files, not from what the restore left in memory.
        Ambiente relida(destino);
        CadastroGanhosCapital& cadastro = relida.cadastro();
        QCOMPARE(textos<FabricaBemImovelGanhoCapital>(*cadastro.getBensImoveis(relida.id)),
                 esperados<FabricaBemImovelGanhoCapital>(demonstrativo.imoveis));
        QCOMPARE(textos<FabricaBemMovelGanhoCapital>(*cadastro.getBensMoveis(relida.id)),
                 esperados<FabricaBemMovelGanhoCapital>(demonstrativo.moveis));
        QCOMPARE(textos<FabricaBemParticipacaoSocietariaGanhoCapital>(*cadastro.getBensParticipacoes(relida.id)),
                 esperados<FabricaBemParticipacaoSocietariaGanhoCapital>(demonstrativo.participacoes));
        QDomDocument documento;
        QCOMPARE(textoElemento(FabricaTransportesGanhoCapital::escrever(cadastro.getTransportes(relida.id), documento, kNs)),
                 textoElemento(FabricaTransportesGanhoCapital::escrever(transportes(), documento, kNs)));
        // The weighted average cost keeps its four decimals.
        const double ponderado = demonstrativo.participacoes.front()->getColecaoCAGC().first().getValorPonderado();
        // Makes sure the value has more than two decimals, so that rounding to cents on the way
        // would fail the comparison below.
        QVERIFY(std::fmod(ponderado * 100, 1) != 0);
        // The first shareholding built is item 4, so it is looked up by that number.
        QCOMPARE(cadastro.getBensParticipacoes(relida.id)->obterPorNumero(4)->getColecaoCAGC().first().getValorPonderado(),
                 ponderado);
    }

    void records_are_sorted_by_type_then_nature_item_and_month_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QStringList>("esperado");

        // An empty type asks for the sequence of types in record order.
        QTest::newRow("types ascending, totals last") << QString() << QStringList()
            << QStringList{"60", "61", "62", "63", "64", "65", "66", "67"};
        QTest::newRow("real estate by item") << "60" << QStringList{"NR_ITEM"} << QStringList{"01", "02"};
        QTest::newRow("movable assets by item") << "61" << QStringList{"NR_ITEM"} << QStringList{"01", "03"};
        QTest::newRow("shareholdings by item") << "62" << QStringList{"NR_ITEM"} << QStringList{"02", "04"};
        // Nature 1 is real estate (items 1, 2), 2 is movable assets (1, 3) and 3 is shareholdings
        // (2, 4).
        QTest::newRow("sales by nature, then item") << "63" << QStringList{"CD_NATUR", "NR_ITEM"}
            << QStringList{"1/01", "1/02", "2/01", "2/03", "3/02", "3/04"};
        QTest::newRow("reductions by item, each item's in its order") << "64" << QStringList{"NR_ITEM", "NR_ANO"}
            << QStringList{"01/1985", "02/1990", "02/1991"};
        QTest::newRow("acquisition costs by item") << "65" << QStringList{"NR_ITEM", "CD_ESPECIE"}
            << QStringList{"02/1", "04/1", "04/2"};
        QStringList meses;
        // Only real-estate item 2, movable item 3 and shareholding item 4 are paid in instalments.
        // Each gets all twelve months.
        for (const QString& item : {QStringLiteral("1/02"), QStringLiteral("2/03"), QStringLiteral("3/04")})
            for (int m = 1; m <= 12; ++m)
                meses << item + QStringLiteral("/%1").arg(m, 2, 10, QLatin1Char('0'));
        QTest::newRow("twelve months per sale in instalments, by nature, item, month")
            << "66" << QStringList{"CD_NATUR", "NR_ITEM", "NR_MES"} << meses;
    }

    void records_are_sorted_by_type_then_nature_item_and_month()
    {
        QFETCH(QString, tipo);
        QFETCH(QStringList, campos);
        QFETCH(QStringList, esperado);

        QTemporaryDir pasta;
        Ambiente declaracao(pasta.path());
        Demonstrativo().gravarEm(declaracao.cadastro(), declaracao.id);
        const ListaRegistrosTXT registros = FabricaGanhoCapital::criarRegistros(declaracao.cadastro(), declaracao.id);

        QStringList obtido;
        for (const auto& registro : registros) {
            QCOMPARE(registro->campo(QStringLiteral("NR_CPF")).getTexto(), kCPF);
            // Collapses runs of the same type only, so a type that came back later would appear
            // twice and fail the comparison.
            if (tipo.isEmpty()) {
                if (obtido.isEmpty() || obtido.last() != registro->getTipo())
                    obtido << registro->getTipo();
            } else if (registro->getTipo() == tipo) {
                obtido << ::campos(*registro, campos);
            }
        }
        QCOMPARE(obtido, esperado);
    }

    void a_month_without_receipts_is_written_with_zeros()
    {
        QTemporaryDir pasta;
        Ambiente declaracao(pasta.path());
        Demonstrativo().gravarEm(declaracao.cadastro(), declaracao.id);
        QStringList linhas;
        idaEVolta(FabricaGanhoCapital::criarRegistros(declaracao.cadastro(), declaracao.id), pasta.path(), &linhas);
        // Movable asset 3 received in months 2 and 7 only.
        const QStringList item3 = linhas.filter(QRegularExpression(QStringLiteral("^66") + kCPF + QStringLiteral("203")));
        QCOMPARE(item3.size(), 12);
        // The monetary fields of a month line start at offset 18 (type 2 + CPF 11 + nature 1 +
        // item 2 + month 2) and take 57 characters.
        const QString zeros = QString(13 + 5 + 13 + 13 + 13, u'0');
        // Month 1 had no receipt and is all zeros. Month 2 had one and is not.
        QCOMPARE(item3.at(0).mid(18, zeros.size()), zeros);
        QVERIFY(item3.at(1).mid(18, zeros.size()) != zeros);
        // Every field is written, zeros included: each line has its full length.
        for (const QString& linha : linhas)
            QCOMPARE(linha.size(), LeiautesTXT::procurar(LeiautesTXT::kFamiliaDeclaracao, linha.left(2))->tamanho);
    }

    void the_last_sale_record_of_an_item_wins_on_restore()
    {
        QTemporaryDir pasta;
        ListaRegistrosTXT registros;
        {
            Ambiente origem(pasta.filePath(QStringLiteral("origem")));
            Demonstrativo().gravarEm(origem.cadastro(), origem.id);
            registros = FabricaGanhoCapital::criarRegistros(origem.cadastro(), origem.id);
        }
        ListaRegistrosTXT lidos = idaEVolta(registros, pasta.path());
        for (const auto& r : lidos) {
            if (r->getTipo() == u"63" && r->campo(QStringLiteral("NR_ITEM")).getInteiro() == 2
                && r->campo(QStringLiteral("CD_NATUR")).getInteiro() == 1) {
                // Copies the whole line of item 2's real-estate sale and changes only the sale
                // value, then appends it after the original.
                auto outro = std::make_unique<TRegistroVAXOTXT>(LeiautesTXT::kFamiliaDeclaracao, QStringLiteral("63"));
                outro->setLinha(r->getLinha());
                outro->campo(QStringLiteral("VR_ALIEN")).setDecimal(987654.32);
                lidos.push_back(std::move(outro));
                // Only one duplicate is wanted. Stopping here also keeps the loop off the vector
                // it has just grown.
                break;
            }
        }
        Ambiente destino(pasta.filePath(QStringLiteral("destino")));
        FabricaGanhoCapital::recuperar(destino.cadastro(), destino.id, lidos);
        // The appended record came later, so its value is the one restored.
        QCOMPARE(destino.cadastro().getBensImoveis(destino.id)->obterPorNumero(2)->getAlienacao(), 987654.32);
    }

    void an_empty_demonstrative_gives_no_records()
    {
        QTemporaryDir pasta;
        Ambiente declaracao(pasta.path());
        // A declaration with nothing recorded gives no records.
        QVERIFY(FabricaGanhoCapital::criarRegistros(declaracao.cadastro(), declaracao.id).empty());
        // Transports alone are no demonstrative.
        declaracao.cadastro().getTransportes(declaracao.id);
        declaracao.cadastro().gravarTransportes(declaracao.id, transportes());
        QVERIFY(FabricaGanhoCapital::criarRegistros(declaracao.cadastro(), declaracao.id).empty());
    }
};

// Registers the class with the test runner that RegistroTestes.h provides.
VAXO_REGISTRAR_TESTE(TestGanhoCapitalEntrega)
#include "TestGanhoCapitalEntrega.moc"
