/*
 * Runs the command-line binary end to end against data folders it builds itself. Each case gets
 * its own folder under dir_, filled through the facade by preparar. The test snapshots every file
 * with conteudo and runs the binary through executarCli with the folder options from pastas. It
 * then checks the exit status, the message text and whether the folder changed. The tests expect 2
 * for refused options or arguments, 1 for refused operations and 0 for success. Lock cases start a
 * separate helper process that holds the data folder while the binary runs.
 */
#include "DeclaracaoProntaTeste.h"
#include "ExecucaoCli.h"

#include "model/Contribuinte.h"
#include "model/Declaracao.h"
#include "services/FabricaVAXO.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Every prepared declaration uses this CPF; the log test expects it in its formatted form
// 111.444.777-35.
const QString kCPF = QStringLiteral("11144477735");

// Maps each file under raiz, hidden ones included and subfolders walked, to its bytes, so two
// snapshots compare equal only if no file was added, removed or changed.
QMap<QString, QByteArray> conteudo(const QString& raiz)
{
    QMap<QString, QByteArray> arquivos;
    QDirIterator it(raiz, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        QFile f(caminho);
        f.open(QIODevice::ReadOnly);
        // The key is the path with raiz cut off, e.g. "/tmp/x/Dados/declaracoes.xml" under
        // "/tmp/x/Dados" becomes "/declaracoes.xml", so snapshots do not depend on where the
        // folder lives.
        arquivos.insert(caminho.mid(raiz.size()), f.readAll());
    }
    return arquivos;
}

} // namespace

// What the command line gained over the use cases: options refused by name,
// the refund's bank data and the quotas of `gravar`, one writing copy per
// data folder, and the log.
class TestCliCasos : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void an_unknown_option_is_refused_by_name_data();
    void an_unknown_option_is_refused_by_name();
    void a_refund_is_written_only_with_its_bank_data_data();
    void a_refund_is_written_only_with_its_bank_data();
    void the_quotas_given_are_held_within_their_bounds_and_told();
    void a_writing_command_is_refused_while_another_copy_holds_the_folder_data();
    void a_writing_command_is_refused_while_another_copy_holds_the_folder();
    void the_lock_of_a_killed_copy_does_not_block_the_next();
    void refusals_and_openings_reach_the_log();

private:
    // The folder options of the binary over a data folder of the case.
    QStringList pastas(const QString& dados) const;
    // A simplified declaration with a refund (20.000,00, 1.000,00 withheld),
    // or a full one with a balance of 6.423,10 to pay.
    void preparar(const QString& dados, bool restituir, bool exterior = false) const;

    // Parent of every case folder; each case makes its own QTemporaryDir inside it, so rows never
    // share files.
    QTemporaryDir dir_;
    // Table folder from VAXO_DADOS_TESTE, passed both to the facade and as --tabelas; empty if the
    // variable is unset.
    QString tabelas_;
};

void TestCliCasos::initTestCase()
{
    QVERIFY(dir_.isValid());
    tabelas_ = qEnvironmentVariable("VAXO_DADOS_TESTE");
}

QStringList TestCliCasos::pastas(const QString& dados) const
{
    // Callers append the command after these options, so the folder options always come before the
    // command name.
    return {QStringLiteral("--dados"), dados, QStringLiteral("--tabelas"), tabelas_};
}

// Writes the declaration through the facade rather than the binary, so the folder is complete
// before any command runs.
void TestCliCasos::preparar(const QString& dados, bool restituir, bool exterior) const
{
    const auto fachada = FabricaVAXO::criarFachada(dados, tabelas_);
    const IdDeclaracao id = restituir ? declaracaoProntaTeste(*fachada, kCPF, false, 20000, 1000)
                                      : declaracaoProntaTeste(*fachada, kCPF, true, 60000, 5000);
    if (exterior) {
        // The address is edited in place through the returned reference, with the UF cleared for a
        // foreign address. It must then be saved, or the binary reading the folder would not see
        // it.
        Endereco& e = fachada->recuperarContribuinte(id).getEndereco();
        e.setTipoEndereco(Endereco::kNoExterior);
        e.setUF(ElementoTabela());
        e.setCidade(QStringLiteral("Berlim - Alemanha"));
        e.setCEP(QStringLiteral("10117"));
        e.setCodigoExterior(QStringLiteral("003"));
        fachada->salvarContribuinte(id);
    }
}

void TestCliCasos::an_unknown_option_is_refused_by_name_data()
{
    QTest::addColumn<QStringList>("comando");
    QTest::addColumn<QString>("opcao");
    const QString cpf = kCPF;
    QTest::newRow("resumo") << QStringList{"resumo", "--cpf", cpf, "--nada"} << "--nada";
    // A near miss of --quotas must be refused, not taken as that option.
    QTest::newRow("gravar, --quota for --quotas") << QStringList{"gravar", "--cpf", cpf, "--quota", "3"} << "--quota";
    QTest::newRow("criar") << QStringList{"criar", "--cpf", "52998224725", "--nome", "João Lima", "--completa",
                                          "--modelo"}
                           << "--modelo";
    QTest::newRow("listar") << QStringList{"listar", "--todas"} << "--todas";
    QTest::newRow("excluir") << QStringList{"excluir", "--cpf", cpf, "--forcar"} << "--forcar";
    QTest::newRow("converter") << QStringList{"converter", "--cpf", cpf, "--simplificada", "-s"} << "-s";
    QTest::newRow("copia") << QStringList{"copia", "--cpf", cpf, "--pasta", "x", "--sobrescrever"} << "--sobrescrever";
    QTest::newRow("restaurar") << QStringList{"restaurar", "x.DBK", "--substitui"} << "--substitui";
    QTest::newRow("importar-carne-lince") << QStringList{"importar-carne-lince", "x.le2", "--cpf", cpf, "--mes", "1"}
                                          << "--mes";
    QTest::newRow("tabela") << QStringList{"tabela", "UFs", "--ordem"} << "--ordem";
    // A second positional file is refused like an option, and its name is what must appear.
    QTest::newRow("a second file") << QStringList{"validar", "a.DEC", "b.DEC"} << "b.DEC";
}

void TestCliCasos::an_unknown_option_is_refused_by_name()
{
    QFETCH(QStringList, comando);
    QFETCH(QString, opcao);
    // The XXXXXX template gives each row a unique folder.
    QTemporaryDir caso(dir_.filePath(QStringLiteral("opcao-XXXXXX")));
    const QString dados = caso.filePath(QStringLiteral("Dados"));
    preparar(dados, false);
    const auto antes = conteudo(dados);

    const ResultadoCli r = executarCli(pastas(dados) + comando, caso.path());
    QCOMPARE(r.status, 2);
    // Only the first line of the error output is searched, so the option must be named at the
    // start of the message.
    QVERIFY2(QString::fromUtf8(r.erro).section(u'\n', 0, 0).contains(opcao), r.erro.constData());
    // A refused command must leave the data folder byte for byte as it was.
    QCOMPARE(conteudo(dados), antes);
}

void TestCliCasos::a_refund_is_written_only_with_its_bank_data_data()
{
    QTest::addColumn<bool>("exterior");
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("mensagem");
    // Missing or invalid bank data is a refused operation (1). An incomplete option set such as
    // --banco without --conta is an argument error (2) that names the missing option.
    QTest::newRow("no bank data") << false << QStringList{} << 1
                                  << "A declaração tem imposto a restituir e não tem os dados bancários";
    QTest::newRow("bank not in the table") << false
                                           << QStringList{"--banco", "999", "--agencia", "1234", "--conta", "5678"}
                                           << 1 << "Código de Banco Inválido";
    QTest::newRow("bank without account") << false << QStringList{"--banco", "341"} << 2 << "--conta";
    // An empty message matches any output, so success rows check only the status and the written
    // file.
    QTest::newRow("bank data given")
        << false << QStringList{"--banco", "341", "--agencia", "1234", "--dv-agencia", "5", "--conta", "5678",
                                "--dv-conta", "90"}
        << 0 << "";
    // A declarant abroad needs no bank options; the write succeeds with a notice.
    QTest::newRow("abroad") << true << QStringList{} << 0
                            << "Os declarantes no exterior receberão sua restituição por meio da Agência Nova York";
}

void TestCliCasos::a_refund_is_written_only_with_its_bank_data()
{
    QFETCH(bool, exterior);
    QFETCH(QStringList, opcoes);
    QFETCH(int, status);
    QFETCH(QString, mensagem);
    QTemporaryDir caso(dir_.filePath(QStringLiteral("restituicao-XXXXXX")));
    const QString dados = caso.filePath(QStringLiteral("Dados"));
    const QString destino = caso.filePath(QStringLiteral("Entrega"));
    QVERIFY(QDir().mkpath(destino));
    preparar(dados, true, exterior);
    const auto antes = conteudo(dados);

    const ResultadoCli r =
        executarCli(pastas(dados) + QStringList{"gravar", "--cpf", kCPF, "--pasta", destino} + opcoes, caso.path());
    QVERIFY2(r.status == status, r.erro.constData());
    QVERIFY2(QString::fromUtf8(r.erro).contains(mensagem), r.erro.constData());
    const QStringList escritos = QDir(destino).entryList(QDir::Files);
    if (status != 0) {
        // Nothing written, the declaration as it was.
        QVERIFY(escritos.isEmpty());
        QCOMPARE(conteudo(dados), antes);
        return;
    }
    // Exactly one file, named from the CPF and a fixed suffix, is expected in the delivery folder.
    QCOMPARE(escritos, QStringList{kCPF + QStringLiteral("-VAXO-2003-2002-ORIGI.DEC")});
    QFile entrega(QDir(destino).filePath(escritos.first()));
    QVERIFY(entrega.open(QIODevice::ReadOnly));
    const QByteArray bytes = entrega.readAll();
    // Record 16 is found as a line starting with "16". The +1 skips the newline, and 355 bytes are
    // taken.
    const QByteArray registro16 = bytes.mid(bytes.indexOf("\n16") + 1, 355);
    // Bank, agency and its digit, account and its digits, in columns 322 to 345.
    QCOMPARE(registro16.mid(321, 24), exterior ? QByteArray("0010686 6") + QByteArray(15, ' ')
                                               : QByteArray("3411234 5") + QByteArray("5678").leftJustified(13, ' ')
                                                     + "90");
}

void TestCliCasos::the_quotas_given_are_held_within_their_bounds_and_told()
{
    QTemporaryDir caso(dir_.filePath(QStringLiteral("quotas-XXXXXX")));
    const QString dados = caso.filePath(QStringLiteral("Dados"));
    const QString destino = caso.filePath(QStringLiteral("Entrega"));
    QVERIFY(QDir().mkpath(destino));
    preparar(dados, false);
    const QStringList gravar = pastas(dados) + QStringList{"gravar", "--cpf", kCPF, "--pasta", destino};
    const QStringList resumo = pastas(dados) + QStringList{"--json", "resumo", "--cpf", kCPF};
    // Reads NR_QUOTAS from the JSON summary, so each write is checked by what was stored, not by
    // what was printed.
    const auto quotas = [&] {
        return QJsonDocument::fromJson(executarCli(resumo, caso.path()).saida).object().value("NR_QUOTAS").toInt();
    };

    // A balance of 6.423,10 allows six quotas.
    const struct {
        const char* pedido;
        int numero;
        bool avisado;
    } casos[] = {{"9", 6, true}, {"0", 1, true}, {"3", 3, false}, {"6", 6, false}};
    for (const auto& c : casos) {
        const ResultadoCli r = executarCli(gravar + QStringList{"--quotas", QString::fromLatin1(c.pedido)}, caso.path());
        QVERIFY2(r.status == 0, r.erro.constData());
        const QString aviso = QStringLiteral("Número de quotas %1 fora do limite de 1 a 6: a declaração será gravada com %2.")
                                  .arg(QString::fromLatin1(c.pedido))
                                  .arg(c.numero);
        QCOMPARE(QString::fromUtf8(r.saida).contains(aviso), c.avisado);
        QCOMPARE(quotas(), c.numero);
    }
    // A quota that is not a number is an argument error, not a clamped value.
    QCOMPARE(executarCli(gravar + QStringList{"--quotas", "três"}, caso.path()).status, 2);
}

void TestCliCasos::a_writing_command_is_refused_while_another_copy_holds_the_folder_data()
{
    QTest::addColumn<QStringList>("comando");
    QTest::addColumn<bool>("escreve");
    const QString importacao = QStringLiteral(VAXO_PASTA_IMPORTACAO);
    QTest::newRow("criar") << QStringList{"criar", "--cpf", "52998224725", "--nome", "João Lima", "--completa"} << true;
    QTest::newRow("excluir") << QStringList{"excluir", "--cpf", kCPF} << true;
    QTest::newRow("converter") << QStringList{"converter", "--cpf", kCPF, "--simplificada"} << true;
    // {caso} is replaced in the test body, since the case folder does not exist yet when the rows
    // are built.
    QTest::newRow("gravar") << QStringList{"gravar", "--cpf", kCPF, "--pasta", "{caso}"} << true;
    QTest::newRow("importar-carne-lince") << QStringList{"importar-carne-lince", importacao + "/11144477.le2", "--cpf",
                                                         kCPF}
                                          << true;
    // Restores the backup that the test body makes with copia before the folder is held.
    QTest::newRow("restaurar") << QStringList{"restaurar", "{caso}/copia/" + kCPF + "-VAXO-2003-2002-ORIGI.DBK",
                                              "--substituir"}
                               << true;
    // Reading commands are expected to run and succeed while another copy holds the folder.
    QTest::newRow("listar") << QStringList{"--json", "listar"} << false;
    QTest::newRow("resumo") << QStringList{"resumo", "--cpf", kCPF} << false;
    QTest::newRow("pendencias") << QStringList{"pendencias", "--cpf", kCPF} << false;
    QTest::newRow("copia") << QStringList{"copia", "--cpf", kCPF, "--pasta", "{caso}"} << false;
}

void TestCliCasos::a_writing_command_is_refused_while_another_copy_holds_the_folder()
{
    QFETCH(QStringList, comando);
    QFETCH(bool, escreve);
    QTemporaryDir caso(dir_.filePath(QStringLiteral("bloqueio-XXXXXX")));
    const QString dados = caso.filePath(QStringLiteral("Dados"));
    preparar(dados, false);
    const QString copia = caso.filePath(QStringLiteral("copia"));
    QVERIFY(QDir().mkpath(copia));
    // The backup is made before the register is removed and before the helper starts, so the
    // restaurar row has a file to restore.
    QCOMPARE(executarCli(pastas(dados) + QStringList{"copia", "--cpf", kCPF, "--pasta", copia}, caso.path()).status, 0);
    // A register that no longer agrees with the folders: a reading copy
    // beside the running one must not write it again.
    QVERIFY(QFile::remove(dados + QStringLiteral("/declaracoes.xml")));

    QProcess outra;
    // The helper holds the folder; waiting for its "pronto" line ensures it holds it before the
    // command runs.
    outra.start(QStringLiteral(VAXO_SEGURAR_PASTA), {dados});
    QVERIFY(outra.waitForReadyRead(30000));
    QCOMPARE(outra.readLine().trimmed(), QByteArray("pronto"));
    // The snapshot is taken after the helper started, so any lock file it creates is part of the
    // baseline.
    const auto antes = conteudo(dados);

    for (QString& a : comando)
        a.replace(QStringLiteral("{caso}"), caso.path());
    const ResultadoCli r = executarCli(pastas(dados) + comando, caso.path());
    if (escreve) {
        QCOMPARE(r.status, 1);
        const QString erro = QString::fromUtf8(r.erro);
        // The refusal must say the folder is in use and name the data folder path.
        QVERIFY2(erro.contains(QStringLiteral("está em uso por outra cópia")) && erro.contains(dados), r.erro.constData());
    } else {
        QVERIFY2(r.status == 0, r.erro.constData());
        if (comando.contains(QStringLiteral("listar")))
            QCOMPARE(QJsonDocument::fromJson(r.saida).array().size(), 1);
    }
    QCOMPARE(conteudo(dados), antes);

    // Closes the helper's input and waits for it to end before the case folder is deleted.
    outra.closeWriteChannel();
    QVERIFY(outra.waitForFinished(30000));
}

// No declaration is prepared; criar works on the folder the killed helper left behind.
void TestCliCasos::the_lock_of_a_killed_copy_does_not_block_the_next()
{
    QTemporaryDir caso(dir_.filePath(QStringLiteral("morta-XXXXXX")));
    const QString dados = caso.filePath(QStringLiteral("Dados"));
    QProcess outra;
    outra.start(QStringLiteral(VAXO_SEGURAR_PASTA), {dados});
    QVERIFY(outra.waitForReadyRead(30000));
    ::kill(static_cast<pid_t>(outra.processId()), SIGKILL);
    QVERIFY(outra.waitForFinished(30000));
    QVERIFY(QFileInfo::exists(dados + QStringLiteral("/.vaxo2003.lock")));

    const ResultadoCli r = executarCli(
        pastas(dados) + QStringList{"criar", "--cpf", kCPF, "--nome", "Ana Souza", "--completa"}, caso.path());
    // A writing command must succeed despite the leftover lock file and remove it when done.
    QVERIFY2(r.status == 0, r.erro.constData());
    // Released when the command ended.
    QVERIFY(!QFileInfo::exists(dados + QStringLiteral("/.vaxo2003.lock")));
}

void TestCliCasos::refusals_and_openings_reach_the_log()
{
    QTemporaryDir caso(dir_.filePath(QStringLiteral("log-XXXXXX")));
    const QString dados = caso.filePath(QStringLiteral("Dados"));
    preparar(dados, false);
    // The INI sits in the folder given to executarCli. DirAplicacao points there and EfetuarLog=1
    // turns logging on, with CRLF line ends.
    QFile ini(caso.filePath(QStringLiteral("VAXO2003.INI")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Dir]\r\nDirAplicacao=" + caso.path().toUtf8() + "\r\n[Preferencias]\r\nEfetuarLog=1\r\n");
    ini.close();

    QCOMPARE(executarCli(pastas(dados) + QStringList{"resumo", "--cpf", kCPF}, caso.path()).status, 0);
    // This CPF has no declaration, so the command is refused with 1 and the exception must be
    // logged.
    QCOMPARE(executarCli(pastas(dados) + QStringList{"resumo", "--cpf", "52998224725"}, caso.path()).status, 1);
    QFile log(caso.filePath(QStringLiteral("VAXO.TXT")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(log.readAll());
    // The log shows the CPF formatted, with each entry after ", " and ending in a newline.
    QVERIFY2(texto.contains(QStringLiteral(", Abrindo declaração 111.444.777-35\n")), qPrintable(texto));
    QVERIFY2(texto.contains(QStringLiteral(", Fechando declaração 111.444.777-35\n")), qPrintable(texto));
    QVERIFY2(texto.contains(QStringLiteral(", EXCEÇÃO ---> Não existe declaração para o CPF 52998224725.\n")),
             qPrintable(texto));
}

// Returns a new instance on each call; the caller owns it.
QObject* novoTestCliCasos() { return new TestCliCasos; }

#include "TestCliCasos.moc"
