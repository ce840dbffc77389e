/*
 * Tests that FabricaElementoTabela::criarElemento turns an ElementoTabela's code and description
 * into an element with a given name and namespace, and that lerElemento reads that element back.
 * Data-driven slots feed codes and descriptions through QTest columns. Two cases pass the document
 * through text, using toString(-1) and then setContent with namespaces on, so the name, the
 * namespace and the escaping all face a real parse. A null element must read as an item with both
 * fields empty rather than as no result.
 */
#include "RegistroTestes.h"

#include "store/FabricaElementoTabela.h"

#include <QDomDocument>
#include <QTest>

namespace {

// Only ever compared with itself after a parse, so the tests do not depend on which URI it is.
const QString kNamespace = QStringLiteral("http://www.vaxo2003.example/declaracao");

} // namespace

// A table row as an element of a ficha document.
class TestFabricaElementoTabela : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot fills the columns its namesake fetches, and QtTest runs that test once per
    // row.
    void empty_attributes_are_left_out_data();
    void empty_attributes_are_left_out();
    void the_element_has_the_name_and_namespace_given();
    void an_element_reads_back_as_written_data();
    void an_element_reads_back_as_written();
    void a_missing_element_reads_as_empty_code_and_description();
};

void TestFabricaElementoTabela::empty_attributes_are_left_out_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("descricao");
    // Expected attribute names are given sorted, since the map has no fixed order and the test
    // sorts what it finds before comparing.
    QTest::addColumn<QStringList>("atributos");

    QTest::newRow("both") << "SP" << "São Paulo" << QStringList{QStringLiteral("Codigo"), QStringLiteral("Descricao")};
    QTest::newRow("no description") << "SP" << "" << QStringList{QStringLiteral("Codigo")};
    QTest::newRow("no code") << "" << "São Paulo" << QStringList{QStringLiteral("Descricao")};
    QTest::newRow("neither") << "" << "" << QStringList{};
    // A single space is not empty, so Codigo is still written: only an empty string leaves the
    // attribute out, and nothing is trimmed.
    QTest::newRow("a blank is not empty") << " " << "" << QStringList{QStringLiteral("Codigo")};
}

void TestFabricaElementoTabela::empty_attributes_are_left_out()
{
    QFETCH(QString, codigo);
    QFETCH(QString, descricao);
    QFETCH(QStringList, atributos);

    QDomDocument documento;
    const QDomElement no = FabricaElementoTabela::criarElemento(documento, kNamespace, QStringLiteral("UF"),
                                                                ElementoTabela(codigo, descricao));
    QStringList presentes;
    const QDomNamedNodeMap mapa = no.attributes();
    for (int i = 0; i < mapa.count(); ++i)
        presentes.append(mapa.item(i).nodeName());
    presentes.sort();
    QCOMPARE(presentes, atributos);
    // Values are checked only for the attributes present; absence is already checked by the name
    // list.
    if (!codigo.isEmpty())
        QCOMPARE(no.attribute(QStringLiteral("Codigo")), codigo);
    if (!descricao.isEmpty())
        QCOMPARE(no.attribute(QStringLiteral("Descricao")), descricao);
}

void TestFabricaElementoTabela::the_element_has_the_name_and_namespace_given()
{
    QDomDocument documento;
    QDomElement raiz = documento.createElementNS(kNamespace, QStringLiteral("Declaracao"));
    documento.appendChild(raiz);
    raiz.appendChild(FabricaElementoTabela::criarElemento(documento, kNamespace, QStringLiteral("TipoBem"),
                                                          ElementoTabela(QStringLiteral("11"), QStringLiteral("Apartamento"))));

    // Through text, as the store writes and reads its files.
    QDomDocument relido;
    // toString(-1) writes without indentation, so no whitespace text node comes before the element
    // and firstChildElement finds it.
    QVERIFY(relido.setContent(documento.toString(-1), true));
    const QDomElement no = relido.documentElement().firstChildElement();
    QCOMPARE(no.localName(), QStringLiteral("TipoBem"));
    QCOMPARE(no.namespaceURI(), kNamespace);
    // An empty prefix shows the element took its parent's default namespace instead of a declared
    // prefix.
    QVERIFY(no.prefix().isEmpty());
}

void TestFabricaElementoTabela::an_element_reads_back_as_written_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("descricao");

    QTest::newRow("code and description") << "11" << "Apartamento";
    QTest::newRow("no description") << "11" << "";
    QTest::newRow("no code") << "" << "Sem código";
    // Markup characters, both kinds of quote and an accent must survive escaping and parsing
    // unchanged.
    QTest::newRow("characters XML escapes") << "<&>" << "\"aspas\" & 'apóstrofos' <tag>";
    // Leading and trailing blanks must come back, so the round trip trims neither on writing nor
    // on reading.
    QTest::newRow("blanks kept") << " 1" << "  dois espaços  ";
}

void TestFabricaElementoTabela::an_element_reads_back_as_written()
{
    QFETCH(QString, codigo);
    QFETCH(QString, descricao);

    QDomDocument documento;
    QDomElement raiz = documento.createElementNS(kNamespace, QStringLiteral("Declaracao"));
    documento.appendChild(raiz);
    raiz.appendChild(FabricaElementoTabela::criarElemento(documento, kNamespace, QStringLiteral("UF"),
                                                          ElementoTabela(codigo, descricao)));

    QDomDocument relido;
    QVERIFY(relido.setContent(documento.toString(-1), true));
    // Reads from the reparsed document, not the one built, so what is checked is what a saved file
    // would give.
    const auto lido = FabricaElementoTabela::lerElemento(relido.documentElement().firstChildElement());
    QCOMPARE(lido->getCodigo(), codigo);
    QCOMPARE(lido->getDescricao(), descricao);
}

void TestFabricaElementoTabela::a_missing_element_reads_as_empty_code_and_description()
{
    QDomDocument documento;
    documento.appendChild(documento.createElementNS(kNamespace, QStringLiteral("Declaracao")));
    // A parent with no UF child yields a null element, as a file missing the tag does.
    const QDomElement ausente = documento.documentElement().firstChildElement(QStringLiteral("UF"));
    QVERIFY(ausente.isNull());

    const auto lido = FabricaElementoTabela::lerElemento(ausente);
    // The result must be non-null: a missing tag gives an empty item, not nothing.
    QVERIFY(lido);
    QVERIFY(lido->getCodigo().isEmpty());
    QVERIFY(lido->getDescricao().isEmpty());
}

VAXO_REGISTRAR_TESTE(TestFabricaElementoTabela)

#include "TestFabricaElementoTabela.moc"
