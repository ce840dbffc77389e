/*
 * Tests that importing the foreign-currency export file either replaces the whole demonstrative or
 * is refused with a given message and leaves it untouched. Each test builds a Cenario, which makes
 * a facade over a temporary data folder, fills the example demonstrative and keeps its records as
 * the export. The test then edits those lines, usually replaces the demonstrative with a different
 * one, imports, and compares the records read back with the export. Helpers from the writer's test
 * header build header and record lines and add their control.
 */
#include "RegistroTestes.h"

#include "EscritorExportacoesTeste.h"
#include "tests/delivery/DemonstrativosExemplo.h"

#include "core/EInvalido.h"
#include "exchange/ImportacaoVariacaoCambial.h"
#include "model/CadastroVariacaoCambial.h"
#include "model/VariacaoCambialMista.h"
#include "model/VariacaoCambialReais.h"
#include "services/FabricaVAXO.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace EscritorExportacoesTeste;

namespace {

// Two different CPFs: the declaration's own, and another whose header must be refused as belonging
// to someone else.
const QString kCPF = QStringLiteral("11144477735");
const QString kOutroCPF = QStringLiteral("39053344705");

// A declaration whose demonstrative is filled with one item of each kind;
// its records, after the program's header, are a sound export.
struct Cenario {
    // The order matters: the declaration is recovered and saved before the example demonstrative
    // is filled, and the export is taken last so it holds what was stored.
    Cenario()
    {
        id.setIdDeclaracao(kCPF);
        id.setCPF(kCPF);
        id.setNome(QStringLiteral("Ana Souza"));
        id.setCompleta(true);
        fachada = FabricaVAXO::criarFachada(pasta.filePath(QStringLiteral("Dados")), qEnvironmentVariable("VAXO_DADOS_TESTE"));
        fachada->recuperarDeclaracao(id);
        fachada->salvarDeclaracao(id);
        DemonstrativosExemplo::preencherVariacaoCambial(*fachada, id);
        exportados = atuais();
    }

    // The demonstrative as the records it gives.
    QStringList atuais()
    {
        // The declaration is recovered before the records are produced, so they reflect the
        // register as it stands after an import or a refusal.
        fachada->recuperarDeclaracao(id);
        return linhasVC(fachada->variacaoCambial(), id);
    }

    // The header is always built for kCPF, so the export matches this scenario's declaration.
    QStringList exportacao() const { return QStringList{headerVC(kCPF)} + exportados; }

    // Something else than the export: one currency in cash only.
    void substituirPorOutro()
    {
        // The reference is taken before the declaration is recovered, and the same register object
        // is used for the whole replacement.
        CadastroVariacaoCambial& vc = fachada->variacaoCambial();
        fachada->recuperarDeclaracao(id);
        // The old demonstrative is dropped before the single cash item is included, so nothing in
        // the example is left to match the export by chance.
        vc.excluirDemonstrativo(id);
        Especie iene;
        iene.setNumeroItem(1);
        iene.setNomeMoeda(QStringLiteral("Iene"));
        iene.setNomePais(QStringLiteral("Japão"));
        iene.setGanhoCapital(12.5);
        vc.incluirEspecie(id, iene);
        // Writing it makes the replacement what a later import must overwrite or, when refused,
        // keep.
        vc.gravar(id);
    }

    // Writes the lines to a file in the scenario's folder and runs the real importer on it, so
    // every test goes through file reading.
    ResumoImportacao importar(const QStringList& linhas)
    {
        const QString arquivo = pasta.filePath(QStringLiteral("exportacao.vc"));
        // A write failure is raised as EInvalido, so the test does not go on to import a missing
        // or partial file.
        if (!gravar(arquivo, linhas))
            throw EInvalido(QStringLiteral("teste: arquivo não gravado"));
        return ImportacaoVariacaoCambial::importar(*fachada, id, arquivo);
    }

    QTemporaryDir pasta;
    std::shared_ptr<IFachadaVAXO> fachada;
    IdDeclaracao id;
    QStringList exportados;
};

// Returns the index of the first line starting with the record type, or -1; callers index with it
// directly, so the type must be in the lines.
qsizetype indiceDoTipo(const QStringList& linhas, const QString& tipo)
{
    for (qsizetype i = 0; i < linhas.size(); ++i)
        if (linhas.at(i).startsWith(tipo))
            return i;
    return -1;
}

// Keeps only the quantities of the summary, in the summary's order, so a test can compare them as
// one list.
QList<int> contagens(const ResumoImportacao& resumo)
{
    QList<int> lista;
    for (const auto& [oQue, quantidade] : resumo.contagens)
        lista << quantidade;
    return lista;
}

} // namespace

using AlteracaoLinhas = std::function<void(QStringList&)>;
// The row data's lambda type must be a Qt metatype for QTest::addColumn and QFETCH to carry it.
Q_DECLARE_METATYPE(AlteracaoLinhas)

// The foreign-currency program's export replaces the demonstrative whole, or
// is refused and leaves it exactly as it was.
class TestImportacaoVariacaoCambial : public QObject {
    Q_OBJECT

private slots:
    // The example holds one item of each kind, so each of the four counts is 1.
    void a_sound_export_replaces_what_was_there()
    {
        Cenario c;
        c.substituirPorOutro();
        const ResumoImportacao resumo = c.importar(c.exportacao());
        // The first entry of the summary is the count of goods acquired in reais.
        QCOMPARE(contagens(resumo), (QList<int>{1, 1, 1, 1}));
        QCOMPARE(resumo.contagens.first().first, QStringLiteral("bens adquiridos em reais"));
        QCOMPARE(c.atuais(), c.exportados);

        // What was imported is in the data folder, not only in memory.
        auto reaberta = FabricaVAXO::criarFachada(c.pasta.filePath(QStringLiteral("Dados")),
                                                  qEnvironmentVariable("VAXO_DADOS_TESTE"));
        reaberta->recuperarDeclaracao(c.id);
        QCOMPARE(linhasVC(reaberta->variacaoCambial(), c.id), c.exportados);
    }

    void an_export_without_items_empties_the_demonstrative()
    {
        Cenario c;
        // A file with only a header is still accepted; it is read as a demonstrative with no
        // items.
        const ResumoImportacao resumo = c.importar({headerVC(kCPF)});
        QCOMPARE(contagens(resumo), (QList<int>{0, 0, 0, 0}));
        // The transports are checked directly because no line of the records shows them when they
        // are zero.
        QVERIFY(c.atuais().isEmpty());
        // Without a record "78" the transports are zero.
        QCOMPARE(c.fachada->variacaoCambial().getTransportes(c.id).getImpostoBens(), 0.0);
    }

    void the_headers_unread_fields_do_not_refuse_the_file()
    {
        Cenario c;
        QStringList linhas = c.exportacao();
        // Year, version, hash and control left blank by the other program.
        linhas[0].replace(8, 4, QStringLiteral("    "));
        linhas[0].replace(107, 3, QStringLiteral("   "));
        linhas[0].replace(141, 10, QString(10, u' '));
        // Letters where digits are written show that the importer does not check this field
        // either.
        linhas[0].replace(211, 10, QStringLiteral("ABCDEFGHIJ"));
        c.substituirPorOutro();
        c.importar(linhas);
        QCOMPARE(c.atuais(), c.exportados);
    }

    void case_and_accents_do_not_change_a_lines_control()
    {
        Cenario c;
        QStringList linhas = c.exportacao();
        const qsizetype i = indiceDoTipo(linhas, QStringLiteral("70"));
        // "Adquirente de Apartamento em Lisboa": lower case and an accent.
        const qsizetype a = linhas[i].indexOf(QStringLiteral("Adquirente"));
        QVERIFY(a > 0);
        // Both strings are ten characters long, so the line keeps its length; the control is not
        // recomputed, so acceptance means the check ignores case and accents.
        linhas[i].replace(a, 10, QStringLiteral("ADQUIRENTÉ"));
        c.substituirPorOutro();
        c.importar(linhas);
        // Only the count is compared, because the stored text may differ from the export in case
        // or accent.
        QCOMPARE(c.atuais().size(), c.exportados.size());
    }

    void a_refused_file_leaves_the_demonstrative_as_it_was_data()
    {
        // Each row changes the sound export in one way and gives the exact message the refusal
        // must carry.
        QTest::addColumn<AlteracaoLinhas>("alterar");
        QTest::addColumn<QString>("mensagem");

        const QString sistema = QStringLiteral("Arquivo não foi gerado pelo Programa MOKA 2002.\rOperação cancelada.");
        // The first rows break the header's place, presence or program tag, and all get the same
        // message.
        QTest::newRow("no header") << AlteracaoLinhas([](QStringList& l) { l.removeFirst(); }) << sistema;
        QTest::newRow("empty file") << AlteracaoLinhas([](QStringList& l) { l.clear(); }) << sistema;
        QTest::newRow("header after the records")
            << AlteracaoLinhas([](QStringList& l) { l.append(l.takeFirst()); }) << sistema;
        QTest::newRow("capital-gains program's header")
            << AlteracaoLinhas([](QStringList& l) { l[0] = headerVC(kCPF, QStringLiteral("MOVA2002")); }) << sistema;
        // The expected message shows the declaration's CPF formatted, not the CPF in the file.
        QTest::newRow("another CPF")
            << AlteracaoLinhas([](QStringList& l) { l[0] = headerVC(kOutroCPF); })
            << QStringLiteral("Declaração não pertence ao CPF 111.444.777-35.\rOperação cancelada.");
        // The header is 221 characters long, so dropping one gives the 220 the message reports.
        QTest::newRow("header one character short")
            << AlteracaoLinhas([](QStringList& l) { l[0].chop(1); })
            << QStringLiteral("Tamanho da linha (220) diferente do tamanho do registro MO (221)");
        QTest::newRow("a letter changed in a line")
            << AlteracaoLinhas([](QStringList& l) {
                   const qsizetype i = indiceDoTipo(l, QStringLiteral("76"));
                   // Changing one letter without redoing the control makes the line's control
                   // fail.
                   l[i].replace(l[i].indexOf(QStringLiteral("Central")), 1, QStringLiteral("X"));
               })
            << QStringLiteral("Registro 76 inválido no arquivo de declaração.");
        QTest::newRow("the last line damaged")
            << AlteracaoLinhas([](QStringList& l) {
                   // Any character other than '9' becomes '9' and a '9' becomes '8', so the line
                   // always changes. The record type is not fixed here; the test method fills it
                   // in.
                   QChar& c = l.last()[20];
                   c = c == u'9' ? u'8' : u'9';
               })
            << QStringLiteral("Registro %1 inválido no arquivo de declaração.");
        QTest::newRow("line longer than the work buffer, control of its first part")
            << AlteracaoLinhas([](QStringList& l) { l.append(comControle(QStringLiteral("79") + QString(1100, u'A'))); })
            << QStringLiteral("Registro 79 inválido no arquivo de declaração.");
        QTest::newRow("record of the wrong length, control right")
            << AlteracaoLinhas([](QStringList& l) {
                   const qsizetype i = indiceDoTipo(l, QStringLiteral("78"));
                   // Dropping eleven characters and letting comControle add the control again
                   // leaves the 88-character record one short: 87, as the message says.
                   l[i] = comControle(l[i].left(l[i].size() - 11));
               })
            << QStringLiteral("Tamanho da linha (87) diferente do tamanho do registro 78 (88)");
        QTest::newRow("letters in an amount, control right")
            << AlteracaoLinhas([](QStringList& l) {
                   const qsizetype i = indiceDoTipo(l, QStringLiteral("77"));
                   // Ten characters are dropped from the end before editing, and comControle then
                   // adds them back, so the line keeps its length and a correct control. Only the
                   // content is wrong.
                   QString linha = l[i].left(l[i].size() - 10);
                   linha.replace(55, 13, QStringLiteral("00000000ABCDE"));
                   l[i] = comControle(linha);
               })
            << QStringLiteral("Erro na atribuicao de \"00000000ABCDE\" ao campo VR_GANHOCAPITAL");
        QTest::newRow("an indicator that is not a flag, control right")
            << AlteracaoLinhas([](QStringList& l) {
                   const qsizetype i = indiceDoTipo(l, QStringLiteral("70"));
                   QString linha = l[i].left(l[i].size() - 10);
                   // With a correct control the refusal must come from reading the field, not from
                   // the line check.
                   linha[649] = u' ';
                   l[i] = comControle(linha);
               })
            << QStringLiteral("Erro acessando campo tipo I como booleano - conteúdo =  ");
        QTest::newRow("mixed item without its assessment in currency")
            << AlteracaoLinhas([](QStringList& l) {
                   // The loop runs backwards so removeAt does not skip the next line, and stops
                   // above index 0 so the header is never removed.
                   for (qsizetype i = l.size() - 1; i > 0; --i)
                       if (l[i].startsWith(QStringLiteral("73")) && l[i].at(13) == u'3')
                           l.removeAt(i);
               })
            << QStringLiteral("Registro 73 (apuração em moeda estrangeira) do item 03 de origem mista não "
                              "encontrado no arquivo de declaração.");
    }

    void a_refused_file_leaves_the_demonstrative_as_it_was()
    {
        // The refusal is tested on the replaced demonstrative, not the example, so an import that
        // wrote part of the file would show up as a difference.
        QFETCH(AlteracaoLinhas, alterar);
        QFETCH(QString, mensagem);
        Cenario c;
        QStringList linhas = c.exportacao();
        alterar(linhas);
        if (mensagem.contains(u'%'))
            mensagem = mensagem.arg(linhas.last().left(2));
        c.substituirPorOutro();
        // The state to keep is captured after the replacement and before the import.
        const QStringList antes = c.atuais();
        try {
            c.importar(linhas);
            // Reaching this line means no EInvalido was thrown, which fails the row.
            QFAIL("the file was accepted");
        } catch (const EInvalido& e) {
            QCOMPARE(e.mensagem(), mensagem);
        }
        // The demonstrative must equal what it was before the import, whatever the message was.
        QCOMPARE(c.atuais(), antes);
    }

    void the_kept_export_is_the_writers_and_imports()
    {
        Cenario c;
        // The kept file sits in the import folder named by the build, and its name carries the
        // scenario's CPF.
        const QString arquivo = QStringLiteral(VAXO_PASTA_IMPORTACAO "/moedaestrangeira_11144477735.txt");
        // The byte comparison fails whenever the writer's output and the kept file differ,
        // including line ends and encoding.
        const QByteArray esperado = bytes(c.exportacao());
        // Set VAXO_REGRAVAR_IMPORTACOES to write the kept file again after a
        // deliberate change of the example demonstrative.
        if (qEnvironmentVariableIsSet("VAXO_REGRAVAR_IMPORTACOES")) {
            QFile novo(arquivo);
            QVERIFY(novo.open(QIODevice::WriteOnly | QIODevice::Truncate));
            novo.write(esperado);
        }
        QFile guardado(arquivo);
        QVERIFY(guardado.open(QIODevice::ReadOnly));
        QCOMPARE(guardado.readAll(), esperado);

        c.substituirPorOutro();
        // The kept file itself, not a freshly written one, must import back to the example
        // demonstrative.
        ImportacaoVariacaoCambial::importar(*c.fachada, c.id, arquivo);
        QCOMPARE(c.atuais(), c.exportados);
    }

    void mixed_origin_records_build_only_mixed_items()
    {
        Cenario c;
        // Builds a record with only origin, item number and, when given, one acquisition amount:
        // VR_AQUIS_BR for a "71" record and VR_AQUIS_US for the others.
        const auto linha = [](const char* tipo, int origem, int item, const QString& aquisicao) {
            Campos campos{{QStringLiteral("CD_ORIGEM"), QString::number(origem)},
                          {QStringLiteral("NR_ITEM"), QString::number(item)}};
            if (!aquisicao.isEmpty())
                campos << QPair<QString, QString>(QString::fromLatin1(tipo) == u"71" ? QStringLiteral("VR_AQUIS_BR")
                                                                                       : QStringLiteral("VR_AQUIS_US"),
                                                  aquisicao);
            return linhaVC(QString::fromLatin1(tipo), kCPF, campos);
        };
        const QStringList linhas{
            headerVC(kCPF),
            linha("70", 3, 1, {}),
            linha("71", 3, 1, QStringLiteral("100,00")),
            linha("71", 3, 1, QStringLiteral("150,00")), // the last assessment of the item wins
            linha("73", 3, 1, QStringLiteral("40,00")),
            linha("71", 3, 2, QStringLiteral("999,00")), // no "70" of origin 3 for item 2: no item
            linha("73", 3, 2, QStringLiteral("999,00")),
            linha("71", 1, 5, QStringLiteral("70,00")),  // origin 1 with no "70": still an item in reais
        };
        const ResumoImportacao resumo = c.importar(linhas);
        // One mixed item (item 1) and one item in reais (item 5) are built. Item 2 has assessments
        // but no "70" line of origin 3, so it gives no item.
        QCOMPARE(contagens(resumo), (QList<int>{1, 0, 1, 0}));
        CadastroVariacaoCambial& vc = c.fachada->variacaoCambial();
        c.fachada->recuperarDeclaracao(c.id);
        const auto mistas = vc.getVariacoesMistas(c.id);
        const auto* mista = dynamic_cast<const VariacaoCambialMista*>(mistas->item(0));
        QVERIFY(mista);
        QCOMPARE(mista->getNumeroItem(), 1);
        // Of the two "71" lines for item 1, the 150,00 one comes later and is the one kept.
        QCOMPARE(mista->getApuracaoReal().getAquisicao(), 150.0);
        QCOMPARE(mista->getApuracaoEstrangeira().getAquisicao(), 40.0);
        const auto reais = vc.getVariacoesReais(c.id);
        // An origin 1 assessment becomes an item in reais even without a "70" line.
        QCOMPARE(reais->item(0)->getNumeroItem(), 5);
    }

    void sales_of_currency_match_the_currency_name_exactly()
    {
        Cenario c;
        // Builds a sale record with only country, currency name, item number and an amount sold.
        const auto venda = [](const QString& pais, const QString& moeda, int item) {
            return linhaVC(QStringLiteral("76"), kCPF,
                           {{QStringLiteral("PAIS"), pais}, {QStringLiteral("NM_MOEDA"), moeda},
                            {QStringLiteral("NR_ITEM"), QString::number(item)},
                            {QStringLiteral("VR_ALIEN"), QStringLiteral("10,00")}});
        };
        const QStringList linhas{
            headerVC(kCPF),
            venda(QStringLiteral("França"), QStringLiteral("Euro"), 1),
            venda(QStringLiteral("Itália"), QStringLiteral("EURO"), 2),
            venda(QStringLiteral("Portug"), QStringLiteral("Euro"), 3),
            linhaVC(QStringLiteral("77"), kCPF,
                    {{QStringLiteral("NR_ITEM"), QStringLiteral("1")}, {QStringLiteral("NM_MOEDA"), QStringLiteral("Euro")}}),
        };
        // Only one currency record exists, named "Euro"; the sales are matched to it by name.
        c.importar(linhas);
        c.fachada->recuperarDeclaracao(c.id);
        const auto especies = c.fachada->variacaoCambial().getEspecies(c.id);
        // The sale named "EURO" matches nothing, so only items 1 and 3 join the Euro currency, and
        // no other currency is created for it.
        QCOMPARE(especies->quantidade(), 1);
        const auto* euro = dynamic_cast<const Especie*>(especies->item(0));
        QVERIFY(euro);
        QCOMPARE(euro->getColecaoCAE().size(), 2);
        QCOMPARE(euro->getColecaoCAE().at(1).getNumeroItem(), 3);
        // The country of the last sale of the currency.
        QCOMPARE(euro->getNomePais(), QStringLiteral("Portug"));
    }
};

VAXO_REGISTRAR_TESTE(TestImportacaoVariacaoCambial)

#include "TestImportacaoVariacaoCambial.moc"
