/*
 * Tests the cursors ColecaoElementosTabela and ColecaoRepresentacao: reading in order, behaviour
 * at and past the end, setPosicao out of range, and a null list treated as empty. It also checks
 * that an ElementoTabelaComposite keeps one child cursor that sees children added later, and the
 * four captions Representacao gives its columns. The helper lista builds rows whose description is
 * "Descrição " followed by the code.
 */
#include "tables/ColecaoElementosTabela.h"
#include "tables/ColecaoRepresentacao.h"
#include "tables/ElementoTabelaComposite.h"

#include <QTest>

// The cursors over a table's rows, and the rows they hand out.
class TestColecoes : public QObject {
    Q_OBJECT

private slots:
    void a_cursor_walks_the_rows_in_order_then_stops();
    void setPosicao_moves_the_cursor_data();
    void setPosicao_moves_the_cursor();
    void a_missing_list_walks_as_empty();
    void a_representation_cursor_follows_the_same_rules();
    void a_group_gathers_its_children_behind_one_cursor();
    void representations_are_shown_under_four_captions();

private:
    static std::shared_ptr<ListaElementosTabela> lista(const QStringList& codigos);
};

// Rows are held through unique_ptr inside the list, and the shared_ptr lets tests compare the
// identity of the list a cursor reports.
std::shared_ptr<ListaElementosTabela> TestColecoes::lista(const QStringList& codigos)
{
    auto l = std::make_shared<ListaElementosTabela>();
    for (const QString& c : codigos)
        l->push_back(std::make_unique<ElementoTabela>(c, QStringLiteral("Descrição ") + c));
    return l;
}

void TestColecoes::a_cursor_walks_the_rows_in_order_then_stops()
{
    const auto linhas = lista({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    ColecaoElementosTabela cursor(linhas);
    QCOMPARE(cursor.getQuantidade(), 3);
    // The cursor reports the very list it was given, not a copy.
    QCOMPARE(cursor.getLista().get(), linhas.get());

    QStringList lidos;
    while (cursor.temProximo())
        lidos.append(cursor.proximo()->getCodigo());
    QCOMPARE(lidos, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // Past the end proximo returns nullptr, and temProximo stays false.
    QCOMPARE(cursor.proximo(), nullptr);
    QVERIFY(!cursor.temProximo());
}

// An empty code means no row is expected: positions at or past the end, and negative ones, leave
// nothing to read instead of wrapping or clamping.
void TestColecoes::setPosicao_moves_the_cursor_data()
{
    QTest::addColumn<int>("posicao");
    QTest::addColumn<QString>("codigo");

    QTest::newRow("first") << 0 << "a";
    QTest::newRow("last") << 2 << "c";
    QTest::newRow("just past the end") << 3 << "";
    QTest::newRow("far past the end") << 99 << "";
    QTest::newRow("before the start") << -1 << "";
}

void TestColecoes::setPosicao_moves_the_cursor()
{
    QFETCH(int, posicao);
    QFETCH(QString, codigo);

    ColecaoElementosTabela cursor(lista({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    // Reading one row first shows that setPosicao also moves the cursor back, as the row "first"
    // does with position 0.
    cursor.proximo();
    cursor.setPosicao(posicao);
    QCOMPARE(cursor.temProximo(), !codigo.isEmpty());
    const ElementoTabela* elemento = cursor.proximo();
    QCOMPARE(elemento ? elemento->getCodigo() : QString(), codigo);
}

void TestColecoes::a_missing_list_walks_as_empty()
{
    // Even without a list, getLista returns a non-null, empty list.
    ColecaoElementosTabela cursor(nullptr);
    QCOMPARE(cursor.getQuantidade(), 0);
    QVERIFY(!cursor.temProximo());
    QCOMPARE(cursor.proximo(), nullptr);
    QVERIFY(cursor.getLista());
    QVERIFY(cursor.getLista()->empty());
}

void TestColecoes::a_representation_cursor_follows_the_same_rules()
{
    auto linhas = std::make_shared<ListaRepresentacoes>();
    linhas->push_back(std::make_unique<Representacao>(QStringLiteral("001"), QStringLiteral("Assunção"),
                                                      QStringLiteral("Paraguai"), QStringLiteral("Embaixada")));
    linhas->push_back(std::make_unique<Representacao>(QStringLiteral("002")));
    ColecaoRepresentacao cursor(linhas);
    QCOMPARE(cursor.getQuantidade(), 2);
    QCOMPARE(cursor.getLista().get(), linhas.get());

    const Representacao* primeira = cursor.proximo();
    QCOMPARE(primeira->getCidade(), QStringLiteral("Assunção"));
    QCOMPARE(primeira->getPais(), QStringLiteral("Paraguai"));
    QCOMPARE(primeira->getRepresentacao(), QStringLiteral("Embaixada"));
    QCOMPARE(cursor.proximo()->getCodigo(), QStringLiteral("002"));
    QVERIFY(!cursor.temProximo());
    QCOMPARE(cursor.proximo(), nullptr);

    // A negative position empties the cursor as it does in ColecaoElementosTabela, and
    // setPosicao(1) rereads the second row after the end was reached.
    cursor.setPosicao(-1);
    QVERIFY(!cursor.temProximo());
    QCOMPARE(cursor.proximo(), nullptr);
    cursor.setPosicao(1);
    QCOMPARE(cursor.proximo()->getCodigo(), QStringLiteral("002"));

    ColecaoRepresentacao vazio(nullptr);
    QCOMPARE(vazio.getQuantidade(), 0);
    QCOMPARE(vazio.proximo(), nullptr);
}

// getSubElementos returns the same cursor on every call, so children added after it was taken show
// up in it, and the null child is skipped, leaving a count of 2. The two calls share one position:
// the second proximo yields 102, not 101.
void TestColecoes::a_group_gathers_its_children_behind_one_cursor()
{
    ElementoTabelaComposite grupo(QStringLiteral("01"), QStringLiteral("Dirigentes"));
    const std::shared_ptr<IIteratorTabela> filhos = grupo.getSubElementos();
    QCOMPARE(grupo.getSubElementos(), filhos);
    QCOMPARE(filhos->getQuantidade(), 0);

    grupo.adicionarSubElemento(std::make_unique<ElementoTabela>(QStringLiteral("101"), QStringLiteral("Diretor")));
    grupo.adicionarSubElemento(nullptr);
    grupo.adicionarSubElemento(std::make_unique<ElementoTabela>(QStringLiteral("102"), QStringLiteral("Gerente")));
    QCOMPARE(filhos->getQuantidade(), 2);
    QCOMPARE(filhos->proximo()->getCodigo(), QStringLiteral("101"));
    QCOMPARE(grupo.getSubElementos()->proximo()->getCodigo(), QStringLiteral("102"));
}

void TestColecoes::representations_are_shown_under_four_captions()
{
    // The captions come in column order: code, city, country, representation.
    QCOMPARE(Representacao::getTitulosColunas(), (QStringList{QStringLiteral("Cód"), QStringLiteral("Cidade"),
                                                              QStringLiteral("País"), QStringLiteral("Representação")}));
}

QObject* novoTestColecoes() { return new TestColecoes; }

#include "TestColecoes.moc"
