/*
 * Checks through the facade how the rural activity's Brazil and abroad results, the capital-gain
 * and exchange-variation transports and the variable-income months feed a declaration's totals.
 * Each test function gets a fresh temporary store from init and creates a declaration of the
 * wanted model with criar. It then writes amounts into the demonstratives and reads the computed
 * values back, either from the declaration or from a CalculosTransporte that the facade fills. The
 * helpers resultadoBrasil and resultadoExterior build a side whose taxable result equals a given
 * amount, so the data rows can state results directly.
 */
#include "RegistroTestes.h"

#include "model/CadastroAtividadeRural.h"
#include "model/CadastroGanhosCapital.h"
#include "model/CadastroVariacaoCambial.h"
#include "model/ColecaoRendaVariavel.h"
#include "model/DeclaracaoCompleta.h"
#include "model/DeclaracaoSimplificada.h"
#include "model/RendaVariavel.h"
#include "services/CalculosTransporte.h"
#include "services/FabricaVAXO.h"
#include "services/IFachadaVAXO.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kCPF = QStringLiteral("11144477735");

// Builds the identity a new declaration starts from. completa picks the full model (true) or the
// simplified one (false), which decides the Declaracao subclass the tests dynamic_cast to later.
IdDeclaracao novaIdentidade(bool completa)
{
    IdDeclaracao id;
    id.setIdDeclaracao(kCPF);
    id.setCPF(kCPF);
    id.setNome(QStringLiteral("JOSÉ DA CONCEIÇÃO"));
    id.setCompleta(completa);
    return id;
}

// A Brazil side whose taxable result is the given amount: revenue and
// expenses in January (a profit is taxed by the 20% arbitration, so the
// revenue is five times the profit); a loss is expenses alone.
void resultadoBrasil(CadastroAtividadeRural& rural, const IdDeclaracao& id, double resultado)
{
    ReceitaDespesaAR* janeiro = rural.receitasDespesas().getMeses(id).getMes(1);
    // Worked: 1000.00 gives revenue 5,000.00 and expenses 4,000.00, whose 20% arbitration is
    // 1,000.00. -400.00 gives revenue 0 and expenses 400.00.
    janeiro->setReceitaBrutaMensal(resultado > 0 ? resultado * 5 : 0);
    janeiro->setDespesaCusteioInvestimento(resultado > 0 ? resultado * 4 : -resultado);
    rural.receitasDespesas().salvar(id);
}

// An abroad side whose taxable result is the given amount: 1,000.00 dollars
// (3,532.50 reais) less a loss of earlier years, and no arbitration typed.
void resultadoExterior(CadastroAtividadeRural& rural, const IdDeclaracao& id, double resultado)
{
    auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
    pais->setCodigoPais(QStringLiteral("023"));
    pais->setReceitaBrutaTotal(5000);
    pais->setDespesaCusteioInvestimento(1000);
    pais->setResultadoDolar(1000);
    rural.receitasDespesasExterior().incluir(id, std::move(pais));
    rural.receitasDespesasExterior().salvar(id);
    // The earlier-years loss is whatever brings 3,532.50 down to the target: 3,932.50 for -400.00,
    // and 2,532.50 for 1,000.00.
    rural.setPrejuizoExercicioAnterior(id, LadoAR::kExterior, 3532.50 - resultado);
}

} // namespace

class TestDemonstrativosCalculo : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void the_rural_sides_combine_without_one_loss_reducing_the_other_profit_data();
    void the_rural_sides_combine_without_one_loss_reducing_the_other_profit();
    void the_transports_carry_every_demonstrative_into_the_simplified_model();
    void the_full_model_takes_the_linked_amounts_into_its_totals();

private:
    IdDeclaracao& criar(bool completa);

    std::unique_ptr<QTemporaryDir> dir_;
    std::shared_ptr<IFachadaVAXO> fachada_;
    // Identity of the declaration made by criar. Tests hold a reference to it, so it lives in the
    // fixture rather than on criar's stack.
    IdDeclaracao id_;
};

void TestDemonstrativosCalculo::init()
{
    // A new temporary folder for each test function, so no declaration carries over between rows
    // or functions.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // Both paths are passed as folder prefixes ending in a slash. The tables folder comes from the
    // VAXO_DADOS_TESTE environment variable.
    fachada_ = FabricaVAXO::criarFachada(dir_->path() + u'/', qEnvironmentVariable("VAXO_DADOS_TESTE") + u'/');
}

void TestDemonstrativosCalculo::cleanup()
{
    // The facade is released before the folder it writes into, so any writes it makes as it goes
    // still find the folder.
    fachada_.reset();
    dir_.reset();
}

IdDeclaracao& TestDemonstrativosCalculo::criar(bool completa)
{
    // Recovering and then saving the declaration registers it in the store. The returned reference
    // stays valid until the next criar call overwrites id_.
    id_ = novaIdentidade(completa);
    fachada_->recuperarDeclaracao(id_);
    fachada_->salvarDeclaracao(id_);
    return id_;
}

void TestDemonstrativosCalculo::the_rural_sides_combine_without_one_loss_reducing_the_other_profit_data()
{
    QTest::addColumn<double>("brasil");
    QTest::addColumn<double>("exterior");
    QTest::addColumn<double>("resultado");
    // Each row holds both sides' taxable results and the expected combined rural result. A loss on
    // one side leaves the other side's profit whole (1000 with -400 gives 1000), while two losses
    // add up (-400 and -100 give -500), and so do two profits.
    QTest::newRow("Brazil profit, loss abroad") << 1000.00 << -400.00 << 1000.00;
    QTest::newRow("loss in Brazil, profit abroad") << -400.00 << 1000.00 << 1000.00;
    QTest::newRow("losses on both sides") << -400.00 << -100.00 << -500.00;
    QTest::newRow("profits on both sides") << 300.00 << 200.00 << 500.00;
}

void TestDemonstrativosCalculo::the_rural_sides_combine_without_one_loss_reducing_the_other_profit()
{
    QFETCH(double, brasil);
    QFETCH(double, exterior);
    QFETCH(double, resultado);
    const IdDeclaracao& id = criar(true);
    CadastroAtividadeRural& rural = fachada_->atividadeRural();
    resultadoBrasil(rural, id, brasil);
    resultadoExterior(rural, id, exterior);
    QCOMPARE(rural.getResultadoTributavel(id, LadoAR::kBrasil), brasil);
    QCOMPARE(rural.getResultadoTributavel(id, LadoAR::kExterior), exterior);

    // A dynamic_cast to a reference throws std::bad_cast if the declaration is not the full model,
    // and criar(true) makes sure it is.
    auto& d = dynamic_cast<DeclaracaoCompleta&>(fachada_->recuperarDeclaracao(id));
    QCOMPARE(d.getResultadoAtividadeRural(), resultado);
    // A combined loss counts as nothing in the taxable income.
    QCOMPARE(d.getTotalRendimentosTributaveis(), qMax(resultado, 0.0));
}

void TestDemonstrativosCalculo::the_transports_carry_every_demonstrative_into_the_simplified_model()
{
    const IdDeclaracao& id = criar(false);
    CadastroAtividadeRural& rural = fachada_->atividadeRural();
    // Brazil: revenue 100,000.00, expenses 60,000.00: taxable 20,000.00 (the
    // arbitration), non-taxable 20,000.00. Abroad: 3,532.50 less 532.50 of
    // earlier loss: taxable 3,000.00, non-taxable 532.50.
    ReceitaDespesaAR* marco = rural.receitasDespesas().getMeses(id).getMes(3);
    marco->setReceitaBrutaMensal(100000);
    marco->setDespesaCusteioInvestimento(60000);
    rural.receitasDespesas().salvar(id);
    resultadoExterior(rural, id, 3000);

    TransportesGanhoCapital gc;
    gc.setTotalExclusivo(1000.50);
    gc.setTotalPequenoValor(20.25);
    gc.setTotalUnicoImovel(300.00);
    gc.setTotalReducao(4.75);
    gc.setTotalImpostoPago(150.07);
    fachada_->ganhosCapital().gravarTransportes(id, gc);

    TransportesVariacaoCambial vc;
    vc.setIsentoBens(70.10);
    vc.setExclusivoBens(800.20);
    vc.setImpostoBens(120.03);
    vc.setExclusivoEspecie(90.30);
    vc.setImpostoEspecie(13.55);
    fachada_->variacaoCambial().gravarTransportes(id, vc);

    ColecaoRendaVariavel& meses = fachada_->recuperarRendaVariavel(id);
    meses.getMes(2)->getGCComuns().setValor(0, 5000.00);
    meses.getMes(2)->setImpostoPago(1000.00);
    fachada_->salvarRendaVariavel(id);

    // Built from an identity fetched afresh by CPF, then filled by the facade from every
    // demonstrative saved above.
    CalculosTransporte t(fachada_->obterIdDeclaracao(kCPF));
    fachada_->preencherTransportes(t);
    // Rural taxable is Brazil's 20,000.00 plus abroad's 3,000.00. The non-taxable part is Brazil's
    // other 20,000.00 plus abroad's 532.50.
    QCOMPARE(t.getResultadoAtividadeRural(), 23000.00);
    QCOMPARE(t.getIsentoAtividadeRural(), 20532.50);
    // Non-taxable capital gains are small value plus single property plus reduction: 20.25 +
    // 300.00 + 4.75 = 325.00.
    QCOMPARE(t.getIsentoGanhosCapital(), 325.00);
    // Only the exchange variation's exempt amount on assets is non-taxable. Its assets and cash
    // exclusive amounts go to the exclusive subtotal below.
    QCOMPARE(t.getIsentoMoedaEstrangeira(), 70.10);
    QCOMPARE(t.getSubtotalIsentos(), 20532.50 + 325.00 + 70.10);
    QCOMPARE(t.getGanhosCapital(), 1000.50);
    QCOMPARE(t.getMoedaEstrangeiraBens(), 800.20);
    QCOMPARE(t.getMoedaEstrangeiraEspecie(), 90.30);
    // The month's gain less the tax paid on it.
    QCOMPARE(t.getRendaVariavel(), 4000.00);
    QCOMPARE(t.getSubtotalExclusivos(), 1000.50 + 800.20 + 90.30 + 4000.00);

    auto& d = dynamic_cast<DeclaracaoSimplificada&>(fachada_->recuperarDeclaracao(id));
    // In the simplified model the transported rural result becomes the taxable income, and each
    // demonstrative's tax paid lands in its own field.
    QCOMPARE(d.getTotalRendimentosTributaveis(), 23000.00);
    QCOMPARE(d.getImpostoGanhosCapital(), 150.07);
    QCOMPARE(d.getImpostoPagoMoedaEstrangeiraBens(), 120.03);
    QCOMPARE(d.getImpostoMoedaEspecie(), 13.55);
    QCOMPARE(d.getImpostoRendaVariavel(), 1000.00);
}

void TestDemonstrativosCalculo::the_full_model_takes_the_linked_amounts_into_its_totals()
{
    const IdDeclaracao& id = criar(true);
    CadastroAtividadeRural& rural = fachada_->atividadeRural();
    // A Brazil profit of 1,000.00 with revenue exactly five times that, so the arbitration takes
    // the whole profit.
    resultadoBrasil(rural, id, 1000.00);
    TransportesGanhoCapital gc;
    gc.setTotalExclusivo(1000.50);
    gc.setTotalPequenoValor(20.25);
    fachada_->ganhosCapital().gravarTransportes(id, gc);
    TransportesVariacaoCambial vc;
    vc.setIsentoBens(70.10);
    vc.setExclusivoBens(800.20);
    fachada_->variacaoCambial().gravarTransportes(id, vc);

    auto& d = dynamic_cast<DeclaracaoCompleta&>(fachada_->recuperarDeclaracao(id));
    // Brazil: revenue 5,000.00, expenses 4,000.00: non-taxable 0.
    QCOMPARE(d.getTotalIsentos(), 20.25 + 70.10);
    // Exclusive totals take the capital-gain exclusive amount and the exchange assets amount, and
    // nothing more.
    QCOMPARE(d.getTotalExclusivos(), 1000.50 + 800.20);
    QCOMPARE(d.getResultadoAtividadeRural(), 1000.00);
}

VAXO_REGISTRAR_TESTE(TestDemonstrativosCalculo)
#include "TestDemonstrativosCalculo.moc"
