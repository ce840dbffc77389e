/*
 * Checks two behaviours of the imported capital-gain items as the screens read them. isPermuta is
 * expected to be true when the operation description contains PERMUTA anywhere in the text, and
 * false for a plain sale or a blank description. New items and new mixed exchange-variation
 * records are expected to start with unfilled dates, a zero gain and empty collections.
 */
#include "RegistroTestes.h"

#include "model/BemImovelGanhoCapital.h"
#include "model/VariacaoCambialMista.h"
#include "tables/Validador.h"

#include <QTest>

// The imported items as the screens read them.
class TestBemImovelGanhoCapital : public QObject {
    Q_OBJECT

private slots:
    void the_compensation_cost_belongs_to_an_exchange_data();
    void the_compensation_cost_belongs_to_an_exchange();
    void new_items_hold_empty_dates_and_zeros();
};

void TestBemImovelGanhoCapital::the_compensation_cost_belongs_to_an_exchange_data()
{
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<bool>("permuta");
    QTest::newRow("exchange") << "PERMUTA COM TORNA" << true;
    QTest::newRow("inside the text") << "VENDA E PERMUTA" << true;
    QTest::newRow("sale") << "VENDA" << false;
    // The blank row makes sure an empty description is not taken as an exchange.
    QTest::newRow("blank") << "" << false;
}

void TestBemImovelGanhoCapital::the_compensation_cost_belongs_to_an_exchange()
{
    QFETCH(QString, operacao);
    QFETCH(bool, permuta);
    BemImovelGanhoCapital bem;
    bem.setDescricaoOperacao(operacao);
    QCOMPARE(bem.isPermuta(), permuta);
}

void TestBemImovelGanhoCapital::new_items_hold_empty_dates_and_zeros()
{
    const BemImovelGanhoCapital bem;
    // Dates are tested through Validador::dataPreenchida instead of against a literal, so the test
    // holds whatever value the empty date uses.
    QVERIFY(!Validador::dataPreenchida(bem.getDataAlienacao()));
    QVERIFY(!Validador::dataPreenchida(bem.getDataAquisicao()));
    QCOMPARE(bem.getGanhoCapital(), 0.0);
    QVERIFY(bem.getColecaoCPGC().isEmpty());
    // The mixed record is checked the same way: its nested calculation and identification dates
    // are unfilled and its collection is empty.
    const VariacaoCambialMista mista;
    QVERIFY(!Validador::dataPreenchida(mista.getApuracaoReal().getDataUltimaParcela()));
    QVERIFY(!Validador::dataPreenchida(mista.getIdentificacaoVC().getDataAquisicao()));
    QVERIFY(mista.getColecaoICM().isEmpty());
}

VAXO_REGISTRAR_TESTE(TestBemImovelGanhoCapital)
#include "TestBemImovelGanhoCapital.moc"
