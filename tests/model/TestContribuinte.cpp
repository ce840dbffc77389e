/*
 * Tests Contribuinte's pending-item check and its static validators against tables read from files
 * when the test case starts. descrever turns each pending list into "kind|field|message" lines, so
 * whole lists can be compared with their order. resultado turns whatever a validator throws into a
 * string named after its exception kind. Most rows start from contribuinteCompleto, which reports
 * nothing, and override only the fields under test, so each expected list holds just the items
 * those fields cause.
 */
#include "RegistroTestes.h"

#include "core/Evaxo.h"
#include "core/Excecao.h"
#include "model/Contribuinte.h"
#include "tables/CadastroTabelas.h"
#include "tables/RepositorioTabelasArquivo.h"
#include "tables/Validador.h"

#include <QTest>
#include <functional>

namespace {

// "erro|field|message" or "aviso|field|message", in the order of the check.
QStringList descrever(const ListaPendencias& lista)
{
    // Each item becomes one line prefixed by its kind, and the list order is kept, so a wrong
    // order fails the comparison just as a wrong message does.
    QStringList linhas;
    for (const Pendencia& p : lista)
        linhas << (p.isErro() ? QStringLiteral("erro|") : QStringLiteral("aviso|")) + p.getCampo() + u'|'
                + p.getMensagem();
    return linhas;
}

// What a validating setter raised: "erro:text", "aviso:text", "outra:text", or nothing.
QString resultado(const std::function<void()>& validar)
{
    // Handlers are tried top to bottom, so the error and warning kinds are named before the
    // general Excecao handler; a validator that throws nothing yields an empty string, which is
    // what the accepting rows expect.
    try {
        validar();
    } catch (const EErroVaxo& e) {
        return QStringLiteral("erro:") + e.mensagem();
    } catch (const EAvisoVaxo& e) {
        return QStringLiteral("aviso:") + e.mensagem();
    } catch (const Excecao& e) {
        return QStringLiteral("outra:") + e.mensagem();
    }
    return QString();
}

// Compared verbatim, including the space before the closing parenthesis; the same text is expected
// as an error from validarOcupacaoPrincipal and as a plain exception from validarNaturezaOcupacao.
const QString kOcupacaoEspolio =
    QStringLiteral("Código de Ocupação Principal não é permitido quando a natureza da ocupação é Espólio (código 81 )");

// A taxpayer with nothing to report.
Contribuinte contribuinteCompleto()
{
    // Each field the pending check looks at gets a value the "complete taxpayer" row accepts,
    // including the four address fields that otherwise report items, so a row only sees the items
    // of the fields it changes.
    Contribuinte c;
    c.setTituloEleitoral(QStringLiteral("1234567890604"));
    c.setDataNascimento(QDate(1970, 2, 1));
    c.setNaturezaOcupacao(ElementoTabela(QStringLiteral("11")));
    c.setOcupacaoPrincipal(ElementoTabela(QStringLiteral("101")));
    Endereco& e = c.getEndereco();
    e.setLogradouro(QStringLiteral("Rua da Aurora"));
    e.setCidade(QStringLiteral("Recife"));
    e.setUF(ElementoTabela(QStringLiteral("PE")));
    e.setCEP(QStringLiteral("50050000"));
    return c;
}

} // namespace

class TestContribuinte : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void new_taxpayer_has_empty_date_elements_address_in_brazil_and_unanswered_spouse();
    void pending_items_of_the_taxpayer_fields_data();
    void pending_items_of_the_taxpayer_fields();
    void every_item_carries_the_ficha_name_and_number_zero();
    void items_follow_the_order_of_the_ficha_with_the_address_last();
    void validating_setters_data();
    void validating_setters();
    void estate_nature_raises_a_plain_exception_not_a_program_error();

private:
    // Keeps the table registry alive for the whole test case.
    std::shared_ptr<CadastroTabelas> tabelas_;
};

void TestContribuinte::initTestCase()
{
    // Runs once before any slot; if VAXO_DADOS_TESTE is unset, qEnvironmentVariable gives an empty
    // string and the directory becomes just the root slash.
    tabelas_ = CadastroTabelas::criar(
        std::make_shared<RepositorioTabelasArquivo>(qEnvironmentVariable("VAXO_DADOS_TESTE") + "/"));
}

void TestContribuinte::new_taxpayer_has_empty_date_elements_address_in_brazil_and_unanswered_spouse()
{
    const Contribuinte c;
    // An unset birth date equals Validador::dataVazia(), the same value the "empty birth date" row
    // passes back in.
    QCOMPARE(c.getDataNascimento(), Validador::dataVazia());
    QVERIFY(c.getTituloEleitoral().isEmpty());
    QVERIFY(c.getNaturezaOcupacao().getCodigo().isEmpty());
    QVERIFY(c.getOcupacaoPrincipal().getCodigo().isEmpty());
    QCOMPARE(c.getEndereco().getTipoEndereco(), Endereco::kNoBrasil);
    QVERIFY(c.getEndereco().getUF().getCodigo().isEmpty());
    QCOMPARE(c.getEndereco().getContactarViaEmail(), false);
    QCOMPARE(c.getConjuge().getEhSimplificada(), kFlagNaoRespondido);
    QCOMPARE(c.getConjuge().getBensComunsInformados(), kFlagNaoRespondido);
}

void TestContribuinte::pending_items_of_the_taxpayer_fields_data()
{
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QDate>("nascimento");
    QTest::addColumn<QString>("natureza");
    QTest::addColumn<QString>("ocupacao");
    QTest::addColumn<QString>("cpfConjuge");
    QTest::addColumn<QStringList>("itens");

    // Defaults that pass; each row replaces only the columns it tests, and an empty QStringList
    // means no pending items at all.
    const QString titulo = QStringLiteral("1234567890604");
    const QDate nascimento(1970, 2, 1);
    const QString natureza = QStringLiteral("Código de Natureza da Ocupação");
    const QString ocupacao = QStringLiteral("Código de Ocupação Principal");
    const QString ocupacaoInvalida =
        QStringLiteral("erro|Código de Ocupação Principal|Código de Ocupação Principal em branco ou inválido");

    QTest::newRow("complete taxpayer") << titulo << nascimento << "11" << "101" << "" << QStringList();
    // The title never blocks: blank or with a wrong check digit, it yields a warning, not an
    // error.
    QTest::newRow("blank voter title is a warning")
        << "" << nascimento << "11" << "101" << ""
        << QStringList{"aviso|Título Eleitoral|Número do título eleitoral em branco. Informe-o, se houver"};
    QTest::newRow("wrong check digit of the title is a warning")
        << "1000000060106" << nascimento << "11" << "101" << ""
        << QStringList{"aviso|Título Eleitoral|Número do título eleitoral inválido"};
    QTest::newRow("empty birth date") << titulo << Validador::dataVazia() << "11" << "101" << ""
                                      << QStringList{"erro|Data de Nascimento|Data de nascimento em branco"};
    QTest::newRow("birth date after the base year") << titulo << QDate(2003, 1, 1) << "11" << "101" << ""
                                                    << QStringList{"erro|Data de Nascimento|Data inválida"};
    // The two date bounds give different texts, the lower one ending in a period, so each message
    // is checked exactly.
    QTest::newRow("birth date before 1873") << titulo << QDate(1872, 12, 31) << "11" << "101" << ""
                                            << QStringList{"erro|Data de Nascimento|Data inválida."};
    // The estate nature forbids an occupation rather than requiring one: an empty occupation
    // passes, while 101 gives the estate error on the occupation field.
    QTest::newRow("estate with empty occupation") << titulo << nascimento << "81" << "" << "" << QStringList();
    QTest::newRow("estate with an occupation")
        << titulo << nascimento << "81" << "101" << "" << QStringList{"erro|" + ocupacao + "|" + kOcupacaoEspolio};
    // For these natures the occupation goes unchecked: empty passes, and for 71 even 998, a code
    // found in no group, passes.
    QTest::newRow("capitalist needs no occupation") << titulo << nascimento << "13" << "" << "" << QStringList();
    QTest::newRow("retiree needs no occupation") << titulo << nascimento << "61" << "" << "" << QStringList();
    QTest::newRow("pensioner's occupation is not tested") << titulo << nascimento << "71" << "998" << ""
                                                          << QStringList();
    QTest::newRow("no occupation needs none") << titulo << nascimento << "72" << "" << "" << QStringList();
    QTest::newRow("nature absent from the table")
        << titulo << nascimento << "99" << "101" << ""
        << QStringList{"erro|" + natureza + "|Código de Natureza da Ocupação em branco ou inválido"};
    // Both fields blank give two errors, nature before occupation.
    QTest::newRow("empty nature and occupation")
        << titulo << nascimento << "" << "" << ""
        << QStringList{"erro|" + natureza + "|Código de Natureza da Ocupação em branco ou inválido",
                       ocupacaoInvalida};
    QTest::newRow("occupation absent from every group") << titulo << nascimento << "11" << "998" << ""
                                                        << QStringList{ocupacaoInvalida};
    // 01 is rejected: only an occupation code itself counts, not the code of a group.
    QTest::newRow("a group code is no occupation") << titulo << nascimento << "11" << "01" << ""
                                                   << QStringList{ocupacaoInvalida};
    // This CPF differs from the valid one below only in its last digit; a bad spouse CPF gives a
    // warning, and one made of spaces counts as blank and is skipped.
    QTest::newRow("invalid spouse CPF is a warning")
        << titulo << nascimento << "11" << "101" << "11144477736"
        << QStringList{"aviso|CPF do Cônjuge|Número de inscrição no CPF inválido"};
    QTest::newRow("blank spouse CPF is not tested") << titulo << nascimento << "11" << "101" << "   "
                                                    << QStringList();
    QTest::newRow("valid spouse CPF") << titulo << nascimento << "11" << "101" << "11144477735" << QStringList();
}

void TestContribuinte::pending_items_of_the_taxpayer_fields()
{
    QFETCH(QString, titulo);
    QFETCH(QDate, nascimento);
    QFETCH(QString, natureza);
    QFETCH(QString, ocupacao);
    QFETCH(QString, cpfConjuge);
    QFETCH(QStringList, itens);

    // Starting from the complete taxpayer and overriding exactly these five fields keeps every
    // other source of pending items silent.
    Contribuinte c = contribuinteCompleto();
    c.setTituloEleitoral(titulo);
    c.setDataNascimento(nascimento);
    c.setNaturezaOcupacao(ElementoTabela(natureza));
    c.setOcupacaoPrincipal(ElementoTabela(ocupacao));
    c.getConjuge().setCPF(cpfConjuge);

    ListaPendencias lista;
    c.verificarPendencias(lista);
    QCOMPARE(descrever(lista), itens);
}

void TestContribuinte::every_item_carries_the_ficha_name_and_number_zero()
{
    const Contribuinte vazio;
    ListaPendencias lista;
    vazio.verificarPendencias(lista);
    // Guards the loop below, which would pass without checking anything on an empty list.
    QVERIFY(!lista.empty());
    for (const Pendencia& p : lista) {
        QCOMPARE(p.getFicha(), QStringLiteral("Identificação do Contribuinte"));
        QCOMPARE(p.getNumero(), 0);
    }
}

void TestContribuinte::items_follow_the_order_of_the_ficha_with_the_address_last()
{
    Contribuinte c;
    // Each value is chosen to fail: nature and occupation absent from the tables, a three-digit
    // spouse CPF, and the untouched title, date and address, so every field reports once and the
    // order can be read off.
    c.setNaturezaOcupacao(ElementoTabela(QStringLiteral("99")));
    c.setOcupacaoPrincipal(ElementoTabela(QStringLiteral("998")));
    c.getConjuge().setCPF(QStringLiteral("123"));

    ListaPendencias lista;
    c.verificarPendencias(lista);

    QStringList campos;
    for (const Pendencia& p : lista)
        campos << p.getCampo();
    // The address items come after the spouse CPF, and among them UF and CEP come before
    // Município.
    QCOMPARE(campos, (QStringList{"Título Eleitoral", "Data de Nascimento", "Código de Natureza da Ocupação",
                                  "Código de Ocupação Principal", "CPF do Cônjuge", "Nome do Logradouro", "UF",
                                  "CEP", "Município"}));
}

void TestContribuinte::validating_setters_data()
{
    QTest::addColumn<std::function<void()>>("validar");
    QTest::addColumn<QString>("esperado");

    // The static validators take the text as typed, with dates as day/month/year, so 31/02/1970
    // fails as an impossible date.
    QTest::newRow("birth date accepted") << std::function<void()>([] {
        Contribuinte::validarDataNascimento(QStringLiteral("01/02/1970"));
    }) << "";
    QTest::newRow("impossible birth date is an error") << std::function<void()>([] {
        Contribuinte::validarDataNascimento(QStringLiteral("31/02/1970"));
    }) << "erro:Data inválida";
    QTest::newRow("blank title is a warning") << std::function<void()>([] {
        Contribuinte::validarTituloEleitoral(QString());
    }) << "aviso:Número do título eleitoral em branco. Informe-o, se houver";
    QTest::newRow("nature in the table") << std::function<void()>([] {
        Contribuinte::validarNaturezaOcupacao(QStringLiteral("61"));
    }) << "";
    QTest::newRow("nature absent from the table is an error") << std::function<void()>([] {
        Contribuinte::validarNaturezaOcupacao(QStringLiteral("10"));
    }) << "erro:Código de Natureza da Ocupação em branco ou inválido";
    // The only failing row whose exception is neither the error nor the warning kind, so resultado
    // reports it under "outra".
    QTest::newRow("estate nature") << std::function<void()>([] {
        Contribuinte::validarNaturezaOcupacao(QStringLiteral("81"));
    }) << "outra:" + kOcupacaoEspolio;
    // validarOcupacaoPrincipal takes the occupation first and the nature second; with the estate
    // nature, 101 is an error while an empty occupation passes.
    QTest::newRow("occupation of an estate is an error") << std::function<void()>([] {
        Contribuinte::validarOcupacaoPrincipal(QStringLiteral("101"), QStringLiteral("81"));
    }) << "erro:" + kOcupacaoEspolio;
    QTest::newRow("no occupation for an estate") << std::function<void()>([] {
        Contribuinte::validarOcupacaoPrincipal(QString(), QStringLiteral("81"));
    }) << "";
    QTest::newRow("occupation of a retiree is not tested") << std::function<void()>([] {
        Contribuinte::validarOcupacaoPrincipal(QStringLiteral("998"), QStringLiteral("61"));
    }) << "";
    QTest::newRow("unknown occupation is an error") << std::function<void()>([] {
        Contribuinte::validarOcupacaoPrincipal(QStringLiteral("998"), QStringLiteral("11"));
    }) << "erro:Código de Ocupação Principal em branco ou inválido";
    QTest::newRow("occupation of a group") << std::function<void()>([] {
        Contribuinte::validarOcupacaoPrincipal(QStringLiteral("101"), QStringLiteral("11"));
    }) << "";
    QTest::newRow("invalid spouse CPF is a warning") << std::function<void()>([] {
        Contribuinte::validarCPFConjuge(QStringLiteral("123"));
    }) << "aviso:Número de inscrição no CPF inválido";
}

void TestContribuinte::validating_setters()
{
    QFETCH(std::function<void()>, validar);
    QFETCH(QString, esperado);
    // Each row's lambda runs inside resultado, so any exception kind it catches becomes a string
    // compared with the expected one.
    QCOMPARE(resultado(validar), esperado);
}

void TestContribuinte::estate_nature_raises_a_plain_exception_not_a_program_error()
{
    try {
        Contribuinte::validarNaturezaOcupacao(QStringLiteral("81"));
        // Reached only if the call returns normally, which makes a missing exception a failure.
        QFAIL("no exception");
    } catch (const Evaxo&) {
        QFAIL("a program error or warning");
    } catch (const ENaturezaOcupacaoEspolio& e) {
        QCOMPARE(e.mensagem(), kOcupacaoEspolio);
    }
}

VAXO_REGISTRAR_TESTE(TestContribuinte)
#include "TestContribuinte.moc"
