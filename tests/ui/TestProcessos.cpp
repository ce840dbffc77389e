/*
 * Starts the built window and command-line programs as child processes to check behaviour between
 * processes: a second window copy over the same working folder hands off to the first and exits,
 * the command line refuses to write while that folder is held, and without a display the window
 * program fails in one line. The helpers set each copy's environment and watch its standard output
 * for marker words.
 */
#include "RegistroTestes.h"

#include "core/BloqueioPastaDados.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString dirTabelas()
{
    // An unset or empty variable falls back to the relative path "data".
    const QByteArray dados = qgetenv("VAXO_DADOS_TESTE");
    return QString::fromLocal8Bit(dados.isEmpty() ? QByteArray("data") : dados);
}

// A copy of vaxo2003 over a folder of the test, offscreen.
void preparar(QProcess& processo, const QTemporaryDir& pasta)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    processo.setProcessEnvironment(ambiente);
    processo.setWorkingDirectory(pasta.path());
    processo.setProgram(QStringLiteral(VAXO2003_BINARIO));
    processo.setArguments({QStringLiteral("--tabelas"), dirTabelas(), QStringLiteral("--medir-inicio")});
}

// Gathers output across reads, so a marker split between two reads is still found. It returns
// false once the process has stopped or after about ms milliseconds; each pass may wait up to 200
// ms more.
bool esperarLinha(QProcess& processo, const QByteArray& inicio, int ms)
{
    QByteArray lido;
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < ms) {
        processo.waitForReadyRead(200);
        lido += processo.readAllStandardOutput();
        if (lido.contains(inicio))
            return true;
        // Checked after reading, so text written just before the process exits is still searched.
        if (processo.state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

} // namespace

class TestProcessos : public QObject {
    Q_OBJECT

private slots:
    void a_second_copy_on_the_same_folder_brings_the_first_forward_and_ends()
    {
        QTemporaryDir pasta;
        QProcess primeira;
        preparar(primeira, pasta);
        primeira.start();
        // On timeout the first copy's error output is shown as the failure message.
        QVERIFY2(esperarLinha(primeira, "pintada", 60000), primeira.readAllStandardError().constData());
        QVERIFY(QFile::exists(pasta.filePath(QStringLiteral("Dados/")) + QString::fromLatin1(BloqueioPastaDados::kNomeArquivo)));

        QProcess segunda;
        preparar(segunda, pasta);
        segunda.start();
        QVERIFY(segunda.waitForFinished(60000));
        QCOMPARE(segunda.exitStatus(), QProcess::NormalExit);
        QCOMPARE(segunda.exitCode(), 0);
        // The second copy must end without having painted a window of its own.
        QVERIFY(!segunda.readAllStandardOutput().contains("pintada"));
        QVERIFY(esperarLinha(primeira, "trazida", 20000));
        QCOMPARE(primeira.state(), QProcess::Running);

        // The command line does not write the folder while the window holds it.
        QProcess cli;
        cli.setWorkingDirectory(pasta.path());
        cli.start(QStringLiteral(VAXO_BINARIO),
                  {QStringLiteral("--tabelas"), dirTabelas(), QStringLiteral("criar"), QStringLiteral("--cpf"),
                   QStringLiteral("11144477735"), QStringLiteral("--nome"), QStringLiteral("ANA"),
                   QStringLiteral("--completa")});
        QVERIFY(cli.waitForFinished(60000));
        // A refusal exits with code 1, mentions "em uso", and leaves no declaration folder behind.
        QCOMPARE(cli.exitCode(), 1);
        QVERIFY(QString::fromUtf8(cli.readAllStandardError()).contains(QStringLiteral("em uso")));
        QVERIFY(!QDir(pasta.filePath(QStringLiteral("Dados/11144477735"))).exists());

        // The window never closes on its own, so it is killed and awaited.
        primeira.kill();
        primeira.waitForFinished(10000);
    }

    void without_a_display_the_program_says_so_in_one_line()
    {
        QProcess processo;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // All three are removed so that no platform plugin finds a display.
        for (const char* nome : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            ambiente.remove(QString::fromLatin1(nome));
        processo.setProcessEnvironment(ambiente);
        processo.start(QStringLiteral(VAXO2003_BINARIO), {});
        QVERIFY(processo.waitForFinished(30000));
        QCOMPARE(processo.exitCode(), 1);
        const QByteArray erro = processo.readAllStandardError().trimmed();
        QVERIFY(!erro.contains('\n'));
        QVERIFY(erro.contains("vaxo"));
        QVERIFY(erro.contains("tela"));
    }
};

VAXO_REGISTRAR_TESTE(TestProcessos)
#include "TestProcessos.moc"
