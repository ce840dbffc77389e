/*
 * Tests Bem, an asset record, and ColecaoBens, a list of asset pointers. It covers the
 * pending-item check for each failing field, the order of checks on a blank asset abroad, the
 * static validators that throw EErroVaxo, and the search by code. Pending lines are turned into
 * text by textoPendencias and compared with lines built by linhaPendencia. The tables are loaded
 * before the first case from the directory named by VAXO_DADOS_TESTE.
 */
#include "RegistroTestes.h"
#include "TextoPendencias.h"

#include "model/Bem.h"
#include "model/ColecaoBens.h"
#include "tables/CadastroTabelas.h"
#include "tables/RepositorioTabelasArquivo.h"

#include <QTest>

namespace {

// Builds the expected error line for item 3 of the asset form, matching the 3 the row test passes
// to verificarPendencias.
QString erroBem(const QString& campo, const QString& mensagem)
{
    return linhaPendencia(true, 3, campo, mensagem, Bem::kFicha);
}

} // namespace

class TestBem : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void check_reports_each_failing_test_data();
    void check_reports_each_failing_test();
    void check_of_a_blank_asset_abroad_reports_in_field_order();
    void form_checks_raise_errors_data();
    void form_checks_raise_errors();
    void search_by_code_gives_the_first_asset_with_it();
    void search_in_an_empty_list_gives_nothing();
    void search_for_a_missing_code_raises_its_text();

private:
    std::shared_ptr<CadastroTabelas> tabelas_;
};

void TestBem::initTestCase()
{
    tabelas_ = CadastroTabelas::criar(
        std::make_shared<RepositorioTabelasArquivo>(qEnvironmentVariable("VAXO_DADOS_TESTE") + "/"));
}

void TestBem::check_reports_each_failing_test_data()
{
    QTest::addColumn<int>("localizacao");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<int>("pais");
    QTest::addColumn<QString>("discriminacao");
    QTest::addColumn<double>("anterior");
    QTest::addColumn<double>("atual");
    QTest::addColumn<QStringList>("esperado");

    const QString incompativel = QStringLiteral("Código do bem incompatível com a localização");
    const QString valorNegativo = QStringLiteral("Valor negativo");
    const int brasil = Bem::kBrasil;
    const int exterior = Bem::kExterior;

    // Each row changes one field of an otherwise valid asset. Code 61 is accepted only in Brazil
    // and 62 only abroad. Code 10 and the empty code both fail the table lookup with the same
    // message.
    QTest::newRow("asset in Brazil with every field right")
        << brasil << "11" << 0 << "Casa na praia" << 1000.0 << 1200.5 << QStringList();
    QTest::newRow("code 61 abroad is incompatible")
        << exterior << "61" << 23 << "Casa" << 1.0 << 1.0 << QStringList{erroBem(Bem::kCampoCodigo, incompativel)};
    QTest::newRow("code 61 in Brazil is compatible") << brasil << "61" << 0 << "Casa" << 1.0 << 1.0 << QStringList();
    QTest::newRow("code 62 in Brazil is incompatible")
        << brasil << "62" << 0 << "Casa" << 1.0 << 1.0 << QStringList{erroBem(Bem::kCampoCodigo, incompativel)};
    QTest::newRow("code 62 abroad is compatible") << exterior << "62" << 23 << "Casa" << 1.0 << 1.0 << QStringList();
    QTest::newRow("code missing from the table")
        << brasil << "10" << 0 << "Casa" << 1.0 << 1.0
        << QStringList{erroBem(Bem::kCampoCodigo, QStringLiteral("Código de bem/direito em branco ou inválido"))};
    QTest::newRow("empty code")
        << brasil << "" << 0 << "Casa" << 1.0 << 1.0
        << QStringList{erroBem(Bem::kCampoCodigo, QStringLiteral("Código de bem/direito em branco ou inválido"))};
    QTest::newRow("abroad without a country")
        << exterior << "11" << 0 << "Casa" << 1.0 << 1.0
        << QStringList{erroBem(Bem::kCampoPais, QStringLiteral("Falta informar o país de localização do bem"))};
    // Abroad the country number is padded to three digits before the lookup: 23 is looked up as
    // 023, and 5 as 005, which the table lacks.
    QTest::newRow("abroad with country 105 tested as 105")
        << exterior << "11" << 105 << "Casa" << 1.0 << 1.0 << QStringList();
    QTest::newRow("abroad with country 23 tested as 023")
        << exterior << "11" << 23 << "Casa" << 1.0 << 1.0 << QStringList();
    QTest::newRow("abroad with country 5 tested as 005, not in the table")
        << exterior << "11" << 5 << "Casa" << 1.0 << 1.0
        << QStringList{erroBem(Bem::kCampoPais, QStringLiteral("Código de pais inválido"))};
    // In Brazil the country is not looked up, so 5 passes.
    QTest::newRow("in Brazil the country is not checked")
        << brasil << "11" << 5 << "Casa" << 1.0 << 1.0 << QStringList();
    QTest::newRow("empty description")
        << brasil << "11" << 0 << "" << 1.0 << 1.0
        << QStringList{erroBem(Bem::kCampoDiscriminacao, QStringLiteral("Discriminação do bem não pode ser omitida"))};
    // A description of blanks passes, so only a truly empty one fails.
    QTest::newRow("a description of blanks is not empty") << brasil << "11" << 0 << "  " << 1.0 << 1.0 << QStringList();
    // When both values are zero, a single warning is raised on the previous-value field and no
    // error; one nonzero value clears it.
    QTest::newRow("both values 0 warn once and nothing else")
        << brasil << "11" << 0 << "Casa" << 0.0 << 0.0
        << QStringList{linhaPendencia(false, 3, Bem::kCampoValorAnoAnterior,
                                      QStringLiteral("Valor do bem  não informado"), Bem::kFicha)};
    QTest::newRow("one value 0 is enough") << brasil << "11" << 0 << "Casa" << 0.0 << 10.0 << QStringList();
    QTest::newRow("negative previous value")
        << brasil << "11" << 0 << "Casa" << -1.0 << 10.0
        << QStringList{erroBem(Bem::kCampoValorAnoAnterior, valorNegativo)};
    QTest::newRow("negative base-year value")
        << brasil << "11" << 0 << "Casa" << 10.0 << -1.0 << QStringList{erroBem(Bem::kCampoValorAnoAtual, valorNegativo)};
    // 1.005 has three decimal places and fails the two-place limit on the base-year value field.
    QTest::newRow("fraction of a cent")
        << brasil << "11" << 0 << "Casa" << 10.0 << 1.005
        << QStringList{erroBem(Bem::kCampoValorAnoAtual, QStringLiteral("Parte fracionária com mais de dois dígitos"))};
}

void TestBem::check_reports_each_failing_test()
{
    QFETCH(int, localizacao);
    QFETCH(QString, codigo);
    QFETCH(int, pais);
    QFETCH(QString, discriminacao);
    QFETCH(double, anterior);
    QFETCH(double, atual);
    QFETCH(QStringList, esperado);

    Bem bem;
    bem.setLocalizacao(localizacao);
    bem.setCodigo(codigo);
    bem.setCodigoPais(pais);
    bem.setDiscriminacao(discriminacao);
    bem.setValorAnoAnterior(anterior);
    bem.setValorAnoAtual(atual);
    ListaPendencias lista;
    // The item number passed here is carried into each pending line.
    bem.verificarPendencias(lista, 3);
    QCOMPARE(textoPendencias(lista), esperado);
}

void TestBem::check_of_a_blank_asset_abroad_reports_in_field_order()
{
    Bem bem;
    bem.setLocalizacao(Bem::kExterior);
    ListaPendencias lista;
    // A blank asset abroad fails code, country and description as errors in field order, then
    // gives the zero-values warning last; all lines carry item 1.
    bem.verificarPendencias(lista, 1);
    const QStringList esperado{
        linhaPendencia(true, 1, Bem::kCampoCodigo, QStringLiteral("Código de bem/direito em branco ou inválido"), Bem::kFicha),
        linhaPendencia(true, 1, Bem::kCampoPais, QStringLiteral("Falta informar o país de localização do bem"), Bem::kFicha),
        linhaPendencia(true, 1, Bem::kCampoDiscriminacao, QStringLiteral("Discriminação do bem não pode ser omitida"),
                       Bem::kFicha),
        linhaPendencia(false, 1, Bem::kCampoValorAnoAnterior, QStringLiteral("Valor do bem  não informado"), Bem::kFicha),
    };
    QCOMPARE(textoPendencias(lista), esperado);
}

void TestBem::form_checks_raise_errors_data()
{
    QTest::addColumn<int>("verificacao");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("code") << 0 << "Código de bem/direito em branco ou inválido";
    QTest::newRow("description") << 1 << "Discriminação do bem não pode ser omitida";
    QTest::newRow("country") << 2 << "Código de pais inválido";
}

void TestBem::form_checks_raise_errors()
{
    QFETCH(int, verificacao);
    QFETCH(QString, mensagem);
    // Each static validator must throw for its bad input: a non-numeric code, a null description,
    // or country 0. Reaching QFAIL means it returned normally.
    try {
        if (verificacao == 0)
            Bem::validarCodigo(QStringLiteral("XX"));
        else if (verificacao == 1)
            Bem::validarDiscriminacao(QString());
        else
            Bem::validarPais(0);
        QFAIL("no error raised");
    } catch (const EErroVaxo& e) {
        QCOMPARE(e.mensagem(), mensagem);
    }
}

void TestBem::search_by_code_gives_the_first_asset_with_it()
{
    Bem casa, apartamento, outraCasa;
    casa.setCodigo(QStringLiteral("15"));
    apartamento.setCodigo(QStringLiteral("14"));
    outraCasa.setCodigo(QStringLiteral("15"));
    // The search walks the list in order and returns the first match: the 14 is skipped, and casa
    // comes before outraCasa, though both are 15.
    const QList<Bem*> itens{&apartamento, &casa, &outraCasa};
    const ColecaoBens colecao(itens);
    QCOMPARE(colecao.buscarPorCodigo(QStringLiteral("15")), &casa);
}

void TestBem::search_in_an_empty_list_gives_nothing()
{
    const QList<Bem*> itens;
    const ColecaoBens colecao(itens);
    // An empty list yields nullptr instead of throwing, unlike an absent code in a non-empty list
    // in the next test.
    QCOMPARE(colecao.buscarPorCodigo(QStringLiteral("15")), nullptr);
}

void TestBem::search_for_a_missing_code_raises_its_text()
{
    Bem casa;
    casa.setCodigo(QStringLiteral("15"));
    const QList<Bem*> itens{&casa};
    const ColecaoBens colecao(itens);
    // A code absent from a non-empty list throws Evaxo with the code in its message.
    try {
        colecao.buscarPorCodigo(QStringLiteral("21"));
        QFAIL("no exception raised");
    } catch (const Evaxo& e) {
        QCOMPARE(e.mensagem(), QStringLiteral("Bem com código 21 não encontrado."));
    }
}

// Registers the class with the suite runner; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
VAXO_REGISTRAR_TESTE(TestBem)
#include "TestBem.moc"
