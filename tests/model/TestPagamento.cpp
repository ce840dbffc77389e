/*
 * Checks payment records. Each row of the main data table builds a Pagamento for the same
 * declarant, runs its pending-item check as item 5, and compares the rendered lines with the
 * expected ones in order. Further tests check that a masked beneficiary number is stored as digits
 * only. They also check that ColecaoPagamentos returns the first payment with a given code in list
 * order, and raises an Excecao that is not an Evaxo when none matches. initTestCase builds the
 * table registry from files under the directory named by VAXO_DADOS_TESTE, so that variable must
 * be set before the run.
 */
#include "RegistroTestes.h"
#include "TextoPendencias.h"

#include "model/ColecaoPagamentos.h"
#include "model/Pagamento.h"
#include "tables/CadastroTabelas.h"
#include "tables/RepositorioTabelasArquivo.h"

#include <QTest>

namespace {

// Declarant CPF given to every Pagamento built here. Rows that also put this number in the
// beneficiary field expect the "same as the declarant" message.
const QString kDeclarante = QStringLiteral("11144477735");

} // namespace

class TestPagamento : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void check_reports_each_failing_test_data();
    void check_reports_each_failing_test();
    void beneficiary_number_is_kept_without_mask();
    void search_by_code_gives_the_first_payment_with_it();
    void search_for_a_missing_code_raises_the_general_exception_data();
    void search_for_a_missing_code_raises_the_general_exception();

private:
    // Table registry built once in initTestCase and kept for the whole test case.
    std::shared_ptr<CadastroTabelas> tabelas_;
};

void TestPagamento::initTestCase()
{
    // A "/" is appended to the directory from VAXO_DADOS_TESTE, so the variable is given without a
    // trailing slash. If the variable is unset, the path becomes just "/".
    tabelas_ = CadastroTabelas::criar(
        std::make_shared<RepositorioTabelasArquivo>(qEnvironmentVariable("VAXO_DADOS_TESTE") + "/"));
}

// Each row gives the five inputs and the exact lines expected, in order; an empty list means the
// payment passes. A missing name together with any bad number gives one combined error on the
// name. A missing name with a valid number is only a warning.
void TestPagamento::check_reports_each_failing_test_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("ni");
    QTest::addColumn<double>("pago");
    QTest::addColumn<double>("dedutivel");
    QTest::addColumn<QStringList>("esperado");

    // Builds an expected line for item 5 on the payment ficha; the first argument tells an error
    // (true) from a warning (false).
    const auto item = [](bool erro, const QString& campo, const QString& mensagem) {
        return linhaPendencia(erro, 5, campo, mensagem, Pagamento::kFicha);
    };
    // The double space inside this text is part of the expected message, and QCOMPARE matches it
    // exactly.
    const QString semNomeNemNumero = QStringLiteral("Nome do beneficiário não preenchido  e CNPJ/CPF inválido.");
    const QString semNome = QStringLiteral("Nome do Beneficiário ausente");
    const QString numeroInvalido = QStringLiteral("Número de inscrição no CNPJ/CPF inválido");
    const QString mesmoDeclarante =
        QStringLiteral("Numero de inscrição no CPF do beneficiário não pode ser o mesmo do declarante");
    const QString numeroEmBranco = QStringLiteral("Número de inscrição no CNPJ/CPF do beneficiário em branco");
    const QString maiorQuePago = QStringLiteral("Valor Reembolsado ou Parcela Não Dedutível maior que valor pago");
    const QString cnpj = QStringLiteral("11222333000181");

    QTest::newRow("payment with every field right") << "03" << "CLINICA BOA SAUDE" << cnpj << 1000.0 << 200.0 << QStringList();
    QTest::newRow("code missing from the table")
        << "16" << "CLINICA" << cnpj << 10.0 << 0.0
        << QStringList{item(true, Pagamento::kCampoCodigo,
                            QStringLiteral("Código de pagamentos e doações em branco ou inválido"))};
    QTest::newRow("no name and no number")
        << "03" << "" << "" << 10.0 << 0.0 << QStringList{item(true, Pagamento::kCampoNome, semNomeNemNumero)};
    QTest::newRow("no name and an invalid number")
        << "03" << "" << "123" << 10.0 << 0.0 << QStringList{item(true, Pagamento::kCampoNome, semNomeNemNumero)};
    QTest::newRow("no name and the declarant's CPF")
        << "03" << "" << kDeclarante << 10.0 << 0.0 << QStringList{item(true, Pagamento::kCampoNome, semNomeNemNumero)};
    // With a valid number, the missing name drops to a warning, unlike the three rows above where
    // it is an error.
    QTest::newRow("no name and a valid number")
        << "03" << "" << cnpj << 10.0 << 0.0 << QStringList{item(false, Pagamento::kCampoNome, semNome)};
    // Unlike the empty-name row with no number, a name of three blanks with no number expects only
    // the name warning. It expects neither the combined error nor a blank-number warning.
    QTest::newRow("name of blanks and no number")
        << "03" << "   " << "" << 10.0 << 0.0 << QStringList{item(false, Pagamento::kCampoNome, semNome)};
    QTest::newRow("invalid number")
        << "03" << "CLINICA" << "11222333000182" << 10.0 << 0.0 << QStringList{item(false, Pagamento::kCampoNI, numeroInvalido)};
    QTest::newRow("number of a wrong length")
        << "03" << "CLINICA" << "123" << 10.0 << 0.0 << QStringList{item(false, Pagamento::kCampoNI, numeroInvalido)};
    // The declarant's own CPF as beneficiary is an error, while another person's CPF in the next
    // row passes.
    QTest::newRow("the declarant's own CPF")
        << "03" << "DR JOSE" << kDeclarante << 10.0 << 0.0 << QStringList{item(true, Pagamento::kCampoNI, mesmoDeclarante)};
    QTest::newRow("another person's CPF") << "03" << "DR JOSE" << "52998224725" << 10.0 << 0.0 << QStringList();
    QTest::newRow("empty number")
        << "03" << "DR JOSE" << "" << 10.0 << 0.0 << QStringList{item(false, Pagamento::kCampoNI, numeroEmBranco)};
    QTest::newRow("number of blanks")
        << "03" << "DR JOSE" << "   " << 10.0 << 0.0 << QStringList{item(false, Pagamento::kCampoNI, numeroEmBranco)};
    QTest::newRow("nothing paid")
        << "03" << "DR JOSE" << cnpj << 0.0 << 0.0
        << QStringList{item(false, Pagamento::kCampoValorPago, QStringLiteral("Valor do pagamento/doação não informado"))};
    // Codes 09 and 01 reject a deductible part above the amount paid. Code 06 with the same 100
    // and 150 passes, and code 09 with 100 and 100 passes, so the test is strictly "greater than"
    // and applies only to some codes.
    QTest::newRow("code 09 with a part above the amount paid")
        << "09" << "FUNDO" << cnpj << 100.0 << 150.0 << QStringList{item(true, Pagamento::kCampoValorDedutivel, maiorQuePago)};
    QTest::newRow("code 01 with a part above the amount paid")
        << "01" << "ESCOLA" << cnpj << 100.0 << 150.0 << QStringList{item(true, Pagamento::kCampoValorDedutivel, maiorQuePago)};
    QTest::newRow("code 06 with a part above the amount paid") << "06" << "FUNDO" << cnpj << 100.0 << 150.0 << QStringList();
    QTest::newRow("code 09 with a part equal to the amount paid") << "09" << "FUNDO" << cnpj << 100.0 << 100.0 << QStringList();
    // A negative amount paid gives only "Valor negativo", not the "não informado" warning of the
    // zero row.
    QTest::newRow("negative amount paid")
        << "06" << "FUNDO" << cnpj << -10.0 << 0.0
        << QStringList{item(true, Pagamento::kCampoValorPago, QStringLiteral("Valor negativo"))};
    QTest::newRow("negative non-deductible part")
        << "06" << "FUNDO" << cnpj << 10.0 << -1.0
        << QStringList{item(true, Pagamento::kCampoValorDedutivel, QStringLiteral("Valor negativo"))};
    // All text fields blank, 0 paid and 1 deductible. The expected result is four lines in the
    // order code, name, amount paid, deductible part. With an empty code, 1 > 0 still triggers the
    // deductible check, as codes 09 and 01 do.
    QTest::newRow("one item per test, in order")
        << "" << "" << "" << 0.0 << 1.0
        << QStringList{item(true, Pagamento::kCampoCodigo,
                            QStringLiteral("Código de pagamentos e doações em branco ou inválido")),
                       item(true, Pagamento::kCampoNome, semNomeNemNumero),
                       item(false, Pagamento::kCampoValorPago, QStringLiteral("Valor do pagamento/doação não informado")),
                       item(true, Pagamento::kCampoValorDedutivel, maiorQuePago)};
}

// A fresh ListaPendencias per row means the comparison sees only this payment's lines, numbered 5
// as passed to verificarPendencias.
void TestPagamento::check_reports_each_failing_test()
{
    QFETCH(QString, codigo);
    QFETCH(QString, nome);
    QFETCH(QString, ni);
    QFETCH(double, pago);
    QFETCH(double, dedutivel);
    QFETCH(QStringList, esperado);

    Pagamento pagamento(kDeclarante);
    pagamento.setCodigo(codigo);
    pagamento.setNome(nome);
    pagamento.setNIBeneficiario(ni);
    pagamento.setValorPago(pago);
    pagamento.setValorDedutivel(dedutivel);
    ListaPendencias lista;
    pagamento.verificarPendencias(lista, 5);
    QCOMPARE(textoPendencias(lista), esperado);
}

// The getter gives back digits only, so the punctuation typed in "11.222.333/0001-81" never
// reaches later checks or output.
void TestPagamento::beneficiary_number_is_kept_without_mask()
{
    Pagamento pagamento(kDeclarante);
    pagamento.setNIBeneficiario(QStringLiteral("11.222.333/0001-81"));
    QCOMPARE(pagamento.getNIBeneficiario(), QStringLiteral("11222333000181"));
}

// The list order is escola, medico, dentista, and two of them hold code 03. The search must return
// medico, the earlier of the two, compared by address.
void TestPagamento::search_by_code_gives_the_first_payment_with_it()
{
    Pagamento medico(kDeclarante), escola(kDeclarante), dentista(kDeclarante);
    medico.setCodigo(QStringLiteral("03"));
    escola.setCodigo(QStringLiteral("01"));
    dentista.setCodigo(QStringLiteral("03"));
    const QList<Pagamento*> itens{&escola, &medico, &dentista};
    QCOMPARE(ColecaoPagamentos(itens).buscarPorCodigo(QStringLiteral("03")), &medico);
}

// An empty list and a list whose only payment has another code must both raise the same exception
// with the same message.
void TestPagamento::search_for_a_missing_code_raises_the_general_exception_data()
{
    QTest::addColumn<bool>("vazia");
    QTest::newRow("empty list") << true;
    QTest::newRow("no payment with the code") << false;
}

void TestPagamento::search_for_a_missing_code_raises_the_general_exception()
{
    QFETCH(bool, vazia);
    Pagamento escola(kDeclarante);
    escola.setCodigo(QStringLiteral("01"));
    const QList<Pagamento*> itens = vazia ? QList<Pagamento*>() : QList<Pagamento*>{&escola};
    // Evaxo is caught before Excecao so that a business exception fails the test. Only an Excecao
    // with the exact message passes.
    try {
        ColecaoPagamentos(itens).buscarPorCodigo(QStringLiteral("05"));
        QFAIL("no exception raised");
    } catch (const Evaxo&) {
        QFAIL("a business exception instead of the general one");
    } catch (const Excecao& e) {
        QCOMPARE(e.mensagem(), QStringLiteral("Pagamento com código 05 não encontrado."));
    }
}

// Registers the class with the shared test runner. The .moc include below is needed because
// Q_OBJECT is declared in this .cpp file.
VAXO_REGISTRAR_TESTE(TestPagamento)
#include "TestPagamento.moc"
