/*
 * Tests the payment register CadastroPagamentos: the total paid, the deductible total of one
 * group, and the pending-item check. Payments are built by the incluir helper, which ties each one
 * to the declarant's CPF and gives it a fixed beneficiary, so tests only vary the code and the
 * amounts. The group test also requires totaisDedutiveis, which yields every group from one pass,
 * to give bit-for-bit the same double as totalDedutivel. In that pass codes 03 and 04 are merged
 * under 03.
 */
#include "RegistroTestes.h"
#include "RepositorioListaFalso.h"
#include "TextoPendencias.h"

#include "model/CadastroPagamentos.h"
#include "tables/CadastroTabelas.h"
#include "tables/RepositorioTabelasArquivo.h"

#include <QTest>

namespace {

// Serves as both the declaration number and the declarant's CPF, so a beneficiary with this number
// is the declarant himself.
const QString kDeclarante = QStringLiteral("11144477735");

} // namespace

class TestCadastroPagamentos : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void total_paid_adds_every_amount_paid();
    void deductible_total_of_a_group_data();
    void deductible_total_of_a_group();
    void check_numbers_payments_in_inclusion_order();

private:
    Pagamento* incluir(const QString& codigo, double pago, double dedutivel);

    std::shared_ptr<CadastroTabelas> tabelas_;
    RepositorioListaFalso<Pagamento, ColecaoPagamentos> repositorio_;
    std::unique_ptr<CadastroPagamentos> cadastro_;
    IdDeclaracao id_;
};

void TestCadastroPagamentos::initTestCase()
{
    tabelas_ = CadastroTabelas::criar(
        std::make_shared<RepositorioTabelasArquivo>(qEnvironmentVariable("VAXO_DADOS_TESTE") + "/"));
    id_.setIdDeclaracao(kDeclarante);
    // The CPF is set as well because incluir builds each payment from id_.getCPF().
    id_.setCPF(kDeclarante);
}

void TestCadastroPagamentos::init()
{
    cadastro_ = std::make_unique<CadastroPagamentos>(repositorio_);
    cadastro_->limpar(id_);
}

// Creates a payment with the given code and amount paid, puts the third argument into
// setValorDedutivel, and returns the register's pointer so a test can still change the payment.
// The group totals subtract that field from the amount paid: 1000 paid with 200 gives 800.
Pagamento* TestCadastroPagamentos::incluir(const QString& codigo, double pago, double dedutivel)
{
    auto pagamento = std::make_unique<Pagamento>(id_.getCPF());
    pagamento->setCodigo(codigo);
    pagamento->setNome(QStringLiteral("BENEFICIARIO"));
    pagamento->setNIBeneficiario(QStringLiteral("11222333000181"));
    pagamento->setValorPago(pago);
    pagamento->setValorDedutivel(dedutivel);
    return cadastro_->incluir(id_, std::move(pagamento));
}

void TestCadastroPagamentos::total_paid_adds_every_amount_paid()
{
    QCOMPARE(cadastro_->totalPago(id_), 0.0);
    incluir(QStringLiteral("01"), 100.0, 50.0);
    incluir(QStringLiteral("10"), 20.5, 0.0);
    // 100 + 20.5; the field set through setValorDedutivel plays no part in the total paid.
    QCOMPARE(cadastro_->totalPago(id_), 120.5);
}

void TestCadastroPagamentos::deductible_total_of_a_group_data()
{
    // Each payment is "code:paid:non-deductible part".
    QTest::addColumn<QStringList>("pagamentos");
    QTest::addColumn<QString>("grupo");
    QTest::addColumn<double>("total");

    const QStringList medicos{"03:1000:200", "04:500:0", "01:70:0"};
    // Code 03 gives 1000 − 200 = 800 and code 04 gives 500, so asking with either code yields the
    // shared 1300; code 01 stays apart.
    QTest::newRow("03 and 04 together, asked as 03") << medicos << "03" << 1300.0;
    QTest::newRow("03 and 04 together, asked as 04") << medicos << "04" << 1300.0;
    QTest::newRow("a group alone") << medicos << "01" << 70.0;
    QTest::newRow("a group without payments") << medicos << "05" << 0.0;
    // Code 03 gives 100 − 300 = −200 and code 04 gives 250. Added first they make 50, while
    // dropping the negative first would give 250.
    QTest::newRow("03 and 04 are added before dropping a negative sum")
        << QStringList{"03:100:300", "04:250:0"} << "03" << 50.0;
    // −200 + 50 = −150, which the total reports as 0.
    QTest::newRow("a negative sum is 0") << QStringList{"03:100:300", "04:50:0"} << "03" << 0.0;
    // Two code-06 payments, 100 and 40 − 60 = −20, add up to 80; the negative one is not dropped
    // on its own, and code 07 is left out.
    QTest::newRow("several payments of one code") << QStringList{"06:100:0", "06:40:60", "07:9:0"} << "06" << 80.0;
    // The leading blank in " 10" must not stop the match with "10".
    QTest::newRow("codes compared without blanks") << QStringList{" 10:30:0"} << "10" << 30.0;
    // Only 0.1, 0.2 and 0.3 of codes 03 and 04 count. Floating-point sums depend on order, and the
    // one-pass total is compared exactly below.
    QTest::newRow("cents of both medical codes, in the payments' order")
        << QStringList{"03:0.1:0", "01:5:0", "04:0.2:0", "03:0.3:0"} << "03" << 0.6;
}

void TestCadastroPagamentos::deductible_total_of_a_group()
{
    QFETCH(QStringList, pagamentos);
    QFETCH(QString, grupo);
    QFETCH(double, total);
    for (const QString& p : pagamentos) {
        // Each item splits on colons into code, paid and the subtracted part; the code keeps its
        // blanks so the trimming row is exercised.
        const QStringList campos = p.split(u':');
        incluir(campos.at(0), campos.at(1).toDouble(), campos.at(2).toDouble());
    }
    const double dedutivel = cadastro_->totalDedutivel(id_, grupo);
    QCOMPARE(dedutivel, total);

    // Every group's total from one pass is the same double, to the last bit.
    const QString chave = grupo == u"04" ? QStringLiteral("03") : grupo;
    double deUmaVez = 0.0;
    for (const auto& [g, t] : cadastro_->totaisDedutiveis(id_))
        if (g == chave)
            deUmaVez = t;
    // Plain == demands identical bits, unlike QCOMPARE's fuzzy double comparison; the message
    // prints 17 significant digits so a last-bit difference shows.
    QVERIFY2(deUmaVez == dedutivel, qPrintable(QString::number(deUmaVez, 'g', 17)));
}

void TestCadastroPagamentos::check_numbers_payments_in_inclusion_order()
{
    // Code 09 with 150 subtracted from 100 paid gives item 1. The code-03 payment, whose
    // beneficiary is then set to the declarant, gives item 2. Both keep their inclusion numbers
    // after the sort by code.
    incluir(QStringLiteral("09"), 100.0, 150.0);
    Pagamento* proprio = incluir(QStringLiteral("03"), 100.0, 0.0);
    proprio->setNIBeneficiario(kDeclarante);
    cadastro_->ordenar(id_, kOrdemCodigo);

    ListaPendencias lista;
    cadastro_->verificarPendencias(id_, lista);

    const QStringList esperado{
        linhaPendencia(true, 1, Pagamento::kCampoValorDedutivel,
                       QStringLiteral("Valor Reembolsado ou Parcela Não Dedutível maior que valor pago"), Pagamento::kFicha),
        linhaPendencia(true, 2, Pagamento::kCampoNI,
                       QStringLiteral("Numero de inscrição no CPF do beneficiário não pode ser o mesmo do declarante"),
                       Pagamento::kFicha),
    };
    QCOMPARE(textoPendencias(lista), esperado);
}

VAXO_REGISTRAR_TESTE(TestCadastroPagamentos)
#include "TestCadastroPagamentos.moc"
