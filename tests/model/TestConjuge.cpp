/*
 * Checks a new Conjuge's defaults, the total it derives from its base and the amounts set on it,
 * and how its CPF is formatted, the last two through QTest data tables.
 */
#include "RegistroTestes.h"

#include "model/Conjuge.h"

#include <QTest>

class TestConjuge : public QObject {
    Q_OBJECT

private slots:
    void new_spouse_has_both_questions_unanswered_and_no_amounts();
    void total_subtracts_the_monthly_tax_unless_the_spouse_filed_the_full_model_data();
    void total_subtracts_the_monthly_tax_unless_the_spouse_filed_the_full_model();
    void formatted_cpf_data();
    void formatted_cpf();
};

void TestConjuge::new_spouse_has_both_questions_unanswered_and_no_amounts()
{
    const Conjuge c;
    QCOMPARE(c.getBensComunsInformados(), kFlagNaoRespondido);
    QCOMPARE(c.getEhSimplificada(), kFlagNaoRespondido);
    QVERIFY(c.getCPF().isEmpty());
    QCOMPARE(c.getBaseCalculo(), 0.0);
    QCOMPARE(c.getTotalConjuge(), 0.0);
}

void TestConjuge::total_subtracts_the_monthly_tax_unless_the_spouse_filed_the_full_model_data()
{
    QTest::addColumn<Flag>("simplificada");
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("total");

    // Every row shares the amounts set in the test; the simplified and full-model totals differ by
    // 500, the value given to setCarneLince, and an unanswered question is expected to act like
    // kFlagSim.
    QTest::newRow("simplified") << kFlagSim << 10000.0 << 8500.0;
    QTest::newRow("not answered counts as simplified") << kFlagNaoRespondido << 10000.0 << 8500.0;
    QTest::newRow("full model") << kFlagNao << 10000.0 << 9000.0;
    // A base of 100 is below the 1500 withheld alone, so the total would come out negative and is
    // expected to be held at 0.
    QTest::newRow("negative total is zero") << kFlagSim << 100.0 << 0.0;
}

void TestConjuge::total_subtracts_the_monthly_tax_unless_the_spouse_filed_the_full_model()
{
    QFETCH(Flag, simplificada);
    QFETCH(double, base);
    QFETCH(double, total);

    Conjuge c;
    c.setEhSimplificada(simplificada);
    c.setBaseCalculo(base);
    c.setImpostoRetidoFonte(1500.0);
    c.setCarneLince(500.0);
    c.setRendIsentos(200.0);
    c.setRendTribExclusiva(300.0);
    QCOMPARE(c.getTotalConjuge(), total);
}

void TestConjuge::formatted_cpf_data()
{
    QTest::addColumn<QString>("cpf");
    QTest::addColumn<QString>("formatado");
    QTest::newRow("eleven digits") << "11144477735" << "111.444.777-35";
    // Only the eleven-digit string gets the dotted mask; a shorter or empty one is expected back
    // unchanged.
    QTest::newRow("short") << "1114447" << "1114447";
    QTest::newRow("empty") << "" << "";
}

void TestConjuge::formatted_cpf()
{
    QFETCH(QString, cpf);
    QFETCH(QString, formatado);
    Conjuge c;
    c.setCPF(cpf);
    QCOMPARE(c.getCPFFormatado(), formatado);
}

VAXO_REGISTRAR_TESTE(TestConjuge)
#include "TestConjuge.moc"
