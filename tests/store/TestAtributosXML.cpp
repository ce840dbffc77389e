/*
 * Checks AtributosXML::textoValor against fixed rows and against a reference built from
 * QString::number in 'g' format with fifteen digits, its dot swapped for a comma. Plain decimals,
 * exponent forms, a signed zero and an exact rounding tie are each pinned by a row.
 */
#include "RegistroTestes.h"

#include "store/AtributosXML.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>

// How an amount is written in the store: fifteen significant digits with
// the decimal comma, the same text the general conversion gives.
class TestAtributosXML : public QObject {
    Q_OBJECT

private slots:
    void an_amount_is_written_as_the_general_conversion_gives_it_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("cents") << 1234.56 << "1234,56";
        QTest::newRow("a negative cent") << -0.01 << "-0,01";
        QTest::newRow("fifteen digits") << 9999999999999.99 << "9999999999999,99";
        QTest::newRow("beyond fifteen digits") << 123456789012345678.0 << "1,23456789012346e+17";
        QTest::newRow("a tiny amount") << 0.0000001 << "1e-07";
        QTest::newRow("binary noise rounded away") << 0.1 + 0.2 << "0,3";
        QTest::newRow("a large exponent") << 1e20 << "1e+20";
        QTest::newRow("a small exponent") << 1.5e-10 << "1,5e-10";
        QTest::newRow("fifteen integer digits") << 123456789012345.0 << "123456789012345";
        // 'g' switches to exponent form once the decimal exponent reaches the precision.
        // 123456789012345 has exponent 14 and stays plain. 1234567890123456 has exponent 15 and
        // becomes 1,23456789012346e+15.
        QTest::newRow("sixteen integer digits") << 1234567890123456.0 << "1,23456789012346e+15";
        // Below 2^50 doubles are spaced 0.125 apart, so this value is exact and its sixteenth
        // digit is a true tie. The expected text rounds it away from zero, to ...587.
        QTest::newRow("a tie at the sixteenth digit") << -917173261370586.5 << "-917173261370587";
    }

    void an_amount_is_written_as_the_general_conversion_gives_it()
    {
        QFETCH(double, valor);
        QFETCH(QString, texto);
        QCOMPARE(AtributosXML::textoValor(valor), texto);
    }

    void any_amount_gives_the_text_the_locale_free_conversion_gives()
    {
        // A fixed seed gives the same 200000 values on every run, so a failure can be repeated.
        QRandomGenerator gerador(2003);
        for (int i = 0; i < 200000; ++i) {
            // Odd steps give either sign with binary exponents from -60 to 79, reaching both
            // exponent forms. Even steps give whole cents up to 1e10.
            const double valor = i % 2 ? std::ldexp(gerador.generateDouble() - 0.5, gerador.bounded(-60, 80))
                                       : std::round(gerador.generateDouble() * 1e12) / 100.0;
            // Adding 0.0 turns -0.0 into +0.0, so the reference writes "0" as the "negative zero"
            // row expects.
            const QString esperado = QString::number(valor + 0.0, 'g', 15).replace(u'.', u',');
            if (AtributosXML::textoValor(valor) != esperado)
                QFAIL(qPrintable(QStringLiteral("%1: %2").arg(esperado, AtributosXML::textoValor(valor))));
        }
    }
};

VAXO_REGISTRAR_TESTE(TestAtributosXML)

#include "TestAtributosXML.moc"
