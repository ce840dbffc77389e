/*
 * Qt Test cases for a debt: the items its check reports, the exceptions its form validators raise,
 * and search by code in ColecaoDividas. Check rows give a code, description and two yearly values,
 * with expected lines built by linhaPendencia for debt number 2. Code validity depends on the
 * tables loaded in initTestCase. The search cases build a collection over a list of pointers to
 * local Divida objects, which live through each call.
 */
#include "RegistroTestes.h"
#include "TextoPendencias.h"

#include "model/ColecaoDividas.h"
#include "model/Divida.h"
#include "tables/CadastroTabelas.h"
#include "tables/RepositorioTabelasArquivo.h"

#include <QTest>

class TestDivida : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void check_reports_each_failing_test_data();
    void check_reports_each_failing_test();
    void form_checks_raise_errors_with_their_own_texts();
    void search_by_code_gives_the_first_debt_with_it();
    void search_in_an_empty_list_gives_nothing();
    void search_for_a_missing_code_raises_its_text();

private:
    // Keeps the registry alive for the lifetime of the test object; no case reads it directly.
    std::shared_ptr<CadastroTabelas> tabelas_;
};

void TestDivida::initTestCase()
{
    tabelas_ = CadastroTabelas::criar(
        std::make_shared<RepositorioTabelasArquivo>(qEnvironmentVariable("VAXO_DADOS_TESTE") + "/"));
}

void TestDivida::check_reports_each_failing_test_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("discriminacao");
    QTest::addColumn<double>("anterior");
    QTest::addColumn<double>("atual");
    QTest::addColumn<QStringList>("esperado");

    const auto erro = [](const QString& campo, const QString& mensagem) {
        // The number 2 here must match the number passed to verificarPendencias in the check slot.
        return linhaPendencia(true, 2, campo, mensagem, Divida::kFicha);
    };
    const QString codigoInvalido = QStringLiteral("Código de dívida/obrigação em branco ou inválido");
    const QString semDescricao = QStringLiteral("Discriminação da dívida não pode ser omitida");

    // Code 11 is accepted and code 21 is not, according to the loaded tables.
    QTest::newRow("debt with every field right")
        << "11" << "Banco X, CNPJ 11222333000181, financiamento" << 500.0 << 250.0 << QStringList();
    QTest::newRow("code missing from the table")
        << "21" << "Banco" << 1.0 << 1.0 << QStringList{erro(Divida::kCampoCodigo, codigoInvalido)};
    QTest::newRow("empty code") << "" << "Banco" << 1.0 << 1.0 << QStringList{erro(Divida::kCampoCodigo, codigoInvalido)};
    QTest::newRow("empty description")
        << "11" << "" << 1.0 << 1.0 << QStringList{erro(Divida::kCampoDiscriminacao, semDescricao)};
    QTest::newRow("description of blanks only")
        << "11" << "   " << 1.0 << 1.0 << QStringList{erro(Divida::kCampoDiscriminacao, semDescricao)};
    // When both values are zero, the result is a single warning on the previous-year field; its
    // message ends with a space that must match exactly.
    QTest::newRow("both values 0 warn once with the trailing blank")
        << "11" << "Banco" << 0.0 << 0.0
        << QStringList{linhaPendencia(false, 2, Divida::kCampoValorAnoAnterior,
                                      QStringLiteral("Valor da dívida não informado "), Divida::kFicha)};
    // A negative value gives an error on that value's own field only.
    QTest::newRow("negative previous value")
        << "11" << "Banco" << -5.0 << 1.0 << QStringList{erro(Divida::kCampoValorAnoAnterior, QStringLiteral("Valor negativo"))};
    QTest::newRow("negative base-year value")
        << "11" << "Banco" << 5.0 << -1.0 << QStringList{erro(Divida::kCampoValorAnoAtual, QStringLiteral("Valor negativo"))};
    // Items come out in field order: code, then description, then values.
    QTest::newRow("everything missing, in field order")
        << "" << " " << 0.0 << 0.0
        << QStringList{erro(Divida::kCampoCodigo, codigoInvalido), erro(Divida::kCampoDiscriminacao, semDescricao),
                       linhaPendencia(false, 2, Divida::kCampoValorAnoAnterior,
                                      QStringLiteral("Valor da dívida não informado "), Divida::kFicha)};
}

void TestDivida::check_reports_each_failing_test()
{
    QFETCH(QString, codigo);
    QFETCH(QString, discriminacao);
    QFETCH(double, anterior);
    QFETCH(double, atual);
    QFETCH(QStringList, esperado);

    Divida divida;
    divida.setCodigo(codigo);
    divida.setDiscriminacao(discriminacao);
    divida.setValorAnoAnterior(anterior);
    divida.setValorAnoAtual(atual);
    ListaPendencias lista;
    divida.verificarPendencias(lista, 2);
    QCOMPARE(textoPendencias(lista), esperado);
}

// The validators raise EErroVaxo. The description validator's text differs from the text used by
// the check item for the same gap.
void TestDivida::form_checks_raise_errors_with_their_own_texts()
{
    try {
        Divida::validarCodigo(QStringLiteral("00"));
        QFAIL("no error raised for the code");
    } catch (const EErroVaxo& e) {
        QCOMPARE(e.mensagem(), QStringLiteral("Código de dívida/obrigação em branco ou inválido"));
    }
    try {
        Divida::validarDiscriminacao(QStringLiteral("  "));
        QFAIL("no error raised for the description");
    } catch (const EErroVaxo& e) {
        QCOMPARE(e.mensagem(),
                 QStringLiteral("Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida"));
    }
}

void TestDivida::search_by_code_gives_the_first_debt_with_it()
{
    // Two debts share a code, and the pointer comparison proves the first one in the list is
    // returned.
    Divida banco, outroBanco;
    banco.setCodigo(QStringLiteral("11"));
    outroBanco.setCodigo(QStringLiteral("11"));
    const QList<Divida*> itens{&banco, &outroBanco};
    QCOMPARE(ColecaoDividas(itens).buscarPorCodigo(QStringLiteral("11")), &banco);
}

void TestDivida::search_in_an_empty_list_gives_nothing()
{
    const QList<Divida*> itens;
    // An empty list gives nullptr rather than raising, unlike a non-empty list with no match.
    QCOMPARE(ColecaoDividas(itens).buscarPorCodigo(QStringLiteral("11")), nullptr);
}

void TestDivida::search_for_a_missing_code_raises_its_text()
{
    Divida banco;
    banco.setCodigo(QStringLiteral("11"));
    const QList<Divida*> itens{&banco};
    try {
        // With items present but none matching, the search raises Evaxo, and the searched code
        // appears in the message.
        ColecaoDividas(itens).buscarPorCodigo(QStringLiteral("12"));
        QFAIL("no exception raised");
    } catch (const Evaxo& e) {
        QCOMPARE(e.mensagem(), QStringLiteral("Divida com código 12 não encontrada."));
    }
}

VAXO_REGISTRAR_TESTE(TestDivida)
#include "TestDivida.moc"
