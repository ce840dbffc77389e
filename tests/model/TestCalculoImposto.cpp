/*
 * Checks the tax arithmetic and the full model's pending items against in-memory declarations
 * built by DeclaracaoMemoria, creating a fresh declaration inside each test body. Most slots pair
 * a _data method, which fills QTest columns with inputs and expected cents, with a body that
 * fetches them, fills the declaration and compares getters. Some rows carry a Passo, a callable
 * that fills the declaration, so one body serves very different setups. Amounts are doubles, and
 * the expected figures follow the code's cutting to two places rather than rounding. The table
 * cadastro is loaded once in initTestCase, before any slot runs.
 */
#include "RegistroTestes.h"

#include "DeclaracaoMemoria.h"
#include "TextoPendencias.h"

#include "core/Formatos.h"
#include "tables/CadastroTabelas.h"
#include "tables/RepositorioTabelasArquivo.h"
#include "tables/Validador.h"

#include <QTest>

#include <algorithm>
#include <functional>

namespace {

using Passo = std::function<void(DeclaracaoMemoria&)>;

// Turns a dd/mm/yyyy literal into a QDate through Formatos::paraData; the literals are plain
// ASCII, hence fromLatin1.
QDate data(const char* texto)
{
    return Formatos::paraData(QString::fromLatin1(texto));
}

// A simplified declaration whose tax due is 22.423,10 (income 109.400,00,
// discount 9.400,00, base 100.000,00) and whose tax paid leaves the balance
// asked for.
void comSaldo(DeclaracaoMemoria& d, double saldo)
{
    d.fichaImpostoPago().setRendTribPFImpPago(109400.00);
    // The balance is tax due minus tax paid, so paying 22.423,10 - saldo leaves exactly saldo: for
    // saldo -0,01 the payment is 22.423,11 and the declaration shows a refund of 0,01.
    d.fichaImpostoPago().setImpComplementarPFImpPago(22423.10 - saldo);
}

} // namespace

// Registers the std::function type with Qt's meta-type system, so that QTest::addColumn<Passo> and
// QFETCH can carry fill-in steps in the data tables.
Q_DECLARE_METATYPE(Passo)

// The arithmetic of the declaration over in-memory fichas: tables, limits,
// quotas, the rural combination, the credit of tax paid abroad, the totals
// and the full model's own pending items.
class TestCalculoImposto : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // QTest runs each X_data slot before the slot X of the same name, and then runs X once for
    // each row that the data slot added.
    void the_yearly_table_taxes_each_band_data();
    void the_yearly_table_taxes_each_band();
    void a_final_departure_counts_the_months_of_residence_in_2003_data();
    void a_final_departure_counts_the_months_of_residence_in_2003();
    void the_monthly_table_scales_its_bands_by_the_months_data();
    void the_monthly_table_scales_its_bands_by_the_months();
    void an_estate_counts_the_months_up_to_the_partition_data();
    void an_estate_counts_the_months_up_to_the_partition();
    void the_simplified_discount_is_a_fifth_of_the_income_up_to_9400_data();
    void the_simplified_discount_is_a_fifth_of_the_income_up_to_9400();
    void quotas_are_never_below_50_and_at_most_six_data();
    void quotas_are_never_below_50_and_at_most_six();
    void education_deducts_within_the_limits_of_who_studies_data();
    void education_deducts_within_the_limits_of_who_studies();
    void private_pension_and_fapi_deduct_up_to_12_percent_of_the_income_data();
    void private_pension_and_fapi_deduct_up_to_12_percent_of_the_income();
    void incentives_deduct_up_to_6_percent_of_the_tax_data();
    void incentives_deduct_up_to_6_percent_of_the_tax();
    void a_rural_loss_on_one_side_does_not_reduce_a_profit_on_the_other_data();
    void a_rural_loss_on_one_side_does_not_reduce_a_profit_on_the_other();
    void tax_paid_abroad_is_credited_up_to_the_tax_the_foreign_income_causes_data();
    void tax_paid_abroad_is_credited_up_to_the_tax_the_foreign_income_causes();
    void full_model_deductions_add_each_item_cut_to_cents();
    void full_model_exempt_and_exclusive_totals_are_cut_to_cents();
    void simplified_totals_add_the_ficha_the_dependants_and_the_transports_uncut();
    void the_demonstratives_taxes_pass_through_unchanged();
    void an_empty_declaration_owes_nothing_and_has_no_quotas_data();
    void an_empty_declaration_owes_nothing_and_has_no_quotas();
    void zero_or_negative_amounts_never_make_a_negative_base_data();
    void zero_or_negative_amounts_never_make_a_negative_base();
    void the_full_model_checks_typed_taxes_book_keeping_and_education_counts_data();
    void the_full_model_checks_typed_taxes_book_keeping_and_education_counts();
    void the_full_model_checks_come_in_their_place_among_the_fichas();
    void totals_are_kept_only_while_the_declaration_is_fixed_data();
    void totals_are_kept_only_while_the_declaration_is_fixed();

private:
    // The payments' and dependants' checks look their codes up.
    std::shared_ptr<CadastroTabelas> tabelas_;
};

void TestCalculoImposto::initTestCase()
{
    // Loaded once for all slots. The file repository takes the directory named in VAXO_DADOS_TESTE
    // with a slash appended, so if the variable is unset the path becomes just "/".
    tabelas_ = CadastroTabelas::criar(
        std::make_shared<RepositorioTabelasArquivo>(qEnvironmentVariable("VAXO_DADOS_TESTE") + "/"));
}

void TestCalculoImposto::the_yearly_table_taxes_each_band_data()
{
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("imposto");
    QTest::newRow("exempt band, at its bound") << 12696.00 << 0.0;
    // 12.696,01 x 15% = 1.904,4015, and less 1.904,40 that leaves 0,0015, which the cut to two
    // places turns into 0,00 instead of rounding it.
    QTest::newRow("one cent into 15%: the product is cut to 0,00") << 12696.01 << 0.00;
    QTest::newRow("15%: 1.905,00 - 1.904,40") << 12700.00 << 0.60;
    // 25.380,00 x 15% = 3.807,00 - 1.904,40. The next row reaches the same 1.902,60 from the 27,5%
    // band, so the two bands meet without a jump.
    QTest::newRow("15% band, at its bound") << 25380.00 << 1902.60;
    QTest::newRow("one cent into 27,5%: 6.979,50275 - 5.076,90 cut") << 25380.01 << 1902.60;
    QTest::newRow("27,5%: 8.250,00 - 5.076,90") << 30000.00 << 3173.10;
    QTest::newRow("27,5%: 27.500,00 - 5.076,90") << 100000.00 << 22423.10;
    // Zero and negative bases both give zero, so the table never returns a negative tax.
    QTest::newRow("zero base") << 0.0 << 0.0;
    QTest::newRow("negative base") << -500.0 << 0.0;
}

void TestCalculoImposto::the_yearly_table_taxes_each_band()
{
    QFETCH(double, base);
    QFETCH(double, imposto);
    // Both models share the yearly table, so each row is checked once for each model.
    for (const Declaracao::Tipo tipo : {Declaracao::kCompleta, Declaracao::kSimplificada}) {
        DeclaracaoMemoria d(tipo);
        QCOMPARE(d.declaracao().calcularImposto(base), imposto);
    }
}

void TestCalculoImposto::a_final_departure_counts_the_months_of_residence_in_2003_data()
{
    QTest::addColumn<QDate>("residente");
    QTest::addColumn<QDate>("naoResidente");
    QTest::addColumn<int>("meses");
    // Months are counted from the month of the resident date to the month of the non-resident
    // date, both included: March to August is months 3 to 8, which makes six.
    QTest::newRow("March to August") << data("10/03/2003") << data("20/08/2003") << 6;
    QTest::newRow("no resident date: from January") << Validador::dataVazia() << data("20/08/2003") << 8;
    // A resident date before 2003 behaves like no date at all, and the count starts in January.
    QTest::newRow("resident date of 2002: from January") << data("15/11/2002") << data("20/08/2003") << 8;
    QTest::newRow("no non-resident date: to December") << data("10/03/2003") << Validador::dataVazia() << 10;
    QTest::newRow("non-resident date of 2004: to December") << data("10/03/2003") << data("05/01/2004") << 10;
    QTest::newRow("both in one month") << data("01/07/2003") << data("31/07/2003") << 1;
    // When the non-resident month comes before the resident month, the count does not drop to zero
    // or below; it stays at one.
    QTest::newRow("dates in the wrong order count one month") << data("10/09/2003") << data("20/02/2003") << 1;
    QTest::newRow("no dates: the whole year") << Validador::dataVazia() << Validador::dataVazia() << 12;
}

void TestCalculoImposto::a_final_departure_counts_the_months_of_residence_in_2003()
{
    QFETCH(QDate, residente);
    QFETCH(QDate, naoResidente);
    QFETCH(int, meses);
    DeclaracaoMemoria d(Declaracao::kSaida);
    // Declaracao::kSaida yields a DeclaracaoSaida. A dynamic_cast to a reference throws
    // std::bad_cast if the type differs, and that exception fails the test.
    auto& saida = dynamic_cast<DeclaracaoSaida&>(d.declaracao());
    // An empty QDate from Validador::dataVazia is what the rows labelled "no date" pass in.
    saida.setDataResidente(residente);
    saida.setDataNaoResidente(naoResidente);
    QCOMPARE(saida.getQuantidadeMeses(), meses);
}

void TestCalculoImposto::the_monthly_table_scales_its_bands_by_the_months_data()
{
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("imposto");
    // Six months (10/03 to 20/08): bands 6.348,00 and 12.690,00, deductions
    // 952,20 and 2.538,45.
    QTest::newRow("exempt band, at 1.058,00 x 6") << 6348.00 << 0.0;
    QTest::newRow("one cent into 15%: 952,2015 - 952,20 cut") << 6348.01 << 0.00;
    QTest::newRow("15% band, at 2.115,00 x 6: 1.903,50 - 952,20") << 12690.00 << 951.30;
    QTest::newRow("one cent into 27,5%: 3.489,75275 - 2.538,45 cut") << 12690.01 << 951.30;
    // 20.000,00 is above 12.690,00, so the rate is 27,5%: 5.500,00 - 2.538,45 = 2.961,55. The
    // yearly table would give 27,5% x 20.000,00 - 5.076,90 = 423,10 instead.
    QTest::newRow("27,5%: 5.500,00 - 2.538,45") << 20000.00 << 2961.55;
}

void TestCalculoImposto::the_monthly_table_scales_its_bands_by_the_months()
{
    QFETCH(double, base);
    QFETCH(double, imposto);
    DeclaracaoMemoria d(Declaracao::kSaida);
    auto& saida = dynamic_cast<DeclaracaoSaida&>(d.declaracao());
    // These are the same six months as the first row of the residence-count test; the scaled bands
    // in the data rows assume this span.
    saida.setDataResidente(data("10/03/2003"));
    saida.setDataNaoResidente(data("20/08/2003"));
    QCOMPARE(saida.calcularImposto(base), imposto);
}

void TestCalculoImposto::an_estate_counts_the_months_up_to_the_partition_data()
{
    QTest::addColumn<QDate>("partilha");
    QTest::addColumn<int>("meses");
    QTest::addColumn<double>("base");
    QTest::addColumn<double>("imposto");
    // Five months, January to May: exempt up to 1.058,00 x 5 = 5.290,00, 15% up to 2.115,00 x 5 =
    // 10.575,00, and a deduction of 158,70 x 5 = 793,50.
    QTest::newRow("May: exempt up to 5.290,00") << data("15/05/2003") << 5 << 5290.00 << 0.0;
    QTest::newRow("May: 1.500,00 - 793,50") << data("15/05/2003") << 5 << 10000.00 << 706.50;
    QTest::newRow("partition of 2002 counts one month: 1.058,00") << data("31/12/2002") << 1 << 1058.00 << 0.0;
    // 10.000,00 is above the one-month bound of 2.115,00, so the rate is 27,5%: 2.750,00 - 423,075
    // = 2.326,925, cut to 2.326,92.
    QTest::newRow("one month: 2.750,00 - 423,075 cut") << data("31/12/2002") << 1 << 10000.00 << 2326.92;
    // 1.058,01 is one cent over the one-month exempt bound, yet 1.058,01 x 15% - 158,70 = 0,0015,
    // which is cut to 0,00.
    QTest::newRow("no partition date counts one month") << Validador::dataVazia() << 1 << 1058.01 << 0.0;
    // Twelve months scale the bands back to the yearly figures, so 30.000,00 gives the same
    // 3.173,10 as the yearly table.
    QTest::newRow("December is the yearly table") << data("01/12/2003") << 12 << 30000.00 << 3173.10;
}

void TestCalculoImposto::an_estate_counts_the_months_up_to_the_partition()
{
    QFETCH(QDate, partilha);
    QFETCH(int, meses);
    QFETCH(double, base);
    QFETCH(double, imposto);
    DeclaracaoMemoria d(Declaracao::kEspolio);
    auto& espolio = dynamic_cast<DeclaracaoEspolio&>(d.declaracao());
    espolio.setDataPartilha(partilha);
    // The month count is checked before the tax, so a wrong count shows up as a wrong count and
    // not only as a wrong tax.
    QCOMPARE(espolio.getQuantidadeMeses(), meses);
    QCOMPARE(espolio.calcularImposto(base), imposto);
}

void TestCalculoImposto::the_simplified_discount_is_a_fifth_of_the_income_up_to_9400_data()
{
    QTest::addColumn<double>("rendimentos");
    QTest::addColumn<double>("desconto");
    QTest::addColumn<double>("base");
    QTest::newRow("9.399,998 cut") << 46999.99 << 9399.99 << 37600.00;
    QTest::newRow("exactly the ceiling") << 47000.00 << 9400.00 << 37600.00;
    // 47.000,04 / 5 = 9.400,008, which exceeds the ceiling. The discount stays at 9.400,00 and the
    // extra four cents pass into the base.
    QTest::newRow("9.400,008 is above the ceiling") << 47000.04 << 9400.00 << 37600.04;
    QTest::newRow("far above") << 200000.00 << 9400.00 << 190600.00;
    // 10.000,00 / 5 = 2.000,00, far under the ceiling, so the whole fifth is deducted.
    QTest::newRow("a fifth") << 10000.00 << 2000.00 << 8000.00;
}

void TestCalculoImposto::the_simplified_discount_is_a_fifth_of_the_income_up_to_9400()
{
    QFETCH(double, rendimentos);
    QFETCH(double, desconto);
    QFETCH(double, base);
    DeclaracaoMemoria d(Declaracao::kSimplificada);
    // Income from companies with no tax withheld. It is the only taxable income here, so the
    // taxable total equals the row's income.
    d.incluirRendPJ(rendimentos, 0);
    QCOMPARE(d.declaracao().getTotalRendimentosTributaveis(), rendimentos);
    QCOMPARE(d.declaracao().getTotalDeducoes(), desconto);
    QCOMPARE(d.declaracao().getBaseCalculo(), base);
}

void TestCalculoImposto::quotas_are_never_below_50_and_at_most_six_data()
{
    QTest::addColumn<double>("saldo");
    QTest::addColumn<int>("escolhidas");
    QTest::addColumn<int>("maximo");
    QTest::addColumn<int>("guardadas");
    QTest::addColumn<double>("valorQuota");
    QTest::addColumn<double>("restituir");
    // Below 100,00, two quotas would each fall under 50,00, so only one quota is allowed and it
    // carries the whole balance.
    QTest::newRow("below 50,00: one quota") << 49.99 << 1 << 1 << 1 << 49.99 << 0.0;
    QTest::newRow("below 100,00: one quota") << 99.99 << 1 << 1 << 1 << 99.99 << 0.0;
    QTest::newRow("100,00: two quotas of 50,00") << 100.00 << 2 << 2 << 2 << 50.00 << 0.0;
    QTest::newRow("100,01: two quotas of 50,00, the cent lost") << 100.01 << 2 << 2 << 2 << 50.00 << 0.0;
    // 299,99 / 50,00 = 5,99, so at most five quotas; 299,99 / 5 = 59,998, cut to 59,99.
    QTest::newRow("299,99: at most five") << 299.99 << 5 << 5 << 5 << 59.99 << 0.0;
    QTest::newRow("300,00: six of 50,00") << 300.00 << 6 << 6 << 6 << 50.00 << 0.0;
    // 1.000,00 / 6 = 166,666..., cut to 166,66. Six such quotas add up to 999,96, and the
    // remaining 0,04 is not counted, just as the 100,01 row loses a cent.
    QTest::newRow("1.000,00 in six: 166,66 each") << 1000.00 << 6 << 6 << 6 << 166.66 << 0.0;
    // A choice of zero quotas is stored as one, even though six are allowed.
    QTest::newRow("none chosen becomes one") << 500.00 << 0 << 6 << 1 << 500.00 << 0.0;
    // A negative balance is a refund, so there are no quotas at all, and the refund is the size of
    // the balance.
    QTest::newRow("refund of 0,01: no quotas") << -0.01 << 3 << 0 << 0 << 0.0 << 0.01;
    // With nothing to pay, a choice of one quota is still stored as zero, because the maximum is
    // zero.
    QTest::newRow("nothing to pay or refund") << 0.0 << 1 << 0 << 0 << 0.0 << 0.0;
}

void TestCalculoImposto::quotas_are_never_below_50_and_at_most_six()
{
    QFETCH(double, saldo);
    QFETCH(int, escolhidas);
    QFETCH(int, maximo);
    QFETCH(int, guardadas);
    QFETCH(double, valorQuota);
    QFETCH(double, restituir);
    DeclaracaoMemoria d(Declaracao::kSimplificada);
    comSaldo(d, saldo);
    Declaracao& declaracao = d.declaracao();
    // Every row keeps the same tax due and changes only the tax paid, so the balance is the only
    // thing that moves.
    QCOMPARE(declaracao.getImpostoDevido(), 22423.10);
    QCOMPARE(declaracao.getSaldoImposto(), saldo);
    QCOMPARE(declaracao.temImpostoAPagar(), saldo > 0);
    // This turns a negative balance into the refund and a positive one into zero: -0,01 gives
    // 0,01, and 500,00 gives 0.
    QCOMPARE(-std::min(declaracao.getSaldoImposto(), 0.0), restituir);

    // The choice is set first; the stored count read afterwards follows the maximum rather than
    // the choice whenever the choice falls outside it.
    declaracao.setNumeroQuotas(escolhidas);
    QCOMPARE(declaracao.getQuantidadeMaximaQuotas(), maximo);
    QCOMPARE(declaracao.getNumeroQuotas(), guardadas);
    QCOMPARE(declaracao.getValorQuota(), valorQuota);
}

void TestCalculoImposto::education_deducts_within_the_limits_of_who_studies_data()
{
    QTest::addColumn<int>("dependentes");
    QTest::addColumn<int>("alimentandos");
    QTest::addColumn<double>("titular");
    QTest::addColumn<double>("reembolsoTitular");
    QTest::addColumn<double>("doDependentes");
    QTest::addColumn<double>("deducao");
    // Code 02 pays for the dependants' education. With no dependant or beneficiary studying, its
    // limit is zero, so the 5.000,00 paid deducts nothing.
    QTest::newRow("code 02 with nobody studying deducts nothing") << 0 << 0 << 0.0 << 0.0 << 5000.0 << 0.0;
    QTest::newRow("holder above 1.998,00") << 0 << 0 << 2500.0 << 0.0 << 0.0 << 1998.00;
    QTest::newRow("holder within the limit") << 0 << 0 << 1500.55 << 0.0 << 0.0 << 1500.55;
    QTest::newRow("holder less what was reimbursed") << 0 << 0 << 3000.0 << 2000.0 << 0.0 << 1000.00;
    // 100,00 paid with 300,00 reimbursed nets -200,00, and that does not push the deduction below
    // zero.
    QTest::newRow("holder reimbursed above the payment") << 0 << 0 << 100.0 << 300.0 << 0.0 << 0.0;
    // Three people studying give a limit of 3 x 1.998,00 = 5.994,00, which is under the 7.000,00
    // paid.
    QTest::newRow("2 dependants and 1 beneficiary: up to 5.994,00") << 2 << 1 << 0.0 << 0.0 << 7000.0 << 5994.00;
    QTest::newRow("2 dependants and 1 beneficiary, within") << 2 << 1 << 0.0 << 0.0 << 5000.0 << 5000.00;
    QTest::newRow("one beneficiary alone opens the limit") << 0 << 1 << 0.0 << 0.0 << 2500.0 << 1998.00;
    // The holder's 2.500,00 is cut to 1.998,00 on its own and then added to the dependant's
    // 1.000,00. Pooling two limits of 1.998,00 would have allowed the full 3.500,00.
    QTest::newRow("holder and one dependant, each at its limit") << 1 << 0 << 2500.0 << 0.0 << 1000.0 << 2998.00;
}

void TestCalculoImposto::education_deducts_within_the_limits_of_who_studies()
{
    QFETCH(int, dependentes);
    QFETCH(int, alimentandos);
    QFETCH(double, titular);
    QFETCH(double, reembolsoTitular);
    QFETCH(double, doDependentes);
    QFETCH(double, deducao);
    DeclaracaoMemoria d(Declaracao::kCompleta);
    // The counts of dependants and beneficiaries who study set the code 02 limit at 1.998,00 per
    // person.
    d.completa().setQtdeDependentesInstrucao(dependentes);
    d.completa().setQtdeAlimentandosInstrucao(alimentandos);
    // Code 01 carries the holder's own payment and reimbursement; code 02 carries the dependants'.
    d.incluirPagamento(QStringLiteral("01"), titular, reembolsoTitular);
    d.incluirPagamento(QStringLiteral("02"), doDependentes);
    QCOMPARE(d.completa().getDespesasInstrucao(), deducao);
}

void TestCalculoImposto::private_pension_and_fapi_deduct_up_to_12_percent_of_the_income_data()
{
    QTest::addColumn<double>("rendimentos");
    QTest::addColumn<double>("previdencia");
    QTest::addColumn<double>("fapi");
    QTest::addColumn<double>("deducao");
    // 12% of 10.000,00 is 1.200,00, and the two payments are added together before the limit
    // applies.
    QTest::newRow("together equal to the limit: in full") << 10000.00 << 1000.00 << 200.00 << 1200.00;
    QTest::newRow("one cent above: cut to the limit") << 10000.00 << 1000.01 << 200.00 << 1200.00;
    QTest::newRow("below the limit") << 10000.00 << 500.00 << 0.0 << 500.00;
    // QCOMPARE on doubles uses a fuzzy comparison, so a sum a few units in the last place away
    // from 1.200,30 still matches.
    QTest::newRow("600,10 + 600,20 carries binary noise within the slack") << 10002.50 << 600.10 << 600.20 << 1200.30;
    QTest::newRow("limit cut: 1.200,006 gives 1.200,00") << 10000.05 << 1200.01 << 0.0 << 1200.00;
    // With no income the limit is zero. Both payments still show in their own getters, but nothing
    // is deducted.
    QTest::newRow("no income: nothing") << 0.0 << 300.00 << 300.00 << 0.0;
}

void TestCalculoImposto::private_pension_and_fapi_deduct_up_to_12_percent_of_the_income()
{
    QFETCH(double, rendimentos);
    QFETCH(double, previdencia);
    QFETCH(double, fapi);
    QFETCH(double, deducao);
    DeclaracaoMemoria d(Declaracao::kCompleta);
    d.incluirRendPJ(rendimentos, 0);
    d.incluirPagamento(QStringLiteral("06"), previdencia);
    d.incluirPagamento(QStringLiteral("07"), fapi);
    // The separate getters report the payments as typed; only the combined getter applies the
    // limit.
    QCOMPARE(d.completa().getPrevidenciaPrivada(), previdencia);
    QCOMPARE(d.completa().getFAPI(), fapi);
    QCOMPARE(d.completa().getPrevidenciaPrivadaFAPI(), deducao);
    // Private pension and FAPI are the only deductions in these rows, so the total deductions
    // equal the combined deduction.
    QCOMPARE(d.completa().getTotalDeducoes(), deducao);
}

void TestCalculoImposto::incentives_deduct_up_to_6_percent_of_the_tax_data()
{
    QTest::addColumn<double>("rendimentos");
    QTest::addColumn<double>("estatuto");
    QTest::addColumn<double>("cultura");
    QTest::addColumn<double>("audiovisual");
    QTest::addColumn<double>("deducao");
    QTest::addColumn<double>("devido");
    // Base 30.000,00: tax 3.173,10, 6% of it 190,386 cut to 190,38.
    QTest::newRow("no tax: nothing") << 10000.00 << 100.00 << 0.0 << 0.0 << 0.0 << 0.0;
    // 100,00 + 50,00 + 40,38 = 190,38, which is exactly the cap, so all of it deducts: 3.173,10 -
    // 190,38 = 2.982,72.
    QTest::newRow("the three exactly at 6%") << 30000.00 << 100.00 << 50.00 << 40.38 << 190.38 << 2982.72;
    QTest::newRow("above 6%: exactly 6% cut") << 30000.00 << 500.00 << 0.0 << 0.0 << 190.38 << 2982.72;
    QTest::newRow("below 6%: in full") << 30000.00 << 0.0 << 100.00 << 0.0 << 100.00 << 3073.10;
}

void TestCalculoImposto::incentives_deduct_up_to_6_percent_of_the_tax()
{
    QFETCH(double, rendimentos);
    QFETCH(double, estatuto);
    QFETCH(double, cultura);
    QFETCH(double, audiovisual);
    QFETCH(double, deducao);
    QFETCH(double, devido);
    DeclaracaoMemoria d(Declaracao::kCompleta);
    d.incluirRendPJ(rendimentos, 0);
    d.incluirPagamento(QStringLiteral("08"), estatuto);
    d.incluirPagamento(QStringLiteral("09"), cultura);
    d.incluirPagamento(QStringLiteral("10"), audiovisual);
    // The total of incentives is the raw sum cut to cents, taken before the 6% cap.
    QCOMPARE(d.completa().getTotalIncentivos(), TClasseStr::TruncaDuasCasas(estatuto + cultura + audiovisual));
    QCOMPARE(d.completa().getDeducaoIncentivo(), deducao);
    QCOMPARE(d.completa().getImpostoDevido(), devido);
}

void TestCalculoImposto::a_rural_loss_on_one_side_does_not_reduce_a_profit_on_the_other_data()
{
    QTest::addColumn<double>("brasil");
    QTest::addColumn<double>("exterior");
    QTest::addColumn<double>("resultado");
    QTest::addColumn<double>("nosTotais");
    // The loss abroad is dropped and the Brazilian profit stands alone, instead of netting to
    // 600,00.
    QTest::newRow("loss abroad, profit in Brazil") << 1000.00 << -400.00 << 1000.00 << 1000.00;
    QTest::newRow("loss in Brazil, profit abroad") << -400.00 << 1000.00 << 1000.00 << 1000.00;
    // The combined result keeps -500,00, but the taxable totals take only a positive result.
    QTest::newRow("two losses add up, zero in the totals") << -400.00 << -100.00 << -500.00 << 0.0;
    QTest::newRow("two profits add up") << 300.00 << 200.00 << 500.00 << 500.00;
    // 300,009 is cut to 300,00, not rounded.
    QTest::newRow("a fraction of a cent is cut") << 300.009 << 0.0 << 300.00 << 300.00;
}

void TestCalculoImposto::a_rural_loss_on_one_side_does_not_reduce_a_profit_on_the_other()
{
    QFETCH(double, brasil);
    QFETCH(double, exterior);
    QFETCH(double, resultado);
    QFETCH(double, nosTotais);
    for (const Declaracao::Tipo tipo : {Declaracao::kCompleta, Declaracao::kSimplificada}) {
        DeclaracaoMemoria d(tipo);
        // The rural results come from the demonstratives' totals, which are set directly on the
        // in-memory struct.
        d.demonstrativos.ruralBrasil = brasil;
        d.demonstrativos.ruralExterior = exterior;
        QCOMPARE(d.declaracao().getResultadoAtividadeRural(), resultado);
        QCOMPARE(d.declaracao().getTotalRendimentosTributaveis(), nosTotais);
        // Only the simplified model has the getters for the positive result and for the transport.
        if (tipo == Declaracao::kSimplificada) {
            QCOMPARE(d.simplificada().getResultadoAtividadeRuralPositivo(), nosTotais);
            QCOMPARE(d.simplificada().getTransporteResultadoAtividadeRural(), nosTotais);
        }
    }
}

void TestCalculoImposto::tax_paid_abroad_is_credited_up_to_the_tax_the_foreign_income_causes_data()
{
    QTest::addColumn<double>("doBrasil");
    QTest::addColumn<double>("doExterior");
    QTest::addColumn<double>("previdencia");
    QTest::addColumn<double>("incentivo");
    QTest::addColumn<double>("digitado");
    QTest::addColumn<double>("com");
    QTest::addColumn<double>("sem");
    QTest::addColumn<double>("limite");
    QTest::addColumn<double>("creditado");
    // With: base 30.000,00, tax 3.173,10. Without: base 20.000,00, tax
    // 3.000,00 - 1.904,40 = 1.095,60.
    QTest::newRow("typed above the limit: the limit") << 20000.00 << 10000.00 << 0.0 << 0.0 << 3000.00 << 3173.10
                                                      << 1095.60 << 2077.50 << 2077.50;
    // The limit is 3.173,10 - 1.095,60 = 2.077,50. The 1.000,00 typed is below it, so it is
    // credited as typed.
    QTest::newRow("typed within the limit: as typed") << 20000.00 << 10000.00 << 0.0 << 0.0 << 1000.00 << 3173.10
                                                      << 1095.60 << 2077.50 << 1000.00;
    // With: pension 3.600,00 (12% of 30.000,00), base 26.400,00, tax
    // 7.260,00 - 5.076,90. Without: the pension falls to 12% of 20.000,00 =
    // 2.400,00, base 17.600,00, tax 2.640,00 - 1.904,40.
    QTest::newRow("the pension limit follows the smaller income")
        << 20000.00 << 10000.00 << 3600.00 << 0.0 << 5000.00 << 2183.10 << 735.60 << 1447.50 << 1447.50;
    // With: incentive 150,00 within 190,38, due 3.023,10. Without: 6% of
    // 1.095,60 = 65,736 cut to 65,73, due 1.029,87.
    QTest::newRow("the incentive limit follows the smaller tax")
        << 20000.00 << 10000.00 << 0.0 << 150.00 << 5000.00 << 3023.10 << 1029.87 << 1993.23 << 1993.23;
    // With no foreign income, both taxes are 3.173,10 and the limit is zero, so the 500,00 typed
    // credits nothing.
    QTest::newRow("no income abroad: nothing credited")
        << 30000.00 << 0.0 << 0.0 << 0.0 << 500.00 << 3173.10 << 3173.10 << 0.0 << 0.0;
}

void TestCalculoImposto::tax_paid_abroad_is_credited_up_to_the_tax_the_foreign_income_causes()
{
    QFETCH(double, doBrasil);
    QFETCH(double, doExterior);
    QFETCH(double, previdencia);
    QFETCH(double, incentivo);
    QFETCH(double, digitado);
    QFETCH(double, com);
    QFETCH(double, sem);
    QFETCH(double, limite);
    QFETCH(double, creditado);
    DeclaracaoMemoria d(Declaracao::kCompleta);
    d.incluirRendPJ(doBrasil, 0);
    // The foreign income enters through one month's line of the monthly ficha, July in this case.
    d.mes(7).setRendExterior(doExterior);
    d.incluirPagamento(QStringLiteral("06"), previdencia);
    d.incluirPagamento(QStringLiteral("08"), incentivo);
    DeclaracaoCompleta& c = d.completa();
    // The typed amount is set last. The rows show that the taxes with and without foreign income
    // do not depend on it: both the 3.000,00 and the 1.000,00 rows expect the same two taxes.
    c.setImpostoPagoExterior(digitado);

    QCOMPARE(c.getImpostoComExterior(), com);
    // The tax due equals the tax including foreign income. The credit is not subtracted from it;
    // it is counted among the taxes paid instead.
    QCOMPARE(c.getImpostoDevido(), com);
    QCOMPARE(c.getImpostoSemExterior(), sem);
    QCOMPARE(c.getLimiteImpostoExterior(), limite);
    QCOMPARE(c.getImpostoPagoExteriorCompensado(), creditado);
    // Nothing else is paid in these rows, so the total paid is the credit alone.
    QCOMPARE(c.getTotalImpostoPago(), creditado);
    // The ficha keeps what was typed.
    QCOMPARE(c.getImpostoPagoExterior(), digitado);
}

void TestCalculoImposto::full_model_deductions_add_each_item_cut_to_cents()
{
    DeclaracaoMemoria d(Declaracao::kCompleta);
    // The 4.000,00 withheld here is the holder's, and the 500,00 of the next call, flagged true,
    // is the dependants', as the two withheld totals below show.
    d.incluirRendPJ(50000.00, 4000.00, false, 1000.004);
    d.incluirRendPJ(10000.00, 500.00, true, 200.004);
    d.mes(1).setPrevidenciaOficial(100.00);
    // The two entries of each item add up to a fraction of 0,009, and the cut applies to the
    // item's total, not to each month.
    d.mes(2).setLivroCaixa(700.005);
    d.mes(3).setLivroCaixa(0.004);
    // The carnê-leão is counted as tax paid, not as a deduction: its 300,00 appears in the total
    // paid and is absent from the deductions.
    d.mes(4).setCarneLince(300.005);
    d.mes(5).setCarneLince(0.004);
    d.incluirDependentes(3);
    // The medical codes are added before a negative sum is dropped.
    d.incluirPagamento(QStringLiteral("03"), 1000.00, 1500.00);
    d.incluirPagamento(QStringLiteral("04"), 800.00);
    d.incluirPagamento(QStringLiteral("05"), 2000.009);
    d.incluirPagamento(QStringLiteral("05"), 100.00, 200.00);
    // Code 99 feeds none of the deductions checked here; the 8.016,00 total leaves no room for its
    // 5.000,00.
    d.incluirPagamento(QStringLiteral("99"), 5000.00);
    DeclaracaoCompleta& c = d.completa();

    QCOMPARE(c.getPrevidenciaOficial(), 1300.00);         // T(1.000,004 + 200,004 + 100,00)
    QCOMPARE(c.getDeducaoDependentes(), 3816.00);         // 3 x 1.272,00
    QCOMPARE(c.getDespesasMedicas(), 300.00);             // -500,00 + 800,00
    QCOMPARE(c.getPensaoAlimenticia(), 1900.00);          // T(2.000,009 - 100,00)
    QCOMPARE(c.getLivroCaixa(), 700.00);                  // T(700,009)
    QCOMPARE(c.getCarneLince(), 300.00);                  // T(300,009)
    QCOMPARE(c.getTotalDeducoes(), 8016.00);              // 1.300 + 3.816 + 0 + 300 + 1.900 + 700 + 0
    QCOMPARE(c.getTotalRendimentosTributaveis(), 60000.00);
    // 60.000,00 - 8.016,00 = 51.984,00.
    QCOMPARE(c.getBaseCalculo(), 51984.00);
    QCOMPARE(c.getImpostoRetidoTitular(), 4000.00);
    QCOMPARE(c.getImpostoRetidoDependentes(), 500.00);
    QCOMPARE(c.getTotalImpostoPago(), 4800.00);           // 4.000 + 500 + 0 + 0 + 300
}

void TestCalculoImposto::full_model_exempt_and_exclusive_totals_are_cut_to_cents()
{
    DeclaracaoMemoria d(Declaracao::kCompleta);
    d.fichaIsentos().setIsentoPoupanca(1000.00);
    d.demonstrativos.isentoRuralTitular = 0.333;
    d.demonstrativos.gcPequenoValor = 0.333;
    d.fichaExclusiva().setRendAplicacoesFinanceiras(1000.999);
    // The fifth argument of incluirRendPJ feeds the exclusive totals: its 250,00 joins the
    // 1.000,999 of financial applications.
    d.incluirRendPJ(0, 0, false, 0, 250.00);
    d.demonstrativos.rvGanhos = 10.00;
    QCOMPARE(d.declaracao().getTotalIsentos(), 1000.66);      // T(1.000,666)
    QCOMPARE(d.declaracao().getTotalExclusivos(), 1260.99);   // T(1.000,999 + 250,00 + 10,00)
}

void TestCalculoImposto::simplified_totals_add_the_ficha_the_dependants_and_the_transports_uncut()
{
    DeclaracaoMemoria d(Declaracao::kSimplificada);
    RendImpostoPago& ficha = d.fichaImpostoPago();
    // The fractions are left in on purpose. The expected sums below keep them, which shows that
    // the simplified totals are not cut to cents, unlike the full model's.
    ficha.setRendTribIsenNTribPFImpPago(1000.001);
    // The dependants' exempt and exclusive lines each hold an identifier and an amount; only the
    // amounts join the totals.
    ficha.getIsentosDependentes().emplace_back(QStringLiteral("12345678909"), 200.002);
    ficha.setRendTribExclPFImpPago(300.003);
    ficha.setRendTribExcl13Titular(400.00);
    ficha.setRendTribExcl13Dependentes(50.00);
    ficha.getExclusivosDependentes().emplace_back(QStringLiteral("12345678909"), 5.00);
    TotaisDemonstrativosAjustaveis& t = d.demonstrativos;
    // The values are powers of two, so each transport's figure shows exactly which fields it adds:
    // 28 = 4 + 8 + 16.
    t.isentoRuralTitular = 1;
    t.isentoRuralDependentes = 2;
    t.gcPequenoValor = 4;
    t.gcUnicoImovel = 8;
    t.gcReducao = 16;
    t.vcIsento = 32;
    t.gcExclusivo = 64;
    t.vcBens = 128;
    t.vcEspecie = 256;
    t.rvGanhos = 512;
    // A rural loss transports as zero, as the first check below expects.
    t.ruralBrasil = -10;
    DeclaracaoSimplificada& s = d.simplificada();

    QCOMPARE(s.getTransporteResultadoAtividadeRural(), 0.0);
    QCOMPARE(s.getTransporteIsentoAtividadeRural(), 3.0);
    QCOMPARE(s.getTransporteIsentoGanhosCapital(), 28.0);
    QCOMPARE(s.getTransporteIsentoMoedaEstrangeira(), 32.0);
    // 63 = 3 + 28 + 32, the three exempt transports.
    QCOMPARE(s.getTransporteSubtotalIsentos(), 63.0);
    QCOMPARE(s.getTransporteGanhosCapital(), 64.0);
    QCOMPARE(s.getTransporteMoedaEstrangeiraBens(), 128.0);
    QCOMPARE(s.getTransporteMoedaEstrangeiraEspecie(), 256.0);
    QCOMPARE(s.getTransporteRendaVariavel(), 512.0);
    // 960 = 64 + 128 + 256 + 512, the four exclusive transports.
    QCOMPARE(s.getTransporteSubtotalExclusivos(), 960.0);
    QCOMPARE(s.getTotalIsentos(), 1000.001 + 200.002 + 63.0);
    // The exclusive total adds the holder's 300,003 and 400,00, the dependants' 50,00 and 5,00,
    // and the 960 of transports.
    QCOMPARE(s.getTotalExclusivos(), (300.003 + 400.00) + (50.00 + 5.00) + 960.0);
}

void TestCalculoImposto::the_demonstratives_taxes_pass_through_unchanged()
{
    DeclaracaoMemoria d(Declaracao::kCompleta);
    // The third decimal in each value would disappear under a cut, so matching all of it shows
    // that these taxes are not cut.
    d.demonstrativos.gcImposto = 10.005;
    d.demonstrativos.rvImposto = 20.005;
    d.demonstrativos.vcImpostoBens = 30.005;
    d.demonstrativos.vcImpostoEspecie = 40.005;
    QCOMPARE(d.declaracao().getImpostoGanhosCapital(), 10.005);
    QCOMPARE(d.declaracao().getImpostoRendaVariavel(), 20.005);
    QCOMPARE(d.declaracao().getImpostoPagoMoedaEstrangeiraBens(), 30.005);
    QCOMPARE(d.declaracao().getImpostoMoedaEspecie(), 40.005);
}

void TestCalculoImposto::an_empty_declaration_owes_nothing_and_has_no_quotas_data()
{
    // The type travels as an int and is cast back in the body, so the enum needs no meta-type
    // registration.
    QTest::addColumn<int>("tipo");
    QTest::newRow("full") << int(Declaracao::kCompleta);
    QTest::newRow("simplified") << int(Declaracao::kSimplificada);
    QTest::newRow("final departure") << int(Declaracao::kSaida);
    QTest::newRow("estate") << int(Declaracao::kEspolio);
}

void TestCalculoImposto::an_empty_declaration_owes_nothing_and_has_no_quotas()
{
    QFETCH(int, tipo);
    DeclaracaoMemoria d(static_cast<Declaracao::Tipo>(tipo));
    Declaracao& declaracao = d.declaracao();
    // This is read before anything else: a fresh declaration starts with one quota chosen. The
    // same getter is expected to give 0 at the end, after the maximum of 0 has been read, so the
    // order of these checks matters.
    QCOMPARE(declaracao.getNumeroQuotas(), 1);
    QCOMPARE(declaracao.getTotalRendimentosTributaveis(), 0.0);
    QCOMPARE(declaracao.getTotalDeducoes(), 0.0);
    QCOMPARE(declaracao.getBaseCalculo(), 0.0);
    // The table is also fed the base computed from the empty declaration.
    QCOMPARE(declaracao.calcularImposto(declaracao.getBaseCalculo()), 0.0);
    QCOMPARE(declaracao.getImpostoDevido(), 0.0);
    QCOMPARE(declaracao.getTotalImpostoPago(), 0.0);
    QCOMPARE(declaracao.getSaldoImposto(), 0.0);
    QVERIFY(!declaracao.temImpostoAPagar());
    QCOMPARE(declaracao.getTotalIsentos(), 0.0);
    QCOMPARE(declaracao.getTotalExclusivos(), 0.0);
    QCOMPARE(declaracao.getImpostoRetidoFonte(), 0.0);
    QCOMPARE(declaracao.getResultadoAtividadeRural(), 0.0);
    QCOMPARE(declaracao.getBensAtual(), 0.0);
    QCOMPARE(declaracao.getDividasAtual(), 0.0);
    QCOMPARE(declaracao.getTotalConjuge(), 0.0);
    QCOMPARE(declaracao.getQuantidadeMaximaQuotas(), 0);
    QCOMPARE(declaracao.getNumeroQuotas(), 0);
    QCOMPARE(declaracao.getValorQuota(), 0.0);
}

void TestCalculoImposto::zero_or_negative_amounts_never_make_a_negative_base_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<Passo>("preencher");
    QTest::addColumn<double>("tributaveis");
    QTest::addColumn<double>("deducoes");
    // Each Passo fills a fresh declaration in one way; the rows pair it with a model and the
    // expected totals.
    const Passo zeros = [](DeclaracaoMemoria& d) {
        d.incluirRendPJ(0, 0);
        // The third argument, true, places the income on the dependants.
        d.incluirRendPJ(0, 0, true);
        d.incluirPagamento(QStringLiteral("01"), 0);
        d.fichaImpostoPago().setRendTribPFImpPago(0);
    };
    const Passo reembolsos = [](DeclaracaoMemoria& d) {
        // Every payment code from 01 to 10 gets more reimbursed than paid, so each nets -150,00,
        // and the rows expect no deduction below zero.
        for (const char* codigo : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"})
            d.incluirPagamento(QString::fromLatin1(codigo), 100.00, 250.00);
    };
    const Passo prejuizos = [](DeclaracaoMemoria& d) {
        d.demonstrativos.ruralBrasil = -400.00;
        d.demonstrativos.ruralExterior = -100.00;
    };
    // A negative income is not dropped: the taxable total stays at -1.000,00.
    const Passo rendimentoNegativo = [](DeclaracaoMemoria& d) { d.incluirRendPJ(-1000.00, 0); };
    // Each Passo is shared by the rows of both models; addRow formats the model's name into the
    // row tag.
    for (const int tipo : {int(Declaracao::kCompleta), int(Declaracao::kSimplificada)}) {
        const char* modelo = tipo == Declaracao::kCompleta ? "full" : "simplified";
        QTest::addRow("%s: zero amounts", modelo) << tipo << zeros << 0.0 << 0.0;
        QTest::addRow("%s: payments reimbursed above what was paid", modelo) << tipo << reembolsos << 0.0 << 0.0;
        QTest::addRow("%s: rural losses on both sides", modelo) << tipo << prejuizos << 0.0 << 0.0;
        // The limits follow the income down: 12% of it for the private
        // pension in the full model, a fifth of it for the discount.
        QTest::addRow("%s: negative income from companies", modelo)
            << tipo << rendimentoNegativo << -1000.00 << (tipo == Declaracao::kCompleta ? -120.00 : -200.00);
    }
}

void TestCalculoImposto::zero_or_negative_amounts_never_make_a_negative_base()
{
    QFETCH(int, tipo);
    QFETCH(Passo, preencher);
    QFETCH(double, tributaveis);
    QFETCH(double, deducoes);
    DeclaracaoMemoria d(static_cast<Declaracao::Tipo>(tipo));
    // The Passo runs before any getter, so every total sees the filled declaration.
    preencher(d);
    Declaracao& declaracao = d.declaracao();
    QCOMPARE(declaracao.getTotalRendimentosTributaveis(), tributaveis);
    QCOMPARE(declaracao.getTotalDeducoes(), deducoes);
    // The base is floored at zero whatever the income and deductions are, so the tax, the balance
    // and the quotas all come to zero.
    QCOMPARE(declaracao.getBaseCalculo(), 0.0);
    QCOMPARE(declaracao.getImpostoDevido(), 0.0);
    QCOMPARE(declaracao.getSaldoImposto(), 0.0);
    QCOMPARE(declaracao.getQuantidadeMaximaQuotas(), 0);
    QCOMPARE(declaracao.getValorQuota(), 0.0);
}

void TestCalculoImposto::the_full_model_checks_typed_taxes_book_keeping_and_education_counts_data()
{
    QTest::addColumn<Passo>("preencher");
    QTest::addColumn<QStringList>("esperadas");
    // The expected texts are the literal messages and field names, so any change of wording in the
    // checks fails these rows.
    const QString imposto = QStringLiteral("Imposto Pago");
    const QString exterior = QStringLiteral("02. Imposto Pago no Exterior");
    const QString complementar = QStringLiteral("01. Imposto Complementar");
    const QString livro = QStringLiteral("Livro Caixa maior que rendimentos recebidos de pessoas jurídicas, pessoas "
                                         "físicas e do exterior");
    const QString qtde = QStringLiteral("Quantidade de dependentes com despesa de instrução");
    const QString ausencia = QStringLiteral("Ausência de quant. dep./alim. com despesas com instr. e ítens da ficha "
                                            "Pagamentos preenchidos com código 02");
    const QString maior =
        QStringLiteral("Quantidade de dependentes com despesas de instrução maior que a quantidade relacionada");
    const QString dependentes = QStringLiteral("Dependentes");

    QTest::newRow("valid typed taxes and nothing else") << Passo([](DeclaracaoMemoria& d) {
        d.completa().setImpostoPagoExterior(123.45);
        d.completa().setImpostoComplementar(99999999999.99);
    }) << QStringList();
    QTest::newRow("negative tax paid abroad")
        << Passo([](DeclaracaoMemoria& d) { d.completa().setImpostoPagoExterior(-0.01); })
        << QStringList{linhaPendencia(true, 0, exterior, QStringLiteral("Imposto Pago no Exterior: Valor negativo"),
                                      imposto)};
    QTest::newRow("tax paid abroad with a fraction of a cent")
        << Passo([](DeclaracaoMemoria& d) { d.completa().setImpostoPagoExterior(10.005); })
        << QStringList{linhaPendencia(
               true, 0, exterior,
               QStringLiteral("Imposto Pago no Exterior: Parte fracionária com mais de dois dígitos"), imposto)};
    // The setters run complementary first and then abroad, yet the item for abroad is listed
    // first. The list order comes from the checks, not from the order of the setters.
    QTest::newRow("both typed taxes wrong, abroad first")
        << Passo([](DeclaracaoMemoria& d) {
               d.completa().setImpostoComplementar(100000000000.00);
               d.completa().setImpostoPagoExterior(-5.00);
           })
        << QStringList{
               linhaPendencia(true, 0, exterior, QStringLiteral("Imposto Pago no Exterior: Valor negativo"), imposto),
               linhaPendencia(true, 0, complementar,
                              QStringLiteral("Imposto Complementar: Valor informado excede o tamanho do campo"),
                              imposto)};
    // The holder's income is 1.000,00 + 500,00 + 200,00 = 1.700,00, and 1.700,01 of book-keeping
    // is one cent above it.
    QTest::newRow("book-keeping above the holder's companies, individuals and abroad")
        << Passo([](DeclaracaoMemoria& d) {
               d.incluirRendPJ(1000.00, 0);
               d.mes(1).setRendPF(500.00);
               d.mes(12).setRendExterior(200.00);
               d.mes(6).setLivroCaixa(1700.01);
           })
        << QStringList{linhaPendencia(true, 1, QStringLiteral("LivroCaixa"), livro, RendimentoPFExterior::kFicha)};
    QTest::newRow("book-keeping equal to the income passes") << Passo([](DeclaracaoMemoria& d) {
        d.incluirRendPJ(1000.00, 0);
        d.mes(1).setRendPF(500.00);
        d.mes(12).setRendExterior(200.00);
        d.mes(6).setLivroCaixa(1700.00);
    }) << QStringList();
    // The 5.000,00 is a dependant's income, so the holder's income is zero and even 0,01 of
    // book-keeping exceeds it.
    QTest::newRow("the dependants' income does not cover book-keeping")
        << Passo([](DeclaracaoMemoria& d) {
               d.incluirRendPJ(5000.00, 0, true);
               d.mes(2).setLivroCaixa(0.01);
           })
        << QStringList{linhaPendencia(true, 1, QStringLiteral("LivroCaixa"), livro, RendimentoPFExterior::kFicha)};
    QTest::newRow("education of dependants paid with nobody studying")
        << Passo([](DeclaracaoMemoria& d) { d.incluirPagamento(QStringLiteral("02"), 100.00); })
        << QStringList{linhaPendencia(false, 0, qtde, ausencia, dependentes)};
    // Fully reimbursed, the payment nets zero, and with nobody studying no item is raised.
    QTest::newRow("education of dependants reimbursed in full")
        << Passo([](DeclaracaoMemoria& d) { d.incluirPagamento(QStringLiteral("02"), 100.00, 100.00); })
        << QStringList();
    QTest::newRow("one alimony beneficiary studying is enough") << Passo([](DeclaracaoMemoria& d) {
        d.completa().setQtdeAlimentandosInstrucao(1);
        d.incluirPagamento(QStringLiteral("02"), 100.00);
    }) << QStringList();
    QTest::newRow("more dependants studying than listed")
        << Passo([](DeclaracaoMemoria& d) {
               d.incluirDependentes(1);
               d.completa().setQtdeDependentesInstrucao(2);
           })
        << QStringList{linhaPendencia(true, 0, qtde, maior, dependentes)};
    // Equal counts pass, and with two dependants studying, the code 02 payment has people to
    // cover.
    QTest::newRow("as many studying as listed") << Passo([](DeclaracaoMemoria& d) {
        d.incluirDependentes(2);
        d.completa().setQtdeDependentesInstrucao(2);
        d.incluirPagamento(QStringLiteral("02"), 100.00);
    }) << QStringList();
}

void TestCalculoImposto::the_full_model_checks_typed_taxes_book_keeping_and_education_counts()
{
    QFETCH(Passo, preencher);
    QFETCH(QStringList, esperadas);
    DeclaracaoMemoria d(Declaracao::kCompleta);
    preencher(d);
    ListaPendencias todas;
    // verificarPendencias appends the full model's items to the list; the loop below keeps only
    // the four fields these rows test, in the order they were found.
    d.declaracao().verificarPendencias(todas);
    // Only the items of these checks: the dependants' own lines have
    // items of their own.
    const QStringList campos{QStringLiteral("02. Imposto Pago no Exterior"), QStringLiteral("01. Imposto Complementar"),
                             QStringLiteral("LivroCaixa"),
                             QStringLiteral("Quantidade de dependentes com despesa de instrução")};
    ListaPendencias destas;
    for (const Pendencia& p : todas) {
        if (campos.contains(p.getCampo()))
            destas.push_back(p);
    }
    // The filtered items are turned into text and compared, as string lists, with the lines the
    // rows built through linhaPendencia.
    QCOMPARE(textoPendencias(destas), esperadas);
}

void TestCalculoImposto::the_full_model_checks_come_in_their_place_among_the_fichas()
{
    DeclaracaoMemoria d(Declaracao::kCompleta);
    // Each of the setups below raises at least one item: negative amounts in three fichas and in
    // the tax paid abroad, book-keeping against zero income, and code 02 with no dependant counted
    // as studying.
    d.mes(1).setRendPF(-1.00);
    d.fichaIsentos().setIsentoPoupanca(-1.00);
    d.fichaExclusiva().setOutros(-1.00);
    d.completa().setImpostoPagoExterior(-1.00);
    d.mes(2).setLivroCaixa(10.00);
    d.incluirDependentes(1);
    d.incluirPagamento(QStringLiteral("02"), 100.00);
    d.completa().setQtdeDependentesInstrucao(0);
    ListaPendencias todas;
    d.declaracao().verificarPendencias(todas);

    // The fichas in the order their first item appears.
    QStringList ordem;
    for (const Pendencia& p : todas) {
        // The book-keeping and education items are given their own labels, so their place can be
        // told apart from the fichas they are filed under.
        const QString passo = p.getCampo() == u"LivroCaixa" && p.getNumero() == 1 && p.getMensagem().startsWith(u"Livro")
            ? QStringLiteral("book-keeping")
            : p.getCampo() == u"Quantidade de dependentes com despesa de instrução" ? QStringLiteral("education")
                                                                                    : p.getFicha();
        // Consecutive items of one ficha collapse into a single entry, so the list records each
        // ficha where its run of items begins.
        if (ordem.isEmpty() || ordem.last() != passo)
            ordem << passo;
    }
    const QStringList fichas{RendimentoPFExterior::kFicha, RendIsentosNaoTributaveis::kFicha,
                             RendTribExclusiva::kFicha,      QStringLiteral("Imposto Pago"),
                             QStringLiteral("book-keeping"), QStringLiteral("Dependentes"),
                             QStringLiteral("education"),    Pagamento::kFicha};
    QStringList vistas;
    // Fichas outside the expected list are dropped. The rest must appear once each and in this
    // order; a ficha whose items came in two separate runs would appear twice and fail the
    // comparison.
    for (const QString& f : ordem) {
        if (fichas.contains(f))
            vistas << f;
    }
    QCOMPARE(vistas, fichas);
}

void TestCalculoImposto::totals_are_kept_only_while_the_declaration_is_fixed_data()
{
    QTest::addColumn<int>("tipo");
    QTest::newRow("full") << static_cast<int>(Declaracao::kCompleta);
    QTest::newRow("simplified") << static_cast<int>(Declaracao::kSimplificada);
}

void TestCalculoImposto::totals_are_kept_only_while_the_declaration_is_fixed()
{
    // While the delivery file is written the totals are worked out once;
    // a change made after the last fixing ends shows at once again.
    QFETCH(int, tipo);
    DeclaracaoMemoria d(static_cast<Declaracao::Tipo>(tipo));
    d.incluirRendPJ(20000.00, 0);
    const double base = d.declaracao().getBaseCalculo();
    {
        // A Fixacao takes effect when it is constructed and ends when it is destroyed at the close
        // of its scope; fixings can nest.
        const Declaracao::Fixacao fixacao(d.declaracao());
        QCOMPARE(d.declaracao().getBaseCalculo(), base);
        {
            // The inner fixing does not recompute. Income added while it lives stays unseen, and
            // stays unseen after it ends for as long as the outer fixing lives.
            const Declaracao::Fixacao dentro(d.declaracao());
            d.incluirRendPJ(30000.00, 0);
            QCOMPARE(d.declaracao().getTotalRendimentosTributaveis(), 20000.00);
        }
        // The outer fixing still holds what it worked out.
        QCOMPARE(d.declaracao().getBaseCalculo(), base);
    }
    // After the last fixing ends, the 30.000,00 added inside shows up: 20.000,00 + 30.000,00 =
    // 50.000,00.
    QCOMPARE(d.declaracao().getTotalRendimentosTributaveis(), 50000.00);
    // Only the direction of the change is checked, because the exact base differs between the two
    // models.
    QVERIFY(d.declaracao().getBaseCalculo() > base);

    // The payments of each group, which the full model adds up many times.
    if (tipo != Declaracao::kCompleta)
        return;
    // A const reference into the same declaration, so its getters are subject to the same fixing.
    const auto& completa = dynamic_cast<const DeclaracaoCompleta&>(d.declaracao());
    // This payment is added before the fixing starts, so the medical expenses worked out under the
    // fixing include it.
    d.incluirPagamento(QStringLiteral("03"), 1000.00);
    {
        const Declaracao::Fixacao fixacao(d.declaracao());
        QCOMPARE(completa.getDespesasMedicas(), 1000.00);
        // Code 04 is added during the fixing and is not seen until the fixing ends: 1.000,00 while
        // it holds, 1.500,00 after.
        d.incluirPagamento(QStringLiteral("04"), 500.00);
        QCOMPARE(completa.getDespesasMedicas(), 1000.00);
    }
    QCOMPARE(completa.getDespesasMedicas(), 1500.00);
}

// Hands the class to VAXO_REGISTRAR_TESTE from RegistroTestes.h. The moc include below is needed
// because this Q_OBJECT class is declared in the .cpp file.
VAXO_REGISTRAR_TESTE(TestCalculoImposto)

#include "TestCalculoImposto.moc"
