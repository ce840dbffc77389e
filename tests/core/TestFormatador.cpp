#include "core/Cp1252.h"
#include "core/Formatador.h"
#include "core/Formatos.h"

#include <QLocale>
#include <QTest>

// The program's formats must not follow the machine's locale.
class TestFormatador : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void identification_numbers_are_shown_masked_data();
    void identification_numbers_are_shown_masked();
    void amounts_use_thousands_point_and_decimal_comma_data();
    void amounts_use_thousands_point_and_decimal_comma();
    void numbers_group_thousands_only_when_asked_data();
    void numbers_group_thousands_only_when_asked();
    void currency_goes_before_and_negatives_in_parentheses();
    void cleaned_amounts_keep_digits_and_comma_data();
    void cleaned_amounts_keep_digits_and_comma();
    void delivery_text_is_plain_upper_case_data();
    void delivery_text_is_plain_upper_case();
    void every_code_page_byte_normalises_as_its_character();
    void dates_parse_day_month_year();
};

void TestFormatador::identification_numbers_are_shown_masked_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("masked CPF back as it was") << "123.456.789-09" << "123.456.789-09";
    QTest::newRow("bare CPF") << "12345678909" << "123.456.789-09";
    QTest::newRow("bare CNPJ") << "11222333000181" << "11.222.333/0001-81";
    QTest::newRow("other length unmasked") << "12345" << "12345";
    QTest::newRow("mask removed from short") << "12.3-45" << "12345";
}

void TestFormatador::identification_numbers_are_shown_masked()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(Formatador::formataNI(texto), esperado);
}

void TestFormatador::amounts_use_thousands_point_and_decimal_comma_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("thousands") << 1234.5 << "1.234,50";
    QTest::newRow("negative below one") << -0.5 << "-0,50";
    QTest::newRow("zero") << 0.0 << "0,00";
    QTest::newRow("negative zero shows no sign") << -0.001 << "0,00";
    QTest::newRow("millions") << 1234567.891 << "1.234.567,89";
    QTest::newRow("eleven digits") << 99999999999.99 << "99.999.999.999,99";
}

void TestFormatador::amounts_use_thousands_point_and_decimal_comma()
{
    QFETCH(double, valor);
    QFETCH(QString, esperado);
    QCOMPARE(Formatador::formataValor(valor), esperado);
}

void TestFormatador::numbers_group_thousands_only_when_asked_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<int>("decimais");
    QTest::addColumn<bool>("milhares");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("three digits, no point") << 999.99 << 2 << true << "999,99";
    QTest::newRow("four digits") << 1000.0 << 2 << true << "1.000,00";
    QTest::newRow("six digits") << 123456.0 << 2 << true << "123.456,00";
    QTest::newRow("seven digits, negative") << -1234567.0 << 2 << true << "-1.234.567,00";
    QTest::newRow("no decimals") << 1234567.4 << 0 << true << "1.234.567";
    QTest::newRow("no decimals rounds") << 12.6 << 0 << false << "13";
    QTest::newRow("without points") << -1234567.891 << 2 << false << "-1234567,89";
    QTest::newRow("one decimal") << 3.14 << 1 << true << "3,1";
    QTest::newRow("negative zero with no decimals") << -0.4 << 0 << true << "0";
}

void TestFormatador::numbers_group_thousands_only_when_asked()
{
    QFETCH(double, valor);
    QFETCH(int, decimais);
    QFETCH(bool, milhares);
    QFETCH(QString, esperado);
    QCOMPARE(Formatos::numero(valor, decimais, milhares), esperado);
}

void TestFormatador::currency_goes_before_and_negatives_in_parentheses()
{
    QCOMPARE(Formatos::moeda(12696), QStringLiteral("R$12.696,00"));
    QCOMPARE(Formatos::moeda(-3.5), QStringLiteral("(R$3,50)"));
}

void TestFormatador::cleaned_amounts_keep_digits_and_comma_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("thousands dropped") << "1.234,56" << "1234,56";
    QTest::newRow("minus dropped") << "-12,00" << "12,00";
    QTest::newRow("empty") << "" << "0,00";
    QTest::newRow("two commas") << "1,2,3" << "0,00";
}

void TestFormatador::cleaned_amounts_keep_digits_and_comma()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(Formatador::limpaValor(texto), esperado);
}

void TestFormatador::delivery_text_is_plain_upper_case_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("accents") << "João Conceição Müller" << "JOAO CONCEICAO MULLER";
    QTest::newRow("ordinals and cents") << "1ª 2º ¢" << "1A 2O C";
    QTest::newRow("y family") << "Ÿÿýå" << "YYYA";
    QTest::newRow("kept punctuation") << "A-B/C_D(1)!#$%&" << "A-B/C_D(1)!#$%&";
    QTest::newRow("blanked punctuation") << "a\"b'c=d[e]f{g}h~i`j" << "A B C D E F G H I J";
    QTest::newRow("outside the code page") << "a\tb€c" << "A B C";
}

void TestFormatador::delivery_text_is_plain_upper_case()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(Formatador::normalizaTexto(texto), esperado);
}

// A file's bytes are normalised without becoming text first; each of the 256
// must come out as its character does, and be taken as normalised already
// exactly when it is its own result.
void TestFormatador::every_code_page_byte_normalises_as_its_character()
{
    QStringList divergentes;
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        const QByteArrayView bytes(&byte, 1);
        char doByte = 0;
        char doTexto = 0;
        Formatador::normalizaCodigos(bytes, &doByte);
        Formatador::normalizaBytes(Cp1252::decodificar(bytes), &doTexto);
        if (doByte != doTexto || Formatador::jaNormalizado(bytes) != (doByte == byte))
            divergentes << QString::number(b);
    }
    QCOMPARE(divergentes.join(u' '), QString());
    // Whole runs, as a line is checked, with the odd byte at either end.
    const QByteArray normal("JOSE DA SILVA 0123456789 RUA A-B/C_D(1)!#$%&");
    QVERIFY(Formatador::jaNormalizado(normal));
    QVERIFY(!Formatador::jaNormalizado(normal + 'a'));
    QVERIFY(!Formatador::jaNormalizado('=' + normal));
    QVERIFY(!Formatador::jaNormalizado(normal.left(20) + '\xC9' + normal.mid(20)));
}

void TestFormatador::dates_parse_day_month_year()
{
    QCOMPARE(Formatos::paraData(QStringLiteral("05/03/2002")), QDate(2002, 3, 5));
    QCOMPARE(Formatos::paraData(QStringLiteral("5/3/02")), QDate(2002, 3, 5));
    QVERIFY(!Formatos::paraData(QStringLiteral("2002-03-05")).isValid());
    QVERIFY(!Formatos::paraData(QStringLiteral("31/04/2002")).isValid());
    QCOMPARE(Formatos::data(QDate(2002, 3, 5)), QStringLiteral("05/03/2002"));
    QCOMPARE(Formatos::dataHora(QDateTime(QDate(2002, 3, 5), QTime(0, 0))), QStringLiteral("05/03/2002"));
    QCOMPARE(Formatos::dataHora(QDateTime(QDate(2002, 3, 5), QTime(9, 7, 3))), QStringLiteral("05/03/2002 09:07:03"));
}

QObject* novoTestFormatador() { return new TestFormatador; }

#include "TestFormatador.moc"
