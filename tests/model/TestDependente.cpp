/*
 * Qt Test cases for a dependant: the default birth date, the items its check reports, and when it
 * counts as empty. initTestCase builds the table registry from the folder named by
 * VAXO_DADOS_TESTE before any case runs, and keeps it in tabelas_. Each row gives a code, CPF,
 * name and birth date, along with the exact text lines that linhaPendencia produces for them. The
 * rows are compared as lists, so both order and count matter. Dependant number 4 is used on both
 * sides, so the expected lines and the real ones carry the same number.
 */
#include "RegistroTestes.h"
#include "TextoPendencias.h"

#include "model/Dependente.h"
#include "tables/CadastroTabelas.h"
#include "tables/RepositorioTabelasArquivo.h"
#include "tables/Validador.h"

#include <QTest>

class TestDependente : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void new_dependant_holds_the_empty_date();
    void check_reports_each_failing_test_data();
    void check_reports_each_failing_test();
    void blank_dependant_is_empty_until_anything_is_typed();

private:
    // Keeps the registry alive for the lifetime of the test object; no case reads it directly.
    std::shared_ptr<CadastroTabelas> tabelas_;
};

void TestDependente::initTestCase()
{
    // A trailing slash is appended to the folder. If the variable is unset, qEnvironmentVariable
    // returns an empty string and the path becomes just "/".
    tabelas_ = CadastroTabelas::criar(
        std::make_shared<RepositorioTabelasArquivo>(qEnvironmentVariable("VAXO_DADOS_TESTE") + "/"));
}

void TestDependente::new_dependant_holds_the_empty_date()
{
    // A new dependant starts with the date that the other cases use as the empty date.
    QCOMPARE(Dependente().getDataNascimento(), QDate(1870, 12, 31));
}

void TestDependente::check_reports_each_failing_test_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("cpf");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QDate>("nascimento");
    QTest::addColumn<QStringList>("esperado");

    // Builds an expected error line for dependant 4 in the dependant ficha, the same number passed
    // to verificarPendencias below.
    const auto erro = [](const QString& campo, const QString& mensagem) {
        return linhaPendencia(true, 4, campo, mensagem, Dependente::kFicha);
    };
    const QString codigoInvalido = QStringLiteral("Código de dependente em branco ou inválido");
    const QString faltaNome = QStringLiteral("Falta nome do dependente");
    const QString faltaData = QStringLiteral("Data deve ser informada");
    const QDate nascimento(1995, 5, 10);
    const QDate vazia = Validador::dataVazia();

    QTest::newRow("dependant with every field right")
        << "21" << "11144477735" << "MARIA DA SILVA" << nascimento << QStringList();
    // Code 21 is taken as valid throughout, while 99 is not in the table.
    QTest::newRow("code missing from the table")
        << "99" << "" << "MARIA DA SILVA" << nascimento << QStringList{erro(Dependente::kCampoCodigo, codigoInvalido)};
    QTest::newRow("empty name") << "21" << "" << "" << nascimento << QStringList{erro(Dependente::kCampoNome, faltaNome)};
    QTest::newRow("name of blanks") << "21" << "" << "  " << nascimento << QStringList{erro(Dependente::kCampoNome, faltaNome)};
    // A single-word name fails the name validator, which supplies its own text.
    QTest::newRow("name rejected by the validator")
        << "21" << "" << "MARIA" << nascimento
        << QStringList{erro(Dependente::kCampoNome, QStringLiteral("Nome tem menos de 2 partes"))};
    QTest::newRow("born after the base year")
        << "21" << "" << "MARIA DA SILVA" << QDate(2003, 1, 2)
        << QStringList{erro(Dependente::kCampoDataNascimento, QStringLiteral("Data inválida"))};
    // The birth date is demanded once a name or a code, valid or not, is present, as the next rows
    // also show.
    QTest::newRow("no birth date with a name")
        << "21" << "" << "MARIA DA SILVA" << vazia << QStringList{erro(Dependente::kCampoDataNascimento, faltaData)};
    QTest::newRow("no birth date with only the code")
        << "21" << "" << "" << vazia
        << QStringList{erro(Dependente::kCampoNome, faltaNome), erro(Dependente::kCampoDataNascimento, faltaData)};
    QTest::newRow("no birth date with only a wrong code")
        << "xx" << "" << "" << vazia
        << QStringList{erro(Dependente::kCampoCodigo, codigoInvalido), erro(Dependente::kCampoNome, faltaNome),
                       erro(Dependente::kCampoDataNascimento, faltaData)};
    // A CPF alone asks for the code and the name but not the date.
    QTest::newRow("only the CPF asks for code and name, not the date")
        << "" << "11144477735" << "" << vazia
        << QStringList{erro(Dependente::kCampoCodigo, codigoInvalido), erro(Dependente::kCampoNome, faltaNome)};
    // A wholly blank dependant still reports its missing code, but not its name or date.
    QTest::newRow("wholly blank dependant reports the code only")
        << "" << "" << "" << vazia << QStringList{erro(Dependente::kCampoCodigo, codigoInvalido)};
}

void TestDependente::check_reports_each_failing_test()
{
    QFETCH(QString, codigo);
    QFETCH(QString, cpf);
    QFETCH(QString, nome);
    QFETCH(QDate, nascimento);
    QFETCH(QStringList, esperado);

    Dependente dependente;
    dependente.setCodigo(codigo);
    dependente.setCPF(cpf);
    dependente.setNome(nome);
    dependente.setDataNascimento(nascimento);
    ListaPendencias lista;
    dependente.verificarPendencias(lista, 4);
    // Converts the items to text lines so that field, message, kind, number and order are all
    // compared at once.
    QCOMPARE(textoPendencias(lista), esperado);
}

void TestDependente::blank_dependant_is_empty_until_anything_is_typed()
{
    Dependente dependente;
    QVERIFY(dependente.isVazio());
    dependente.setDataNascimento(QDate(2000, 1, 1));
    QVERIFY(!dependente.isVazio());
    // The date is first reset to the empty value, so only the CPF can make the dependant non-empty
    // here.
    dependente.setDataNascimento(Validador::dataVazia());
    dependente.setCPF(QStringLiteral("1"));
    QVERIFY(!dependente.isVazio());
}

VAXO_REGISTRAR_TESTE(TestDependente)
#include "TestDependente.moc"
