/*
 * Tests the register of the exclusive-taxation ficha. It covers the ficha's own check and its
 * description limit. It also covers the totals the register builds by joining three sources: the
 * ficha's amounts, the 13th salaries kept in the company-income register, and the amounts of a
 * demonstratives source. Cenario builds all three over in-memory repositories for one declaration
 * id and fills them in its constructor, before any total is asked. Each test then reads one family
 * of totals in the full or the simplified model. The last test checks that limpar resets the ficha
 * and saves once.
 */
#include "RegistroTestes.h"
#include "model/RepositoriosRendimentosMemoria.h"

#include "model/CadastroRendTribExclusiva.h"
#include "model/TotaisDemonstrativosVazios.h"

#include <QTest>

namespace {

// A CPF the check accepts, used for every dependant's line that must not raise the invalid-CPF
// item.
const QString kCpfValido = QStringLiteral("11144477735");

// The registers of one declaration: the exclusive-taxation ficha holds
// 1000 of financial applications, 2000 of others and dependants' lines of
// 3000 and 4000; the companies paid 13th salaries of 100 + 200 to the
// taxpayer and 400 to a dependant.
struct Cenario {
    RepositorioObjetoMemoria<RendTribExclusiva> repositorio;
    RepositorioRendPJMemoria repositorioPJ;
    // Built over repositorioPJ, so it must stay declared below it: members are initialised in
    // declaration order.
    CadastroRendPJ rendPJ{repositorioPJ};
    TotaisDemonstrativosFixos demonstrativos;
    // Declared after the three sources it takes, for the same order rule.
    CadastroRendTribExclusiva cadastro{repositorio, rendPJ, demonstrativos};
    // The one id shared by every call of a scenario; only its model flag is set.
    IdDeclaracao id;

    explicit Cenario(bool completa)
    {
        // Set first, so every total later read from this id sees the chosen model.
        id.setCompleta(completa);
        // recuperar gives a reference to the ficha kept for this id, so the setters below change
        // the stored ficha itself.
        RendTribExclusiva& ficha = cadastro.recuperar(id);
        ficha.setRendAplicacoesFinanceiras(1000);
        ficha.setOutros(2000);
        ficha.getRendimentosDependentes() = {RendimentoDependente(kCpfValido, 3000),
                                             RendimentoDependente(kCpfValido, 4000)};
        // Two titular items of 100 and 200 and one dependant item of 400, so the titular 13th
        // total is 300 and the dependants' total adds 400 to the lines' 3000 + 4000.
        for (const auto& [decimo, dependente] : {std::pair{100.0, false}, {200.0, false}, {400.0, true}}) {
            auto item = std::make_unique<RendPJ>();
            item->setDecimoTerceiro(decimo);
            // Ownership of each item passes to the company-income register; the flag marks the
            // dependant's item.
            rendPJ.incluir(id, std::move(item), dependente);
        }
    }
};

} // namespace

class TestRendTribExclusiva : public QObject {
    Q_OBJECT

private slots:
    void description_keeps_its_first_sixty_characters();
    void check_reports_negative_amounts_then_dependants_lines_from_zero();
    void totals_join_the_thirteenth_salaries_and_the_demonstratives();
    void simplified_model_takes_no_thirteenth_salary();
    void exclusive_total_leaves_out_thirteenth_dependants_capital_gains_and_variable_income();
    void clearing_puts_a_fresh_ficha_and_saves();
};

void TestRendTribExclusiva::description_keeps_its_first_sixty_characters()
{
    RendTribExclusiva ficha;
    ficha.setDescricaoOutros(QString(70, u'x'));
    // Seventy characters in, the first sixty out: the setter cuts the text.
    QCOMPARE(ficha.getDescricaoOutros(), QString(60, u'x'));
}

// The expected items follow the order of the fields checked. Number 0 is used for the ficha's
// fields and for the first dependant's line. That line has the CPF "123" and is reported; the
// second line has a valid CPF and is not. The 0.001 has three decimal places, so Outros gets the
// fractional-part item.
void TestRendTribExclusiva::check_reports_negative_amounts_then_dependants_lines_from_zero()
{
    RendTribExclusiva ficha;
    ficha.setRendAplicacoesFinanceiras(-10);
    ficha.setOutros(0.001);
    ficha.getRendimentosDependentes() = {RendimentoDependente(QStringLiteral("123"), 10),
                                         RendimentoDependente(kCpfValido, 20)};

    ListaPendencias lista;
    ficha.verificarPendencias(lista);
    const QString& f = RendTribExclusiva::kFicha;
    QCOMPARE(descreverPendencias(lista),
             (QStringList{pendencia(true, 0, QStringLiteral("Rendimentos de Aplicações Financeiras"),
                                    QStringLiteral("Valor negativo"), f),
                          pendencia(true, 0, QStringLiteral("Outros (Especifique):"),
                                    QStringLiteral("Parte fracionária com mais de dois dígitos"), f),
                          pendencia(true, 0, QStringLiteral("Rendimento Tributação Exclusiva Recebido por Dependente"),
                                    QStringLiteral("Número de inscrição no CPF do dependente inválido"), f)}));
}

void TestRendTribExclusiva::totals_join_the_thirteenth_salaries_and_the_demonstratives()
{
    Cenario c(true);
    QCOMPARE(c.cadastro.totalDecimoTerceiroTitular(c.id), 300.0);
    QCOMPARE(c.cadastro.totalDependentes(c.id), 400.0 + 7000);
    QCOMPARE(c.cadastro.totalGanhosCapital(c.id), 32.0);
    QCOMPARE(c.cadastro.totalVariacaoCambialBens(c.id), 128.0);
    QCOMPARE(c.cadastro.totalVariacaoCambialEspecie(c.id), 256.0);
    QCOMPARE(c.cadastro.totalRendaVariavel(c.id), 512.0);
    QCOMPARE(c.cadastro.totalFicha(c.id), 300.0 + 7400 + 32 + 128 + 256 + 512 + 1000 + 2000);
}

void TestRendTribExclusiva::simplified_model_takes_no_thirteenth_salary()
{
    // Simplified model: no 13th salary counts, for titular or dependant. Dependants are left with
    // the 7000 of their lines, and the ficha total is 10928.
    Cenario c(false);
    QCOMPARE(c.cadastro.totalDecimoTerceiroTitular(c.id), 0.0);
    QCOMPARE(c.cadastro.totalDependentes(c.id), 7000.0);
    QCOMPARE(c.cadastro.totalFicha(c.id), 7000.0 + 32 + 128 + 256 + 512 + 1000 + 2000);
}

void TestRendTribExclusiva::exclusive_total_leaves_out_thirteenth_dependants_capital_gains_and_variable_income()
{
    Cenario c(true);
    // Only applications 1000, others 2000 and the two exchange-variation totals 128 and 256 count:
    // 3384.
    QCOMPARE(c.cadastro.totalTribExclusiva(c.id), 1000.0 + 2000 + 128 + 256);
}

void TestRendTribExclusiva::clearing_puts_a_fresh_ficha_and_saves()
{
    RepositorioObjetoMemoria<RendTribExclusiva> repositorio;
    RepositorioRendPJMemoria repositorioPJ;
    CadastroRendPJ rendPJ(repositorioPJ);
    // Empty demonstratives, so the total after clearing rests on the ficha alone.
    TotaisDemonstrativosVazios demonstrativos;
    CadastroRendTribExclusiva cadastro(repositorio, rendPJ, demonstrativos);
    const IdDeclaracao id;
    // Edits go through recuperar without saving, so the one recorded save can only come from
    // limpar.
    cadastro.recuperar(id).setOutros(50);
    cadastro.recuperar(id).setDescricaoOutros(QStringLiteral("JUROS"));
    cadastro.recuperar(id).getRendimentosDependentes().emplace_back(kCpfValido, 5);

    cadastro.limpar(id);

    QCOMPARE(cadastro.totalFicha(id), 0.0);
    QVERIFY(cadastro.recuperar(id).getDescricaoOutros().isEmpty());
    // gravacoes counts the saves the in-memory repository received.
    QCOMPARE(repositorio.gravacoes, 1);
}

VAXO_REGISTRAR_TESTE(TestRendTribExclusiva)
#include "TestRendTribExclusiva.moc"
