/*
 * Exercises ColecaoVariacaoCambial on one fixed list built by colecao(): items numbered 7, 3 and
 * 7, of two classes. The slots check stepping to the next and previous item, lookup by number,
 * picking items out by class, and the results of an empty list. A last slot looks items up by
 * number through ColecaoBemGanhoCapital over borrowed pointers. Data-driven slots pair with _data
 * functions that QTest runs first, and there -1 means no item. Each slot builds its own list, so
 * every pointer compared comes from that one list.
 */
#include "RegistroTestes.h"

#include "model/ColecaoBemGanhoCapital.h"
#include "model/ColecaoVariacaoCambial.h"
#include "model/BemMovelGanhoCapital.h"
#include "model/Especie.h"
#include "model/VariacaoCambialReais.h"

#include <QTest>

namespace {

// Items numbered 7, 3 and 7 again, in this order, of two classes.
ColecaoVariacaoCambial colecao()
{
    ColecaoVariacaoCambial lista;
    // Number 3 gets an Especie and both 7s get a VariacaoCambialReais, so positions 0, 1 and 2
    // hold 7, 3 and 7; the repeated 7 is what lets the lookup test tell the first match from the
    // last.
    for (int numero : {7, 3, 7}) {
        std::unique_ptr<VariacaoCambial> item;
        if (numero == 3)
            item = std::make_unique<Especie>();
        else
            item = std::make_unique<VariacaoCambialReais>();
        item->setNumeroItem(numero);
        // The unique_ptr is moved into the list, and the pointers the tests compare point into it,
        // so they are only good while this list lives.
        lista.adicionar(std::move(item));
    }
    return lista;
}

} // namespace

// The demonstratives' item lists: navigation in import order and lookup by
// item number.
class TestColecaoVariacaoCambial : public QObject {
    Q_OBJECT

private slots:
    void navigation_stops_at_the_ends_data();
    void navigation_stops_at_the_ends();
    void lookup_by_number_finds_the_first_with_that_number_data();
    void lookup_by_number_finds_the_first_with_that_number();
    void items_of_one_class_are_picked_out();
    void an_empty_list_has_no_first_last_or_item();
    void capital_gains_cursor_finds_items_by_number();
};

void TestColecaoVariacaoCambial::navigation_stops_at_the_ends_data()
{
    QTest::addColumn<int>("posicao");
    QTest::addColumn<int>("proximo");  // -1 for none
    QTest::addColumn<int>("anterior"); // -1 for none
    // The test compares against lista.item(-1), so an out-of-range index must give the same result
    // as stepping past either end.
    QTest::newRow("first") << 0 << 1 << -1;
    QTest::newRow("middle") << 1 << 2 << 0;
    QTest::newRow("last") << 2 << -1 << 1;
}

void TestColecaoVariacaoCambial::navigation_stops_at_the_ends()
{
    QFETCH(int, posicao);
    QFETCH(int, proximo);
    QFETCH(int, anterior);
    // A fresh list per row; for "first", item(0) is the 7 at position 0, proximo must equal
    // item(1), the 3, and anterior must equal item(-1).
    const ColecaoVariacaoCambial lista = colecao();
    const VariacaoCambial* item = lista.item(posicao);
    QCOMPARE(lista.proximo(item), lista.item(proximo));
    QCOMPARE(lista.anterior(item), lista.item(anterior));
    QCOMPARE(lista.temProximo(item), proximo >= 0);
    QCOMPARE(lista.temAnterior(item), anterior >= 0);
}

void TestColecaoVariacaoCambial::lookup_by_number_finds_the_first_with_that_number_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("posicao"); // -1 for none
    // 7 sits at positions 0 and 2 and position 0 is expected, so the search returns the earliest
    // match in import order.
    QTest::newRow("repeated number") << 7 << 0;
    QTest::newRow("single") << 3 << 1;
    QTest::newRow("absent") << 4 << -1;
}

void TestColecaoVariacaoCambial::lookup_by_number_finds_the_first_with_that_number()
{
    QFETCH(int, numero);
    QFETCH(int, posicao);
    const ColecaoVariacaoCambial lista = colecao();
    QCOMPARE(lista.obterPorNumero(numero), lista.item(posicao));
}

void TestColecaoVariacaoCambial::items_of_one_class_are_picked_out()
{
    const ColecaoVariacaoCambial lista = colecao();
    // itensComo picks items by their class: the two 7s are VariacaoCambialReais and the 3 is the
    // only Especie.
    QCOMPARE(lista.itensComo<VariacaoCambialReais>().size(), 2);
    QCOMPARE(lista.itensComo<Especie>().size(), 1);
    QCOMPARE(lista.itensComo<Especie>().first()->getNumeroItem(), 3);
}

void TestColecaoVariacaoCambial::an_empty_list_has_no_first_last_or_item()
{
    const ColecaoVariacaoCambial lista;
    QCOMPARE(lista.quantidade(), 0);
    QVERIFY(lista.primeiro() == nullptr);
    QVERIFY(lista.ultimo() == nullptr);
    // An empty list answers nullptr for index 0 and for the next of nullptr, rather than failing.
    QVERIFY(lista.item(0) == nullptr);
    QVERIFY(lista.proximo(nullptr) == nullptr);
}

void TestColecaoVariacaoCambial::capital_gains_cursor_finds_items_by_number()
{
    BemMovelGanhoCapital a;
    a.setNumeroItem(5);
    BemMovelGanhoCapital b;
    b.setNumeroItem(12);
    // The cursor holds pointers to the stack objects a and b, which must outlive it, and lookup
    // must return the stored pointer itself, &b.
    const QList<BemMovelGanhoCapital*> itens{&a, &b};
    const ColecaoBemGanhoCapital<BemMovelGanhoCapital> cursor(itens);
    QCOMPARE(cursor.obterPorNumero(12), &b);
    QVERIFY(cursor.obterPorNumero(1) == nullptr);
}

VAXO_REGISTRAR_TESTE(TestColecaoVariacaoCambial)
#include "TestColecaoVariacaoCambial.moc"
