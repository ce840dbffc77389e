/*
 * Checks that LeitorItensSimplesXML::ler either declines a document or gives exactly the elements
 * that LeitorItensXML::lerComStream gives for the same bytes. It does this over a table of
 * hand-written documents and over 20000 randomly damaged copies of one ficha. documento builds
 * each input inside the store's root, and descrever turns element lists into text so that failed
 * comparisons print readable output. It also checks that LeitorItensXML::ler agrees with the
 * stream reader, whether or not the quick reading accepted the bytes.
 */
#include "RegistroTestes.h"

#include "store/EscritorXML.h"
#include "store/LeitorItensSimplesXML.h"
#include "store/LeitorItensXML.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// A ficha's items inside the file's root, as the store reads them.
QByteArray documento(const QByteArray& itens, bool comDeclaracao = true)
{
    // The declaration comes from EscritorXML::kDeclaracao plus a newline; with comDeclaracao false
    // the bytes start directly at the root.
    const QByteArray declaracao = comDeclaracao ? QByteArray(EscritorXML::kDeclaracao.data()) + '\n' : QByteArray();
    return declaracao + "<Declaracao xmlns=\"http://exemplo/vaxo\"><Bens>" + itens + "</Bens></Declaracao>\n";
}

// Recursively writes each element as <nome a=[v]>children</>. The brackets make spaces and quotes
// inside values visible, and the closing tag carries no name because the opening tag already shows
// it.
QString descrever(const QList<ElementoTextoXML>& itens)
{
    QString texto;
    for (const ElementoTextoXML& item : itens) {
        texto += u'<' + item.nome();
        for (const auto& [nome, valor] : item.atributos())
            texto += u' ' + nome + QStringLiteral("=[") + valor + u']';
        texto += u'>' + descrever(item.filhos()) + QStringLiteral("</>");
    }
    return texto;
}

} // namespace

// The quick reading of the store's own form must give what QXmlStreamReader
// gives, and decline whatever it is not sure of.
class TestLeitorItensSimplesXML : public QObject {
    Q_OBJECT

private slots:
    void reads_as_the_stream_reader_or_declines_data();
    void reads_as_the_stream_reader_or_declines();
    void damaged_copies_of_a_ficha_read_alike_both_ways();
};

// Rows before the comment on declined input must be accepted by the quick reader; the rows after
// it must be declined.
void TestLeitorItensSimplesXML::reads_as_the_stream_reader_or_declines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("aceito");

    // What the store writes.
    QTest::newRow("plain items") << documento("<Bem Codigo=\"11\" Valor=\"1234,5\"/><Bem Codigo=\"12\"/>") << true;
    QTest::newRow("elements inside items")
        << documento("<Lista a=\"1\"><Item x=\"y\"><Sub z=\"w\"/></Item><Item/></Lista>") << true;
    QTest::newRow("entities") << documento("<Bem d=\"&lt;a&gt; &amp; &quot;b&quot; &apos;c&apos;\"/>") << true;
    // Covers decimal, lowercase and uppercase hex digits, a code point above U+FFFF, and a decimal
    // reference with a leading zero.
    QTest::newRow("references") << documento("<Bem d=\"&#65;&#x42;&#x1F600;&#xe9;&#0233;\"/>") << true;
    QTest::newRow("whitespace by reference") << documento("<Bem d=\"a&#9;b&#10;c&#13;d\"/>") << true;
    QTest::newRow("accents and symbols in UTF-8")
        << documento("<Bem d=\"JO\xc3\x83O \xc3\x87\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\"/>") << true;
    QTest::newRow("quotes and spacing") << documento("<Bem  a = '1'\n\tb=\"x'y\" c='x\"y' d=\"a>b\" />") << true;
    QTest::newRow("whitespace between elements") << documento("\n  <Bem a=\"1\"/>\r\n\t<Bem a=\"2\"></Bem >\n")
                                                 << true;
    QTest::newRow("no declaration") << documento("<Bem a=\"1\"/>", false) << true;
    QTest::newRow("an empty ficha") << documento("") << true;
    // A self-closing root with no declaration and no items is still accepted and yields no items.
    QTest::newRow("an empty root") << QByteArray("<Declaracao/>") << true;

    // Declined: QXmlStreamReader reads them, or says where they are damaged.
    QTest::newRow("a comment") << documento("<Bem a=\"1\"/><!-- x -->") << false;
    QTest::newRow("CDATA") << documento("<Bem><![CDATA[x]]></Bem>") << false;
    QTest::newRow("a processing instruction") << documento("<?pi x?><Bem/>") << false;
    QTest::newRow("text") << documento("<Bem>texto</Bem>") << false;
    QTest::newRow("a prefixed element") << documento("<p:Bem xmlns:p=\"urn:p\"/>") << false;
    QTest::newRow("a prefixed attribute") << documento("<Bem xmlns:p=\"urn:p\" p:a=\"1\"/>") << false;
    QTest::newRow("a namespace on an item") << documento("<Bem xmlns=\"urn:y\" a=\"1\"/>") << false;
    QTest::newRow("an attribute named from xml") << documento("<Bem xmlfoo=\"1\"/>") << false;
    // A literal tab or line feed in a value is declined, leaving such values to QXmlStreamReader,
    // while the same characters written as references are accepted.
    QTest::newRow("a literal tab in a value") << documento("<Bem a=\"x\ty\"/>") << false;
    QTest::newRow("a literal line feed in a value") << documento("<Bem a=\"x\ny\"/>") << false;
    QTest::newRow("a control character") << documento("<Bem a=\"x\x01y\"/>") << false;
    // The explicit length of 14 is needed because the literal holds a NUL, and the pointer-only
    // constructor would stop there.
    QTest::newRow("a NUL byte") << documento(QByteArray("<Bem a=\"x\0y\"/>", 14)) << false;
    QTest::newRow("invalid UTF-8") << documento("<Bem a=\"\xc3\x28\"/>") << false;
    QTest::newRow("overlong UTF-8") << documento("<Bem a=\"\xc0\xaf\"/>") << false;
    QTest::newRow("an encoded surrogate") << documento("<Bem a=\"\xed\xa0\x80\"/>") << false;
    QTest::newRow("a C1 control") << documento("<Bem a=\"\xc2\x85\"/>") << false;
    QTest::newRow("a non-character") << documento("<Bem a=\"\xef\xbf\xbe\"/>") << false;
    QTest::newRow("a truncated sequence") << documento("<Bem a=\"\xe2\x82\"/>") << false;
    QTest::newRow("an unknown entity") << documento("<Bem a=\"&nbsp;\"/>") << false;
    QTest::newRow("a bare ampersand") << documento("<Bem a=\"a & b\"/>") << false;
    QTest::newRow("a reference to NUL") << documento("<Bem a=\"&#0;\"/>") << false;
    QTest::newRow("a reference to a surrogate") << documento("<Bem a=\"&#xD800;\"/>") << false;
    QTest::newRow("a reference beyond Unicode") << documento("<Bem a=\"&#x110000;\"/>") << false;
    // XML only allows a lowercase x in hexadecimal character references.
    QTest::newRow("a capital X reference") << documento("<Bem a=\"&#X41;\"/>") << false;
    QTest::newRow("a repeated attribute") << documento("<Bem a=\"1\" a=\"2\"/>") << false;
    QTest::newRow("attributes run together") << documento("<Bem a=\"1\"b=\"2\"/>") << false;
    QTest::newRow("a less-than in a value") << documento("<Bem a=\"a<b\"/>") << false;
    QTest::newRow("an unquoted value") << documento("<Bem a=1/>") << false;
    QTest::newRow("a name in another script") << documento("<Bem\xc3\xa9 a=\"1\"/>") << false;
    QTest::newRow("an end tag that does not match") << documento("<Bem></Bens>") << false;
    QTest::newRow("an element left open") << documento("<Bem>") << false;
    QTest::newRow("two roots") << QByteArray("<A/><B/>") << false;
    // The stray text is appended after the document's closing newline, outside the root.
    QTest::newRow("text after the root") << documento("<Bem/>") + "x" << false;
    QTest::newRow("another declaration") << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><A><B><C/></B></A>")
                                         << false;
    QTest::newRow("a byte-order mark") << "\xef\xbb\xbf" + documento("<Bem/>", false) << false;
    QTest::newRow("a document type") << "<!DOCTYPE A>" + documento("<Bem/>", false) << false;
    QTest::newRow("nothing") << QByteArray() << false;
    // Keeps only the first 60 bytes of an otherwise valid document, so the input ends partway
    // through.
    QTest::newRow("cut in a tag") << documento("<Bem a=\"1\"/>").left(60) << false;
}

// The quick reader's answer must equal aceito. When it accepts, the stream reader must accept too,
// and the lists are compared first as text, so a failure prints both, then with ==.
void TestLeitorItensSimplesXML::reads_as_the_stream_reader_or_declines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, aceito);

    QList<ElementoTextoXML> simples;
    QList<ElementoTextoXML> stream;
    const bool lido = LeitorItensSimplesXML::ler(bytes, simples);
    const bool lidoStream = LeitorItensXML::lerComStream(bytes, stream);
    QCOMPARE(lido, aceito);
    if (lido) {
        QVERIFY(lidoStream);
        QCOMPARE(descrever(simples), descrever(stream));
        QVERIFY(simples == stream);
    } else {
        // A declined reading must leave no partial items in the output list.
        QVERIFY(simples.isEmpty());
    }
    // Whichever way it goes, the store's reading gives the stream reader's.
    QList<ElementoTextoXML> itens;
    // The store's combined reader must match the stream reader in both its result and its items,
    // including when the quick reader declined.
    QCOMPARE(LeitorItensXML::ler(bytes, itens), lidoStream);
    QCOMPARE(descrever(itens), descrever(stream));
}

// Feeds randomly damaged copies of a realistic ficha to both readers. Only copies the quick reader
// accepts are compared, because declining is always allowed.
void TestLeitorItensSimplesXML::damaged_copies_of_a_ficha_read_alike_both_ways()
{
    const QByteArray original = documento(
        "<Bem Codigo=\"11\" Discriminacao=\"CASA &amp; TERRENO&#10;S\xc3\x83O PAULO\" Valor='1,5'>"
        "<Parcela n=\"1\"/></Bem>\n<Bem Codigo=\"12\"/>");
    // Bytes that matter to the grammar, and some that do not.
    static const char kTrocas[] = "<>/=\"'&;#x: \t\n\r\0\x7f\x80\xc3\xbf\xed" "aZ09.-_";
    // Building from sizeof - 1 keeps the embedded \0 and drops only the terminator. The literal is
    // split before "aZ09" so that the \xed escape does not absorb the following hex letter a.
    const QByteArray trocas(kTrocas, sizeof(kTrocas) - 1);
    // A fixed seed makes every run test the same copies, so a failure can be reproduced.
    QRandomGenerator aleatorio(2003);
    int aceitos = 0;
    for (int i = 0; i < 20000; ++i) {
        QByteArray bytes = original;
        // bounded(3) gives 0 to 2, so each copy gets between one and three changes.
        for (int trocadas = 1 + static_cast<int>(aleatorio.bounded(3)); trocadas > 0; --trocadas) {
            const qsizetype onde = aleatorio.bounded(bytes.size());
            const char troca = trocas.at(aleatorio.bounded(trocas.size()));
            // Each change replaces, inserts or removes one byte at the chosen position.
            switch (aleatorio.bounded(3)) {
            case 0: bytes[onde] = troca; break;
            case 1: bytes.insert(onde, troca); break;
            default: bytes.remove(onde, 1); break;
            }
        }
        QList<ElementoTextoXML> simples;
        if (!LeitorItensSimplesXML::ler(bytes, simples))
            continue;
        ++aceitos;
        QList<ElementoTextoXML> stream;
        QVERIFY2(LeitorItensXML::lerComStream(bytes, stream), bytes.constData());
        QVERIFY2(simples == stream, qPrintable(descrever(simples) + u'\n' + descrever(stream)));
    }
    // Many copies stay readable, so both ways were compared on them.
    QVERIFY(aceitos > 1000);
}

VAXO_REGISTRAR_TESTE(TestLeitorItensSimplesXML)

#include "TestLeitorItensSimplesXML.moc"
