/*
 * Checks RepositorioRendaVariavelXML, which keeps twelve RendaVariavel months in a RendaVariaveis
 * element of the declaration document. Most tests run it against a RepositorioVAXOFalhoRend store,
 * whose flags force failures and whose counters show how often the document is written. Two tests
 * use a RepositorioVAXOXML store on a temporary folder instead. Each test follows one order: load
 * or create a document, call recuperar for a declaration, change the returned collection, then
 * call salvar for that same declaration. The checks cover where a missing container goes, the
 * attribute names and decimal commas written, how bad or repeated months are read, reuse of one
 * collection object, and each failure message.
 */
#include "RegistroTestes.h"
#include "store/RepositorioVAXOFalhoRend.h"

#include "store/DocumentoXML.h"
#include "store/RepositorioRendaVariavelXML.h"
#include "store/RepositorioVAXOXML.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Listed in the store's existentes by init, so retrievals for it succeed; used as both declaration
// identifier and CPF.
const QString kCPF = QStringLiteral("11144477735");

// Builds an identity whose identifier and CPF are the same string, marked completa; the default
// gives the declaration every test opens.
IdDeclaracao identidade(const QString& cpf = kCPF)
{
    IdDeclaracao id;
    id.setIdDeclaracao(cpf);
    id.setCPF(cpf);
    id.setNome(QStringLiteral("ANA SOUZA"));
    id.setCompleta(true);
    return id;
}

// Wraps the given children in a Declaracao root in RepositorioVAXOFalso::kNamespace, so the
// repository's lookups by namespace find them.
QString documento(const QString& filhos)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Declaracao xmlns=\"%1\">%2</Declaracao>")
        .arg(RepositorioVAXOFalso::kNamespace, filhos);
}

// Every value of every month different, signed where the screen allows it,
// so a value written to or read from the wrong place shows.
double valorDe(int mes, int campo)
{
    // Odd fields are negative: month 3, field 1 gives -(3000 + 1 + 0.25) = -3001.25, field 2 gives
    // 3002.25. The day-trade table passes field 20 + market, which keeps its values apart from the
    // common ones while there are fewer than 20 markets.
    return (campo % 2 ? -1 : 1) * (mes * 1000 + campo + 0.25);
}

// Fills every market of both tables and the five per-month amounts, so a round trip that drops or
// swaps any field is caught by conferirTudo.
void preencherTudo(ColecaoRendaVariavel& meses)
{
    for (int m = 1; m <= 12; ++m) {
        // getMes takes the month number, 1 to 12, and is dereferenced without a check because a
        // retrieved collection always holds all twelve here.
        RendaVariavel& mes = *meses.getMes(m);
        for (int mercado = 0; mercado < GanhosLiquidosPerdas::kQuantidadeMercados; ++mercado) {
            mes.getGCComuns().setValor(mercado, valorDe(m, mercado));
            mes.getGCDayTrade().setValor(mercado, valorDe(m, 20 + mercado));
        }
        // Each amount gets its own fraction (.01 to .05) on top of the month, so two fields
        // swapped on writing or reading no longer match.
        mes.setIRFonteDayTradeMes(m + 0.01);
        mes.setImpostoPago(m + 0.02);
        mes.setResultNegAteMesAnteriorOpComuns(m + 0.03);
        mes.setResultNegAteMesAnteriorOpDayTrade(m + 0.04);
        mes.setIRFonteDayTradeAnteriorJaneiro(m + 0.05);
    }
}

// Mirror of preencherTudo: same formulas, plus the count of twelve and each month's own number.
// QCOMPARE on doubles compares fuzzily, so decimal text written and parsed back still matches.
void conferirTudo(const ColecaoRendaVariavel& meses)
{
    QCOMPARE(meses.quantidade(), 12);
    for (int m = 1; m <= 12; ++m) {
        const RendaVariavel& mes = *meses.getMes(m);
        QCOMPARE(mes.getMes(), m);
        for (int mercado = 0; mercado < GanhosLiquidosPerdas::kQuantidadeMercados; ++mercado) {
            QCOMPARE(mes.getGCComuns().getValor(mercado), valorDe(m, mercado));
            QCOMPARE(mes.getGCDayTrade().getValor(mercado), valorDe(m, 20 + mercado));
        }
        QCOMPARE(mes.getIRFonteDayTradeMes(), m + 0.01);
        QCOMPARE(mes.getImpostoPago(), m + 0.02);
        QCOMPARE(mes.getResultNegAteMesAnteriorOpComuns(), m + 0.03);
        QCOMPARE(mes.getResultNegAteMesAnteriorOpDayTrade(), m + 0.04);
        QCOMPARE(mes.getIRFonteDayTradeAnteriorJaneiro(), m + 0.05);
    }
}

// Collects localName of the element children only, in document order; text and comments are
// skipped and a namespace prefix is not part of the name.
QStringList nomesFilhos(const QDomElement& pai)
{
    QStringList nomes;
    for (QDomElement e = pai.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        nomes << e.localName();
    return nomes;
}

// Failure scenarios for the data-driven test; stored as int because that is the type of the
// "cenario" column.
enum Cenario { kSalvarAntes, kSalvarOutra, kInexistente, kAberturaFalha, kDocumentoFalha, kGravacaoFalha };

} // namespace

// QTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// with the same name without the suffix.
class TestRepositorioRendaVariavelXML : public QObject {
    Q_OBJECT

private slots:
    void init();

    void missing_container_gets_twelve_empty_months_after_the_administrator_data();
    void missing_container_gets_twelve_empty_months_after_the_administrator();
    void twelve_months_survive_a_real_store_reopened();
    void months_are_written_with_the_documents_names();
    void reading_keeps_the_first_record_of_each_month_and_fills_the_missing();
    void a_lost_container_is_put_back_after_the_administrator_on_save();
    void another_declaration_reloads_the_same_months_object();
    void failures_raise_the_repositorys_messages_data();
    void failures_raise_the_repositorys_messages();

private:
    // Recreated by init before every test, so a flag or counter set by one test never reaches the
    // next.
    std::unique_ptr<RepositorioVAXOFalhoRend> store_;
};

void TestRepositorioRendaVariavelXML::init()
{
    store_ = std::make_unique<RepositorioVAXOFalhoRend>();
    // Only these two identifiers count as existing, so a retrieval for any other one raises the
    // store's own error (see kInexistente).
    store_->existentes = {kCPF, QStringLiteral("22233344405")};
}

void TestRepositorioRendaVariavelXML::missing_container_gets_twelve_empty_months_after_the_administrator_data()
{
    QTest::addColumn<QString>("filhos");
    QTest::addColumn<QStringList>("esperados");
    // With Inventariante present, the container goes right after it, ahead of Procurador.
    QTest::newRow("after Inventariante") << QStringLiteral("<Dividas/><Inventariante/><Procurador/>")
                                         << QStringList{"Dividas", "Inventariante", "RendaVariaveis", "Procurador"};
    // Without Inventariante, the container is appended after the last child.
    QTest::newRow("no Inventariante: at the end") << QStringLiteral("<Bens/><Procurador/>")
                                                  << QStringList{"Bens", "Procurador", "RendaVariaveis"};
}

void TestRepositorioRendaVariavelXML::missing_container_gets_twelve_empty_months_after_the_administrator()
{
    QFETCH(QString, filhos);
    QFETCH(QStringList, esperados);
    // definirDocumento gives the store the starting document text for the declaration.
    store_->definirDocumento(documento(filhos));
    RepositorioRendaVariavelXML repositorio(*store_);

    const ColecaoRendaVariavel& meses = repositorio.recuperar(identidade());
    // A new container holds twelve months with every amount zero, so the collection reports no
    // data.
    QVERIFY(!meses.possuiDados());
    QCOMPARE(store_->filhos(), esperados);
    // The document holds the months at once, before any save.
    QCOMPARE(store_->gravacoesDeclaracao, 0);
    const QDomElement recipiente = store_->elemento(QStringLiteral("RendaVariaveis"));
    QCOMPARE(nomesFilhos(recipiente), QStringList(12, QStringLiteral("RendaVariavel")));
    int numero = 0;
    for (QDomElement mes = recipiente.firstChildElement(); !mes.isNull(); mes = mes.nextSiblingElement()) {
        // Months are written in order, each with its number in Mes, and zero amounts are written
        // as "0" rather than left out.
        QCOMPARE(mes.attribute(QStringLiteral("Mes")), QString::number(++numero));
        QCOMPARE(mes.attribute(QStringLiteral("ImpostoPago")), QStringLiteral("0"));
        // Every month carries both tables, GCComuns first; the next line reads an attribute from
        // that first child.
        QCOMPARE(nomesFilhos(mes), (QStringList{"GCComuns", "GCDayTrade"}));
        QCOMPARE(mes.firstChildElement().attribute(QStringLiteral("MercTermoOutros")), QStringLiteral("0"));
        // New month elements take the document's namespace, so later namespace-aware lookups still
        // find them.
        QCOMPARE(mes.namespaceURI(), RepositorioVAXOFalso::kNamespace);
    }
}

void TestRepositorioRendaVariavelXML::twelve_months_survive_a_real_store_reopened()
{
    // A real folder, so the data have to pass through files written by one store and read by
    // another.
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const IdDeclaracao id = identidade();
    {
        RepositorioVAXOXML store(pasta.path());
        // The store's own retrieval creates the declaration's documents and makes it current,
        // which the month repository needs before recuperar and salvar.
        store.recuperarDeclaracao(id);
        RepositorioRendaVariavelXML repositorio(store);
        preencherTudo(repositorio.recuperar(id));
        repositorio.salvar(id);
    }
    RepositorioVAXOXML store(pasta.path());
    RepositorioRendaVariavelXML repositorio(store);
    const ColecaoRendaVariavel& meses = repositorio.recuperar(id);
    conferirTudo(meses);

    // Still one container of twelve months, where the new document had it.
    const QDomElement raiz = store.getDocDeclaracao().documentElement();
    const QStringList filhos = nomesFilhos(raiz);
    QCOMPARE(filhos.count(QStringLiteral("RendaVariaveis")), 1);
    // The container sits immediately after Inventariante in the reopened document, as in a newly
    // made one.
    QCOMPARE(filhos.indexOf(QStringLiteral("RendaVariaveis")), filhos.indexOf(QStringLiteral("Inventariante")) + 1);
    // Exactly twelve child nodes: saving replaced the months instead of adding a second set.
    QCOMPARE(DocumentoXML::filho(raiz, QStringLiteral("RendaVariaveis")).childNodes().size(), 12);
}

void TestRepositorioRendaVariavelXML::months_are_written_with_the_documents_names()
{
    const IdDeclaracao id = identidade();
    RepositorioRendaVariavelXML repositorio(*store_);
    // Month 3; only these four fields change, so the rest must still be written as zero.
    RendaVariavel& marco = *repositorio.recuperar(id).getMes(3);
    marco.getGCComuns().setMercVistaOuroFora(-1234.5);
    marco.getGCDayTrade().setMercFuturoDolarEUA(0.1);
    marco.setIRFonteDayTradeMes(7);
    marco.setResultNegAteMesAnteriorOpDayTrade(8);
    repositorio.salvar(id);

    // One salvar writes the declaration document exactly once.
    QCOMPARE(store_->gravacoesDeclaracao, 1);
    // Third child of the container; this relies on months being written in order 1 to 12.
    const QDomElement mes = store_->elemento(QStringLiteral("RendaVariaveis"))
                                .firstChildElement()
                                .nextSiblingElement()
                                .nextSiblingElement();
    QCOMPARE(mes.attribute(QStringLiteral("Mes")), QStringLiteral("3"));
    QCOMPARE(mes.attribute(QStringLiteral("IRFonteDayTradeMes")), QStringLiteral("7"));
    QCOMPARE(mes.attribute(QStringLiteral("ResultNegAteMesAnteriorOpDayTrade")), QStringLiteral("8"));
    for (const char* nome : {"IRFonteDayTradeAnteriorJaneiro", "ImpostoPago", "ResultNegAteMesAnteriorOpComuns"})
        QCOMPARE(mes.attribute(QString::fromLatin1(nome)), QStringLiteral("0"));
    QCOMPARE(DocumentoXML::filho(mes, QStringLiteral("GCComuns")).attribute(QStringLiteral("MercVistaOuroFora")),
             QStringLiteral("-1234,5"));
    QCOMPARE(DocumentoXML::filho(mes, QStringLiteral("GCDayTrade")).attribute(QStringLiteral("MercFuturoDolarEUA")),
             QStringLiteral("0,1"));
    // Every field of the day-trade table is written as an attribute, even the ones left at zero,
    // giving 13 here.
    QCOMPARE(DocumentoXML::filho(mes, QStringLiteral("GCDayTrade")).attributes().size(), 13);
}

void TestRepositorioRendaVariavelXML::reading_keeps_the_first_record_of_each_month_and_fills_the_missing()
{
    QString meses;
    // Builds months 1 to 12 without month 5; month m gets ImpostoPago m, MercVistaAcoes "m,5" and
    // day-trade MercTermoOutros -m.
    for (int m = 1; m <= 12; ++m) {
        if (m == 5)
            continue;
        meses += QStringLiteral("<RendaVariavel Mes=\"%1\" ImpostoPago=\"%1\"><GCComuns MercVistaAcoes=\"%1,5\"/>"
                                "<GCDayTrade MercTermoOutros=\"-%1\"/></RendaVariavel>")
                     .arg(m);
        // A second record for month 3 right after the first; reading keeps the first, so month 3
        // must still have 3, not 99.
        if (m == 3)
            meses += QStringLiteral("<RendaVariavel Mes=\"3\" ImpostoPago=\"99\"/>");
    }
    // Records that must all be ignored: month 13 is out of range, Outro has the wrong element name
    // despite Mes 5, one record has no Mes, and a second month 12 comes after the first.
    meses += QStringLiteral("<RendaVariavel Mes=\"13\" ImpostoPago=\"77\"/><Outro Mes=\"5\" ImpostoPago=\"55\"/>"
                            "<RendaVariavel ImpostoPago=\"66\"/>"
                            "<RendaVariavel Mes=\"12\" ImpostoPago=\"88\"/>");
    // Unreadable values and a missing child read as zero.
    meses.replace(QStringLiteral("ImpostoPago=\"7\""), QStringLiteral("ImpostoPago=\"sete\""));
    // Removes month 9's day-trade child, so that whole table reads as zero.
    meses.replace(QStringLiteral("<GCDayTrade MercTermoOutros=\"-9\"/>"), QString());
    store_->definirDocumento(documento(QStringLiteral("<Inventariante/><RendaVariaveis>") + meses +
                                       QStringLiteral("</RendaVariaveis>")));
    const IdDeclaracao id = identidade();
    RepositorioRendaVariavelXML repositorio(*store_);

    const ColecaoRendaVariavel& lidos = repositorio.recuperar(id);
    QCOMPARE(lidos.quantidade(), 12);
    for (int m = 1; m <= 12; ++m) {
        const RendaVariavel& mes = *lidos.getMes(m);
        QCOMPARE(mes.getMes(), m);
        // Month 5 was never given and month 7's tax was "sete", so both read 0; month 3 reads 3,
        // the first record.
        const double esperado = m == 5 || m == 7 ? 0.0 : m;
        QCOMPARE(mes.getImpostoPago(), esperado);
        // "4,5" reads back as 4.5 for month 4, so a comma in the file is taken as the decimal
        // separator.
        QCOMPARE(mes.getGCComuns().getMercVistaAcoes(), m == 5 ? 0.0 : m + 0.5);
        QCOMPARE(mes.getGCDayTrade().getMercTermoOutros(), m == 5 || m == 9 ? 0.0 : -m);
    }

    // Saving writes exactly the twelve months, in order.
    repositorio.salvar(id);
    const QDomElement recipiente = store_->elemento(QStringLiteral("RendaVariaveis"));
    QStringList numeros;
    for (QDomElement e = recipiente.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        numeros << e.attribute(QStringLiteral("Mes"));
    // The duplicate, the stray records and the out-of-range month are gone, and month 5 is now
    // present with zeros.
    QCOMPARE(numeros, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
}

void TestRepositorioRendaVariavelXML::a_lost_container_is_put_back_after_the_administrator_on_save()
{
    store_->definirDocumento(documento(QStringLiteral("<Inventariante/><Procurador/>")));
    const IdDeclaracao id = identidade();
    RepositorioRendaVariavelXML repositorio(*store_);
    // Retrieval has already added the container after Inventariante; the change is made before the
    // container is removed below.
    repositorio.recuperar(id).getMes(2)->setImpostoPago(42);
    QDomElement raiz = store_->getDocDeclaracao().documentElement();
    // Simulates the container vanishing from the document between recuperar and salvar.
    raiz.removeChild(store_->elemento(QStringLiteral("RendaVariaveis")));

    repositorio.salvar(id);
    // salvar puts the container back in the same place, between Inventariante and Procurador.
    QCOMPARE(store_->filhos(), (QStringList{"Inventariante", "RendaVariaveis", "Procurador"}));
    const QDomElement fevereiro =
        store_->elemento(QStringLiteral("RendaVariaveis")).firstChildElement().nextSiblingElement();
    // The value set on the collection is what gets written; 42 is written without a decimal part.
    QCOMPARE(fevereiro.attribute(QStringLiteral("ImpostoPago")), QStringLiteral("42"));
}

void TestRepositorioRendaVariavelXML::another_declaration_reloads_the_same_months_object()
{
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    RepositorioVAXOXML store(pasta.path());
    const IdDeclaracao ana = identidade();
    const IdDeclaracao bia = identidade(QStringLiteral("22233344405"));
    // Both declarations get their documents; ana is retrieved last and is the current one.
    store.recuperarDeclaracao(bia);
    store.recuperarDeclaracao(ana);
    RepositorioRendaVariavelXML repositorio(store);

    ColecaoRendaVariavel& meses = repositorio.recuperar(ana);
    meses.getMes(1)->getGCComuns().setMercVistaAcoes(500);
    repositorio.salvar(ana);

    // A screen that kept the months sees the other declaration's.
    QCOMPARE(&repositorio.recuperar(bia), &meses);
    QVERIFY(!meses.possuiDados());
    QCOMPARE(&repositorio.recuperar(ana), &meses);
    // Retrieving ana again reloads the saved 500 into that same object.
    QCOMPARE(meses.getMes(1)->getGCComuns().getMercVistaAcoes(), 500.0);
}

void TestRepositorioRendaVariavelXML::failures_raise_the_repositorys_messages_data()
{
    QTest::addColumn<int>("cenario");
    QTest::addColumn<QString>("mensagem");
    // Every message from the repository carries this prefix.
    const QString p = QStringLiteral("Repositório XML - ");
    const QString salvarAntes = p + "Salvar Renda Variável antes de Recuperar Renda Variável";
    QTest::newRow("save before retrieving") << int(kSalvarAntes) << salvarAntes;
    // Saving for a declaration other than the one retrieved gives the same message as saving with
    // nothing retrieved.
    QTest::newRow("save for another declaration") << int(kSalvarOutra) << salvarAntes;
    // The store's message for a missing declaration passes through unchanged instead of being
    // wrapped.
    QTest::newRow("store's own failure goes through")
        << int(kInexistente) << p + "Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!";
    QTest::newRow("opening fails") << int(kAberturaFalha) << p + "Erro recuperando cache local de Renda Variável";
    QTest::newRow("reading the document fails")
        << int(kDocumentoFalha) << p + "Erro carregando cache local de Renda Variável";
    QTest::newRow("writing fails") << int(kGravacaoFalha) << p + "Erro salvando Renda Variável";
}

void TestRepositorioRendaVariavelXML::failures_raise_the_repositorys_messages()
{
    QFETCH(int, cenario);
    QFETCH(QString, mensagem);
    IdDeclaracao id = identidade();
    RepositorioRendaVariavelXML repositorio(*store_);
    // Kept so the checks after a failed load can see whether this same collection was emptied.
    const ColecaoRendaVariavel& meses = repositorio.recuperar(id);
    // A second recuperar for the same declaration returns the collection already held, so month 1
    // of meses now has 10.
    repositorio.recuperar(id).getMes(1)->setImpostoPago(10);
    // Closing the store's declaration means salvar alone (kSalvarAntes) is refused even though a
    // retrieval was made earlier.
    store_->fechar();
    // No scenario may write the declaration document; compared again after the exception.
    const int gravacoes = store_->gravacoesDeclaracao;
    try {
        switch (cenario) {
        case kSalvarAntes:
            repositorio.salvar(id);
            break;
        case kSalvarOutra:
            repositorio.recuperar(id);
            // The retrieval succeeds; only the save, for another identifier, is refused.
            repositorio.salvar(identidade(QStringLiteral("22233344405")));
            break;
        case kInexistente:
            // Not in existentes, so the store itself raises the error.
            repositorio.recuperar(identidade(QStringLiteral("52998224725")));
            break;
        case kAberturaFalha:
            store_->falharAbertura = true;
            repositorio.recuperar(id);
            break;
        case kDocumentoFalha:
            store_->falharDocumento = true;
            repositorio.recuperar(id);
            break;
        case kGravacaoFalha:
            repositorio.recuperar(id);
            // Set only after a successful retrieval, so the failure comes from writing, not
            // loading.
            store_->falharGravacao = true;
            repositorio.salvar(id);
            break;
        }
        // Reached only when no exception was thrown, which fails the row.
        QFAIL("no failure");
    } catch (const ERepositorioXMLError& e) {
        QCOMPARE(e.mensagem(), mensagem);
    }
    QCOMPARE(store_->gravacoesDeclaracao, gravacoes);
    if (cenario == kAberturaFalha || cenario == kDocumentoFalha || cenario == kInexistente) {
        // A failed load leaves no stale months and no cache mark behind.
        QVERIFY(!meses.possuiDados());
        QCOMPARE(store_->getDonoCache(RepositorioRendaVariavelXML::kCodigoCache), QString());
        // Clearing the flags shows that salvar is still refused, since the failed load did not
        // count as a retrieval.
        store_->falharAbertura = store_->falharDocumento = false;
        QVERIFY_THROWS_EXCEPTION(ERepositorioXMLError, repositorio.salvar(id));
    }
}

VAXO_REGISTRAR_TESTE(TestRepositorioRendaVariavelXML)
#include "TestRepositorioRendaVariavelXML.moc"
