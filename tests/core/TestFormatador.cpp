/*
 * Tests the text formatting helpers in Formatador and Formatos under a default locale of US
 * English, so any output that followed the locale would show a point decimal and fail.
 * Table-driven tests cover masked identification numbers, amounts, cleaned amounts, upper-case
 * delivery text and dates. Two checks compare Formatos::numero against Qt's exact fixed-point
 * conversion, first on chosen hard cases and then over many random values. Two exhaustive loops
 * check that the byte-level normalisers agree with the text-level one for every byte and every
 * UTF-16 unit.
 */
#include "core/Cp1252.h"
#include "core/Formatador.h"
#include "core/Formatos.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

// The program's formats must not follow the machine's locale.
class TestFormatador : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init before each test function and before each data row, so every case sees a
    // locale with point decimals and comma thousands, the opposite of the program's formats.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Restores the C locale after each case so the US default does not leak into later test
    // objects.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void identification_numbers_are_shown_masked_data();
    void identification_numbers_are_shown_masked();
    void amounts_use_thousands_point_and_decimal_comma_data();
    void amounts_use_thousands_point_and_decimal_comma();
    void numbers_group_thousands_only_when_asked_data();
    void numbers_group_thousands_only_when_asked();
    void amounts_round_as_the_exact_conversion_does_data();
    void amounts_round_as_the_exact_conversion_does();
    void amounts_round_as_the_exact_conversion_does_over_a_sweep();
    void currency_goes_before_and_negatives_in_parentheses();
    void cleaned_amounts_keep_digits_and_comma_data();
    void cleaned_amounts_keep_digits_and_comma();
    void delivery_text_is_plain_upper_case_data();
    void delivery_text_is_plain_upper_case();
    void every_code_page_byte_normalises_as_its_character();
    void every_character_normalises_the_same_into_bytes();
    void dates_parse_day_month_year();
    void dates_are_written_as_the_locale_formatter_writes_them_data();
    void dates_are_written_as_the_locale_formatter_writes_them();
};

void TestFormatador::identification_numbers_are_shown_masked_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    // Masked input is unmasked before its length is checked, so it comes back in the same mask.
    // Eleven digits get the CPF mask, fourteen the CNPJ mask, and any other length is returned
    // bare.
    QTest::newRow("masked CPF back as it was") << "123.456.789-09" << "123.456.789-09";
    QTest::newRow("bare CPF") << "12345678909" << "123.456.789-09";
    QTest::newRow("bare CNPJ") << "11222333000181" << "11.222.333/0001-81";
    QTest::newRow("other length unmasked") << "12345" << "12345";
    // A short value loses its punctuation even though it gets no mask back.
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
    // -0.001 rounds to zero cents and then shows no minus sign.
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
    // With no decimals the value rounds to the nearest unit instead of being cut: 12.6 gives 13.
    QTest::newRow("no decimals rounds") << 12.6 << 0 << false << "13";
    QTest::newRow("without points") << -1234567.891 << 2 << false << "-1234567,89";
    QTest::newRow("one decimal") << 3.14 << 1 << true << "3,1";
    // -0.4 rounds to zero and loses its sign even with grouping on.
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

namespace {

// What the amount's text is when its digits come from Qt's exact conversion.
QString pelaConversaoExata(double valor, int decimais)
{
    // QString::number with 'f' rounds the double's exact binary value. 1.005 is stored slightly
    // below 1.005 and gives 1.00, and 1.015, stored slightly above, gives 1.02.
    QString texto = QString::number(valor, 'f', decimais);
    // zero stays true only while every character is a minus, a 0 or the point, that is, when the
    // value rounded to zero.
    bool zero = true;
    for (const QChar c : texto)
        zero = zero && (c == u'-' || c == u'0' || c == u'.');
    // A value that rounds to zero, such as -1e-9 or -0.0, drops its minus sign, matching the
    // formatter's rule that zero shows no sign.
    if (zero && texto.startsWith(u'-'))
        texto.remove(0, 1);
    // Only the decimal point is swapped for a comma; no thousands points are added, so the
    // reference fits numero with grouping off.
    return texto.replace(u'.', u',');
}

} // namespace

void TestFormatador::amounts_round_as_the_exact_conversion_does_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<int>("decimais");
    // Halves that binary holds exactly, and decimal halves it holds a hair
    // below or above: the cent they round to is the exact value's.
    QTest::newRow("exact half cent") << 0.125 << 2;
    QTest::newRow("exact half cent, negative") << -0.375 << 2;
    QTest::newRow("half cent held below") << 1.005 << 2;
    QTest::newRow("half cent held below, large") << 2.675 << 2;
    QTest::newRow("half cent held above") << 1.015 << 2;
    QTest::newRow("product lands on a half") << 4.35 << 2;
    // 0.1 + 0.2 is held one ulp above 0.3, as 0.30000000000000004.
    QTest::newRow("sum off by an ulp") << 0.1 + 0.2 << 2;
    QTest::newRow("half unit, no decimals") << 2.5 << 0;
    // This is the largest double below 0.5; adding 0.5 to it in floating point gives exactly 1,
    // while its exact value rounds to 0.
    QTest::newRow("half unit below, no decimals") << 0.49999999999999994 << 0;
    QTest::newRow("half in the fourth decimal") << 1.00005 << 4;
    QTest::newRow("largest amount of thirteen digits") << 99999999999.99 << 2;
    // A half cent beside the largest eleven-digit amount, where a double keeps only about three
    // decimal places.
    QTest::newRow("half cent on the largest amount") << 99999999999.995 << 2;
    QTest::newRow("beyond the quick range") << 123456789012345.67 << 2;
    // 1e30 scaled to cents does not fit in a 64-bit integer.
    QTest::newRow("beyond a 64-bit integer") << 1e30 << 2;
    QTest::newRow("tiny negative") << -1e-9 << 2;
    QTest::newRow("negative zero") << -0.0 << 2;
    QTest::newRow("five decimals") << 1.234565 << 5;
}

void TestFormatador::amounts_round_as_the_exact_conversion_does()
{
    QFETCH(double, valor);
    QFETCH(int, decimais);
    // Grouping is off, so the two texts can differ only in rounding or sign.
    QCOMPARE(Formatos::numero(valor, decimais, false), pelaConversaoExata(valor, decimais));
}

void TestFormatador::amounts_round_as_the_exact_conversion_does_over_a_sweep()
{
    // Amounts of every size, and sums of cents as the totals make them,
    // with a fixed seed so that a failure repeats.
    QRandomGenerator gerador(2003);
    for (int i = 0; i < 200000; ++i) {
        const int decimais = static_cast<int>(gerador.bounded(5));
        // bounded(13) gives an exponent from 0 to 12, so escala runs from 0.01 to 1e10 in powers
        // of ten. valor is then spread over [-escala, escala).
        const double escala = std::pow(10.0, gerador.bounded(13)) / 100;
        const double valor = (gerador.generateDouble() * 2 - 1) * escala;
        // A whole number of cents from 0 to 9999.99, multiplied by 0.1 and then by 3 in floating
        // point, so it carries inexact binary tails up to about 3000.
        const double centavos = static_cast<double>(gerador.bounded(1000000)) / 100 * 0.1 * 3;
        // Each round also tries the cent value and both signs pushed by half a cent, which lands
        // on or beside the rounding boundary for two decimals.
        for (const double v : {valor, centavos, centavos + 0.005, -centavos - 0.005}) {
            const QString obtido = Formatos::numero(v, decimais, false);
            // Fails on the first mismatch and prints the value with 17 significant digits so the
            // exact double can be rebuilt.
            if (obtido != pelaConversaoExata(v, decimais))
                QFAIL(qPrintable(QStringLiteral("%1 with %2 decimals: %3 against %4")
                                     .arg(v, 0, 'g', 17)
                                     .arg(decimais)
                                     .arg(obtido, pelaConversaoExata(v, decimais))));
        }
    }
}

void TestFormatador::currency_goes_before_and_negatives_in_parentheses()
{
    // The currency sign is prefixed with no space and thousands are grouped; a negative is wrapped
    // in parentheses with no minus.
    QCOMPARE(Formatos::moeda(12696), QStringLiteral("R$12.696,00"));
    QCOMPARE(Formatos::moeda(-3.5), QStringLiteral("(R$3,50)"));
}

void TestFormatador::cleaned_amounts_keep_digits_and_comma_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("thousands dropped") << "1.234,56" << "1234,56";
    // The minus sign is removed along with the thousands points, not kept.
    QTest::newRow("minus dropped") << "-12,00" << "12,00";
    // Empty text and text with two commas both yield 0,00 rather than an error.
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
    // The ordinal indicators become A and O, and the cent sign becomes C.
    QTest::newRow("ordinals and cents") << "1ª 2º ¢" << "1A 2O C";
    QTest::newRow("y family") << "Ÿÿýå" << "YYYA";
    QTest::newRow("kept punctuation") << "A-B/C_D(1)!#$%&" << "A-B/C_D(1)!#$%&";
    // Quotes, apostrophe, =, brackets, braces, tilde and backtick become spaces, unlike the
    // punctuation kept in the row above.
    QTest::newRow("blanked punctuation") << "a\"b'c=d[e]f{g}h~i`j" << "A B C D E F G H I J";
    // A tab and the euro sign both become spaces.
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
        // Each byte value from 0 to 255 is tested alone, as a one-byte view.
        const char byte = static_cast<char>(b);
        const QByteArrayView bytes(&byte, 1);
        char doByte = 0;
        char doTexto = 0;
        // normalizaCodigos works on the raw byte, while normalizaBytes gets the same byte first
        // decoded by Cp1252::decodificar; each writes one output byte.
        Formatador::normalizaCodigos(bytes, &doByte);
        Formatador::normalizaBytes(Cp1252::decodificar(bytes), &doTexto);
        // A byte is recorded when the two paths disagree, or when jaNormalizado's verdict differs
        // from whether the byte maps to itself.
        if (doByte != doTexto || Formatador::jaNormalizado(bytes) != (doByte == byte))
            divergentes << QString::number(b);
    }
    // Comparing the joined list makes a failure name every failing byte at once; an empty string
    // means all 256 passed.
    QCOMPARE(divergentes.join(u' '), QString());
    // Whole runs, as a line is checked, with the odd byte at either end.
    const QByteArray normal("JOSE DA SILVA 0123456789 RUA A-B/C_D(1)!#$%&");
    QVERIFY(Formatador::jaNormalizado(normal));
    // One byte that normalisation would change, at the end, at the start or in the middle, makes
    // the whole run fail.
    QVERIFY(!Formatador::jaNormalizado(normal + 'a'));
    QVERIFY(!Formatador::jaNormalizado('=' + normal));
    QVERIFY(!Formatador::jaNormalizado(normal.left(20) + '\xC9' + normal.mid(20)));
}

void TestFormatador::every_character_normalises_the_same_into_bytes()
{
    // Each UTF-16 unit alone, and in a block of plain letters, where the
    // bytes take their quick path when the whole block is ASCII.
    for (char32_t u = 0; u <= 0xFFFF; ++u) {
        const QChar c(static_cast<char16_t>(u));
        QString linha = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
        // The unit is placed at position u % 20, so across the sweep it appears at each of the
        // first twenty positions of the line.
        linha[static_cast<qsizetype>(u % 20)] = c;
        for (const QString& texto : {QString(c), linha}) {
            // The buffer holds one byte per UTF-16 unit, and its contents must equal
            // normalizaTexto's output taken as Latin-1.
            QByteArray bytes(texto.size(), '\0');
            Formatador::normalizaBytes(texto, bytes.data());
            if (bytes != Formatador::normalizaTexto(texto).toLatin1())
                QFAIL(qPrintable(QStringLiteral("U+%1 in \"%2\"").arg(static_cast<uint>(u), 4, 16, QLatin1Char('0')).arg(texto)));
        }
    }
}

void TestFormatador::dates_parse_day_month_year()
{
    QCOMPARE(Formatos::paraData(QStringLiteral("05/03/2002")), QDate(2002, 3, 5));
    // One-digit day and month and a two-digit year are accepted, and 02 becomes 2002.
    QCOMPARE(Formatos::paraData(QStringLiteral("5/3/02")), QDate(2002, 3, 5));
    // ISO order is refused.
    QVERIFY(!Formatos::paraData(QStringLiteral("2002-03-05")).isValid());
    // 31 April is refused rather than rolled over into May.
    QVERIFY(!Formatos::paraData(QStringLiteral("31/04/2002")).isValid());
    QCOMPARE(Formatos::data(QDate(2002, 3, 5)), QStringLiteral("05/03/2002"));
    // A time of exactly midnight is left off; any other time is added with two-digit fields.
    QCOMPARE(Formatos::dataHora(QDateTime(QDate(2002, 3, 5), QTime(0, 0))), QStringLiteral("05/03/2002"));
    QCOMPARE(Formatos::dataHora(QDateTime(QDate(2002, 3, 5), QTime(9, 7, 3))), QStringLiteral("05/03/2002 09:07:03"));
}

void TestFormatador::dates_are_written_as_the_locale_formatter_writes_them_data()
{
    QTest::addColumn<QDate>("data");
    QTest::newRow("the base year") << QDate(2002, 12, 31);
    QTest::newRow("a leap day") << QDate(2000, 2, 29);
    QTest::newRow("the first year") << QDate(1, 1, 1);
    QTest::newRow("a year of three digits") << QDate(999, 7, 9);
    QTest::newRow("the last year of four digits") << QDate(9999, 12, 31);
    QTest::newRow("a year of five digits") << QDate(10000, 1, 1);
    QTest::newRow("a year before Christ") << QDate(-44, 3, 15);
    QTest::newRow("no date") << QDate();
}

void TestFormatador::dates_are_written_as_the_locale_formatter_writes_them()
{
    QFETCH(QDate, data);
    // The reference is QDate::toString with dd/MM/yyyy, so short, long and negative years and the
    // null date must come out exactly as Qt writes them.
    QCOMPARE(Formatos::data(data), data.toString(QStringLiteral("dd/MM/yyyy")));
}

// Returns a new heap-allocated test object that the caller owns.
QObject* novoTestFormatador() { return new TestFormatador; }

#include "TestFormatador.moc"
