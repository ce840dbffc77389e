/*
 * Checks that the foreign-currency demonstrative of a declaration survives the round trip through
 * the text records of the delivery file. A Demonstrativo builds items of all four kinds, with
 * every amount distinct, and stores them through CadastroVariacaoCambial on an XML store in a
 * temporary folder. FabricaGravacaoVCambial turns them into records and DocumentoAjusteTXT turns
 * the records into lines. ImportadorVariacaoCambial then reads the lines back into another
 * declaration folder. Items and transports are compared as XML text, so every field takes part;
 * further tests check record order, that an empty demonstrative gives no records, and that a
 * refused file leaves the stored data as it was.
 */
#include "RegistroTestes.h"

#include "tests/store/ElementosPreenchidos.h"

#include "core/EInvalido.h"
#include "delivery/DocumentoAjusteTXT.h"
#include "delivery/FabricaGravacaoVCambial.h"
#include "delivery/ImportadorVariacaoCambial.h"
#include "delivery/LeiautesTXT.h"
#include "model/CadastroVariacaoCambial.h"
#include "store/FabricaTransportesVariacaoCambial.h"
#include "store/FabricaVariacaoCambial.h"
#include "store/RepositorioVAXOXML.h"
#include "store/RepositorioVariacaoCambialXML.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

// Used as both the declaration id and the CPF; every record must carry it in NR_CPF, and it is
// part of the line prefixes built in the refused-file tests.
const QString kCPF = QStringLiteral("11144477735");
// Namespace of the XML elements the items are serialised into for comparison.
const QString kNs = QStringLiteral("urn:teste");

// Every amount a different one, in exact cents, so a field written into or
// read from the wrong column shows up.
class Valores {
public:
    // n_ * 10101 is a whole number of cents, so the first call gives 101.01, the second 202.02 and
    // the fifth 505.05; the counter is shared with texto and sim.
    double dinheiro() { return ++n_ * 10101 / 100.0; }
    QString texto(const QString& prefixo) { return prefixo + QString::number(++n_); }
    // True on even counts; each call also advances the counter the amounts and texts use.
    bool sim() { return ++n_ % 2 == 0; }

private:
    int n_ = 0;
};

QDate dia(const char* ddmmyyyy)
{
    // A string that does not parse gives an invalid QDate.
    return QDate::fromString(QString::fromLatin1(ddmmyyyy), QStringLiteral("dd/MM/yyyy"));
}

IdentificacaoVC identificacao(Valores& v)
{
    IdentificacaoVC ident;
    ident.setNomeAdquirente(v.texto(QStringLiteral("Adquirente São ")));
    ident.setNumeroAdquirente(QStringLiteral("11144477735"));
    ident.setDescricaoBem(v.texto(QStringLiteral("Apartamento em Lisboa ")));
    ident.setEnderecoBem(v.texto(QStringLiteral("Avenida da Liberdade ")));
    ident.setDescricaoOperacao(v.texto(QStringLiteral("Venda ")));
    ident.setDataAquisicao(dia("15/03/1998"));
    ident.setDataAlienacao(dia("20/03/2002"));
    ident.setIndicadorPrestacao(v.sim());
    return ident;
}

void preencherApuracao(ApuracaoVC& a, Valores& v)
{
    a.setAquisicao(v.dinheiro());
    a.setAlienacao(v.dinheiro());
    a.setTotalRecebidoParcelas(v.dinheiro());
    a.setTotalCustoParcelas(v.dinheiro());
    a.setGanhoCapital1(v.dinheiro());
    a.setTotalReducao(v.dinheiro());
    a.setGanhoCapital2(v.dinheiro());
    a.setTotalImpostoDevido(v.dinheiro());
    a.setTotalImpostoPago(v.dinheiro());
    a.setGanhoCapital3(v.dinheiro());
}

void preencherPrazo(PrazoVC& p, const char* data, int ordem, Valores& v)
{
    p.setDataRecebimentoParcela(dia(data));
    p.setNumeroOrdem(ordem);
    p.setRecebidoParcela(v.dinheiro());
    p.setCustoParcela(v.dinheiro());
    p.setGanhoCapital1Parcela(v.dinheiro());
    p.setReducaoParcela(v.dinheiro());
    p.setGanhoCapital2Parcela(v.dinheiro());
    p.setImpostoDevidoParcela(v.dinheiro());
    p.setImpostoPagoParcela(v.dinheiro());
}

// An instalment: date and order.
using Parcela = std::pair<const char*, int>;

void preencherReal(ApuracaoVCReal& a, int numero, const QList<Parcela>& parcelas, Valores& v)
{
    a.setNumeroItem(numero);
    preencherApuracao(a, v);
    a.setIndUltimaParcela(v.sim());
    // The last instalment's date is taken from the last pair, so callers pass instalments in date
    // order; with none, the invalid date is replaced by TCampoTXT::dataVazia().
    a.setDataUltimaParcela(parcelas.isEmpty() ? QDate() : dia(parcelas.last().first));
    if (!a.getDataUltimaParcela().isValid())
        a.setDataUltimaParcela(TCampoTXT::dataVazia());
    a.setReducaoAjuste(v.dinheiro());
    a.setGanhoCapital4(v.dinheiro());
    a.setImpostoAjuste(v.dinheiro());
    a.setSaldoImpostoAjuste(v.dinheiro());
    a.setImpostoPagoAjuste(v.dinheiro());
    // Set exactly when the item has instalments.
    a.setIndFichaAjuste(!parcelas.isEmpty());
    for (const Parcela& parcela : parcelas) {
        PrazoVC p;
        preencherPrazo(p, parcela.first, parcela.second, v);
        a.getColecaoPrazoVCReal().append(p);
    }
}

void preencherEstrangeira(ApuracaoVCEstrangeira& a, int numero, const QList<Parcela>& parcelas, Valores& v)
{
    a.setNumeroItem(numero);
    preencherApuracao(a, v);
    a.setCotacaoVista(v.dinheiro());
    a.setGanhoCapital1Reais(v.dinheiro());
    for (const Parcela& parcela : parcelas) {
        PrazoVCEstrangeira p;
        preencherPrazo(p, parcela.first, parcela.second, v);
        // Instalments in foreign currency draw their rate and gain after the common instalment
        // amounts.
        p.setCotacaoDolar(v.dinheiro());
        p.setGanhoCapital1Real(v.dinheiro());
        a.getColecaoPrazoVCE().append(p);
    }
}

VariacaoCambialReais reais(int numero, const QList<Parcela>& parcelas, Valores& v)
{
    VariacaoCambialReais item;
    preencherReal(item, numero, parcelas, v);
    item.setIdentificacaoVC(identificacao(v));
    return item;
}

VariacaoCambialMEstrangeira estrangeira(int numero, const QList<Parcela>& parcelas, Valores& v)
{
    VariacaoCambialMEstrangeira item;
    preencherEstrangeira(item, numero, parcelas, v);
    item.setIdentificacaoVC(identificacao(v));
    return item;
}

VariacaoCambialMista mista(int numero, const QList<Parcela>& emReais, const QList<Parcela>& emMoeda,
                           const QList<const char*>& datasImposto, Valores& v)
{
    VariacaoCambialMista item;
    // The same number goes on the item and on both of its assessments.
    item.setNumeroItem(numero);
    item.setIdentificacaoVC(identificacao(v));
    preencherReal(item.getApuracaoReal(), numero, emReais, v);
    preencherEstrangeira(item.getApuracaoEstrangeira(), numero, emMoeda, v);
    for (const char* data : datasImposto) {
        ImpostoConsolidadoMistoVC imposto;
        imposto.setData(dia(data));
        imposto.setImposto1(v.dinheiro());
        imposto.setImposto2(v.dinheiro());
        // The consolidated tax is the sum of the two, e.g. 101.01 + 202.02 = 303.03.
        imposto.setImpostoConsolidado(imposto.getImposto1() + imposto.getImposto2());
        item.getColecaoICM().append(imposto);
    }
    return item;
}

Especie especie(int numero, const QString& pais, const QString& moeda, int vendas, Valores& v)
{
    Especie item;
    item.setNumeroItem(numero);
    item.setNomePais(pais);
    item.setNomeMoeda(moeda);
    item.setGanhoCapital(v.dinheiro());
    item.setImposto(v.dinheiro());
    for (int i = 1; i <= vendas; ++i) {
        CustoAlienacaoEspecie venda;
        venda.setNumeroItem(i);
        venda.setNomeAdquirente(v.texto(QStringLiteral("Casa de Câmbio ")));
        venda.setAdquirente(QStringLiteral("12345678000195"));
        // Sale i falls on day 3i of month 2i of 2002, i.e. 03/02 and 06/04 for the two sales used;
        // the date stays valid only while 2i is at most 12.
        venda.setDataAlienacao(QDate(2002, 2 * i, 3 * i));
        venda.setAlienacao(v.dinheiro());
        venda.setQuantidadeAlienada(v.dinheiro());
        venda.setCusto(v.dinheiro());
        venda.setCustoTotal(v.dinheiro());
        venda.setGanhoCapital(v.dinheiro());
        item.getColecaoCAE().append(venda);
    }
    return item;
}

TransportesVariacaoCambial transportes()
{
    TransportesVariacaoCambial t;
    // Fixed values, so a restored set can be compared with a fresh call.
    t.setIsentoBens(11.5);
    t.setImpostoBens(22.25);
    t.setExclusivoBens(33.0);
    t.setImpostoEspecie(44.75);
    t.setExclusivoEspecie(55.01);
    return t;
}

// Items of every kind out of number order; instalments of different items
// on interleaved dates, some of which sort differently as text and as dates.
// Within an item the instalments and consolidated taxes are in date order,
// the order the file gives them back in.
struct Demonstrativo {
    Demonstrativo()
    {
        // One counter for the whole demonstrative, so no two amounts or texts repeat across items.
        Valores v;
        reaisItens = {reais(5, {{"20/03/2002", 1}, {"10/06/2002", 2}, {"05/11/2002", 3}}, v),
                      reais(2, {{"15/04/2002", 1}}, v)};
        // Foreign-currency item 1 has no instalments, so its assessment carries no prazo records.
        estrangeiras = {estrangeira(3, {{"28/02/2002", 1}, {"05/12/2002", 2}}, v), estrangeira(1, {}, v)};
        // Mixed item 7's only instalment in reais is order 2 and shares 01/02/2002 with mixed item
        // 4's order 1, so the instalment order decides between them; item 4 has no instalments in
        // currency.
        mistas = {mista(7, {{"01/02/2002", 2}}, {{"03/01/2002", 1}, {"09/09/2002", 2}}, {"28/02/2002", "05/11/2002"}, v),
                  mista(4, {{"01/02/2002", 1}}, {}, {"15/01/2002"}, v)};
        especies = {especie(2, QStringLiteral("França"), QStringLiteral("Euro"), 1, v),
                    especie(1, QStringLiteral("EUA"), QStringLiteral("Dólar americano"), 2, v)};
    }

    void gravarEm(CadastroVariacaoCambial& cadastro, const IdDeclaracao& id) const
    {
        // Transports are read before the demonstrative is cleared and written again; the
        // empty-demonstrative test keeps the same order of calls.
        cadastro.getTransportes(id);
        cadastro.excluirDemonstrativo(id);
        cadastro.gravarTransportes(id, transportes());
        for (const auto& item : reaisItens)
            cadastro.incluirVariacaoReais(id, item);
        for (const auto& item : estrangeiras)
            cadastro.incluirVariacaoMEstrangeira(id, item);
        for (const auto& item : mistas)
            cadastro.incluirVariacaoMista(id, item);
        for (const auto& item : especies)
            cadastro.incluirEspecie(id, item);
        cadastro.gravar(id);
    }

    std::vector<VariacaoCambialReais> reaisItens;
    std::vector<VariacaoCambialMEstrangeira> estrangeiras;
    std::vector<VariacaoCambialMista> mistas;
    std::vector<Especie> especies;
};

QString texto(const VariacaoCambial& item, int tipo)
{
    QDomDocument documento;
    // Compares items by their full XML text, so a field that is lost or swapped anywhere changes
    // the string.
    return textoElemento(FabricaVariacaoCambial::escrever(item, tipo, documento, kNs));
}

QStringList textos(const ColecaoVariacaoCambial& colecao, int tipo)
{
    QStringList lista;
    for (int i = 0; i < colecao.quantidade(); ++i)
        lista << texto(*colecao.item(i), tipo);
    return lista;
}

// The file gives the items of a kind back in the order of their numbers.
template <typename Item>
QStringList esperados(std::vector<Item> itens, int tipo)
{
    // The items are taken by value, so sorting leaves the demonstrative untouched; stable_sort
    // keeps equal numbers in their given order.
    std::stable_sort(itens.begin(), itens.end(),
                     [](const Item& a, const Item& b) { return a.getNumeroItem() < b.getNumeroItem(); });
    QStringList lista;
    for (const Item& item : itens)
        lista << texto(item, tipo);
    return lista;
}

// The four lists and the transports of a declaration, as one text each.
QStringList conteudo(CadastroVariacaoCambial& cadastro, const IdDeclaracao& id)
{
    QDomDocument documento;
    // The fifth string holds the transports.
    return {textos(*cadastro.getVariacoesReais(id), VariacaoCambial::kReais).join(u'\n'),
            textos(*cadastro.getVariacoesMEstrangeira(id), VariacaoCambial::kMEstrangeira).join(u'\n'),
            textos(*cadastro.getVariacoesMistas(id), VariacaoCambial::kMista).join(u'\n'),
            textos(*cadastro.getEspecies(id), VariacaoCambial::kEspecie).join(u'\n'),
            textoElemento(FabricaTransportesVariacaoCambial::escrever(cadastro.getTransportes(id), documento, kNs))};
}

// The lines of the records as the delivery file carries them, controls
// included.
QStringList linhas(const ListaRegistrosTXT& registros, const QString& pasta)
{
    // The lines come from the declaration-family document for VC.DEC in the given folder.
    DocumentoAjusteTXT documento(LeiautesTXT::kFamiliaDeclaracao, pasta + QStringLiteral("/VC.DEC"));
    return documento.gerarLinhas(registros);
}

// A declaration in a data folder of its own, on the program's XML store.
struct Ambiente {
    // Members are initialised in declaration order, each from the one before, so store,
    // repositorio and cadastroReal must stay declared in this order; destruction runs the other
    // way.
    explicit Ambiente(const QString& pasta)
        : store(std::make_unique<RepositorioVAXOXML>(pasta))
        , repositorio(std::make_unique<RepositorioVariacaoCambialXML>(*store))
        , cadastroReal(std::make_unique<CadastroVariacaoCambial>(*repositorio))
    {
        // The folder is created after the store object is built, and before the declaration is
        // recovered and saved.
        QDir().mkpath(pasta);
        id.setIdDeclaracao(kCPF);
        id.setCPF(kCPF);
        id.setNome(QStringLiteral("Ana Souza"));
        id.setCompleta(true);
        store->recuperarDeclaracao(id);
        store->salvarDeclaracao(id);
    }
    CadastroVariacaoCambial& cadastro() { return *cadastroReal; }

    std::unique_ptr<RepositorioVAXOXML> store;
    std::unique_ptr<RepositorioVariacaoCambialXML> repositorio;
    std::unique_ptr<CadastroVariacaoCambial> cadastroReal;
    IdDeclaracao id;
};

QStringList linhasDoDemonstrativo(const QString& pasta)
{
    // The demonstrative is stored in an origem subfolder, while the lines document is named in the
    // top folder.
    Ambiente origem(pasta + QStringLiteral("/origem"));
    Demonstrativo().gravarEm(origem.cadastro(), origem.id);
    return linhas(FabricaGravacaoVCambial::criarRegistros(origem.cadastro(), origem.id), pasta);
}

// The first line of the type.
qsizetype indiceDoTipo(const QStringList& linhas, const QString& tipo)
{
    // Matches by prefix, since each line begins with its type code; returns -1 when no line
    // matches.
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas.at(i).startsWith(tipo))
            return i;
    return -1;
}

QString campos(const TRegistroTXT& registro, const QStringList& nomes)
{
    QStringList valores;
    for (const QString& nome : nomes)
        valores << registro.campo(nome).getTextoFormatado();
    return valores.join(u'/');
}

} // namespace

using AlteracaoLinhas = std::function<void(QStringList&)>;
// Lets the std::function type be used as a QTest data column.
Q_DECLARE_METATYPE(AlteracaoLinhas)

// The foreign-currency demonstrative travels in the records "70" to "78" of
// the declaration file and comes back whole through the import on restore.
class TestVariacaoCambialEntrega : public QObject {
    Q_OBJECT

private slots:
    void every_value_the_records_carry_comes_back_on_restore()
    {
        QTemporaryDir pasta;
        const Demonstrativo demonstrativo;
        const QStringList linhas = linhasDoDemonstrativo(pasta.path());

        const QString destino = pasta.filePath(QStringLiteral("destino"));
        {
            // The block ends this Ambiente before the same folder is opened again below.
            Ambiente restaurada(destino);
            // Something already there goes: the import replaces it.
            demonstrativo.gravarEm(restaurada.cadastro(), restaurada.id);
            // The lines come from the origem folder, and the import writes into destino.
            ImportadorVariacaoCambial::importarLinhas(restaurada.cadastro(), restaurada.id, linhas);
        }
        // Read from the file, not from what the import left in memory. The
        // records carry every value of the four kinds (the country of a
        // currency travels in its sales, and every currency here has some).
        Ambiente relida(destino);
        CadastroVariacaoCambial& cadastro = relida.cadastro();
        // Each kind is compared as a whole list, so order and count matter as much as the values.
        QCOMPARE(textos(*cadastro.getVariacoesReais(relida.id), VariacaoCambial::kReais),
                 esperados(demonstrativo.reaisItens, VariacaoCambial::kReais));
        QCOMPARE(textos(*cadastro.getVariacoesMEstrangeira(relida.id), VariacaoCambial::kMEstrangeira),
                 esperados(demonstrativo.estrangeiras, VariacaoCambial::kMEstrangeira));
        QCOMPARE(textos(*cadastro.getVariacoesMistas(relida.id), VariacaoCambial::kMista),
                 esperados(demonstrativo.mistas, VariacaoCambial::kMista));
        QCOMPARE(textos(*cadastro.getEspecies(relida.id), VariacaoCambial::kEspecie),
                 esperados(demonstrativo.especies, VariacaoCambial::kEspecie));
        QDomDocument documento;
        // Both sides are written into the same QDomDocument, and only the element text is
        // compared.
        QCOMPARE(textoElemento(FabricaTransportesVariacaoCambial::escrever(cadastro.getTransportes(relida.id), documento, kNs)),
                 textoElemento(FabricaTransportesVariacaoCambial::escrever(transportes(), documento, kNs)));
    }

    void records_are_sorted_by_type_origin_item_and_date_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QStringList>("campos");
        QTest::addColumn<QStringList>("esperado");

        // With no type, each run of equal types is collected once, so this row checks that the
        // types come in ascending runs and end with 78.
        QTest::newRow("types ascending, totals last") << QString() << QStringList()
            << QStringList{"70", "71", "72", "73", "74", "75", "76", "77", "78"};
        // Origin 1 holds the reais items 2 and 5, origin 2 the foreign-currency items 1 and 3, and
        // origin 3 the mixed items 4 and 7.
        QTest::newRow("operations by origin, then item") << "70" << QStringList{"CD_ORIGEM", "NR_ITEM"}
            << QStringList{"1/02", "1/05", "2/01", "2/03", "3/04", "3/07"};
        // Mixed items appear both here and in 73.
        QTest::newRow("assessments in reais by origin, then item") << "71" << QStringList{"CD_ORIGEM", "NR_ITEM"}
            << QStringList{"1/02", "1/05", "3/04", "3/07"};
        QTest::newRow("assessments in currency by origin, then item") << "73" << QStringList{"CD_ORIGEM", "NR_ITEM"}
            << QStringList{"2/01", "2/03", "3/04", "3/07"};
        // Dates sort as dates: 20/03 comes before 15/04 although 15042002 sorts first as text. The
        // two mixed instalments share 01/02/2002, and NR_ORDEM 1 and 2 split them before the item
        // number does.
        QTest::newRow("instalments in reais by origin, date as a date, order")
            << "72" << QStringList{"CD_ORIGEM", "DT_RECPARC", "NR_ORDEM", "NR_ITEM"}
            << QStringList{"1/20032002/001/05", "1/15042002/001/02", "1/10062002/002/05", "1/05112002/003/05",
                           "3/01022002/001/04", "3/01022002/002/07"};
        // 05/12 comes after 28/02, the reverse of their text order.
        QTest::newRow("instalments in currency by origin, date as a date, order")
            << "74" << QStringList{"CD_ORIGEM", "DT_RECPARC", "NR_ORDEM", "NR_ITEM"}
            << QStringList{"2/28022002/001/03", "2/05122002/002/03", "3/03012002/001/07", "3/09092002/002/07"};
        // Item 4 comes before item 7, and within item 7 the date 28/02 comes before 05/11.
        QTest::newRow("consolidated tax by item, then date as a date") << "75" << QStringList{"NR_ITEM", "DT_DATA"}
            << QStringList{"04/15012002", "07/28022002", "07/05112002"};
        // The country is padded to 7 characters and the currency to 40; EUA sorts before França
        // and has two sales.
        QTest::newRow("sales of currency by country, currency, item") << "76" << QStringList{"PAIS", "NM_MOEDA", "NR_ITEM"}
            << QStringList{QStringLiteral("EUA    /%1/01").arg(QStringLiteral("Dólar americano").leftJustified(40)),
                           QStringLiteral("EUA    /%1/02").arg(QStringLiteral("Dólar americano").leftJustified(40)),
                           QStringLiteral("França /%1/01").arg(QStringLiteral("Euro").leftJustified(40))};
        // Items 01 and 02 are EUA and França, built in the reverse order.
        QTest::newRow("currencies by item") << "77" << QStringList{"NR_ITEM"} << QStringList{"01", "02"};
    }

    void records_are_sorted_by_type_origin_item_and_date()
    {
        QFETCH(QString, tipo);
        QFETCH(QStringList, campos);
        QFETCH(QStringList, esperado);

        QTemporaryDir pasta;
        Ambiente declaracao(pasta.path());
        Demonstrativo().gravarEm(declaracao.cadastro(), declaracao.id);
        const ListaRegistrosTXT registros = FabricaGravacaoVCambial::criarRegistros(declaracao.cadastro(), declaracao.id);

        QStringList obtido;
        for (const auto& registro : registros) {
            // Every record, whatever its type, carries the declaration's CPF.
            QCOMPARE(registro->campo(QStringLiteral("NR_CPF")).getTexto(), kCPF);
            if (tipo.isEmpty()) {
                // A type is added only when it differs from the last one, so a type that comes
                // back after another would show twice.
                if (obtido.isEmpty() || obtido.last() != registro->getTipo())
                    obtido << registro->getTipo();
            } else if (registro->getTipo() == tipo) {
                obtido << ::campos(*registro, campos);
            }
        }
        QCOMPARE(obtido, esperado);
    }

    void an_empty_demonstrative_gives_no_records()
    {
        QTemporaryDir pasta;
        Ambiente declaracao(pasta.path());
        // A new declaration folder has nothing stored.
        QVERIFY(FabricaGravacaoVCambial::criarRegistros(declaracao.cadastro(), declaracao.id).empty());
        // Transports alone are no demonstrative.
        declaracao.cadastro().getTransportes(declaracao.id);
        declaracao.cadastro().gravarTransportes(declaracao.id, transportes());
        QVERIFY(FabricaGravacaoVCambial::criarRegistros(declaracao.cadastro(), declaracao.id).empty());
    }

    void a_refused_file_keeps_the_demonstrative_as_it_was_data()
    {
        QTest::addColumn<AlteracaoLinhas>("alteracao");
        QTest::addColumn<QString>("erro");

        // Builds an alteration that drops every line starting with the prefix.
        const auto semRegistro = [](const QString& prefixo) {
            return AlteracaoLinhas([prefixo](QStringList& linhas) {
                linhas.erase(std::remove_if(linhas.begin(), linhas.end(),
                                            [&prefixo](const QString& l) { return l.startsWith(prefixo); }),
                             linhas.end());
            });
        };
        // The prefix is type 71, the CPF, origin 3 and item 07, so only mixed item 7's reais
        // assessment goes.
        QTest::newRow("mixed item without its assessment in reais")
            << semRegistro(QStringLiteral("71") + kCPF + QStringLiteral("307"))
            << QStringLiteral("Registro 71 (apuração em reais) do item 07 de origem mista não encontrado no arquivo de declaração.");
        QTest::newRow("mixed item without its assessment in foreign currency")
            << semRegistro(QStringLiteral("73") + kCPF + QStringLiteral("304"))
            << QStringLiteral("Registro 73 (apuração em moeda estrangeira) do item 04 de origem mista não encontrado no arquivo de declaração.");
        // Flips the 41st character of the first 72 line between 9 and 8, and any other character
        // becomes 9; the line keeps its length but no longer matches its control.
        QTest::newRow("an amount changed after the control was computed") << AlteracaoLinhas([](QStringList& linhas) {
            const qsizetype i = indiceDoTipo(linhas, QStringLiteral("72"));
            linhas[i][40] = linhas[i][40] == u'9' ? u'8' : u'9';
        }) << QStringLiteral("Registro 72 inválido no arquivo de declaração.");
        QTest::newRow("a line cut short") << AlteracaoLinhas([](QStringList& linhas) {
            // Removing one character from the first 76 line leaves it a character short.
            const qsizetype i = indiceDoTipo(linhas, QStringLiteral("76"));
            linhas[i].remove(20, 1);
        }) << QStringLiteral("Registro 76 inválido no arquivo de declaração.");
    }

    void a_refused_file_keeps_the_demonstrative_as_it_was()
    {
        QFETCH(AlteracaoLinhas, alteracao);
        QFETCH(QString, erro);

        QTemporaryDir pasta;
        // The lines are built in an origem subfolder, and the declaration that must refuse them
        // lives in destino.
        QStringList linhas = linhasDoDemonstrativo(pasta.path());
        alteracao(linhas);

        QStringList antes;
        {
            Ambiente declaracao(pasta.filePath(QStringLiteral("destino")));
            Valores v;
            // The earlier content is a single reais item 9 with no instalments, and the other
            // lists are emptied.
            Demonstrativo anterior;
            anterior.reaisItens = {reais(9, {}, v)};
            anterior.estrangeiras.clear();
            anterior.mistas.clear();
            anterior.especies.clear();
            anterior.gravarEm(declaracao.cadastro(), declaracao.id);
            antes = conteudo(declaracao.cadastro(), declaracao.id);
            try {
                ImportadorVariacaoCambial::importarLinhas(declaracao.cadastro(), declaracao.id, linhas);
                QFAIL("the file was accepted");
            } catch (const EInvalido& e) {
                QCOMPARE(e.mensagem(), erro);
            }
            // Checked in memory right after the refusal and again below after the folder is
            // reopened, so neither copy may hold any part of the rejected file.
            QCOMPARE(conteudo(declaracao.cadastro(), declaracao.id), antes);
        }
        Ambiente relida(pasta.filePath(QStringLiteral("destino")));
        QCOMPARE(conteudo(relida.cadastro(), relida.id), antes);
    }

    void case_and_accents_do_not_change_a_control()
    {
        QTemporaryDir pasta;
        QStringList linhas = linhasDoDemonstrativo(pasta.path());
        const qsizetype i = indiceDoTipo(linhas, QStringLiteral("70"));
        const QString original = linhas.at(i);
        // Changes the case and accents of the acquirer name in the first 70 line.
        linhas[i].replace(QStringLiteral("Adquirente São"), QStringLiteral("ADQUIRENTE SAO"));
        // Confirms the name was in the line as written, so the replacement changed something.
        QVERIFY(linhas.at(i) != original);
        // Reading the records still succeeds with the altered text.
        const ListaRegistrosTXT registros = ImportadorVariacaoCambial::lerRegistros(linhas);
        // front() is the first 70 record, read from the altered line, and its name comes back as
        // changed.
        QCOMPARE(registros.front()->campo(QStringLiteral("NM_ADQUIR")).getTexto().left(14), QStringLiteral("ADQUIRENTE SAO"));
    }
};

VAXO_REGISTRAR_TESTE(TestVariacaoCambialEntrega)
#include "TestVariacaoCambialEntrega.moc"
