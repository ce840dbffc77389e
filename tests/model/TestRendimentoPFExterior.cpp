/*
 * Tests the month items of the income from individuals and from abroad, and the register holding
 * twelve of them. For one month it covers the check: negative amounts, and a monthly dependants'
 * deduction that must be a whole multiple of 106. For the register it covers the yearly totals,
 * the has-values test, month lookup, the register-wide check and clearing. kSetters lists the
 * seven amount setters by index, so data rows and loops reach any amount through a member-function
 * pointer. The campos list of the negative-amount test keeps the same order, so one index names
 * both a setter and the field the check reports.
 */
#include "RegistroTestes.h"
#include "model/RepositoriosRendimentosMemoria.h"

#include "model/CadastroRendimentosPFExterior.h"

#include <QTest>

namespace {

using Setter = void (RendimentoPFExterior::*)(double);

// The seven amounts in the order of the fields of the check.
const Setter kSetters[] = {&RendimentoPFExterior::setRendPF,          &RendimentoPFExterior::setRendExterior,
                           &RendimentoPFExterior::setPrevidenciaOficial, &RendimentoPFExterior::setDeducaoDependentes,
                           &RendimentoPFExterior::setPensaoAlimenticia, &RendimentoPFExterior::setLivroCaixa,
                           &RendimentoPFExterior::setCarneLince};

// Expected for any deduction that is not a whole multiple of 106, such as 150, 105 or 106,50.
const QString kMensagem106 = QStringLiteral("O valor mensal para cada dependente é R$106,00. Corrija o valor informado.");

} // namespace

class TestRendimentoPFExterior : public QObject {
    Q_OBJECT

private slots:
    void monthly_dependants_deduction_must_be_whole_multiples_of_106_data();
    void monthly_dependants_deduction_must_be_whole_multiples_of_106();
    void negative_amounts_are_errors_on_their_fields_data();
    void negative_amounts_are_errors_on_their_fields();
    void register_totals_sum_the_twelve_months_of_each_amount();
    void any_amount_of_any_month_means_the_ficha_has_values_data();
    void any_amount_of_any_month_means_the_ficha_has_values();
    void month_item_is_found_by_its_number();
    void register_check_numbers_items_by_month();
    void clearing_zeroes_every_month_and_saves();
};

// 0 and 106, 212 and 1272 (twelve times 106) pass. 150 and 105 miss the multiple, and 106,50 is
// rejected for its cents although it is above one multiple.
void TestRendimentoPFExterior::monthly_dependants_deduction_must_be_whole_multiples_of_106_data()
{
    QTest::addColumn<double>("deducao");
    QTest::addColumn<bool>("aceita");
    QTest::newRow("zero") << 0.0 << true;
    QTest::newRow("one dependant") << 106.0 << true;
    QTest::newRow("two dependants 212,00") << 212.0 << true;
    QTest::newRow("twelve dependants") << 1272.0 << true;
    QTest::newRow("150,00") << 150.0 << false;
    QTest::newRow("106,50 has cents") << 106.5 << false;
    QTest::newRow("105,00") << 105.0 << false;
}

void TestRendimentoPFExterior::monthly_dependants_deduction_must_be_whole_multiples_of_106()
{
    QFETCH(double, deducao);
    QFETCH(bool, aceita);
    // Month 3, so any item raised must carry number 3.
    RendimentoPFExterior mes(3);
    mes.setDeducaoDependentes(deducao);

    ListaPendencias lista;
    mes.verificarPendencias(lista);

    // An accepted value must raise no item at all, not merely no 106 item.
    const QStringList esperadas = aceita ? QStringList()
                                         : QStringList{pendencia(true, 3, QStringLiteral("Dependentes"), kMensagem106,
                                                                 RendimentoPFExterior::kFicha)};
    QCOMPARE(descreverPendencias(lista), esperadas);
}

void TestRendimentoPFExterior::negative_amounts_are_errors_on_their_fields_data()
{
    QTest::addColumn<int>("membro");
    QTest::addColumn<QString>("campo");
    // Same order as kSetters: row i sets amount i and expects the field name campos[i].
    const QStringList campos{"RendPF", "RendExterior", "PrevOficial", "Dependentes", "Pensao", "LivroCaixa",
                             "CarneLince"};
    for (int i = 0; i < campos.size(); ++i)
        QTest::newRow(qPrintable(campos[i])) << i << campos[i];
}

void TestRendimentoPFExterior::negative_amounts_are_errors_on_their_fields()
{
    QFETCH(int, membro);
    QFETCH(QString, campo);
    // Month 7, so the single item must carry number 7.
    RendimentoPFExterior mes(7);
    // -106 is a multiple of 106: only the sign is wrong.
    (mes.*kSetters[membro])(-106);

    ListaPendencias lista;
    mes.verificarPendencias(lista);
    QCOMPARE(descreverPendencias(lista),
             QStringList{pendencia(true, 7, campo, QStringLiteral("Valor negativo"), RendimentoPFExterior::kFicha)});
}

// The totals do not apply the monthly check, so deductions like 4 per month are summed although
// the check would flag them.
void TestRendimentoPFExterior::register_totals_sum_the_twelve_months_of_each_amount()
{
    RepositorioRendPFMemoria repositorio;
    CadastroRendimentosPFExterior cadastro(repositorio);
    const IdDeclaracao id;
    // Month m holds m times (membro + 1) in each amount, so each total is
    // 78 times (membro + 1).
    for (int m = 1; m <= 12; ++m) {
        // getMes returns a pointer to the stored month item, so calling through ->* writes into
        // the register.
        for (int membro = 0; membro < 7; ++membro)
            (cadastro.getMes(id, m)->*kSetters[membro])(m * (membro + 1));
    }

    // Worked: with membro 0, months give 1 + 2 + ... + 12 = 78; membro 6 gives 7 × 78 = 546.
    QCOMPARE(cadastro.totalRendPF(id), 78.0);
    QCOMPARE(cadastro.totalRendExterior(id), 156.0);
    QCOMPARE(cadastro.totalPrevidenciaOficial(id), 234.0);
    QCOMPARE(cadastro.totalDeducaoDependentes(id), 312.0);
    QCOMPARE(cadastro.totalPensaoAlimenticia(id), 390.0);
    QCOMPARE(cadastro.totalLivroCaixa(id), 468.0);
    QCOMPARE(cadastro.totalCarneLince(id), 546.0);
}

void TestRendimentoPFExterior::any_amount_of_any_month_means_the_ficha_has_values_data()
{
    QTest::addColumn<int>("membro");
    for (int i = 0; i < 7; ++i)
        QTest::newRow(qPrintable(QStringLiteral("amount %1").arg(i))) << i;
}

// A fresh register has no values; 0.01 in month 12 alone, in any of the seven amounts, is enough
// to change that.
void TestRendimentoPFExterior::any_amount_of_any_month_means_the_ficha_has_values()
{
    QFETCH(int, membro);
    const Setter setter = kSetters[membro];
    RepositorioRendPFMemoria repositorio;
    CadastroRendimentosPFExterior cadastro(repositorio);
    const IdDeclaracao id;
    QVERIFY(!cadastro.possuiValores(id));

    (cadastro.getMes(id, 12)->*setter)(0.01);
    QVERIFY(cadastro.possuiValores(id));
}

void TestRendimentoPFExterior::month_item_is_found_by_its_number()
{
    RepositorioRendPFMemoria repositorio;
    CadastroRendimentosPFExterior cadastro(repositorio);
    const IdDeclaracao id;
    // Months are numbered 1 to 12 and keep their own number.
    QCOMPARE(cadastro.getMes(id, 1)->getMes(), 1);
    QCOMPARE(cadastro.getMes(id, 12)->getMes(), 12);
    // Out of range gives nullptr, so a caller must test the pointer before using it.
    QCOMPARE(cadastro.getMes(id, 0), nullptr);
    QCOMPARE(cadastro.getMes(id, 13), nullptr);
}

// The register checks month by month and reports each item under its own month number, month 2
// before month 11: 150 breaks the 106 rule and -1 is negative.
void TestRendimentoPFExterior::register_check_numbers_items_by_month()
{
    RepositorioRendPFMemoria repositorio;
    CadastroRendimentosPFExterior cadastro(repositorio);
    const IdDeclaracao id;
    cadastro.getMes(id, 2)->setDeducaoDependentes(150);
    cadastro.getMes(id, 11)->setLivroCaixa(-1);

    ListaPendencias lista;
    cadastro.verificarPendencias(id, lista);
    QCOMPARE(descreverPendencias(lista),
             (QStringList{pendencia(true, 2, QStringLiteral("Dependentes"), kMensagem106, RendimentoPFExterior::kFicha),
                          pendencia(true, 11, QStringLiteral("LivroCaixa"), QStringLiteral("Valor negativo"),
                                    RendimentoPFExterior::kFicha)}));
}

// After clearing, every month exists again with its number and no amount, and the one save comes
// from limpar.
void TestRendimentoPFExterior::clearing_zeroes_every_month_and_saves()
{
    RepositorioRendPFMemoria repositorio;
    CadastroRendimentosPFExterior cadastro(repositorio);
    const IdDeclaracao id;
    cadastro.getMes(id, 4)->setRendPF(100);
    cadastro.getMes(id, 9)->setCarneLince(5);

    cadastro.limpar(id);

    QVERIFY(!cadastro.possuiValores(id));
    // The month items are still found after clearing, with their numbers kept.
    QCOMPARE(cadastro.getMes(id, 9)->getMes(), 9);
    QCOMPARE(repositorio.gravacoes, 1);
}

VAXO_REGISTRAR_TESTE(TestRendimentoPFExterior)
#include "TestRendimentoPFExterior.moc"
