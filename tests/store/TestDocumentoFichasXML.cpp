/*
 * Tests DocumentoFichasXML, which loads a declaration file's bytes and keeps its fichas as text
 * until one is asked for. Callers can read a ficha as a tree, read its items or children as
 * ElementoTextoXML, replace a ficha or append to it as text, load it into the whole document, and
 * write bytes back. Each test builds its expectation from QDomDocument parsing the whole file. It
 * checks the written bytes, the items read, children changed step by step, and the message for a
 * damaged file, which mensagemDoArquivoInteiro derives from QDom's line and column.
 */
#include "RegistroTestes.h"
#include "store/MensagemArquivoInteiro.h"

#include "core/Excecao.h"
#include "store/DocumentoFichasXML.h"
#include "store/DocumentoXML.h"
#include "store/ElementoTextoXML.h"

#include <QDomDocument>
#include <QTest>

namespace {

const QString kNs = QStringLiteral("http://www.vaxo2003.org/declaracao");
const QString kNome = QStringLiteral("arquivo da declaração");

// No whitespace between the fichas and one newline at the end. Inputs built this way may come back
// byte for byte, which the saving test checks only when inteiro(bytes) equals bytes.
QByteArray arquivo(const char* fichas)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Declaracao xmlns=\"http://www.vaxo2003.org/declaracao\">")
        + fichas + "</Declaracao>\n";
}

// Escaped entities and accented text in attribute values, text inside an item, and an empty ficha
// closing itself.
const QByteArray kFichas = arquivo("<DadosDeclaracao A=\"1\"><Completa B=\"2\"/></DadosDeclaracao>"
                                   "<IdDeclaracao CPF=\"11144477735\"/>"
                                   "<Bens><Bem Nome=\"a &amp; b &gt; c\"/><Bem Nome=\"São José\"/></Bens>"
                                   "<Pagamentos><Pagamento Valor=\"1,00\">texto</Pagamento></Pagamentos><Dividas/>");

// What the whole tree of a file gives when written.
QByteArray inteiro(const QByteArray& bytes)
{
    // An unparsable file gives the marker "não carrega", so two damaged writes compare equal here.
    QDomDocument documento;
    if (!documento.setContent(bytes, true))
        return "não carrega";
    return DocumentoXML::bytes(documento);
}

// The same change made to a document, whichever way it holds its fichas.
void mudar(QDomDocument& documento, const QString& mudanca)
{
    // Only the three named changes act; an empty or unknown name leaves the document as it is.
    QDomElement raiz = documento.documentElement();
    if (mudanca == u"replace Bens") {
        QDomElement novo = documento.createElementNS(kNs, QStringLiteral("Bens"));
        novo.setAttribute(QStringLiteral("Novo"), QStringLiteral("1"));
        // An empty name as the third argument, so the new Bens replaces the old one where it
        // stands.
        DocumentoXML::substituirOuColocar(raiz, novo, QString());
    } else if (mudanca == u"change Pagamentos in place") {
        DocumentoXML::filho(raiz, QStringLiteral("Pagamentos")).firstChildElement().setAttribute(QStringLiteral("Valor"),
                                                                                                QStringLiteral("2,00"));
    } else if (mudanca == u"add Conjuge after IdDeclaracao") {
        // Conjuge is absent from kFichas, so it is created after IdDeclaracao.
        DocumentoXML::obterOuCriar(documento, kNs, QStringLiteral("Conjuge"), QStringLiteral("IdDeclaracao"));
    }
}

// An item as the factories see it: its name and the attributes they ask for.
template <typename Elemento>
QString descrever(const Elemento& item, const QString& nome)
{
    // Each of the four names gives "name=value" or "name-", so an empty value ("Nome=") and a
    // missing attribute ("Nome-") differ.
    QString texto = nome;
    for (const char* atributo : {"Nome", "Outro", "x:Nome", "x:Outro"}) {
        const QString chave = QString::fromLatin1(atributo);
        texto += u' ' + chave + (item.hasAttribute(chave) ? u'=' + item.attribute(chave) : QStringLiteral("-"));
    }
    return texto;
}

QString fichaDaMudanca(const QString& mudanca)
{
    // Only the in-place change needs a ficha loaded for it; the others pass an empty name to
    // documentoCom.
    if (mudanca == u"change Pagamentos in place")
        return QStringLiteral("Pagamentos");
    return QString();
}

} // namespace

// The declaration document keeps its fichas as bytes until one is asked
// for: what it writes, and what it reports for a damaged file, must be what
// the whole tree would give.
class TestDocumentoFichasXML : public QObject {
    Q_OBJECT

private slots:
    void saving_writes_what_the_whole_tree_would_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("mudanca");
        const QStringList mudancas = {QString(), QStringLiteral("replace Bens"),
                                      QStringLiteral("change Pagamentos in place"),
                                      QStringLiteral("add Conjuge after IdDeclaracao"),
                                      QStringLiteral("replace Bens as text"),
                                      QStringLiteral("add Conjuge as text after IdDeclaracao"),
                                      QStringLiteral("read all, then replace Bens as text")};
        const QList<QPair<const char*, QByteArray>> arquivos = {
            {"as the store writes it", kFichas},
            {"'>' and '/>' inside values, comment and CDATA inside a ficha",
             arquivo("<Bens><Bem Nome=\"x/>y>z\" Outro='a\"b'/><!-- <Bem/> --><![CDATA[</Bens>]]></Bens>"
                     "<Pagamentos><Pagamento/></Pagamentos>")},
            {"a ficha holding an element of its own name",
             arquivo("<Bens><Bens><Bem/></Bens></Bens><Pagamentos><Pagamento/></Pagamentos>")},
            {"lines and indentation between the fichas",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Declaracao xmlns=\"" + kNs.toUtf8()
                 + "\">\n  <Bens>\n    <Bem/>\n  </Bens>\n  <Pagamentos><Pagamento/></Pagamentos>\n</Declaracao>\n"},
            {"a prefixed root (read whole)",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><d:Declaracao xmlns:d=\"" + kNs.toUtf8()
                 + "\"><d:Bens><d:Bem/></d:Bens><d:Pagamentos><d:Pagamento/></d:Pagamentos></d:Declaracao>"},
            {"a root with an attribute (read whole)",
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Declaracao Versao=\"1\" xmlns=\"" + kNs.toUtf8()
                 + "\"><Bens/><Pagamentos><Pagamento/></Pagamentos></Declaracao>"},
            {"a comment between the fichas",
             arquivo("<Bens/><!-- nota --><Pagamentos><Pagamento/></Pagamentos>")},
            {"a prefix declared inside a ficha",
             arquivo("<Bens xmlns:x=\"urn:x\"><x:Bem x:a=\"1\"/></Bens><Pagamentos><Pagamento/></Pagamentos>")},
            {"text beside the fichas", arquivo("<Bens/>texto<Pagamentos><Pagamento/></Pagamentos>")},
            {"no XML declaration",
             "<Declaracao xmlns=\"" + kNs.toUtf8() + "\"><Bens/><Pagamentos><Pagamento/></Pagamentos></Declaracao>"},
        };
        // Ten files times seven changes gives seventy rows.
        for (const auto& [nome, bytes] : arquivos) {
            for (const QString& mudanca : mudancas)
                QTest::addRow("%s, %s", nome, mudanca.isEmpty() ? "unchanged" : qPrintable(mudanca)) << bytes << mudanca;
        }
    }

    void saving_writes_what_the_whole_tree_would()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, mudanca);
        QDomDocument todo;
        QVERIFY(todo.setContent(bytes, true));
        // A ficha saved whole as text is the same change as its tree put in place.
        const bool comoTexto = mudanca.contains(u"as text");
        // "read all, then replace Bens as text" becomes "replace Bens", and "add Conjuge as text
        // after IdDeclaracao" becomes "add Conjuge after IdDeclaracao". The whole tree gets the
        // tree form of each text change.
        mudar(todo, comoTexto ? QString(mudanca).remove(QStringLiteral("read all, then ")).remove(QStringLiteral(" as text"))
                              : mudanca);
        const QByteArray esperado = DocumentoXML::bytes(todo);

        DocumentoFichasXML documento(kNs);
        // kNome is the file name used in damage messages.
        documento.carregar(bytes, kNome);
        // Reading a ficha apart changes nothing.
        documento.ler(QStringLiteral("Bens"), QString(), [](const QDomElement& bens) { QVERIFY(!bens.isNull()); });
        // documento() loads the whole tree before the text replacement, so the replacement must
        // also hold over a loaded tree.
        if (mudanca.startsWith(u"read all"))
            documento.documento();
        // endsWith matches both the plain and the "read all, then" forms.
        if (mudanca.endsWith(u"replace Bens as text"))
            documento.substituir(QStringLiteral("Bens"), QString(), QStringLiteral("<Bens Novo=\"1\"/>"));
        else if (mudanca == u"add Conjuge as text after IdDeclaracao")
            documento.substituir(QStringLiteral("Conjuge"), QStringLiteral("IdDeclaracao"), QStringLiteral("<Conjuge/>"));
        else
            mudar(documento.documentoCom(fichaDaMudanca(mudanca)), mudanca);
        const QByteArray escrito = documento.bytes();
        // A file the store wrote itself comes back byte for byte; any other
        // comes back with the same content.
        if (inteiro(bytes) == bytes || mudanca.contains(u"replace Bens"))
            QCOMPARE(inteiro(escrito), esperado);
        // Every file must at least reparse to the same content as the whole tree gives. Exact
        // reparse equality is required only for store-written files and for the Bens replacements.
        QCOMPARE(inteiro(escrito), inteiro(esperado));
        if (inteiro(bytes) == bytes)
            QCOMPARE(escrito, esperado);

        // Afterwards the fichas wait as the bytes just written: reading
        // them, and writing again, give the same.
        for (QDomElement e = todo.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            // Each element is imported alone into its own document, so DocumentoXML::bytes
            // compares one ficha without its neighbours.
            documento.ler(e.localName(), QString(), [&e](const QDomElement& lido) {
                QDomDocument a;
                QDomDocument b;
                a.appendChild(a.importNode(e, true));
                b.appendChild(b.importNode(lido, true));
                QCOMPARE(DocumentoXML::bytes(b), DocumentoXML::bytes(a));
            });
        }
        // Writing twice gives the same bytes, so a save leaves nothing pending.
        QCOMPARE(documento.bytes(), escrito);
        // Text between the fichas stays in the file; no ficha reads it, and
        // it is not put in the tree.
        if (!bytes.contains("/>texto<"))
            QCOMPARE(DocumentoXML::bytes(documento.documento()), esperado);
    }

    void items_read_from_the_text_are_those_of_the_tree_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("as the store writes it") << kFichas;
        // Literal tabs and line breaks in an attribute become spaces under XML attribute
        // normalisation, while &#9; and &#10; keep them. Outro must read "x y z", and Nome must
        // keep its line break and tab.
        QTest::newRow("references, line breaks and tabs in values")
            << arquivo("<Bens><Bem Nome=\"a&#10;b &amp; c&#9;d\" Outro=\"x\ty\nz\"/><Bem/></Bens>");
        QTest::newRow("'>' in values, comment, CDATA and text")
            << arquivo("<Bens><Bem Nome=\"x/>y>z\" Outro='a\"b'/><!-- <Bem/> --><![CDATA[</Bens>]]>texto</Bens>");
        // The inner Bens has the ficha's own name, so the text reader must stop at the outer end
        // tag, not the first "</Bens>".
        QTest::newRow("items with children, and a ficha holding one of its own name")
            << arquivo("<Bens><Bens Nome=\"dentro\"><Bem Nome=\"neto\"/></Bens><Bem Nome=\"1\">t</Bem></Bens>");
        QTest::newRow("a prefix declared inside a ficha")
            << arquivo("<Bens xmlns:x=\"urn:x\"><x:Bem x:Nome=\"1\" Outro=\"2\"/><Bem x:Outro=\"3\"/>"
                       "<Bem Nome=\"4\" x:Nome=\"5\"/></Bens>");
    }

    void items_read_from_the_text_are_those_of_the_tree()
    {
        QFETCH(QByteArray, bytes);
        DocumentoFichasXML documento(kNs);
        documento.carregar(bytes, kNome);
        QStringList doTexto;
        // true means the items were served from the text, not from a tree.
        QVERIFY(documento.lerItens(QStringLiteral("Bens"),
                                   [&doTexto](const ElementoTextoXML& item) { doTexto << descrever(item, item.nome()); }));
        QStringList daArvore;
        documento.ler(QStringLiteral("Bens"), QString(), [&daArvore](const QDomElement& bens) {
            for (QDomElement e = bens.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
                daArvore << descrever(e, DocumentoXML::nomeLocal(e));
        });
        QCOMPARE(doTexto, daArvore);
        // Read apart as a tree, the ficha still waits as its text; loaded in
        // the document, the tree serves it.
        QVERIFY(documento.lerItens(QStringLiteral("Bens"), [](const ElementoTextoXML&) {}));
        documento.documentoCom(QStringLiteral("Bens"));
        QVERIFY(!documento.lerItens(QStringLiteral("Bens"), [](const ElementoTextoXML&) {}));
    }

    // A prefixed root is read whole, so its fichas never wait as text. A ficha missing from the
    // file, or one loaded into the document, is likewise left to the tree, and lerItens returns
    // false for each.
    void items_of_a_ficha_that_does_not_wait_as_text_are_left_to_the_tree()
    {
        DocumentoFichasXML todo(kNs);
        todo.carregar("<?xml version=\"1.0\" encoding=\"UTF-8\"?><d:Declaracao xmlns:d=\"" + kNs.toUtf8()
                          + "\"><d:Pagamentos><d:Pagamento/></d:Pagamentos></d:Declaracao>",
                      kNome);
        QVERIFY(!todo.lerItens(QStringLiteral("Pagamentos"), [](const ElementoTextoXML&) {}));
        DocumentoFichasXML documento(kNs);
        documento.carregar(kFichas, kNome);
        QVERIFY(!documento.lerItens(QStringLiteral("Conjuge"), [](const ElementoTextoXML&) {}));
        documento.documentoCom(QStringLiteral("Pagamentos"));
        QVERIFY(!documento.lerItens(QStringLiteral("Pagamentos"), [](const ElementoTextoXML&) {}));
    }

    void a_missing_ficha_is_created_in_its_place_when_read()
    {
        DocumentoFichasXML documento(kNs);
        documento.carregar(kFichas, kNome);
        int lidas = 0;
        // Conjuge is absent; ler creates it empty after IdDeclaracao and calls the callback once.
        // The written bytes then show it between IdDeclaracao and Bens.
        documento.ler(QStringLiteral("Conjuge"), QStringLiteral("IdDeclaracao"), [&lidas](const QDomElement& conjuge) {
            QVERIFY(!conjuge.hasChildNodes());
            ++lidas;
        });
        QCOMPARE(lidas, 1);
        QVERIFY(documento.bytes().contains("<IdDeclaracao CPF=\"11144477735\"/><Conjuge/><Bens>"));
    }

    void children_changed_as_text_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Each step: "acrescentar ficha filho texto" (filho "-" for the
        // ficha itself), "substituir ficha filho texto", "ler ficha",
        // "carregar ficha", "salvar", or "filhos ficha filho nomes" (the
        // names of the child's elements as lerFilho hands them); a leading
        // '!' when the change must be refused.
        QTest::addColumn<QStringList>("passos");
        QTest::addColumn<QByteArray>("esperado");
        // R holds two lists, L and M, followed by another ficha. It is shared by several rows so
        // that changes to L must leave M and Outra where they belong.
        const QByteArray rural = arquivo("<R><L><I/></L><M><J/></M></R><Outra/>");
        // L closes itself and has an attribute; appending to it must open it as <L a="1"> and keep
        // the attribute.
        QTest::newRow("appended to lists, one closing itself, opened with its attributes")
            << arquivo("<R><L a=\"1\"/><M><J/></M></R>")
            << QStringList{"acrescentar R L <I/>", "acrescentar R M <J2/>", "acrescentar R L <I b=\"2\"/>",
                           "filhos R L I,I", "filhos R M J,J2"}
            << arquivo("<R><L a=\"1\"><I/><I b=\"2\"/></L><M><J/><J2/></M></R>");
        QTest::newRow("a prefixed list keeps its name")
            << arquivo("<R xmlns:x=\"urn:x\"><x:L x:a=\"1\"/></R>") << QStringList{"acrescentar R L <I/>"}
            << arquivo("<R xmlns:x=\"urn:x\"><x:L x:a=\"1\"><I/></x:L></R>");
        QTest::newRow("items appended to the ficha itself, across a save")
            << arquivo("<Bens><Bem/></Bens><Dividas/>")
            << QStringList{"acrescentar Bens - <Bem N=\"2\"/>", "salvar", "acrescentar Bens - <Bem N=\"3\"/>"}
            << arquivo("<Bens><Bem/><Bem N=\"2\"/><Bem N=\"3\"/></Bens><Dividas/>");
        // Reading L's children first must not leave a stale position behind once M has grown.
        QTest::newRow("a child read before its list changed is not handed stale")
            << rural << QStringList{"filhos R L I", "acrescentar R M <J2/>", "filhos R M J,J2"}
            << arquivo("<R><L><I/></L><M><J/><J2/></M></R><Outra/>");
        // Replacing L with <L/> drops the I2 appended to it, while J2 stays in M. After a save, L
        // grows to two K's and M still receives J3 in its own place.
        QTest::newRow("a replacement drops what was appended to it, and the children after it move")
            << rural
            << QStringList{"acrescentar R L <I2/>", "acrescentar R M <J2/>", "substituir R L <L/>",
                           "filhos R M J,J2", "filhos R L ", "salvar", "substituir R L <L><K/><K/></L>",
                           "acrescentar R M <J3/>", "filhos R M J,J2,J3", "filhos R L K,K"}
            << arquivo("<R><L><K/><K/></L><M><J/><J2/><J3/></M></R><Outra/>");
        QTest::newRow("a ficha read as a tree lets it go")
            << rural << QStringList{"ler R", "acrescentar R M <J2/>", "filhos R M J,J2"}
            << arquivo("<R><L><I/></L><M><J/><J2/></M></R><Outra/>");
        // While R is loaded in the document, text changes are refused; after bytes() writes it,
        // text changes are accepted again.
        QTest::newRow("a ficha loaded in the document is text again after a save")
            << rural << QStringList{"carregar R", "!substituir R L <L><K/></L>", "salvar", "substituir R L <L><K/></L>",
                                    "filhos R L K", "acrescentar R M <J2/>"}
            << arquivo("<R><L><K/></L><M><J/><J2/></M></R><Outra/>");
        QTest::newRow("a ficha saved from the tree, then changed as text")
            << rural << QStringList{"carregar R", "salvar", "ler R", "acrescentar R L <I2/>", "filhos R L I,I2"}
            << arquivo("<R><L><I/><I2/></L><M><J/></M></R><Outra/>");
        QTest::newRow("a ficha closing itself is opened for its items")
            << arquivo("<Dividas/>") << QStringList{"acrescentar Dividas - <Divida/>"}
            << arquivo("<Dividas><Divida/></Dividas>");
        // Refused: a ficha X that does not exist, a child L that Dividas lacks, and both changes
        // on R once it is loaded. The file must come out unchanged.
        QTest::newRow("refused: a missing ficha or child, a ficha loaded in the document")
            << arquivo("<R>t<L/></R><Dividas/>")
            << QStringList{"!acrescentar X L <I/>", "!substituir Dividas L <L/>", "carregar R", "!acrescentar R L <I/>",
                           "!substituir R L <L/>"}
            << arquivo("<R>t<L/></R><Dividas/>");
        QTest::newRow("refused: a child missing from a ficha waiting as text")
            << rural << QStringList{"!acrescentar R Z <I/>", "!substituir R Z <Z/>", "filhos R L I"} << rural;
    }

    void children_changed_as_text()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, passos);
        QFETCH(QByteArray, esperado);
        DocumentoFichasXML documento(kNs);
        documento.carregar(bytes, kNome);
        for (const QString& passo : passos) {
            const bool recusado = passo.startsWith(u'!');
            const QStringList partes = passo.mid(recusado ? 1 : 0).split(u' ');
            const QString acao = partes.at(0);
            const QString ficha = partes.value(1);
            // "-" stands for the ficha itself, passed as an empty child name.
            const QString filho = partes.value(2) == u"-" ? QString() : partes.value(2);
            const QString texto = partes.mid(3).join(u' ');
            if (acao == u"acrescentar") {
                // A refused step must return false, and any other must return true.
                QVERIFY2(documento.acrescentar(ficha, filho, texto) != recusado, qPrintable(passo));
            } else if (acao == u"substituir") {
                QVERIFY2(documento.substituirFilho(ficha, filho, texto) != recusado, qPrintable(passo));
            } else if (acao == u"ler") {
                documento.ler(ficha, QString(), [](const QDomElement& e) { QVERIFY(!e.isNull()); });
            } else if (acao == u"carregar") {
                documento.documentoCom(ficha);
            } else if (acao == u"salvar") {
                documento.bytes();
            } else {
                QStringList nomes;
                QVERIFY2(documento.lerFilho(ficha, filho,
                                            [&nomes](const ElementoTextoXML& e) {
                                                for (const ElementoTextoXML& neto : e.filhos())
                                                    nomes << neto.nome();
                                            }),
                         qPrintable(passo));
                // "filhos R L " splits into an empty fourth part, which stands for a child with no
                // elements.
                QCOMPARE(nomes.join(u','), partes.value(3));
            }
        }
        // The file as the store writes it.
        QCOMPARE(documento.bytes(), esperado);
        // What was written reads whole as it was written.
        QCOMPARE(DocumentoXML::bytes(documento.documento()), inteiro(esperado));
    }

    void damage_is_reported_where_the_whole_file_reports_it_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("abre");
        QByteArray invalido = kFichas;
        // The replacement bytes are not valid UTF-8, so carregar must refuse the file.
        invalido.replace("São José", "S\xE3o Jos\xE9");
        QTest::newRow("invalid UTF-8 inside a ficha: refused on opening") << invalido << false;
        QTest::newRow("an unknown entity inside a ficha") << arquivo("<Bens><Bem Nome=\"ação &nada;\"/></Bens>") << true;
        // Multibyte characters come before the damage on earlier lines and on its own line. The
        // line and column reported from the ficha's text must still be QDom's.
        QByteArray linhas = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Declaracao xmlns=\"" + kNs.toUtf8()
            + "\">\n<IdDeclaracao Nome=\"Conceição\"/>\n<Bens>\n<Bem Nome=\"José\"/>  <Bem Nome=\"ç&nada;\"/>\n</Bens>\n</Declaracao>\n";
        QTest::newRow("an unknown entity on a later line, after accents") << linhas << true;
        // A duplicate Nome attribute on the first line of the ficha.
        QTest::newRow("a bad attribute on the ficha's first line")
            << arquivo("<IdDeclaracao Nome=\"Conceição\"/><Bens><Bem Nome=\"ç\" Nome=\"x\"/></Bens>") << true;
        QTest::newRow("an end tag of another name") << arquivo("<Bens><Bem></Bens></Bem><Dividas/>") << true;
        // Cutting the last 30 bytes leaves the file unterminated.
        QTest::newRow("a file cut short") << kFichas.left(kFichas.size() - 30) << true;
        // An attribute with no name damages the root itself, so carregar refuses the file.
        QTest::newRow("a damaged root: refused on opening")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Declaracao xmlns=\"a\" =\"b\"><Bens/></Declaracao>")
            << false;
    }

    void damage_is_reported_where_the_whole_file_reports_it()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, abre);
        const QString esperada = mensagemDoArquivoInteiro(bytes, kNome);
        // Each row must be a file QDom cannot parse.
        QVERIFY(!esperada.isEmpty());
        DocumentoFichasXML documento(kNs);
        try {
            documento.carregar(bytes, kNome);
            // QVERIFY2 fails here when a file that should be refused is accepted instead.
            QVERIFY2(abre, "opened");
            // The fichas before the damage read; the reading stops at it.
            documento.documento();
            QFAIL("the damaged ficha loaded");
        } catch (const ERepositorioXMLError& e) {
            QCOMPARE(e.mensagem(), esperada);
        }
        if (!abre)
            return;
        // Every later reading reports it again.
        try {
            // The damage stays recorded: asking for any other ficha throws the same message.
            documento.tem(QStringLiteral("Nenhuma"));
            QFAIL("read past the damage");
        } catch (const ERepositorioXMLError& e) {
            QCOMPARE(e.mensagem(), esperada);
        }
        // Saving what opened writes the damage back as it was.
        const qsizetype bens = bytes.indexOf("<Bens>");
        QVERIFY(documento.bytes().contains(bytes.mid(bens, bytes.size() - bens - 20)));
    }
};

VAXO_REGISTRAR_TESTE(TestDocumentoFichasXML)

#include "TestDocumentoFichasXML.moc"
