/*
 * Tests the import of a monthly-payment export file into a declaration's monthly sheet through
 * FabricaImportarCarneLince::importar. Each test builds a CenarioCarneLince. It creates a facade
 * over a temporary data folder and saves a declaration; for the full model it also seeds two
 * months, then closes the declaration. importar writes the given lines into that folder and hands
 * the file to the importer, while mes and valores reopen the declaration to read what was stored.
 * The tests cover where each record code lands, how amount text converts, that a refused file
 * changes nothing, and that a simplified declaration is refused.
 */
#include "RegistroTestes.h"

#include "EscritorExportacoesTeste.h"

#include "core/EInvalido.h"
#include "exchange/FabricaImportarCarneLince.h"
#include "model/ColecaoRendimentosPF.h"
#include "services/FabricaVAXO.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace EscritorExportacoesTeste;

namespace {

// Serves both as the declaration id and as its CPF. The default file name begins with its first
// eight digits, so a file named with other digits is refused as belonging to another CPF.
const QString kCPF = QStringLiteral("11144477735");

// A declaration with something in its monthly sheet already.
struct CenarioCarneLince {
    // completa picks the full or simplified model, and only the full model gets the seeded values.
    // The declaration is closed at the end, so later reads go through mes, which opens it again.
    explicit CenarioCarneLince(bool completa = true)
    {
        id.setIdDeclaracao(kCPF);
        id.setCPF(kCPF);
        id.setNome(QStringLiteral("Ana Souza"));
        id.setCompleta(completa);
        fachada = FabricaVAXO::criarFachada(pasta.filePath(QStringLiteral("Dados")), qEnvironmentVariable("VAXO_DADOS_TESTE"));
        fachada->recuperarDeclaracao(id);
        fachada->salvarDeclaracao(id);
        if (completa) {
            auto planilha = fachada->recuperarRendimentosPFExterior(id);
            // Month 3's rendPF and month 11's carne-lince value are seeded so a test can show that
            // the import wipes what the file does not bring.
            planilha->getMes(3)->setRendPF(999.99);
            planilha->getMes(11)->setCarneLince(88.0);
            fachada->salvarRendimentosPFExterior(id);
        }
        fachada->fecharDeclaracao();
    }

    // Reopens the declaration and fetches the sheet on each call, so reads see what the importer
    // saved. The sheet is kept in the planilha field so it outlives the returned reference.
    RendimentoPFExterior& mes(int numero)
    {
        fachada->recuperarDeclaracao(id);
        planilha = fachada->recuperarRendimentosPFExterior(id);
        return *planilha->getMes(numero);
    }

    // Every amount of the twelve months, in order.
    QList<double> valores()
    {
        // Seven amounts per month, 84 in all, compared before and after a refused import.
        QList<double> lista;
        for (int m = 1; m <= 12; ++m) {
            const RendimentoPFExterior& r = mes(m);
            lista << r.getRendPF() << r.getRendExterior() << r.getPrevidenciaOficial() << r.getDeducaoDependentes()
                  << r.getPensaoAlimenticia() << r.getLivroCaixa() << r.getCarneLince();
        }
        return lista;
    }

    // The default name's digits match kCPF. If the lines cannot be written, EInvalido is thrown
    // with its own message, so a refusal test would fail on that message instead of passing.
    ResumoImportacao importar(const QStringList& linhas, const QString& nome = QStringLiteral("11144477.le2"))
    {
        const QString arquivo = pasta.filePath(nome);
        if (!gravar(arquivo, linhas))
            throw EInvalido(QStringLiteral("teste: arquivo não gravado"));
        return FabricaImportarCarneLince::importar(*fachada, id, arquivo);
    }

    // Members are destroyed in reverse order, so the facade goes before this folder is removed.
    QTemporaryDir pasta;
    std::shared_ptr<IFachadaVAXO> fachada;
    std::shared_ptr<ColecaoRendimentosPF> planilha;
    IdDeclaracao id;
};

} // namespace

// The monthly-payment program's export replaces the monthly sheet of a
// full-model declaration, or is refused and changes nothing.
class TestImportacaoCarneLince : public QObject {
    Q_OBJECT

private slots:
    void each_code_reaches_its_column_of_the_month()
    {
        CenarioCarneLince c;
        const ResumoImportacao resumo = c.importar({
            linhaMensal(QStringLiteral("0202"), QStringLiteral("01"), QStringLiteral("250.50")), // added after every 0201
            linhaMensal(QStringLiteral("0201"), QStringLiteral("01"), QStringLiteral("1000.00")),
            linhaMensal(QStringLiteral("0201"), QStringLiteral("01"), QStringLiteral("1500.00")), // replaces the first
            linhaMensal(QStringLiteral("0202"), QStringLiteral("02"), QStringLiteral("100")),
            linhaMensal(QStringLiteral("0203"), QStringLiteral("03"), QStringLiteral("1,234.56")), // thousands comma dropped
            linhaMensal(QStringLiteral("0204"), QStringLiteral("04"), QStringLiteral("300.10")),
            linhaMensal(QStringLiteral("0205"), QStringLiteral("05"), QStringLiteral("212.00")),
            linhaMensal(QStringLiteral("0206"), QStringLiteral("06"), QStringLiteral("50")),
            linhaMensal(QStringLiteral("0207"), QStringLiteral("07"), QStringLiteral("70.7")),
            linhaMensal(QStringLiteral("0210"), QStringLiteral("12"), QStringLiteral("R$ 45.90")),
            linhaMensal(QStringLiteral("0210"), QStringLiteral("08"), QStringLiteral("abc")), // does not convert: 0
            linhaMensal(QStringLiteral("0201"), QStringLiteral("13"), QStringLiteral("5000.00")), // month 13 ignored
            linhaMensal(QStringLiteral("0299"), QStringLiteral("09"), QStringLiteral("777.00")), // unknown code ignored
        });
        // 1500.00 from the later 0201, which replaces the 1000.00, plus 250.50 from the 0202 that
        // came first: 1750.50.
        QCOMPARE(c.mes(1).getRendPF(), 1750.50);
        // Month 2 has only a 0202 of 100, which still lands in rendPF.
        QCOMPARE(c.mes(2).getRendPF(), 100.0);
        QCOMPARE(c.mes(3).getRendExterior(), 1234.56);
        QCOMPARE(c.mes(4).getPrevidenciaOficial(), 300.10);
        QCOMPARE(c.mes(5).getDeducaoDependentes(), 212.0);
        QCOMPARE(c.mes(6).getPensaoAlimenticia(), 50.0);
        QCOMPARE(c.mes(7).getLivroCaixa(), 70.7);
        // "abc" does not convert, so the amount is 0 even though the month is counted.
        QCOMPARE(c.mes(8).getCarneLince(), 0.0);
        // The "R$ " prefix is skipped and 45.90 is read.
        QCOMPARE(c.mes(12).getCarneLince(), 45.90);
        // Month 9 had only the unknown code 0299, so nothing was written to it.
        QCOMPARE(c.mes(9).possuiValores(), false);
        // What the sheet held before is gone.
        QCOMPARE(c.mes(3).getRendPF(), 0.0);
        QCOMPARE(c.mes(11).getCarneLince(), 0.0);
        // Nine months have a known code with a month from 1 to 12: 1 to 8 and 12. Month 8 counts
        // even though its amount is 0, and the month 13 and 0299 lines add nothing.
        QCOMPARE(resumo.contagens.first(), (QPair<QString, int>(QStringLiteral("meses"), 9)));

        // Saved, not only in memory.
        auto reaberta = FabricaVAXO::criarFachada(c.pasta.filePath(QStringLiteral("Dados")),
                                                  qEnvironmentVariable("VAXO_DADOS_TESTE"));
        // A second facade over the same folder reads the stored value, so the import was written
        // to disk.
        reaberta->recuperarDeclaracao(c.id);
        QCOMPARE(reaberta->recuperarRendimentosPFExterior(c.id)->getMes(1)->getRendPF(), 1750.50);
    }

    void amount_text_converts_with_the_decimal_point_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("valor");
        QTest::newRow("decimal point") << "1234.56" << 1234.56;
        QTest::newRow("thousands comma dropped") << "1,234.56" << 1234.56;
        QTest::newRow("no decimals") << "42" << 42.0;
        QTest::newRow("negative") << "-10.25" << -10.25;
        QTest::newRow("blanks around") << "   7.5" << 7.5;
        // An empty amount gives 0 rather than a refusal.
        QTest::newRow("empty") << "" << 0.0;
        // Two points make the text unconvertible, so the value is 0.
        QTest::newRow("two points") << "1.234.56" << 0.0;
        // The comma is dropped as a thousands separator, so "12,50" becomes 1250.
        QTest::newRow("decimal comma of this program is no point") << "12,50" << 1250.0;
    }

    void amount_text_converts_with_the_decimal_point()
    {
        QFETCH(QString, texto);
        QFETCH(double, valor);
        CenarioCarneLince c;
        // Code 0204 in month 6 lands in the official-pension column.
        c.importar({linhaMensal(QStringLiteral("0204"), QStringLiteral("06"), texto)});
        QCOMPARE(c.mes(6).getPrevidenciaOficial(), valor);
    }

    void a_refused_file_leaves_the_sheet_as_it_was_data()
    {
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("mensagem");

        const QString boa = linhaMensal(QStringLiteral("0201"), QStringLiteral("01"), QStringLiteral("10.00"));
        const QString semDados =
            QStringLiteral("O arquivo 11144477.le2 não contém dados exportados pelo programa Carnê-lince 2002.\rOperação cancelada.");
        // A sound 0201 line is 55 characters, so left(54) gives the 54 the message reports. The
        // sound line before it must not be applied either.
        QTest::newRow("a short line after sound ones") << QStringList{boa, boa.left(54)} << "11144477.le2"
            << QStringLiteral("Tamanho da linha (54) diferente do tamanho do registro 0201 (55)");
        // 55 + 1100 = 1155 characters.
        QTest::newRow("a line longer than the work buffer") << QStringList{boa, boa + QString(1100, u'9')} << "11144477.le2"
            << QStringLiteral("Tamanho da linha (1155) diferente do tamanho do registro 0201 (55)");
        // A blank line has no record code, hence the empty code and double space in the message.
        QTest::newRow("a blank line") << QStringList{boa, QString()} << "11144477.le2"
            << QStringLiteral("Tamanho da linha (0) diferente do tamanho do registro  (55)");
        // 0301 is not a code the importer knows, so the file counts as having no data.
        QTest::newRow("no known code") << QStringList{linhaMensal(QStringLiteral("0301"), QStringLiteral("01"), QStringLiteral("1"))}
            << "11144477.le2" << semDados;
        // A file whose only line is for month 13 has nothing to import either.
        QTest::newRow("only month 13") << QStringList{linhaMensal(QStringLiteral("0201"), QStringLiteral("13"), QStringLiteral("1"))}
            << "11144477.le2" << semDados;
        QTest::newRow("empty file") << QStringList{} << "11144477.le2" << semDados;
        // The first eight digits of the name, 39053344, differ from kCPF's.
        QTest::newRow("file of another CPF") << QStringList{boa} << "39053344.le2"
            << QStringLiteral("O arquivo 39053344.le2 não pertence ao CPF 111.444.777-35.\rOperação cancelada.");
    }

    void a_refused_file_leaves_the_sheet_as_it_was()
    {
        QFETCH(QStringList, linhas);
        QFETCH(QString, nome);
        QFETCH(QString, mensagem);
        CenarioCarneLince c;
        // Taken before the import so the comparison covers all 84 values, the seeded ones
        // included.
        const QList<double> antes = c.valores();
        try {
            c.importar(linhas, nome);
            QFAIL("the file was accepted");
        } catch (const EInvalido& e) {
            QCOMPARE(e.mensagem(), mensagem);
        }
        QCOMPARE(c.valores(), antes);
    }

    void a_simplified_declaration_is_refused()
    {
        // A simplified scenario, so the refusal comes from the model and not from the file.
        CenarioCarneLince c(false);
        try {
            c.importar({linhaMensal(QStringLiteral("0201"), QStringLiteral("01"), QStringLiteral("10.00"))});
            QFAIL("the file was accepted");
        } catch (const EInvalido& e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Os dados do Carnê-lince só podem ser importados para a declaração de "
                                                  "modelo completo.\rOperação cancelada."));
        }
    }

    void the_kept_export_imports()
    {
        CenarioCarneLince c;
        // A kept export from the fixture folder, not one written by the test.
        const QString arquivo = QStringLiteral(VAXO_PASTA_IMPORTACAO "/11144477.le2");
        const ResumoImportacao resumo = FabricaImportarCarneLince::importar(*c.fachada, c.id, arquivo);
        // All twelve months carry data in this file.
        QCOMPARE(resumo.contagens.first().second, 12);
        QCOMPARE(c.mes(1).getRendPF(), 3500.00);
        QCOMPARE(c.mes(1).getPrevidenciaOficial(), 264.00);
        QCOMPARE(c.mes(1).getCarneLince(), 412.27);
        QCOMPARE(c.mes(12).getRendPF(), 4700.00);
    }
};

VAXO_REGISTRAR_TESTE(TestImportacaoCarneLince)

#include "TestImportacaoCarneLince.moc"
