/*
 * Checks the Validador field rules through data-driven slot pairs. Each _data function lists
 * inputs with the exact message expected, and the matching slot runs the check through mensagemDe
 * and compares the text. An empty expected message means the input must pass. The last tests pin
 * helper functions for name parts and dates, and the exception subclasses raised for estate names,
 * CPF and negative values.
 */
#include "core/EInvalido.h"
#include "tables/Validador.h"

#include <QTest>

// Runs a check and gives back the message it raised, or an empty text.
template <typename Verificacao>
static QString mensagemDe(Verificacao verificacao)
{
    // Only EInvalido and its subclasses are caught. Any other exception escapes the lambda, and
    // QTest reports it as a failure.
    try {
        verificacao();
    } catch (const EInvalido& e) {
        return e.mensagem();
    }
    // A null QString compares equal to the "" in the data rows, so a passing check matches an
    // empty expected message.
    return QString();
}

// Each _data function feeds rows to the slot of the same name, and every row is one independent
// case.
class TestValidador : public QObject {
    Q_OBJECT

private slots:
    void cpf_data();
    void cpf();
    void cnpj_and_either_number_data();
    void cnpj_and_either_number();
    void voter_title_data();
    void voter_title();
    void date_data();
    void date();
    void name_data();
    void name();
    void name_parts_are_words_between_blanks();
    void phone_codes_and_postal_code_data();
    void phone_codes_and_postal_code();
    void money_data();
    void money();
    void filled_date_is_later_than_the_empty_date();
    void estate_name_raises_its_own_class();
};

void TestValidador::cpf_data()
{
    QTest::addColumn<QString>("cpf");
    QTest::addColumn<QString>("erro");
    const QString invalido = QStringLiteral("Número de inscrição no CPF inválido");
    QTest::newRow("valid") << "11144477735" << "";
    // Blanks around the number are accepted, but the separators of a masked number are not.
    QTest::newRow("valid with blanks around") << " 11144477735 " << "";
    QTest::newRow("masked") << "111.444.777-35" << invalido;
    // 00000000191 is rejected even though its check digits compute, just like the all-equal rows.
    QTest::newRow("reserved despite right digits") << "00000000191" << invalido;
    QTest::newRow("all zeros") << "00000000000" << invalido;
    QTest::newRow("all nines") << "99999999999" << invalido;
    // The rows follow the modulus-11 check. For 111444777, the weights 10 down to 2 give 162, and
    // 162 mod 11 = 8, so the first digit is 11 − 8 = 3. Adding that 3 with the weights 11 down to
    // 2 gives 204, and 204 mod 11 = 6, so the second digit is 5. That makes 35, so 45 and 36 each
    // break one digit.
    QTest::newRow("first check digit wrong") << "11144477745" << invalido;
    QTest::newRow("second check digit wrong") << "11144477736" << invalido;
    QTest::newRow("ten digits") << "1114447773" << invalido;
    QTest::newRow("blank") << "   " << "Número de inscrição no CPF em branco";
}

void TestValidador::cpf()
{
    QFETCH(QString, cpf);
    QFETCH(QString, erro);
    QCOMPARE(mensagemDe([&] { Validador::validarCPF(cpf); }), erro);
}

void TestValidador::cnpj_and_either_number_data()
{
    QTest::addColumn<QString>("ni");
    QTest::addColumn<QString>("erro");
    const QString cnpjInvalido = QStringLiteral("Número de inscrição no CNPJ inválido");
    QTest::newRow("valid CNPJ") << "11222333000181" << "";
    // Fourteen zeros pass as a CNPJ, while eleven zeros fail as a CPF. Both behaviours are pinned.
    QTest::newRow("fourteen zeros pass") << "00000000000000" << "";
    QTest::newRow("last digit changed") << "11222333000182" << cnpjInvalido;
    QTest::newRow("first check digit changed") << "11222333000191" << cnpjInvalido;
    QTest::newRow("letters") << "1122233300018A" << cnpjInvalido;
    // validarNI picks the rule by length: 11 characters go to the CPF check and 14 to the CNPJ
    // check. Any other length, such as 12, gets the size message.
    QTest::newRow("CPF by length") << "11144477736" << "Número de inscrição no CPF inválido";
    QTest::newRow("twelve characters") << "111444777350" << "Tamanho de CNPJ/CPF inválido";
}

void TestValidador::cnpj_and_either_number()
{
    QFETCH(QString, ni);
    QFETCH(QString, erro);
    QCOMPARE(mensagemDe([&] { Validador::validarNI(ni); }), erro);
}

void TestValidador::voter_title_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("erro");
    const QString invalido = QStringLiteral("Número do título eleitoral inválido");
    // The sequence 100000006 leaves remainder 0: check digit 1 in states 01
    // and 02, 0 elsewhere.
    QTest::newRow("state 01, remainder 0 gives 1") << "1000000060116" << "";
    QTest::newRow("state 01 with 0 fails") << "1000000060106" << invalido;
    QTest::newRow("state 05, remainder 0 gives 0") << "1000000060507" << "";
    QTest::newRow("state 05 with 1 fails") << "1000000060517" << invalido;
    QTest::newRow("state 06") << "1234567890604" << "";
    QTest::newRow("state 02") << "0043568700205" << "";
    // This row differs from the valid state 06 row only in its last digit, so the second check
    // digit is verified on its own.
    QTest::newRow("second digit wrong") << "1234567890605" << invalido;
    QTest::newRow("twelve digits") << "123456789060" << invalido;
    QTest::newRow("blank") << " " << "Número do título eleitoral em branco. Informe-o, se houver";
}

void TestValidador::voter_title()
{
    QFETCH(QString, titulo);
    QFETCH(QString, erro);
    QCOMPARE(mensagemDe([&] { Validador::validarTituloEleitor(titulo); }), erro);
}

void TestValidador::date_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("erro");
    // The valid range runs from 01/01/1873 to 31/12/2002 inclusive. The two out-of-range messages
    // differ by a full stop, and the comparison pins that exactly.
    QTest::newRow("last day of the base year") << "31/12/2002" << "";
    QTest::newRow("first day of 1873") << "01/01/1873" << "";
    QTest::newRow("after the base year") << "01/01/2003" << "Data inválida";
    QTest::newRow("before 1873, with full stop") << "01/01/1872" << "Data inválida.";
    // A year with a leading zero gets its own message, not the range message.
    QTest::newRow("three-digit year") << "01/01/0975" << "O ano informado tem 3 dígitos. Corrija-o";
    QTest::newRow("not a date") << "31/02/2002" << "Data inválida";
    QTest::newRow("empty mask") << "__/__/____" << "Data inválida";
}

void TestValidador::date()
{
    QFETCH(QString, data);
    QFETCH(QString, erro);
    QCOMPARE(mensagemDe([&] { Validador::validarData(data); }), erro);
}

void TestValidador::name_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("erro");
    QTest::newRow("two words") << "ANNA SILVA" << "";
    // III is accepted only as the final word. Anywhere else, its three equal letters hit the
    // triple rule.
    QTest::newRow("ends in III") << "JOAO CARLOS SILVA III" << "";
    QTest::newRow("III in the middle") << "JOAO III SILVA" << "Nome com 3 caracteres iguais consecutivos";
    QTest::newRow("tripled letter") << "JOAO SIIILVA" << "Nome com 3 caracteres iguais consecutivos";
    QTest::newRow("case counts in triples") << "JOAO SIiILVA" << "";
    QTest::newRow("one word") << "JOAO" << "Nome tem menos de 2 partes";
    QTest::newRow("first word one letter") << "J SILVA" << "Primeira parte do nome tem somente um caracter";
    // Only the first word must be longer than one letter.
    QTest::newRow("later word one letter") << "JOAO E SILVA" << "";
    QTest::newRow("digit") << "JOAO 2 SILVA" << "Nome não pode ter números";
    // Which message wins depends on which character comes first: the apostrophe before the digit
    // gives the invalid-characters message, while the digit before the comma gives the number
    // message.
    QTest::newRow("apostrophe before digit") << "JOAO D'AVILA 2" << "Nome tem caracteres inválidos";
    QTest::newRow("digit before comma") << "JOAO 2, SILVA" << "Nome não pode ter números";
    // This row has a one-letter first word, yet the length message comes back, so length is
    // checked before any word rule.
    QTest::newRow("61 characters, checked before words")
        << "A BBBBBBBBBBBBBBBBBBBB CCCCCCCCCCCCCCCCCCCC DDDDDDDDDDDDDDDDD" << "Nome tem mais que 60 caracteres";
    // At exactly 60 characters the length passes, and the BBB run then triggers the triple rule.
    QTest::newRow("60 characters") << "AB BBBBBBBBBBBBBBBBBBB CCCCCCCCCCCCCCCCCCCC DDDDDDDDDDDDDDDD"
                                   << "Nome com 3 caracteres iguais consecutivos";
    QTest::newRow("word of 21 characters") << "JOAO ABCDEFGHIJKLMNOPQRSTU" << "Parte do nome tem mais de 20 caracteres";
    // AB plus the fifteen letters C to Q makes 16 parts, one over the limit. The single-letter
    // later words are allowed.
    QTest::newRow("sixteen words") << "AB C D E F G H I J K L M N O P Q" << "Nome tem mais de 15 partes";
    const QString espolio = QStringLiteral(
        "Na declaração de espólio, deve ser informado o nome do contribuinte, sem a palavra ESPÓLIO");
    // The estate word is detected in the first word in any case, with or without the accent. In
    // any later position it is accepted.
    QTest::newRow("Espólio with accent") << "Espólio de Joao Silva" << espolio;
    QTest::newRow("ESPOLIO without accent") << "ESPOLIO JOAO SILVA" << espolio;
    QTest::newRow("espolio lower case") << "espolio joao" << espolio;
    QTest::newRow("espolio not first") << "JOAO ESPOLIO" << "";
}

void TestValidador::name()
{
    QFETCH(QString, nome);
    QFETCH(QString, erro);
    QCOMPARE(mensagemDe([&] { Validador::validarNome(nome); }), erro);
}

void TestValidador::name_parts_are_words_between_blanks()
{
    // Leading, repeated and trailing blanks create no empty parts. Parts are numbered from 1, so
    // part 2 is "DA", and part 4 of three gives a null QString.
    const QString nome = QStringLiteral("  MARIA   DA  SILVA ");
    QCOMPARE(Validador::contarPartesNome(nome), 3);
    QCOMPARE(Validador::obterParteNome(nome, 2), QStringLiteral("DA"));
    QCOMPARE(Validador::obterParteNome(nome, 4), QString());
}

void TestValidador::phone_codes_and_postal_code_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("erro");
    QTest::newRow("DDD") << "DDD" << "61" << "";
    QTest::newRow("DDD empty") << "DDD" << "" << "DDD inválido";
    QTest::newRow("DDD letters") << "DDD" << "6a" << "DDD inválido";
    // A DDD must be exactly two digits, so 061 is rejected even though it is numeric.
    QTest::newRow("DDD three digits") << "DDD" << "061" << "O campo DDD deve ter 2 dígitos";
    // A DDI of four digits passes, while five gives the two-digit message. Letters get "DDI
    // inválido." with a full stop.
    QTest::newRow("DDI four digits") << "DDI" << "1809" << "";
    QTest::newRow("DDI five digits") << "DDI" << "18091" << "O campo DDI deve ter 2 dígitos";
    QTest::newRow("DDI letters") << "DDI" << "x" << "DDI inválido.";
    QTest::newRow("CEP") << "CEP" << "70000000" << "";
    QTest::newRow("CEP seven") << "CEP" << "7000000" << "CEP inválido. Informe-o com oito dígitos numéricos";
}

void TestValidador::phone_codes_and_postal_code()
{
    QFETCH(QString, campo);
    QFETCH(QString, valor);
    QFETCH(QString, erro);
    QCOMPARE(mensagemDe([&] {
                 // The row's field name chooses the check. Anything other than DDD or DDI falls
                 // through to the postal code check.
                 if (campo == u"DDD")
                     Validador::validarDDD(valor);
                 else if (campo == u"DDI")
                     Validador::validarDDI(valor);
                 else
                     Validador::validarCEP(valor);
             }),
             erro);
}

void TestValidador::money_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("erro");
    QTest::addColumn<QString>("erroPositivo");
    const QString tamanho = QStringLiteral("Valor informado excede o tamanho do campo");
    const QString fracao = QStringLiteral("Parte fracionária com mais de dois dígitos");
    // The largest accepted value is 99999999999.99: eleven integer digits and two decimals.
    QTest::newRow("largest") << 99999999999.99 << "" << "";
    QTest::newRow("too large") << 100000000000.00 << tamanho << tamanho;
    // For a too-large negative value, validarValor reports size but validarValorPositivo reports
    // the sign, so the sign is tested before size in the positive check.
    QTest::newRow("too large negative") << -100000000000.00 << tamanho << "Valor negativo";
    // A third decimal is rejected whether it would round up or down.
    QTest::newRow("three decimals up") << 10.005 << fracao << fracao;
    QTest::newRow("three decimals down") << 10.004 << fracao << fracao;
    QTest::newRow("negative fraction") << -10.004 << fracao << "Valor negativo";
    QTest::newRow("negative") << -5.00 << "" << "Valor negativo";
    // 0.1 + 0.2 is 0.30000000000000004 in binary. Noise that far below two decimals must not count
    // as a third decimal.
    QTest::newRow("binary noise below a ten-thousandth") << 0.1 + 0.2 << "" << "";
    // NaN gets the size message from both checks.
    QTest::newRow("not a number") << std::nan("") << tamanho << tamanho;
}

void TestValidador::money()
{
    QFETCH(double, valor);
    QFETCH(QString, erro);
    QFETCH(QString, erroPositivo);
    QCOMPARE(mensagemDe([&] { Validador::validarValor(valor); }), erro);
    QCOMPARE(mensagemDe([&] { Validador::validarValorPositivo(valor); }), erroPositivo);
}

void TestValidador::filled_date_is_later_than_the_empty_date()
{
    // The empty date, 1870-01-01 and a null QDate all count as unfilled, while 1871-01-01 counts
    // as filled. So the cutoff lies after 1870-01-01 and no later than 1871-01-01.
    QVERIFY(!Validador::dataPreenchida(Validador::dataVazia()));
    QVERIFY(!Validador::dataPreenchida(QDate(1870, 1, 1)));
    QVERIFY(!Validador::dataPreenchida(QDate()));
    QVERIFY(Validador::dataPreenchida(QDate(1871, 1, 1)));
}

void TestValidador::estate_name_raises_its_own_class()
{
    // The data rows catch these same inputs as EInvalido, so each specific class is expected to
    // reach mensagemDe through that base.
    QVERIFY_THROWS_EXCEPTION(ENomeEspolioInvalido, Validador::validarNome(QStringLiteral("ESPÓLIO JOAO")));
    QVERIFY_THROWS_EXCEPTION(ECpfInvalido, Validador::validarNI(QStringLiteral("11144477736")));
    QVERIFY_THROWS_EXCEPTION(EValorMonetarioNegativo, Validador::validarValorPositivo(-1));
}

// Hands a new instance to the runner, which then owns it.
QObject* novoTestValidador() { return new TestValidador; }

#include "TestValidador.moc"
