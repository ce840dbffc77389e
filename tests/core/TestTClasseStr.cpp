/*
 * Tests the string and number helpers of TClasseStr with table-driven cases. They cover truncating
 * amounts to cents, reading typed amounts and dates, and padding numbers. They also cover
 * stripping masks and blanks, splitting delimited lists, punctuating identification numbers,
 * converting three-state flags and summing code-page bytes. TruncaDuasCasas is also checked
 * against the text-based reference truncadaPeloTexto over 200000 generated values, any bit pattern
 * included, with value and sign both required to match.
 */
#include "core/EInvalido.h"
#include "core/TClasseStr.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <cstring>

class TestTClasseStr : public QObject {
    Q_OBJECT

private slots:
    void truncation_rounds_at_the_fourth_decimal_then_cuts_to_cents_data();
    void truncation_rounds_at_the_fourth_decimal_then_cuts_to_cents();
    void truncation_agrees_with_the_text_conversion_for_any_amount();
    void typed_amounts_are_read_whatever_the_mask_data();
    void typed_amounts_are_read_whatever_the_mask();
    void typed_dates_take_the_century_from_the_base_year_pivot_data();
    void typed_dates_take_the_century_from_the_base_year_pivot();
    void impossible_typed_dates_are_refused_data();
    void impossible_typed_dates_are_refused();
    void numbers_are_padded_or_cut_to_width_data();
    void numbers_are_padded_or_cut_to_width();
    void masks_and_blanks_are_removed();
    void delimited_lists_count_and_pick_fields_data();
    void delimited_lists_count_and_pick_fields();
    void identification_numbers_get_their_punctuation_by_length_data();
    void identification_numbers_get_their_punctuation_by_length();
    void three_state_answers_convert_both_ways();
    void byte_sum_counts_code_page_bytes();
};

void TestTClasseStr::truncation_rounds_at_the_fourth_decimal_then_cuts_to_cents_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<double>("esperado");
    QTest::newRow("cuts, not rounds") << 12.34567 << 12.34;
    // 1.99999 rounds to 2.0000 at four decimals before the cut, so the result is 2.00, not 1.99.
    QTest::newRow("fourth decimal rounds up first") << 1.99999 << 2.00;
    QTest::newRow("negative toward zero") << -1.239 << -1.23;
    // 0.125 is held exactly, and the cut leaves 0.12 with no rounding up.
    QTest::newRow("half cent cut") << 0.125 << 0.12;
    QTest::newRow("0.12999 rounds to 0.1300") << 0.12999 << 0.13;
    // 2.675 is held slightly below, so it gives 2.6750 at four decimals and 2.67 after the cut.
    QTest::newRow("binary 2.675 stays 2.67") << 2.675 << 2.67;
    QTest::newRow("large amount") << 99999999999.999 << 99999999999.99;
    // -0.00001 becomes -0.0000 and is cut to -0.00, and the result must still be positive zero.
    QTest::newRow("tiny negative is zero") << -0.00001 << 0.0;
    // Only the first twenty characters of the text are read.
    QTest::newRow("beyond twenty characters") << 1e25 << 10000000000000000905.0;
    // Held as 1234567890123456768, this value's text has nineteen digits and the point as its
    // twentieth character, so nothing after the point survives.
    QTest::newRow("the point is the twentieth character") << 1234567890123456789.0 << 1234567890123456768.0;
}

void TestTClasseStr::truncation_rounds_at_the_fourth_decimal_then_cuts_to_cents()
{
    QFETCH(double, valor);
    QFETCH(double, esperado);
    const double resultado = TClasseStr::TruncaDuasCasas(valor);
    QCOMPARE(resultado, esperado);
    // A zero result must be positive zero, never -0.0.
    QVERIFY(!std::signbit(resultado) || resultado != 0.0);
}

// The text the truncation is defined by, through Qt's conversions: the
// reference for the faster one.
static double truncadaPeloTexto(double valor)
{
    // The value is rounded to four decimals by Qt's exact conversion, then only the first twenty
    // characters are kept.
    QString texto = QString::number(valor, 'f', 4).left(20);
    const qsizetype ponto = texto.indexOf(u'.');
    // Keeping two characters after the point truncates to cents: 12.34567 gives 12.3457, then
    // 12.34.
    if (ponto >= 0)
        texto.truncate(ponto + 3);
    // Under round-to-nearest, -0.0 + 0.0 is +0.0, so a value cut to -0.00 comes back as positive
    // zero.
    return QLocale::c().toDouble(texto) + 0.0;
}

void TestTClasseStr::truncation_agrees_with_the_text_conversion_for_any_amount()
{
    QRandomGenerator sorte(20261214);
    for (int i = 0; i < 200000; ++i) {
        double valor = 0.0;
        // The four kinds take turns, so each gets 50000 values.
        switch (i % 4) {
        // Whole cents up to one million in either direction.
        case 0: valor = static_cast<double>(sorte.bounded(-100000000, 100000000)) / 100.0; break; // cents
        // Five decimals within ±10000, which exercises the rounding at the fourth decimal.
        case 1: valor = static_cast<double>(sorte.bounded(-1000000000, 1000000000)) / 100000.0; break; // five decimals
        // Magnitudes from about 1e-6 up to half of 1e23, reaching past the twenty-character cut.
        case 2: valor = (sorte.generateDouble() - 0.5) * std::pow(10.0, sorte.bounded(-6, 24)); break;
        default: {
            // Any bit pattern: the infinities, NaN and the subnormals too.
            const quint64 bits = sorte.generate64();
            std::memcpy(&valor, &bits, sizeof valor);
            break;
        }
        }
        const double esperado = truncadaPeloTexto(valor);
        const double obtido = TClasseStr::TruncaDuasCasas(valor);
        // NaN never compares equal, so it is checked by kind; every other result must match in
        // value and in sign, which tells 0.0 from -0.0.
        if (std::isnan(esperado))
            QVERIFY2(std::isnan(obtido), qPrintable(QString::number(valor, 'g', 17)));
        else
            QVERIFY2(obtido == esperado && std::signbit(obtido) == std::signbit(esperado),
                     qPrintable(QString::number(valor, 'g', 17)));
    }
}

void TestTClasseStr::typed_amounts_are_read_whatever_the_mask_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<double>("esperado");
    // The currency sign, the space and the thousands points are skipped; only the given decimal
    // separator is used.
    QTest::newRow("currency and thousands") << "R$ 1.234,56" << QChar(u',') << 1234.56;
    QTest::newRow("empty") << "" << QChar(u',') << 0.0;
    QTest::newRow("negative") << "-12,5" << QChar(u',') << -12.5;
    QTest::newRow("point as decimal") << "1234.5" << QChar(u'.') << 1234.5;
    // Two separators make the text no number, and it reads as 0 rather than throwing.
    QTest::newRow("two commas is no number") << "1,2,3" << QChar(u',') << 0.0;
    QTest::newRow("letters only") << "abc" << QChar(u',') << 0.0;
}

void TestTClasseStr::typed_amounts_are_read_whatever_the_mask()
{
    QFETCH(QString, texto);
    QFETCH(QChar, decimal);
    QFETCH(double, esperado);
    QCOMPARE(TClasseStr::TextoParaValor(texto, decimal), esperado);
}

void TestTClasseStr::typed_dates_take_the_century_from_the_base_year_pivot_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    // Two-digit years 00 to 02 go to the 2000s and 03 to 99 to the 1900s, and the underscores left
    // by the mask are dropped.
    QTest::newRow("03 is 1903") << "01/02/03__" << "01/02/1903";
    QTest::newRow("02 is 2002") << "01/02/02__" << "01/02/2002";
    QTest::newRow("00 is 2000") << "29/02/00__" << "29/02/2000";
    QTest::newRow("99 is 1999") << "31/12/99__" << "31/12/1999";
    QTest::newRow("four digits stay") << "15/08/1975" << "15/08/1975";
    // Three digits are padded to four with a leading zero instead of getting a century.
    QTest::newRow("three digits get a leading zero") << "15/08/975_" << "15/08/0975";
    // A mask left wholly empty passes unchanged instead of being refused.
    QTest::newRow("empty mask unchanged") << "__/__/____" << "__/__/____";
}

void TestTClasseStr::typed_dates_take_the_century_from_the_base_year_pivot()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(TClasseStr::NormalizaData(texto), esperado);
}

void TestTClasseStr::impossible_typed_dates_are_refused_data()
{
    QTest::addColumn<QString>("texto");
    QTest::newRow("31 February") << "31/02/2002";
    QTest::newRow("month 13") << "01/13/2002";
    // A date with only some parts typed is refused, unlike the wholly empty mask.
    QTest::newRow("half typed") << "12/__/____";
    QTest::newRow("letters") << "ab/cd/efgh";
}

void TestTClasseStr::impossible_typed_dates_are_refused()
{
    QFETCH(QString, texto);
    try {
        TClasseStr::NormalizaData(texto);
        QFAIL("accepted");
    } catch (const EDataInvalida& e) {
        // Every refusal carries this same message.
        QCOMPARE(e.mensagem(), QStringLiteral("Data inválida"));
    }
}

void TestTClasseStr::numbers_are_padded_or_cut_to_width_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("largura");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("padded") << "12" << 5 << "00012";
    QTest::newRow("keeps the first characters") << "1234567" << 5 << "12345";
    // The minus stays in front and the zeros go between it and the digits, all within the width.
    QTest::newRow("minus moves to the front") << "-12" << 5 << "-0012";
    // The point and comma are removed before padding, so 12345 becomes 012345.
    QTest::newRow("mask removed") << "1.234,5" << 6 << "012345";
}

void TestTClasseStr::numbers_are_padded_or_cut_to_width()
{
    QFETCH(QString, texto);
    QFETCH(int, largura);
    QFETCH(QString, esperado);
    QCOMPARE(TClasseStr::FormataNumero(texto, QChar(), largura), esperado);
}

void TestTClasseStr::masks_and_blanks_are_removed()
{
    QCOMPARE(TClasseStr::RetiraMascara(QStringLiteral("111.444.777-35")), QStringLiteral("11144477735"));
    QCOMPARE(TClasseStr::RetiraMascara(QStringLiteral("12/__/2002")), QStringLiteral("122002"));
    QCOMPARE(TClasseStr::RetiraEspacos(QStringLiteral(" a b  c ")), QStringLiteral("abc"));
    QCOMPARE(TClasseStr::CompactaEspacos(QStringLiteral("  JOSE   DA  SILVA ")), QStringLiteral("JOSE DA SILVA"));
    // FiltraNumeros keeps only the digits, the minus and the given separator.
    QCOMPARE(TClasseStr::FiltraNumeros(QStringLiteral("R$ -1.234,56"), u','), QStringLiteral("-1234,56"));
    QVERIFY(TClasseStr::SoNumeros(QString()));
    QVERIFY(TClasseStr::SoNumeros(QStringLiteral("12,3"), u','));
    // Without a separator argument the comma makes the text not all digits.
    QVERIFY(!TClasseStr::SoNumeros(QStringLiteral("12,3")));
    // A text holding only zero and blanks gives an empty string. Shorter values are left-padded to
    // thirteen digits, and longer ones are kept whole.
    QCOMPARE(TClasseStr::CompletaZeros13(QStringLiteral(" 0 ")), QString());
    QCOMPARE(TClasseStr::CompletaZeros13(QStringLiteral("123")), QStringLiteral("0000000000123"));
    QCOMPARE(TClasseStr::CompletaZeros13(QStringLiteral("12345678901234")), QStringLiteral("12345678901234"));
    // Blank as trimming sees it: tabs, line ends and the no-break space too.
    QVERIFY(TClasseStr::EmBranco(QString()));
    QVERIFY(TClasseStr::EmBranco(u" \t\r\n\u00A0"));
    QVERIFY(!TClasseStr::EmBranco(u"   x"));
    QVERIFY(!TClasseStr::EmBranco(u"x   "));
}

void TestTClasseStr::delimited_lists_count_and_pick_fields_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("campos");
    QTest::addColumn<QString>("segundo");
    QTest::newRow("plain") << "a,b,c" << 3 << "b";
    // A leading delimiter adds no empty first field.
    QTest::newRow("leading delimiter") << ",a,b,c" << 3 << "b";
    QTest::newRow("empty field") << "a,,c" << 3 << "";
    // Asking for field 2 of a single field gives an empty string, not an error.
    QTest::newRow("one field") << "a" << 1 << "";
    // Empty text has no fields at all.
    QTest::newRow("empty") << "" << 0 << "";
}

void TestTClasseStr::delimited_lists_count_and_pick_fields()
{
    QFETCH(QString, texto);
    QFETCH(int, campos);
    QFETCH(QString, segundo);
    QCOMPARE(TClasseStr::ContaCampos(texto, u','), campos);
    QCOMPARE(TClasseStr::Campo(texto, u',', 2), segundo);
}

void TestTClasseStr::identification_numbers_get_their_punctuation_by_length_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    // Eleven characters get the CPF punctuation, fourteen the CNPJ punctuation, and any other
    // length is returned unchanged.
    QTest::newRow("CPF") << "11144477735" << "111.444.777-35";
    QTest::newRow("CNPJ") << "11222333000181" << "11.222.333/0001-81";
    QTest::newRow("other length unchanged") << "12345" << "12345";
    // Nothing is unmasked first: a masked CPF is 14 characters long.
    QTest::newRow("masked CPF taken for a CNPJ") << "111.444.777-35" << "11.1.4.44./777--35";
}

void TestTClasseStr::identification_numbers_get_their_punctuation_by_length()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(TClasseStr::FormataCPFCNPJ(texto), esperado);
}

void TestTClasseStr::three_state_answers_convert_both_ways()
{
    QCOMPARE(TClasseStr::FlagParaTexto(kFlagSim), QStringLiteral("S"));
    QCOMPARE(TClasseStr::FlagParaTexto(kFlagNao), QStringLiteral("N"));
    QCOMPARE(TClasseStr::FlagParaTexto(kFlagNaoRespondido), QStringLiteral(" "));
    // A value outside the three flags gives an empty string.
    QCOMPARE(TClasseStr::FlagParaTexto(7), QString());
    // Lower-case v and f are accepted for yes and no.
    QCOMPARE(TClasseStr::TextoParaFlag(QStringLiteral("v")), kFlagSim);
    QCOMPARE(TClasseStr::TextoParaFlag(QStringLiteral("f")), kFlagNao);
    // Any other letter means unanswered.
    QCOMPARE(TClasseStr::TextoParaFlag(QStringLiteral("x")), kFlagNaoRespondido);
    // Index 0 is yes, 1 is no and -1 is unanswered, in both directions.
    QCOMPARE(TClasseStr::IndiceParaFlag(0), kFlagSim);
    QCOMPARE(TClasseStr::IndiceParaFlag(1), kFlagNao);
    QCOMPARE(TClasseStr::IndiceParaFlag(-1), kFlagNaoRespondido);
    QCOMPARE(TClasseStr::FlagParaIndice(kFlagSim), 0);
    QCOMPARE(TClasseStr::FlagParaIndice(kFlagNao), 1);
    QCOMPARE(TClasseStr::FlagParaIndice(kFlagNaoRespondido), -1);
}

void TestTClasseStr::byte_sum_counts_code_page_bytes()
{
    // The second argument is the starting sum: 10 + 65 + 66.
    QCOMPARE(TClasseStr::SomaBytes(QStringLiteral("AB"), 10), 10u + 65u + 66u);
    // "ç" is the single byte 231 in the code page, not its two UTF-8 bytes.
    QCOMPARE(TClasseStr::SomaBytes(QStringLiteral("ç")), 231u);
    // The euro sign counts as its single code-page byte 0x80.
    QCOMPARE(TClasseStr::SomaBytes(QStringLiteral("€")), 0x80u);
}

// Returns a new heap-allocated test object that the caller owns.
QObject* novoTestTClasseStr() { return new TestTClasseStr; }

#include "TestTClasseStr.moc"
