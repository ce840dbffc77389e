/*
 * Tests income from legal-entity sources: RendPJ items and the CadastroRendPJ register. The
 * register keeps two lists per declaration, chosen by the boolean passed to incluir, recuperar and
 * the totals: false for the taxpayer, true for dependants. Helpers build a declaration id for the
 * full or the simplified model and a source item with given amounts. The tests cover number masks
 * and formatting and the item check's messages. They also cover per-list totals, where the
 * simplified model drops thirteenth salary and social security, the choice of principal source,
 * the register check order, and clearing both lists.
 */
#include "RegistroTestes.h"
#include "model/RepositoriosRendimentosMemoria.h"

#include "model/CadastroRendPJ.h"

#include <QTest>

namespace {

// Numbers that pass the CPF and CNPJ checks; the invalid rows below change only the final digit of
// these.
const QString kCpfValido = QStringLiteral("11144477735");
const QString kCnpjValido = QStringLiteral("11222333000181");

// completa true selects the full model; with false, the thirteenth-salary and social-security
// totals come out zero.
IdDeclaracao identidade(bool completa)
{
    IdDeclaracao id;
    id.setIdDeclaracao(kCpfValido);
    id.setCompleta(completa);
    return id;
}

// The source name is built from the number, so every item made here has a non-empty name and
// passes the name check. Amounts left out are zero.
std::unique_ptr<RendPJ> fonte(const QString& numero, double rendimento, double imposto = 0, double decimo = 0,
                              double previdencia = 0)
{
    auto item = std::make_unique<RendPJ>();
    item->setCGCCPF(numero);
    item->setNomeFontePagadora(QStringLiteral("EMPRESA ") + numero);
    item->setRedimentoPJ(rendimento);
    item->setImpostoRetidoFonte(imposto);
    item->setDecimoTerceiro(decimo);
    item->setPrevidenciaOficial(previdencia);
    return item;
}

} // namespace

class TestRendPJ : public QObject {
    Q_OBJECT

private slots:
    void numbers_lose_their_mask_and_are_cut_to_size_data();
    void numbers_lose_their_mask_and_are_cut_to_size();
    void formatted_source_number_takes_cpf_or_cnpj_punctuation_by_length_data();
    void formatted_source_number_takes_cpf_or_cnpj_punctuation_by_length();
    void item_check_reports_source_beneficiary_and_amounts_data();
    void item_check_reports_source_beneficiary_and_amounts();
    void totals_sum_the_list_asked_in_the_full_model();
    void simplified_model_counts_no_thirteenth_salary_nor_social_security();
    void principal_source_has_the_largest_income_the_first_on_ties_data();
    void principal_source_has_the_largest_income_the_first_on_ties();
    void register_check_runs_taxpayer_list_then_dependants_each_from_one();
    void clearing_excludes_every_item_of_both_lists_and_saves_them();
};

// After the mask is removed, the source number keeps at most 14 digits and the beneficiary at most
// 11. For example, "1122233300018199" loses its last two digits.
void TestRendPJ::numbers_lose_their_mask_and_are_cut_to_size_data()
{
    QTest::addColumn<bool>("beneficiario");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("guardado");
    QTest::newRow("cnpj with punctuation") << false << "11.222.333/0001-81" << kCnpjValido;
    QTest::newRow("source cut to 14") << false << "1122233300018199" << kCnpjValido;
    QTest::newRow("source cpf") << false << "111.444.777-35" << kCpfValido;
    QTest::newRow("beneficiary with punctuation") << true << "111.444.777-35" << kCpfValido;
    // "1114447773599" cut to 11 digits gives back the valid CPF.
    QTest::newRow("beneficiary cut to 11") << true << "1114447773599" << kCpfValido;
}

void TestRendPJ::numbers_lose_their_mask_and_are_cut_to_size()
{
    QFETCH(bool, beneficiario);
    QFETCH(QString, digitado);
    QFETCH(QString, guardado);
    RendPJ item;
    if (beneficiario) {
        item.setCpfBeneficiario(digitado);
        QCOMPARE(item.getCpfBeneficiario(), guardado);
    } else {
        item.setCGCCPF(digitado);
        QCOMPARE(item.getCGCCPF(), guardado);
    }
}

// The punctuation depends only on the stored length. Eleven digits get the CPF mask and fourteen
// the CNPJ mask; any other length, empty included, is returned as stored.
void TestRendPJ::formatted_source_number_takes_cpf_or_cnpj_punctuation_by_length_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("formatado");
    QTest::newRow("cpf") << kCpfValido << "111.444.777-35";
    QTest::newRow("cnpj") << kCnpjValido << "11.222.333/0001-81";
    QTest::newRow("other length as stored") << "12345" << "12345";
    QTest::newRow("empty") << "" << "";
}

void TestRendPJ::formatted_source_number_takes_cpf_or_cnpj_punctuation_by_length()
{
    QFETCH(QString, numero);
    QFETCH(QString, formatado);
    RendPJ item;
    item.setCGCCPF(numero);
    QCOMPARE(item.getCGCCPFFormatado(), formatado);
}

// Each row builds one item with a number, name, dependant flag, beneficiary CPF and four amounts.
// It is checked as item 3 on the taxpayer ficha in the full or the simplified model.
void TestRendPJ::item_check_reports_source_beneficiary_and_amounts_data()
{
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("dependente");
    QTest::addColumn<QString>("beneficiario");
    QTest::addColumn<QList<double>>("valores"); // income, tax withheld, 13th salary, social security
    QTest::addColumn<bool>("completa");
    QTest::addColumn<QStringList>("esperadas");

    const QString f = RendPJ::kFichaTitular;
    const QString campoNumero = QStringLiteral("CNPJ/CPF da Principal Fonte Pagadora");
    const QString campoRendimento = QStringLiteral("Rendimento Tributável recebido");
    const QString faltam = QStringLiteral("Faltam valores na ficha Rend. Tributáveis recebidos de PJ");
    // Income 1000 and tax 100 are enough to count as values present in either model.
    const QList<double> comRenda{1000, 100, 0, 0};

    QTest::newRow("complete source passes") << kCnpjValido << "ACME" << false << "" << comRenda << true
                                            << QStringList();
    QTest::newRow("valid number without name warns on the name")
        << kCnpjValido << "" << false << "" << comRenda << true
        << QStringList{pendencia(false, 3, QStringLiteral("Nome da Fonte Pagadora"),
                                 QStringLiteral("Nome da Fonte Pagadora ausente"), f)};
    QTest::newRow("invalid number with name warns on the number")
        << "11222333000180" << "ACME" << false << "" << comRenda << true
        << QStringList{pendencia(false, 3, campoNumero, QStringLiteral("CNPJ/CPF da fonte pagadora em branco ou inválido."), f)};
    QTest::newRow("empty number with name warns on the number")
        << "" << "ACME" << false << "" << comRenda << true
        << QStringList{pendencia(false, 3, campoNumero, QStringLiteral("CNPJ/CPF da fonte pagadora em branco ou inválido."), f)};
    // The two faults together give one combined error on the number field instead of the two
    // separate warnings in the rows above.
    QTest::newRow("invalid number and empty name give one error and no warning")
        << "123" << "" << false << "" << comRenda << true
        << QStringList{pendencia(true, 3, campoNumero,
                                 QStringLiteral("Nome da fonte pagadora ausente e CNPJ/CPF em branco ou inválido"), f)};
    // In the full model any nonzero amount among the four avoids the "Faltam valores" warning. The
    // simplified model looks only at income and tax, so a thirteenth of 500 and social security of
    // 50 still warn there.
    QTest::newRow("full model with the four amounts zero misses values")
        << kCnpjValido << "ACME" << false << "" << QList<double>{0, 0, 0, 0} << true
        << QStringList{pendencia(false, 3, campoRendimento, faltam, f)};
    QTest::newRow("full model with only the 13th salary has values")
        << kCnpjValido << "ACME" << false << "" << QList<double>{0, 0, 500, 0} << true << QStringList();
    QTest::newRow("full model with only social security has values")
        << kCnpjValido << "ACME" << false << "" << QList<double>{0, 0, 0, 50} << true << QStringList();
    QTest::newRow("simplified model looks only at income and tax withheld")
        << kCnpjValido << "ACME" << false << "" << QList<double>{0, 0, 500, 50} << false
        << QStringList{pendencia(false, 3, campoRendimento, faltam, f)};
    QTest::newRow("simplified model with tax withheld has values")
        << kCnpjValido << "ACME" << false << "" << QList<double>{0, 10, 0, 0} << false << QStringList();
    // Each negative amount gives its own error, in the order income, tax withheld, thirteenth,
    // social security.
    QTest::newRow("negative amounts are errors on their fields")
        << kCnpjValido << "ACME" << false << "" << QList<double>{-1, -2, -3, -4} << true
        << QStringList{pendencia(true, 3, campoRendimento, QStringLiteral("Valor negativo"), f),
                       pendencia(true, 3, QStringLiteral("Imposto Retido na Fonte"), QStringLiteral("Valor negativo"), f),
                       pendencia(true, 3, QStringLiteral("Décimo Terceiro"), QStringLiteral("Valor negativo"), f),
                       pendencia(true, 3, QStringLiteral("Previdencia Oficial"), QStringLiteral("Valor negativo"), f)};
    // 1000.001 has a third decimal digit, which this item reports as an error on the income field.
    QTest::newRow("amount with fractions of a cent is an error")
        << kCnpjValido << "ACME" << false << "" << QList<double>{1000.001, 0, 0, 0} << true
        << QStringList{pendencia(true, 3, campoRendimento,
                                 QStringLiteral("Parte fracionária com mais de dois dígitos"), f)};
    // With the dependant flag on, the beneficiary CPF is checked. Blank and invalid each give an
    // error on "CPF do dependente".
    QTest::newRow("dependant's source without beneficiary")
        << kCnpjValido << "ACME" << true << "" << comRenda << true
        << QStringList{pendencia(true, 3, QStringLiteral("CPF do dependente"),
                                 QStringLiteral("Número de inscrição no CPF em branco"), f)};
    QTest::newRow("dependant's source with invalid beneficiary")
        << kCnpjValido << "ACME" << true << "11144477736" << comRenda << true
        << QStringList{pendencia(true, 3, QStringLiteral("CPF do dependente"),
                                 QStringLiteral("Número de inscrição no CPF inválido"), f)};
    QTest::newRow("dependant's source with valid beneficiary passes")
        << kCnpjValido << "ACME" << true << kCpfValido << comRenda << true << QStringList();
    // A taxpayer's item with an empty beneficiary passes, and a CPF is accepted as the source
    // number.
    QTest::newRow("taxpayer's source has no beneficiary to check")
        << kCpfValido << "JOAO" << false << "" << comRenda << true << QStringList();
}

void TestRendPJ::item_check_reports_source_beneficiary_and_amounts()
{
    QFETCH(QString, numero);
    QFETCH(QString, nome);
    QFETCH(bool, dependente);
    QFETCH(QString, beneficiario);
    QFETCH(QList<double>, valores);
    QFETCH(bool, completa);
    QFETCH(QStringList, esperadas);

    RendPJ item;
    item.setCGCCPF(numero);
    item.setNomeFontePagadora(nome);
    item.setEhDependente(dependente);
    item.setCpfBeneficiario(beneficiario);
    item.setRedimentoPJ(valores[0]);
    item.setImpostoRetidoFonte(valores[1]);
    item.setDecimoTerceiro(valores[2]);
    item.setPrevidenciaOficial(valores[3]);

    ListaPendencias lista;
    // The ficha caption is an argument, so the same item check serves both lists, as the register
    // test shows with kFichaDependentes.
    item.verificarPendencias(lista, 3, completa, RendPJ::kFichaTitular);
    QCOMPARE(descreverPendencias(lista), esperadas);
}

void TestRendPJ::totals_sum_the_list_asked_in_the_full_model()
{
    RepositorioRendPJMemoria repositorio;
    CadastroRendPJ cadastro(repositorio);
    const IdDeclaracao id = identidade(true);
    cadastro.incluir(id, fonte(kCnpjValido, 1000, 100, 80, 10), false);
    cadastro.incluir(id, fonte(kCpfValido, 2000.5, 200, 160, 20), false);
    cadastro.incluir(id, fonte(kCnpjValido, 300, 30, 25, 3), true);

    // The taxpayer list gives income 1000 + 2000.5 = 3000.5, tax 100 + 200 = 300, thirteenth 80 +
    // 160 = 240 and social security 10 + 20 = 30. The dependants' list gives its single item's
    // values.
    QCOMPARE(cadastro.totalRendimentos(id, false), 3000.5);
    QCOMPARE(cadastro.totalRendimentos(id, true), 300.0);
    QCOMPARE(cadastro.totalImpostoRetido(id, false), 300.0);
    QCOMPARE(cadastro.totalImpostoRetido(id, true), 30.0);
    QCOMPARE(cadastro.totalDecimoTerceiro(id, false), 240.0);
    QCOMPARE(cadastro.totalDecimoTerceiro(id, true), 25.0);
    QCOMPARE(cadastro.totalPrevidencia(id, false), 30.0);
    QCOMPARE(cadastro.totalPrevidencia(id, true), 3.0);
    // The taxpayer and dependants thirteenth totals equal totalDecimoTerceiro with false and true.
    QCOMPARE(cadastro.totalDecimoTerceiroTitular(id), 240.0);
    QCOMPARE(cadastro.totalDecimoTerceiroDependentes(id), 25.0);
}

void TestRendPJ::simplified_model_counts_no_thirteenth_salary_nor_social_security()
{
    RepositorioRendPJMemoria repositorio;
    CadastroRendPJ cadastro(repositorio);
    const IdDeclaracao id = identidade(false);
    cadastro.incluir(id, fonte(kCnpjValido, 1000, 100, 80, 10), false);
    cadastro.incluir(id, fonte(kCnpjValido, 300, 30, 25, 3), true);

    // In the simplified model both lists give 0 for thirteenth and social security, although the
    // items carry 80 and 10, and 25 and 3; income and tax still sum.
    for (const bool dependentes : {false, true}) {
        QCOMPARE(cadastro.totalDecimoTerceiro(id, dependentes), 0.0);
        QCOMPARE(cadastro.totalPrevidencia(id, dependentes), 0.0);
    }
    QCOMPARE(cadastro.totalDecimoTerceiroTitular(id), 0.0);
    QCOMPARE(cadastro.totalDecimoTerceiroDependentes(id), 0.0);
    QCOMPARE(cadastro.totalRendimentos(id, false), 1000.0);
    QCOMPARE(cadastro.totalImpostoRetido(id, true), 30.0);
}

void TestRendPJ::principal_source_has_the_largest_income_the_first_on_ties_data()
{
    QTest::addColumn<QList<double>>("rendimentos");
    QTest::addColumn<QString>("principal");
    // An empty list gives a single blank, not an empty string. Otherwise the result is the number
    // of the source with the largest income, and on a tie the earlier source wins: {5, 70, 70}
    // gives "2".
    QTest::newRow("empty list is a single blank") << QList<double>{} << " ";
    QTest::newRow("largest in the middle") << QList<double>{10, 30, 20} << "2";
    QTest::newRow("tie keeps the first") << QList<double>{50, 50} << "1";
    QTest::newRow("tie after a smaller one") << QList<double>{5, 70, 70} << "2";
}

void TestRendPJ::principal_source_has_the_largest_income_the_first_on_ties()
{
    QFETCH(QList<double>, rendimentos);
    QFETCH(QString, principal);
    RepositorioRendPJMemoria repositorio;
    CadastroRendPJ cadastro(repositorio);
    const IdDeclaracao id = identidade(true);
    int n = 0;
    // Sources get the numbers 1, 2 and so on in order; each number serves as both the stored
    // CGCCPF and the expected answer.
    for (const double rendimento : rendimentos)
        cadastro.incluir(id, fonte(QString::number(++n), rendimento), true);

    QCOMPARE(cadastro.principalFontePagadora(id, true), principal);
    // The taxpayer list stays empty, so its principal source is the single blank in every row.
    QCOMPARE(cadastro.principalFontePagadora(id, false), QStringLiteral(" "));
}

void TestRendPJ::register_check_runs_taxpayer_list_then_dependants_each_from_one()
{
    RepositorioRendPJMemoria repositorio;
    CadastroRendPJ cadastro(repositorio);
    const IdDeclaracao id = identidade(true);
    cadastro.incluir(id, fonte(kCnpjValido, 1000), false);
    cadastro.incluir(id, fonte(kCnpjValido, -5), false);
    auto semBeneficiario = fonte(kCnpjValido, 700);
    semBeneficiario->setEhDependente(true);
    cadastro.incluir(id, std::move(semBeneficiario), true);

    ListaPendencias lista;
    cadastro.verificarPendencias(id, lista);
    // The taxpayer list is checked first, then the dependants' list, with numbering restarting at
    // 1 in each. The negative second taxpayer item is item 2, and the dependant item without a
    // beneficiary is item 1 under kFichaDependentes. The -5 counts as a value present, so no
    // "Faltam valores" warning appears beside its error.
    QCOMPARE(descreverPendencias(lista),
             (QStringList{pendencia(true, 2, QStringLiteral("Rendimento Tributável recebido"),
                                    QStringLiteral("Valor negativo"), RendPJ::kFichaTitular),
                          pendencia(true, 1, QStringLiteral("CPF do dependente"),
                                    QStringLiteral("Número de inscrição no CPF em branco"),
                                    RendPJ::kFichaDependentes)}));
}

void TestRendPJ::clearing_excludes_every_item_of_both_lists_and_saves_them()
{
    RepositorioRendPJMemoria repositorio;
    CadastroRendPJ cadastro(repositorio);
    const IdDeclaracao id = identidade(true);
    cadastro.incluir(id, fonte(kCnpjValido, 1000), false);
    cadastro.incluir(id, fonte(kCnpjValido, 2000), false);
    cadastro.incluir(id, fonte(kCnpjValido, 300), true);

    cadastro.limpar(id);

    // A quantidade of 0 in both lists shows that every item of each was removed.
    QCOMPARE(cadastro.recuperar(id, false)->quantidade(), 0);
    QCOMPARE(cadastro.recuperar(id, true)->quantidade(), 0);
    // gravacoes holds one count per list, and {1, 1} means one recorded write per list over the
    // whole test.
    QCOMPARE(repositorio.gravacoes, (std::array<int, 2>{1, 1}));
}

// Registers the class with the shared runner; the .moc include is needed for the Q_OBJECT class in
// this file.
VAXO_REGISTRAR_TESTE(TestRendPJ)
#include "TestRendPJ.moc"
