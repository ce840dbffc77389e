/*
 * Tests the RendImpostoPago ficha and its CadastroRendImpostoPago register. A table of six setter
 * pointers lets one data-driven test put a negative value in each amount and check which shared
 * caption the error lands on. The same table fills every amount for the cents test. Other tests
 * check the dependant lines' CPF messages, the totals the register computes, and that clearing
 * leaves a fresh ficha with one counted write to the in-memory repository.
 */
#include "RegistroTestes.h"
#include "model/RepositoriosRendimentosMemoria.h"

#include "model/CadastroRendImpostoPago.h"

#include <QTest>

namespace {

using Setter = void (RendImpostoPago::*)(double);

// Order matters: the data rows index this array by position. Positions 0 to 3 report on the income
// caption and 4 to 5 on the thirteenth-salary caption.
const Setter kSetters[] = {&RendImpostoPago::setRendTribPFImpPago,     &RendImpostoPago::setImpComplementarPFImpPago,
                           &RendImpostoPago::setRendTribIsenNTribPFImpPago, &RendImpostoPago::setRendTribExclPFImpPago,
                           &RendImpostoPago::setRendTribExcl13Titular, &RendImpostoPago::setRendTribExcl13Dependentes};

} // namespace

class TestRendImpostoPago : public QObject {
    Q_OBJECT

private slots:
    void negative_amounts_are_errors_on_their_shared_caption_data();
    void negative_amounts_are_errors_on_their_shared_caption();
    void amounts_are_checked_cut_to_whole_cents();
    void dependants_lines_exclusive_first_then_exempt_name_their_list();
    void totals_of_the_taxpayer_and_the_dependants();
    void clearing_puts_a_fresh_ficha_and_saves();
};

void TestRendImpostoPago::negative_amounts_are_errors_on_their_shared_caption_data()
{
    QTest::addColumn<int>("membro");
    QTest::addColumn<QString>("campo");
    const QString rendimentos = RendImpostoPago::kCampoRendimentos;
    const QString decimo = RendImpostoPago::kCampoDecimoTerceiro;
    QTest::newRow("RendTribPFImpPago") << 0 << rendimentos;
    QTest::newRow("ImpComplementarPFImpPago") << 1 << rendimentos;
    QTest::newRow("RendTribIsenNTribPFImpPago") << 2 << rendimentos;
    QTest::newRow("RendTribExclPFImpPago") << 3 << rendimentos;
    QTest::newRow("RendTribExcl13Titular") << 4 << decimo;
    QTest::newRow("RendTribExcl13Dependentes") << 5 << decimo;
}

void TestRendImpostoPago::negative_amounts_are_errors_on_their_shared_caption()
{
    QFETCH(int, membro);
    QFETCH(QString, campo);
    // Only one member is made negative, so the check must give exactly one line, at item 0, on the
    // caption taken from the row.
    RendImpostoPago ficha;
    (ficha.*kSetters[membro])(-0.5);

    ListaPendencias lista;
    ficha.verificarPendencias(lista);
    QCOMPARE(descreverPendencias(lista),
             QStringList{pendencia(true, 0, campo, QStringLiteral("Valor negativo"), RendImpostoPago::kFicha)});
}

void TestRendImpostoPago::amounts_are_checked_cut_to_whole_cents()
{
    RendImpostoPago ficha;
    // Every amount gets 10.0059, and the empty list below shows that digits past the cents raise
    // nothing on this ficha.
    for (const Setter setter : kSetters)
        (ficha.*setter)(10.0059);
    // Cut to whole cents, -0.001 is zero, so no "Valor negativo" appears; the check works on the
    // cut value, not the stored one.
    ficha.setRendTribPFImpPago(-0.001);

    ListaPendencias lista;
    ficha.verificarPendencias(lista);
    QVERIFY(lista.empty());
    // The amount itself is kept as typed.
    QCOMPARE(ficha.getImpComplementarPFImpPago(), 10.0059);
}

void TestRendImpostoPago::dependants_lines_exclusive_first_then_exempt_name_their_list()
{
    RendImpostoPago ficha;
    ficha.getIsentosDependentes() = {RendimentoDependente(QStringLiteral(""), 1)};
    ficha.getExclusivosDependentes() = {RendimentoDependente(QStringLiteral("11144477735"), 1),
                                        RendimentoDependente(QStringLiteral("99"), 2)};

    ListaPendencias lista;
    ficha.verificarPendencias(lista);
    const QString exclusivo = QStringLiteral("Rendimento Tributação Exclusiva Recebido por Dependente");
    const QString isento = QStringLiteral("Rendimento Isento Recebido por Dependente");
    // The exclusive list is reported before the exempt one, though it was filled second. The item
    // is the zero-based index in its own list: the bad "99" is index 1 and the blank CPF is index
    // 0. The valid CPF at exclusive index 0 gives nothing, and each message ends with the list's
    // own caption.
    QCOMPARE(descreverPendencias(lista),
             (QStringList{pendencia(true, 1, exclusivo,
                                    QStringLiteral("Número de inscrição no CPF do dependente inválido em ") + exclusivo,
                                    RendImpostoPago::kFicha),
                          pendencia(true, 0, isento,
                                    QStringLiteral("Número de inscrição no CPF do dependente em branco em ") + isento,
                                    RendImpostoPago::kFicha)}));
}

void TestRendImpostoPago::totals_of_the_taxpayer_and_the_dependants()
{
    // recuperar returns a reference into the ficha held by this in-memory repository, so edits
    // made through it are what the totals read.
    RepositorioObjetoMemoria<RendImpostoPago> repositorio;
    CadastroRendImpostoPago cadastro(repositorio);
    const IdDeclaracao id;
    RendImpostoPago& ficha = cadastro.recuperar(id);
    ficha.setRendTribPFImpPago(1);
    ficha.setRendTribExclPFImpPago(10);
    ficha.setRendTribExcl13Titular(20);
    ficha.setRendTribExcl13Dependentes(300);
    ficha.getExclusivosDependentes() = {RendimentoDependente(QStringLiteral("11144477735"), 4000)};
    ficha.getIsentosDependentes() = {RendimentoDependente(QStringLiteral("11144477735"), 50000),
                                     RendimentoDependente(QStringLiteral("11144477735"), 60000)};

    // The taxpayer's exclusive total is 10 + 20 = 30; the 1 in RendTribPFImpPago is not part of
    // it. The dependants' exclusive total is 4000 from the list plus the 300 thirteenth, giving
    // 4300. The exempt total is 50000 + 60000.
    QCOMPARE(cadastro.totalExclusivosTitular(id), 30.0);
    QCOMPARE(cadastro.totalExclusivosDependentes(id), 4300.0);
    QCOMPARE(cadastro.totalIsentosDependentes(id), 110000.0);
}

void TestRendImpostoPago::clearing_puts_a_fresh_ficha_and_saves()
{
    RepositorioObjetoMemoria<RendImpostoPago> repositorio;
    CadastroRendImpostoPago cadastro(repositorio);
    const IdDeclaracao id;
    cadastro.recuperar(id).setImpComplementarPFImpPago(99);
    cadastro.recuperar(id).getIsentosDependentes().emplace_back(QStringLiteral("11144477735"), 1);

    // limpar must reset both the amount set to 99 and the dependant line appended through a second
    // recuperar.
    cadastro.limpar(id);

    QCOMPARE(cadastro.recuperar(id).getImpComplementarPFImpPago(), 0.0);
    QVERIFY(cadastro.recuperar(id).getIsentosDependentes().empty());
    // A count of 1 is the only repository write recorded over the whole test.
    QCOMPARE(repositorio.gravacoes, 1);
}

// Registers the class with the shared runner; the .moc include is needed for the Q_OBJECT class in
// this file.
VAXO_REGISTRAR_TESTE(TestRendImpostoPago)
#include "TestRendImpostoPago.moc"
