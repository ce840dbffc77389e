/*
 * Checks, row by row, that a value put both in an attribute and in the text of an element comes
 * back after DocumentoXML::bytes is parsed again. Accents, markup and a surrogate pair must return
 * unchanged, while characters XML cannot carry must be gone.
 */
#include "RegistroTestes.h"

#include "store/DocumentoXML.h"

#include <QDomDocument>
#include <QTest>

// What the store writes must load again, whatever a user typed or a damaged
// file brought into a value.
class TestDocumentoXML : public QObject {
    Q_OBJECT

private slots:
    void a_value_is_written_so_that_it_loads_again_data()
    {
        // The value written, beside what a parse of the written bytes must give.
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("lido");
        QTest::newRow("accents, markup and quotes") << QStringLiteral("São <José> & \"Cia\"") << QStringLiteral("São <José> & \"Cia\"");
        QTest::newRow("a pair of surrogates") << QStringLiteral("casa 🏠") << QStringLiteral("casa 🏠");
        // XML 1.0 allows no control characters below U+0020 other than tab and line breaks, so the
        // reread value must lack them.
        QTest::newRow("control characters") << QStringLiteral("a\x01" "b\x1F" "c") << QStringLiteral("abc");
        QTest::newRow("U+FFFF") << (QStringLiteral("a") + QChar(0xFFFF) + u'b') << QStringLiteral("ab");
        // A surrogate half with no partner is no character; it must vanish both before a letter
        // and at the very start.
        QTest::newRow("a lone high surrogate") << (QStringLiteral("a") + QChar(0xD83C) + u'b') << QStringLiteral("ab");
        QTest::newRow("a lone low surrogate at the start") << (QString(QChar(0xDFE0)) + u'b') << QStringLiteral("b");
    }

    void a_value_is_written_so_that_it_loads_again()
    {
        QFETCH(QString, valor);
        QFETCH(QString, lido);
        const QString ns = QStringLiteral("http://www.vaxo2003.org/declaracao");
        QDomDocument documento;
        DocumentoXML::vazio(documento, QStringLiteral("Declaracao"), ns);
        QDomElement item = documento.createElementNS(ns, QStringLiteral("Item"));
        item.setAttribute(QStringLiteral("Nome"), valor);
        // The same value goes into text as well, since attribute values and character data are
        // escaped differently.
        item.appendChild(documento.createTextNode(valor));
        documento.documentElement().appendChild(item);

        QDomDocument relido;
        QString erro;
        // Parsed with namespace processing on, as a file is loaded, and with the parser's message
        // shown on failure.
        QVERIFY2(relido.setContent(DocumentoXML::bytes(documento), true, &erro), qPrintable(erro));
        const QDomElement itemRelido = DocumentoXML::filho(relido.documentElement(), QStringLiteral("Item"));
        QCOMPARE(itemRelido.attribute(QStringLiteral("Nome")), lido);
        QCOMPARE(itemRelido.text(), lido);
        QCOMPARE(itemRelido.namespaceURI(), ns);
    }
};

VAXO_REGISTRAR_TESTE(TestDocumentoXML)

#include "TestDocumentoXML.moc"
