/*
 * Tests the import of the rural bookkeeping program's export into a declaration. CenarioRural
 * creates a declaration in a temporary folder, fills its rural activity with the sample
 * demonstratives, sets two Brazil result values and saves it; its accessors reopen the declaration
 * before each read, and importar writes the given 55-character lines to a file and runs
 * FabricaImportarAtividadeRural on it. The tests check which months and result values a sound file
 * replaces and which it keeps, that the change survives a new facade on the same folder, that
 * refused files raise EInvalido with their exact message and change none of the values, and that
 * the kept export loads.
 */
#include "RegistroTestes.h"

#include "EscritorExportacoesTeste.h"
#include "tests/delivery/DemonstrativosExemplo.h"

#include "core/EInvalido.h"
#include "exchange/FabricaImportarAtividadeRural.h"
#include "model/CadastroAtividadeRural.h"
#include "model/LadoAR.h"
#include "model/ResultadoAR.h"
#include "services/FabricaVAXO.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace EscritorExportacoesTeste;

namespace {

// The file names used begin with the first eight digits of this CPF; the row with the .le2 name
// shows the import refuses a name as not belonging to the CPF.
const QString kCPF = QStringLiteral("11144477735");

// A declaration with its rural activity filled on both sides.
struct CenarioRural {
    explicit CenarioRural(bool completa = true)
    {
        id.setIdDeclaracao(kCPF);
        id.setCPF(kCPF);
        id.setNome(QStringLiteral("Ana Souza"));
        id.setCompleta(completa);
        fachada = FabricaVAXO::criarFachada(pasta.filePath(QStringLiteral("Dados")), qEnvironmentVariable("VAXO_DADOS_TESTE"));
        fachada->recuperarDeclaracao(id);
        fachada->salvarDeclaracao(id);
        DemonstrativosExemplo::preencherAtividadeRural(*fachada, id);
        ResultadoAR& resultado = fachada->atividadeRural().resultado().getResultado(id, LadoAR::kBrasil);
        // These are made non-zero and saved with gravar so the test can tell replacement from
        // keeping: the file should turn 777 into 350.10, while 1234 should stay.
        resultado.setValorAdiantamentoAteAnoAnterior(777.0);
        resultado.setPrejuizoExercicioAnterior(1234.0);
        fachada->atividadeRural().resultado().gravar(id, LadoAR::kBrasil);
        fachada->fecharDeclaracao();
    }

    // Each accessor reopens the declaration first, because the tests call them after importar or
    // after the constructor has closed it.
    ReceitaDespesaAR& mes(int numero)
    {
        fachada->recuperarDeclaracao(id);
        return *fachada->atividadeRural().receitasDespesas().getMeses(id).getMes(numero);
    }

    ResultadoAR& resultado(int lado = LadoAR::kBrasil)
    {
        fachada->recuperarDeclaracao(id);
        return fachada->atividadeRural().resultado().getResultado(id, lado);
    }

    // The months and the typed values of both sides' results.
    QList<double> valores()
    {
        // Collects 12 months of two values each, then three values for each side, 30 in all, so
        // comparing the lists catches a change to any one of them.
        QList<double> lista;
        for (int m = 1; m <= 12; ++m)
            lista << mes(m).getReceitaBrutaMensal() << mes(m).getDespesaCusteioInvestimento();
        for (int lado : {LadoAR::kBrasil, LadoAR::kExterior}) {
            const ResultadoAR& r = resultado(lado);
            lista << r.getValorAdiantamentoAteAnoAnterior() << r.getReceitaRecebidaAnoAtualVendaEntregaFutura()
                  << r.getPrejuizoExercicioAnterior();
        }
        return lista;
    }

    // A file that cannot be written raises EInvalido here, so in the refusal test it fails on a
    // message that matches no expected one.
    ResumoImportacao importar(const QStringList& linhas, const QString& nome = QStringLiteral("11144477.ae2"))
    {
        const QString arquivo = pasta.filePath(nome);
        if (!gravar(arquivo, linhas))
            throw EInvalido(QStringLiteral("teste: arquivo não gravado"));
        return FabricaImportarAtividadeRural::importar(*fachada, id, arquivo);
    }

    // Declared before fachada, so the facade is destroyed before the folder holding its data and
    // the export files is removed.
    QTemporaryDir pasta;
    std::shared_ptr<IFachadaVAXO> fachada;
    IdDeclaracao id;
};

} // namespace

// The rural bookkeeping program's export replaces the Brazil months and two
// typed values of the Brazil result, or is refused and changes nothing.
class TestImportacaoAtividadeRural : public QObject {
    Q_OBJECT

private slots:
    void months_and_result_values_come_from_the_file_data()
    {
        QTest::addColumn<bool>("completa");
        QTest::newRow("full model") << true;
        QTest::newRow("simplified model") << false;
    }

    void months_and_result_values_come_from_the_file()
    {
        QFETCH(bool, completa);
        CenarioRural c(completa);
        // Read before the import so the exterior side can be checked as unchanged, whatever the
        // sample put there.
        const double prejuizoExterior = c.resultado(LadoAR::kExterior).getPrejuizoExercicioAnterior();
        // Traced: for 0201 in month 3, the second line (1,500.25, with a thousands comma) replaces
        // the first; 0202 gives expenses for months 3 and 8; 0203 adds up to the advance as 100.00
        // + 250.10 = 350.10, with its month-13 line skipped; the 0210 line is not taken.
        const ResumoImportacao resumo = c.importar({
            linhaMensal(QStringLiteral("0201"), QStringLiteral("03"), QStringLiteral("1000.00")),
            linhaMensal(QStringLiteral("0201"), QStringLiteral("03"), QStringLiteral("1,500.25")), // replaces
            linhaMensal(QStringLiteral("0202"), QStringLiteral("03"), QStringLiteral("400.5")),
            linhaMensal(QStringLiteral("0202"), QStringLiteral("08"), QStringLiteral("80")),
            linhaMensal(QStringLiteral("0203"), QStringLiteral("01"), QStringLiteral("100.00")),
            linhaMensal(QStringLiteral("0203"), QStringLiteral("06"), QStringLiteral("250.10")),
            linhaMensal(QStringLiteral("0203"), QStringLiteral("13"), QStringLiteral("9999.00")), // month 13 ignored
            linhaMensal(QStringLiteral("0201"), QStringLiteral("13"), QStringLiteral("9999.00")),
            linhaMensal(QStringLiteral("0210"), QStringLiteral("04"), QStringLiteral("9999.00")), // not a rural code
        });
        QCOMPARE(c.mes(3).getReceitaBrutaMensal(), 1500.25);
        QCOMPARE(c.mes(3).getDespesaCusteioInvestimento(), 400.5);
        QCOMPARE(c.mes(8).getDespesaCusteioInvestimento(), 80.0);
        // The months the file does not name are emptied (they held data).
        QCOMPARE(c.mes(2).getReceitaBrutaMensal(), 0.0);
        QCOMPARE(c.mes(11).getDespesaCusteioInvestimento(), 0.0);
        QCOMPARE(c.resultado().getValorAdiantamentoAteAnoAnterior(), 350.10);
        // No "0204" line: the revenue from future sales starts at 0.
        QCOMPARE(c.resultado().getReceitaRecebidaAnoAtualVendaEntregaFutura(), 0.0);
        // The values the file does not carry stay.
        QCOMPARE(c.resultado().getPrejuizoExercicioAnterior(), 1234.0);
        QCOMPARE(c.resultado(LadoAR::kExterior).getPrejuizoExercicioAnterior(), prejuizoExterior);
        // Months 3 and 8 are the only months named by 0201 or 0202, hence the count of 2.
        QCOMPARE(resumo.contagens.first(), (QPair<QString, int>(QStringLiteral("meses"), 2)));

        // A new facade on the same Dados folder shows the import saved its changes instead of only
        // altering what is held in memory.
        auto reaberta = FabricaVAXO::criarFachada(c.pasta.filePath(QStringLiteral("Dados")),
                                                  qEnvironmentVariable("VAXO_DADOS_TESTE"));
        reaberta->recuperarDeclaracao(c.id);
        QCOMPARE(reaberta->atividadeRural().receitasDespesas().getMeses(c.id).getMes(3)->getReceitaBrutaMensal(), 1500.25);
        QCOMPARE(reaberta->atividadeRural().resultado().getResultado(c.id, LadoAR::kBrasil).getValorAdiantamentoAteAnoAnterior(),
                 350.10);
    }

    void a_refused_file_leaves_the_rural_activity_as_it_was_data()
    {
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("mensagem");

        const QString boa = linhaMensal(QStringLiteral("0201"), QStringLiteral("01"), QStringLiteral("10.00"));
        const QString semDados =
            QStringLiteral("O arquivo 11144477.ae2 não contém dados exportados pelo programa TALHA 2002.\rOperação cancelada.");
        // Refused even though the first line is sound, and the check after the import shows that
        // line was not applied either; the long line has 56 characters against the layout's 55.
        QTest::newRow("a long line after sound ones") << QStringList{boa, boa + u'0'} << "11144477.ae2"
            << QStringLiteral("Tamanho da linha (56) diferente do tamanho do registro 0201 (55)");
        QTest::newRow("no known code") << QStringList{linhaMensal(QStringLiteral("0205"), QStringLiteral("01"), QStringLiteral("1"))}
            << "11144477.ae2" << semDados;
        // Months 13 and 00 fall outside 1 to 12, so these lines count as no data and the file gets
        // the same message as one with no known code.
        QTest::newRow("only month 13 and 00") << QStringList{linhaMensal(QStringLiteral("0203"), QStringLiteral("13"), QStringLiteral("1")),
                                                             linhaMensal(QStringLiteral("0201"), QStringLiteral("00"), QStringLiteral("1"))}
            << "11144477.ae2" << semDados;
        // The monthly-payment extension is refused as not belonging to the CPF, and the message
        // shows the CPF formatted.
        QTest::newRow("monthly-payment file name") << QStringList{boa} << "11144477.le2"
            << QStringLiteral("O arquivo 11144477.le2 não pertence ao CPF 111.444.777-35.\rOperação cancelada.");
    }

    void a_refused_file_leaves_the_rural_activity_as_it_was()
    {
        QFETCH(QStringList, linhas);
        QFETCH(QString, nome);
        QFETCH(QString, mensagem);
        CenarioRural c;
        const QList<double> antes = c.valores();
        try {
            c.importar(linhas, nome);
            // Reached only if importar returned, which counts as a failure for every row.
            QFAIL("the file was accepted");
        } catch (const EInvalido& e) {
            QCOMPARE(e.mensagem(), mensagem);
        }
        // A refused file must leave all 30 values exactly as they were before.
        QCOMPARE(c.valores(), antes);
    }

    void the_kept_export_imports()
    {
        CenarioRural c;
        // The export kept in the import folder must load; the four values checked are among those
        // it carries.
        const QString arquivo = QStringLiteral(VAXO_PASTA_IMPORTACAO "/11144477.ae2");
        FabricaImportarAtividadeRural::importar(*c.fachada, c.id, arquivo);
        QCOMPARE(c.mes(2).getReceitaBrutaMensal(), 60000.00);
        QCOMPARE(c.mes(11).getDespesaCusteioInvestimento(), 35000.00);
        QCOMPARE(c.resultado().getValorAdiantamentoAteAnoAnterior(), 2000.50);
        QCOMPARE(c.resultado().getReceitaRecebidaAnoAtualVendaEntregaFutura(), 12000.00);
    }
};

VAXO_REGISTRAR_TESTE(TestImportacaoAtividadeRural)

#include "TestImportacaoAtividadeRural.moc"
