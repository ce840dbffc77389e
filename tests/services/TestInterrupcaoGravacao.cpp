/*
 * Runs the store's save and restore in a child process started from VAXO_FILHO_GRAVACAO, kills it
 * with SIGKILL after a random wait, then checks the files it left on disk. The first test seeds a
 * declaration with kItens assets and lets the child save it again each round. After each kill
 * every document must still parse, and the DEC assets must share one generation; at the end a
 * fresh facade must still read all kItens assets. The second test builds two full copies, A and B,
 * starts the store as A and has the child bring them in. After each kill the three documents must
 * match A or B as a whole.
 */
#include "RegistroTestes.h"

#include "DeclaracaoGrande.h"
#include "cli/PastasTeste.h"

#include "services/FabricaVAXO.h"
#include "store/DocumentoXML.h"

#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// A declaration being saved, or brought in from another folder as a restore
// does, is killed at random moments; every file of the store must then hold
// one whole save, the previous or the new one, and the documents of a
// declaration one moment.
class TestInterrupcaoGravacao : public QObject {
    Q_OBJECT

private slots:
    void a_killed_save_never_leaves_a_truncated_file();
    void a_killed_restore_brings_in_the_whole_declaration_or_nothing();

private:
    // Asset count of every save here, also passed to the child as its count in the first test;
    // both the on-disk check and the final read compare against it.
    static constexpr int kItens = 2000;
};

void TestInterrupcaoGravacao::a_killed_save_never_leaves_a_truncated_file()
{
    QTemporaryDir dir;
    const QString dados = dir.filePath(QStringLiteral("Dados"));
    const QString tabelas = qEnvironmentVariable("VAXO_DADOS_TESTE");
    IdDeclaracao id;
    id.setIdDeclaracao(QStringLiteral("11144477735"));
    id.setCPF(id.getIdDeclaracao());
    id.setNome(QStringLiteral("ANA SOUZA"));
    id.setCompleta(true);
    {
        // The facade lives only in this block, so it is gone before any child opens the same
        // folder.
        auto fachada = FabricaVAXO::criarFachada(dados, tabelas);
        fachada->recuperarDeclaracao(id);
        fachada->salvarDeclaracao(id);
        preencherBens(*fachada, id, kItens, 1);
    }

    const QString pasta = dados + QStringLiteral("/11144477735/");
    // A fixed seed gives the same twelve kill delays on every run, so a failing round can be
    // repeated.
    QRandomGenerator aleatorio(20030430);
    for (int rodada = 0; rodada < 12; ++rodada) {
        QProcess filho;
        filho.start(QStringLiteral(VAXO_FILHO_GRAVACAO),
                    {dados, tabelas, id.getIdDeclaracao(), QString::number(kItens)});
        // The random delay is counted from the child's first output rather than from its launch.
        QVERIFY(filho.waitForReadyRead(60000));
        // bounded(20, 400) gives a wait of 20 to 399 ms.
        QTest::qWait(static_cast<int>(aleatorio.bounded(20, 400)));
        ::kill(static_cast<pid_t>(filho.processId()), SIGKILL);
        QVERIFY(filho.waitForFinished(60000));

        // The declaration's three documents and the store's list one folder up must each parse in
        // full with namespaces on; a truncated file fails here, and its name goes into the
        // message.
        for (const QString& nome : {QStringLiteral("DEC11144477735.xml"), QStringLiteral("GC11144477735.xml"),
                                    QStringLiteral("VC11144477735.xml"), QStringLiteral("../declaracoes.xml")}) {
            QFile arquivo(pasta + nome);
            QVERIFY(arquivo.open(QIODevice::ReadOnly));
            QDomDocument documento;
            QVERIFY2(documento.setContent(arquivo.readAll(), true), qPrintable(nome));
        }
        // The assets all come from one save: the same count, the same generation.
        QFile dec(pasta + QStringLiteral("DEC11144477735.xml"));
        QVERIFY(dec.open(QIODevice::ReadOnly));
        QDomDocument documento;
        QVERIFY(documento.setContent(dec.readAll(), true));
        const QDomElement bens = DocumentoXML::filho(documento.documentElement(), QStringLiteral("Bens"));
        QSet<QString> geracoes;
        int quantidade = 0;
        for (QDomElement bem = bens.firstChildElement(); !bem.isNull(); bem = bem.nextSiblingElement()) {
            geracoes.insert(bem.attribute(QStringLiteral("ValorAnoAnterior")));
            ++quantidade;
        }
        QCOMPARE(quantidade, kItens);
        // A single ValorAnoAnterior value across all kItens assets shows the file came from one
        // save and not a mix of two.
        QCOMPARE(geracoes.size(), 1);
    }
    // And the store opens it as usual.
    auto fachada = FabricaVAXO::criarFachada(dados, tabelas);
    QCOMPARE(fachada->recuperarBens(*fachada->obterIdDeclaracao(id.getIdDeclaracao()), 0)->quantidade(), kItens);
}

void TestInterrupcaoGravacao::a_killed_restore_brings_in_the_whole_declaration_or_nothing()
{
    // The declaration in two other folders, A and B, of other generations,
    // each document marked with its folder's letter; the store starts as A.
    QTemporaryDir dir;
    const QString tabelas = qEnvironmentVariable("VAXO_DADOS_TESTE");
    const QString cpf = QStringLiteral("11144477735");
    // A file that cannot be opened reads as an empty array, which matches neither A nor B, so a
    // missing document fails the comparison below.
    const auto documentos = [&cpf](const QString& dados) {
        QList<QByteArray> lista;
        for (const char* prefixo : {"DEC", "GC", "VC"}) {
            QFile arquivo(QStringLiteral("%1/%2/%3%2.xml").arg(dados, cpf, QLatin1String(prefixo)));
            arquivo.open(QIODevice::ReadOnly);
            lista << arquivo.readAll();
        }
        return lista;
    };
    for (const char* letra : {"A", "B"}) {
        const QString pasta = dir.filePath(QLatin1String(letra));
        IdDeclaracao id;
        id.setIdDeclaracao(cpf);
        id.setCPF(cpf);
        id.setNome(QStringLiteral("ANA SOUZA"));
        id.setCompleta(true);
        {
            auto fachada = FabricaVAXO::criarFachada(pasta, tabelas);
            fachada->recuperarDeclaracao(id);
            fachada->salvarDeclaracao(id);
            // The last argument is 1 for A and 2 for B, so the two folders hold different
            // generations.
            preencherBens(*fachada, id, kItens, letra[0] - 'A' + 1);
        }
        // The marker appended to GC and VC makes these two documents differ between A and B as
        // well.
        for (const char* prefixo : {"GC", "VC"}) {
            QFile arquivo(QStringLiteral("%1/%2/%3%2.xml").arg(pasta, cpf, QLatin1String(prefixo)));
            QVERIFY(arquivo.open(QIODevice::Append));
            arquivo.write(QByteArray("<!-- ") + letra + " -->\n");
        }
    }
    const QString dados = dir.filePath(QStringLiteral("Dados"));
    copiarPasta(dir.filePath(QStringLiteral("A")), dados);
    const QList<QByteArray> a = documentos(dir.filePath(QStringLiteral("A")));
    const QList<QByteArray> b = documentos(dir.filePath(QStringLiteral("B")));
    // Every document must differ between A and B, otherwise a mixed result could pass as coming
    // from one folder.
    QVERIFY(a[0] != b[0] && a[1] != b[1] && a[2] != b[2]);

    QRandomGenerator aleatorio(20030430);
    for (int rodada = 0; rodada < 12; ++rodada) {
        QProcess filho;
        // Here the child gets a count of 0, "adotar" and the folders A and B, instead of the item
        // count of the first test.
        filho.start(QStringLiteral(VAXO_FILHO_GRAVACAO),
                    {dados, tabelas, cpf, QStringLiteral("0"), QStringLiteral("adotar"), dir.filePath(QStringLiteral("A")),
                     dir.filePath(QStringLiteral("B"))});
        QVERIFY(filho.waitForReadyRead(60000));
        QTest::qWait(static_cast<int>(aleatorio.bounded(20, 400)));
        ::kill(static_cast<pid_t>(filho.processId()), SIGKILL);
        QVERIFY(filho.waitForFinished(60000));

        // The next start finishes what the list of renames names; then the
        // three documents come from one folder.
        auto fachada = FabricaVAXO::criarFachada(dados, tabelas);
        const QList<QByteArray> agora = documentos(dados);
        // Labels each document A, B or ?, so a failure shows which folder each one came from.
        const auto origem = [&](int i) {
            return agora[i] == a[i] ? QStringLiteral("A") : (agora[i] == b[i] ? QStringLiteral("B") : QStringLiteral("?"));
        };
        // Comparing whole lists requires DEC, GC and VC to come from the same folder in this
        // round.
        QVERIFY2(agora == a || agora == b, qPrintable(QStringLiteral("rodada %1: DEC de %2, GC de %3, VC de %4")
                                                          .arg(rodada)
                                                          .arg(origem(0), origem(1), origem(2))));
    }
}

VAXO_REGISTRAR_TESTE(TestInterrupcaoGravacao)

#include "TestInterrupcaoGravacao.moc"
