/*
 * Tests the monthly variable-income figures of CadastroRendaVariavel over a collection of months 1
 * to 12 held in an in-memory object repository. Each test fills months through preencher's short
 * notation, then reads figures from the register's getters, which carry losses and withholding
 * credits forward from January. The cases fix several rules: common and day-trade operations keep
 * separate losses, carried-in values are read only from January, months outside 1 to 12 give zero,
 * and pending items come in a set order and wording. init rebuilds the repository and the
 * register, so every row starts from empty months.
 */
#include "RegistroTestes.h"
#include "RepositoriosRendimentosMemoria.h"
#include "TextoPendencias.h"

#include "model/CadastroRendaVariavel.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Fills the months from a short notation, items separated by blanks:
//   cM=v / dM=v      common / day-trade result of month M (market 0);
//   cM.K=v / dM.K=v  the same in market K;
//   wM=v             day-trade tax withheld in month M;
//   tM=v             tax paid in month M;
//   pcM=v / pdM=v    common / day-trade loss carried in, stored on month M;
//   fM=v             day-trade withholding carried in, stored on month M.
void preencher(ColecaoRendaVariavel& meses, const QString& notacao)
{
    // Captures are the kind, the month, an optional market and the value; an absent market
    // converts to 0. Every item must match and name an existing month, or the test fails showing
    // that item. Results (c, d) are added to the market's current value, so repeating an item sums
    // it; the other kinds overwrite, and any kind not tested explicitly can only be f.
    static const QRegularExpression item(QStringLiteral("^(c|d|w|t|pc|pd|f)(\\d+)(?:\\.(\\d+))?=(\\S+)$"));
    for (const QString& parte : notacao.split(u' ', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = item.match(parte);
        QVERIFY2(m.hasMatch(), qPrintable(parte));
        RendaVariavel* mes = meses.getMes(m.captured(2).toInt());
        QVERIFY2(mes, qPrintable(parte));
        const QString tipo = m.captured(1);
        const int mercado = m.captured(3).toInt();
        const double valor = m.captured(4).toDouble();
        if (tipo == u"c")
            mes->getGCComuns().setValor(mercado, mes->getGCComuns().getValor(mercado) + valor);
        else if (tipo == u"d")
            mes->getGCDayTrade().setValor(mercado, mes->getGCDayTrade().getValor(mercado) + valor);
        else if (tipo == u"w")
            mes->setIRFonteDayTradeMes(valor);
        else if (tipo == u"t")
            mes->setImpostoPago(valor);
        else if (tipo == u"pc")
            mes->setResultNegAteMesAnteriorOpComuns(valor);
        else if (tipo == u"pd")
            mes->setResultNegAteMesAnteriorOpDayTrade(valor);
        else
            mes->setIRFonteDayTradeAnteriorJaneiro(valor);
    }
}

// One shared id, built on first use and passed to every register call.
const IdDeclaracao& identidade()
{
    static const IdDeclaracao id = [] {
        IdDeclaracao i;
        i.setIdDeclaracao(QStringLiteral("11144477735"));
        i.setCPF(QStringLiteral("11144477735"));
        return i;
    }();
    return id;
}

// The form name used for most expected pending items; the carried-in losses use the common and
// day-trade operation headings instead.
const QString kFicha = QStringLiteral("Demonstrativo de Renda Variável");

} // namespace

class TestCadastroRendaVariavel : public QObject {
    Q_OBJECT

private slots:
    void init();

    void monthly_figures_carry_losses_and_withholding_data();
    void monthly_figures_carry_losses_and_withholding();
    void yearly_net_gains_and_tax_paid_data();
    void yearly_net_gains_and_tax_paid();
    void months_outside_the_year_are_zero();
    void a_month_has_data_data();
    void a_month_has_data();
    void check_rejects_values_the_money_validator_refuses_data();
    void check_rejects_values_the_money_validator_refuses();
    void clearing_puts_twelve_empty_months_and_saves();

private:
    // Held by pointer so init can replace both; declared before cadastro_, which takes it by
    // reference, so it is destroyed after the register.
    std::unique_ptr<RepositorioObjetoMemoria<ColecaoRendaVariavel>> repositorio_;
    std::unique_ptr<CadastroRendaVariavel> cadastro_;
};

void TestCadastroRendaVariavel::init()
{
    repositorio_ = std::make_unique<RepositorioObjetoMemoria<ColecaoRendaVariavel>>();
    cadastro_ = std::make_unique<CadastroRendaVariavel>(*repositorio_);
}

void TestCadastroRendaVariavel::monthly_figures_carry_losses_and_withholding_data()
{
    // Expected figures of one month: Rc/Rd results, Pc/Pd losses carried
    // in, Bc/Bd bases, Ic/Id taxes due, Kc/Kd losses to compensate, D total
    // tax due, F withholding carried in, FK withholding to compensate, A tax
    // to pay.
    QTest::addColumn<QString>("meses");
    QTest::addColumn<int>("mes");
    QTest::addColumn<QString>("esperado");

    // January: a carried 1000 against a 600 gain leaves base 0 and 400 to compensate. That 400 is
    // February's carried loss, so February's 1000 gives base 600 and tax 120 (20%).
    QTest::newRow("carried loss absorbs a January gain")
        << "pc1=1000 c1=600 c2=1000" << 1 << "Rc=600 Pc=1000 Bc=0 Ic=0 Kc=400 D=0 A=0";
    QTest::newRow("the rest of the loss reduces February's base")
        << "pc1=1000 c1=600 c2=1000" << 2 << "Rc=1000 Pc=400 Bc=600 Ic=120 Kc=0 D=120 A=120";
    // A loss month carries its size forward as a positive amount: −500 gives Kc=500 and February's
    // Pc=500.
    QTest::newRow("a loss month: nothing due, loss to compensate")
        << "c1=-500" << 1 << "Rc=-500 Pc=0 Bc=0 Ic=0 Kc=500";
    QTest::newRow("the loss arrives in February") << "c1=-500" << 2 << "Pc=500 Kc=500";
    // Losses of −300 and −200 carry 500 into March, whose 400 uses 400 of it. The remaining 100 is
    // taken from April's 500, giving base 400 and tax 80.
    QTest::newRow("losses add up over months")
        << "c1=-300 c2=-200 c3=400 c4=500" << 3 << "Pc=500 Bc=0 Kc=100";
    QTest::newRow("what is left is deducted later")
        << "c1=-300 c2=-200 c3=400 c4=500" << 4 << "Pc=100 Bc=400 Ic=80 Kc=0";
    // Markets net within each kind: common 800 − 300 − 100 = 400 and day-trade 50 − 20 = 30. The
    // taxes, 80 and 6, make D=86.
    QTest::newRow("markets of a month offset each other")
        << "c1.0=800 c1.4=-300 c1.12=-100 d1.7=50 d1.11=-20" << 1 << "Rc=400 Bc=400 Rd=30 Bd=30 Ic=80 Id=6 D=86";
    // The day-trade loss stays in Kd=500, and the common base stays 1000.
    QTest::newRow("a day-trade loss does not reduce a common gain")
        << "c1=1000 d1=-500" << 1 << "Rc=1000 Bc=1000 Ic=200 Rd=-500 Bd=0 Kd=500 Kc=0 D=200";
    // January's common loss reaches February's Pc, but Pd stays 0 and the day-trade base stays
    // 1000.
    QTest::newRow("a common loss does not reduce a day-trade gain")
        << "c1=-500 d2=1000" << 2 << "Pc=500 Bc=0 Pd=0 Bd=1000 Id=200 Kc=500";
    // The carried 300 day-trade loss takes January's 200 day-trade gain and leaves 100. February's
    // base is 500 − 100 = 400 with tax 80, while the common 1000 never touches it.
    QTest::newRow("the day-trade carried loss is its own")
        << "pd1=300 c1=1000 d1=200 d2=500" << 2 << "Pd=100 Bd=400 Id=80 Pc=0";
    // Carried-in fields on months other than January are ignored: February's 1000 and 50 are not
    // read, so the base is 100 and all of its 20 tax is to pay.
    QTest::newRow("carried-in values of another month are not read")
        << "pc2=1000 pd3=500 f2=50 c2=100 d3=100" << 2 << "Pc=0 Bc=100 F=0 A=20";
    // The −100 is shown as entered but reduces the 300 gain by 100, leaving base 200.
    QTest::newRow("a negative carried-in loss counts by its size")
        << "pc1=-100 c1=300" << 1 << "Pc=-100 Bc=200 Kc=0";
    // Withholding of 10 against a tax of 200 leaves 190 to pay and no credit.
    QTest::newRow("withholding below the tax: the rest to pay")
        << "d1=1000 w1=10" << 1 << "Bd=1000 Id=200 D=200 F=0 A=190 FK=0";
    // Withholding of 300 exceeds the 200 tax, so nothing is paid and 100 is carried as credit.
    QTest::newRow("withholding above the tax: credit carried")
        << "d1=1000 w1=300" << 1 << "D=200 A=0 FK=100";
    // February's common 750 gives tax 150; the 100 credit arrives as F, leaving 50 to pay.
    QTest::newRow("the credit pays February's tax")
        << "d1=1000 w1=300 c2=750" << 2 << "F=100 D=150 A=50 FK=0";
    // With nothing due in February and March the credit stays 100; April's tax of 20 is covered,
    // leaving 80.
    QTest::newRow("the credit stays while nothing is due")
        << "d1=1000 w1=300 c4=100" << 4 << "F=100 D=20 A=0 FK=80";
    // The 50 carried into January covers its 20 tax, leaving 30.
    QTest::newRow("withholding carried into January")
        << "f1=50 d1=100" << 1 << "F=50 D=20 A=0 FK=30";
    // The unused January 50 reaches February and joins its own 30, leaving 120 of the 200 tax to
    // pay.
    QTest::newRow("the month's withholding joins the credit")
        << "f1=50 d2=1000 w2=30" << 2 << "F=50 D=200 A=120 FK=0";
}

void TestCadastroRendaVariavel::monthly_figures_carry_losses_and_withholding()
{
    QFETCH(QString, meses);
    QFETCH(int, mes);
    QFETCH(QString, esperado);
    preencher(repositorio_->objeto, meses);

    const IdDeclaracao& id = identidade();
    // Every figure is computed for the requested month, though each row's esperado names only the
    // figures it cares about.
    const QHash<QString, double> figuras = {
        {"Rc", cadastro_->getResultadoComuns(id, mes)},        {"Rd", cadastro_->getResultadoDayTrade(id, mes)},
        {"Pc", cadastro_->getPrejuizoAnteriorComuns(id, mes)}, {"Pd", cadastro_->getPrejuizoAnteriorDayTrade(id, mes)},
        {"Bc", cadastro_->getBaseCalculoComuns(id, mes)},      {"Bd", cadastro_->getBaseCalculoDayTrade(id, mes)},
        {"Ic", cadastro_->getImpostoDevidoComuns(id, mes)},    {"Id", cadastro_->getImpostoDevidoDayTrade(id, mes)},
        {"Kc", cadastro_->getPrejuizoCompensarComuns(id, mes)},
        {"Kd", cadastro_->getPrejuizoCompensarDayTrade(id, mes)},
        {"D", cadastro_->getTotalImpostoDevido(id, mes)},      {"F", cadastro_->getIRFonteMesesAnteriores(id, mes)},
        {"FK", cadastro_->getIRFonteCompensar(id, mes)},       {"A", cadastro_->getImpostoPagar(id, mes)},
    };
    // Each name in esperado must be a known figure, so a typo fails instead of comparing against
    // the hash's default 0.
    for (const QString& par : esperado.split(u' ')) {
        const QStringList nomeValor = par.split(u'=');
        QVERIFY2(figuras.contains(nomeValor[0]), qPrintable(par));
        const double valor = figuras.value(nomeValor[0]);
        // Two decimals are all the screen shows; comparing there also keeps
        // 0 against 0 meaningful.
        QVERIFY2(qAbs(valor - nomeValor[1].toDouble()) < 0.005,
                 qPrintable(par + QStringLiteral(" got ") + QString::number(valor, 'f', 4)));
    }
}

void TestCadastroRendaVariavel::yearly_net_gains_and_tax_paid_data()
{
    QTest::addColumn<QString>("meses");
    QTest::addColumn<double>("ganhos");
    QTest::addColumn<double>("impostoPago");

    QTest::newRow("empty") << "" << 0.0 << 0.0;
    // Bases 3000 + 2000 = 5000, less tax paid 500 + 300 and withholding 200, give 4000; the
    // tax-paid total is only the t values, 800.
    QTest::newRow("bases less tax paid and withholding") << "c1=3000 d6=2000 t2=500 t9=300 w6=200" << 4000.0 << 800.0;
    // Tax paid of 1500 above the 1000 base gives gains of 0, not a negative, while the 1500 is
    // still reported.
    QTest::newRow("tax paid above the bases") << "c1=1000 t1=1500" << 0.0 << 1500.0;
    // A −100 tax paid leaves gains at 1000 instead of 1100, yet is reported as −100.
    QTest::newRow("a negative tax paid is not added back") << "c1=1000 t1=-100" << 1000.0 << -100.0;
    // Common −400 then 1000 gives base 600, day-trade −50 then 100 gives base 50, for 650 in all.
    QTest::newRow("losses compensated leave only the bases") << "c1=-400 c2=1000 d3=-50 d4=100" << 650.0 << 0.0;
    QTest::newRow("cents are kept") << "c1=0.05 c1.3=0.01" << 0.06 << 0.0;
}

void TestCadastroRendaVariavel::yearly_net_gains_and_tax_paid()
{
    QFETCH(QString, meses);
    QFETCH(double, ganhos);
    QFETCH(double, impostoPago);
    preencher(repositorio_->objeto, meses);

    // Gains are compared with a tolerance, since sums such as 0.05 + 0.01 need not land exactly on
    // 0.06.
    QVERIFY(qAbs(cadastro_->getGanhosLiquidos(identidade()) - ganhos) < 1e-9);
    QCOMPARE(cadastro_->getTotalImpostoPago(identidade()), impostoPago);
}

void TestCadastroRendaVariavel::months_outside_the_year_are_zero()
{
    // Months 1 and 12 are filled so that the zero answers for out-of-range months mean something.
    preencher(repositorio_->objeto, "pc1=100 f1=100 c1=500 d1=500 w1=10 c12=-50 d12=-70");
    const IdDeclaracao& id = identidade();
    for (const int mes : {0, 13, -1}) {
        QCOMPARE(cadastro_->getResultadoComuns(id, mes), 0.0);
        QCOMPARE(cadastro_->getPrejuizoAnteriorComuns(id, mes), 0.0);
        QCOMPARE(cadastro_->getPrejuizoCompensarComuns(id, mes), 0.0);
        QCOMPARE(cadastro_->getPrejuizoCompensarDayTrade(id, mes), 0.0);
        QCOMPARE(cadastro_->getTotalImpostoDevido(id, mes), 0.0);
        QCOMPARE(cadastro_->getIRFonteMesesAnteriores(id, mes), 0.0);
        QCOMPARE(cadastro_->getIRFonteCompensar(id, mes), 0.0);
        QCOMPARE(cadastro_->getImpostoPagar(id, mes), 0.0);
        // getMes answers null outside 1 to 12, the same check preencher relies on.
        QVERIFY(!cadastro_->getMeses(id).getMes(mes));
    }
    // December still tells what it would carry on.
    QCOMPARE(cadastro_->getPrejuizoCompensarComuns(id, 12), 50.0);
    QCOMPARE(cadastro_->getPrejuizoCompensarDayTrade(id, 12), 70.0);
}

void TestCadastroRendaVariavel::a_month_has_data_data()
{
    QTest::addColumn<QString>("meses");
    QTest::addColumn<bool>("dados");

    QTest::newRow("all zero") << "" << false;
    QTest::newRow("withholding in March") << "w3=1" << true;
    QTest::newRow("tax paid in December") << "t12=0.01" << true;
    QTest::newRow("common loss carried into January") << "pc1=1" << true;
    QTest::newRow("day-trade loss carried into January") << "pd1=1" << true;
    QTest::newRow("withholding carried into January") << "f1=1" << true;
    // As in the calculations, carried-in fields count only on January.
    QTest::newRow("carried-in values of other months") << "pc2=1 pd5=1 f12=1" << false;
    QTest::newRow("a day-trade loss in the last market") << "d7.12=-1" << true;
    QTest::newRow("a common gain") << "c11.6=2" << true;
}

void TestCadastroRendaVariavel::a_month_has_data()
{
    QFETCH(QString, meses);
    QFETCH(bool, dados);
    preencher(repositorio_->objeto, meses);

    QCOMPARE(cadastro_->possuiDados(identidade()), dados);
}

void TestCadastroRendaVariavel::check_rejects_values_the_money_validator_refuses_data()
{
    QTest::addColumn<QString>("meses");
    QTest::addColumn<QStringList>("esperadas");

    // The two validator messages expected here: more than two decimal places, and a value longer
    // than the field.
    const QString fracao = QStringLiteral("Parte fracionária com mais de dois dígitos");
    const QString tamanho = QStringLiteral("Valor informado excede o tamanho do campo");
    // Negatives, an 11-digit amount with cents and a zero all pass; only extra decimals and
    // oversized values are reported.
    QTest::newRow("negative results and amounts pass") << "c1=-500.5 d1=-3 c7.9=-99999999999.99 w2=0" << QStringList();
    QTest::newRow("withholding of the month")
        << "w3=0.001" << QStringList{pendencia(true, 3, "IR Fonte de Day-Trade no Mês", fracao, kFicha)};
    QTest::newRow("tax paid too large")
        << "t1=100000000000" << QStringList{pendencia(true, 1, "Imposto Pago", tamanho, kFicha)};
    // Carried-in losses are filed under their operation headings instead of kFicha; 0.005 has
    // three decimals.
    QTest::newRow("carried-in common loss")
        << "pc1=0.005"
        << QStringList{pendencia(true, 1, "Operações Comuns - Resultado Negativo até Mês Anterior", fracao,
                                 "Operações Comuns")};
    QTest::newRow("carried-in day-trade loss")
        << "pd1=-0.001"
        << QStringList{pendencia(true, 1, "Operações Day-Trade - Resultado Negativo até Mês Anterior", fracao,
                                 "Operações Day-Trade")};
    QTest::newRow("carried-in withholding")
        << "f1=0.001" << QStringList{pendencia(true, 1, "IR Fonte de Day-Trade Meses Anteriores", fracao, kFicha)};
    // Carried-in fields of months other than January are not validated.
    QTest::newRow("carried-in values of other months are not checked") << "pc2=0.005 pd4=0.005 f9=0.001"
                                                                        << QStringList();
    QTest::newRow("gold outside the exchange, common")
        << "c4.2=-12.345"
        << QStringList{
               pendencia(true, 4, "Operações Comuns - Mercado à vista - Ouro At. Fin. Fora Bolsa", fracao, kFicha)};
    QTest::newRow("last day-trade market")
        << "d12.12=1e12"
        << QStringList{pendencia(true, 12, "Operações Day-Trade - Mercado a Termo - Outros", tamanho, kFicha)};
    // The expected order goes by month first. Within a month comes withholding, then tax paid,
    // then common markets in market order, then day-trade. So January's tax comes before all of
    // February, and common market 7 before market 12.
    QTest::newRow("months in order, then withholding, tax, common, day-trade")
        << "d2.0=0.001 c2.12=0.001 c2.7=0.001 w2=0.001 t1=0.001"
        << QStringList{pendencia(true, 1, "Imposto Pago", fracao, kFicha),
                       pendencia(true, 2, "IR Fonte de Day-Trade no Mês", fracao, kFicha),
                       pendencia(true, 2, "Operações Comuns - Mercado Futuro - Dólar dos EUA", fracao, kFicha),
                       pendencia(true, 2, "Operações Comuns - Mercado a Termo - Outros", fracao, kFicha),
                       pendencia(true, 2, "Operações Day-Trade - Mercado à Vista - Ações", fracao, kFicha)};
}

void TestCadastroRendaVariavel::check_rejects_values_the_money_validator_refuses()
{
    QFETCH(QString, meses);
    QFETCH(QStringList, esperadas);
    preencher(repositorio_->objeto, meses);

    ListaPendencias lista;
    cadastro_->verificarPendencias(identidade(), lista);
    // Comparing string lists checks both the wording and the order of the items.
    QCOMPARE(descreverPendencias(lista), esperadas);
}

void TestCadastroRendaVariavel::clearing_puts_twelve_empty_months_and_saves()
{
    preencher(repositorio_->objeto, "pc1=5 f1=5 c3=10 d4=-2 w5=1 t6=1");
    // The reference is taken before clearing, so the checks below show that limpar refills this
    // same collection.
    ColecaoRendaVariavel& meses = cadastro_->getMeses(identidade());
    cadastro_->limpar(identidade());

    QCOMPARE(repositorio_->gravacoes, 1);
    QVERIFY(!cadastro_->possuiDados(identidade()));
    QCOMPARE(meses.quantidade(), 12);
    // Each position holds its own month number, 1 to 12.
    for (int mes = 1; mes <= 12; ++mes)
        QCOMPARE(meses.getMes(mes)->getMes(), mes);
}

VAXO_REGISTRAR_TESTE(TestCadastroRendaVariavel)
#include "TestCadastroRendaVariavel.moc"
