#include "RegistroTestes.h"

#include "cli/ConferenciaInterrupcao.h"
#include "cli/DeclaracaoGrandeTeste.h"
#include "cli/ExecucaoCli.h"
#include "cli/PastasTeste.h"
#include "delivery/DemonstrativosExemplo.h"

#include "delivery/GeradorTXT.h"
#include "services/FabricaVAXO.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <memory>

// The program is killed at random moments while it saves a ficha, a delivery
// file, a backup copy and a restore, driven by the keyboard as a taxpayer
// drives it, on a screen of its own (Xvfb with the openbox window manager,
// keys sent by xdotool). Afterwards every declaration opens, the register
// agrees with the folders, no file is truncated, and each declaration is as it
// was before the save or as the save leaves it; where its documents differ
// from both, what `vaxo exportar` gives of it must be one of the two.
//
// VAXO_CICLOS_PROGRAMA sets the kills in all (default 36, spread over the four
// saves) and VAXO_SEMENTE_INTERRUPCAO the seed of the kill moments (printed at
// start). Without Xvfb, openbox or xdotool the test is skipped.
class TestInterrupcaoPrograma : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void a_killed_program_leaves_each_declaration_as_before_or_after_data();
    void a_killed_program_leaves_each_declaration_as_before_or_after();
    void cleanupTestCase();

private:
    using Estado = ConferenciaInterrupcao::Estado;
    enum class Operacao { kFicha, kEntrega, kCopia, kRestauracao };

    QString pastaCiclo() const { return dir_.filePath(QStringLiteral("ciclo")); }
    QStringList argumentosCli(const QStringList& comando) const;
    void prepararCiclo();
    // Starts the program on the cycle's folder and brings it, by the keyboard,
    // to the moment before the save; false (with the reason) when a window
    // did not come.
    bool conduzirAteGravar(Operacao operacao, QProcess& programa, QString& falha);
    // Sends the key that starts the save.
    void dispararGravacao(Operacao operacao);
    void encerrar(QProcess& programa);
    // Each declaration's JSON, as `vaxo exportar` gives it.
    QMap<QString, QByteArray> exportar();
    QString conferirPrograma(const Estado& antes, const Estado& depois, const QMap<QString, QByteArray>& jsonAntes,
                             const QMap<QString, QByteArray>& jsonDepois);

    // The screen and what reaches it.
    QByteArray xdotool(const QStringList& argumentos);
    void tecla(const QString& teclas);
    void digitar(const QString& texto);
    bool esperarJanela(const QString& padrao, int limiteMs = 30000);

    QTemporaryDir dir_;
    // The folder the backup copies go to, chosen in the program's folder
    // tree: right under the temporary folder, so that two names lead to it
    // (the cycle's Copias is a link to it).
    QTemporaryDir copias_{QDir::tempPath() + QStringLiteral("/vaxo-copias-XXXXXX")};
    QString base_;
    QString tabelas_;
    quint32 semente_ = 20030430;
    int ciclos_ = 36;
    QRandomGenerator aleatorio_;
    QProcess xvfb_;
    QProcess openbox_;
    QString tela_;
    std::unique_ptr<ConferenciaInterrupcao> conferencia_;
    Estado estadoBase_;
    QMap<QString, QByteArray> jsonBase_;
    // Where the kills left the files: as before, as after, or neither
    // (killed during the write, or a save of another moment).
    QMap<QString, int> resultados_;
    int jsonComparados_ = 0;
};

namespace {

const QString kCPF = QStringLiteral("11144477735");
const QString kOutroCPF = QStringLiteral("52998224725");
constexpr int kBens = 300;

// A state without the lock the running program holds on the data folder.
ConferenciaInterrupcao::Estado semTrava(ConferenciaInterrupcao::Estado estado)
{
    estado.remove(QStringLiteral("Dados/.vaxo2003.lock"));
    return estado;
}

const QString kArquivoCopia = kCPF + QStringLiteral("-VAXO-2003-2002-ORIGI.DBK");

// The delivery files the program writes to its GRAVADAS folder, and the
// backup copies written to Copias.
const QRegularExpression kArquivoEntrega(
    QStringLiteral(R"(^(GRAVADAS|Copias)/\d{11}-VAXO-2003-2002-ORIGI\.(DEC|DBK|BAK)$)"));

} // namespace

QStringList TestInterrupcaoPrograma::argumentosCli(const QStringList& comando) const
{
    return QStringList{QStringLiteral("--dados"), pastaCiclo() + QStringLiteral("/Dados"), QStringLiteral("--tabelas"),
                       tabelas_}
        + comando;
}

void TestInterrupcaoPrograma::initTestCase()
{
    QStringList faltam;
    for (const char* programa : {"Xvfb", "openbox", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(programa)).isEmpty())
            faltam << QString::fromLatin1(programa);
    }
    if (!faltam.isEmpty())
        QSKIP(qPrintable(QStringLiteral("Sem %1 (scripts/setup instala): o programa não pode ser conduzido numa tela")
                             .arg(faltam.join(QStringLiteral(", ")))));

    QVERIFY(dir_.isValid());
    QVERIFY(copias_.isValid());
    tabelas_ = qEnvironmentVariable("VAXO_DADOS_TESTE");
    bool ok = false;
    const int ciclos = qEnvironmentVariableIntValue("VAXO_CICLOS_PROGRAMA", &ok);
    if (ok && ciclos > 0)
        ciclos_ = ciclos;
    const quint32 semente = qEnvironmentVariable("VAXO_SEMENTE_INTERRUPCAO").toUInt(&ok);
    if (ok)
        semente_ = semente;
    aleatorio_.seed(semente_);
    qInfo("Semente dos instantes de interrupção: %u (VAXO_SEMENTE_INTERRUPCAO), %d ciclos ao todo "
          "(VAXO_CICLOS_PROGRAMA)",
          semente_, ciclos_);

    // The screen: Xvfb tells the display it took on its standard output.
    xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                         QStringLiteral("0"), QStringLiteral("1280x900x24"), QStringLiteral("-nolisten"),
                                         QStringLiteral("tcp")});
    QVERIFY(xvfb_.waitForStarted());
    QElapsedTimer relogio;
    relogio.start();
    while (!xvfb_.canReadLine() && relogio.elapsed() < 20000)
        xvfb_.waitForReadyRead(500);
    tela_ = u':' + QString::fromLatin1(xvfb_.readLine().trimmed());
    QVERIFY2(tela_.size() > 1, "O Xvfb não disse a sua tela");
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("DISPLAY"), tela_);
    openbox_.setProcessEnvironment(ambiente);
    openbox_.setStandardOutputFile(QProcess::nullDevice());
    openbox_.setStandardErrorFile(QProcess::nullDevice());
    openbox_.start(QStringLiteral("openbox"), {});
    QVERIFY(openbox_.waitForStarted());

    // The store: the large declaration, already saved for delivery and copied
    // once, and a small one beside it that no save touches; the backup copy a
    // restore brings back is the same declaration later on, with every
    // special demonstrative and its assets of another generation.
    base_ = dir_.filePath(QStringLiteral("base"));
    for (const char* pasta : {"Dados", "GRAVADAS", "Arquivos"})
        QVERIFY(QDir().mkpath(base_ + u'/' + QLatin1String(pasta)));
    {
        QTemporaryDir outra;
        const auto fachada = FabricaVAXO::criarFachada(outra.path(), tabelas_);
        const IdDeclaracao id = declaracaoGrandeTeste(*fachada, kCPF, kBens, 2);
        DemonstrativosExemplo::preencherTodos(*fachada, id);
        GeradorTXT(*fachada).gerarCopia(id, base_ + QStringLiteral("/Arquivos"));
    }
    {
        const auto fachada = FabricaVAXO::criarFachada(base_ + QStringLiteral("/Dados"), tabelas_);
        declaracaoGrandeTeste(*fachada, kCPF, kBens, 1);
        IdDeclaracao outro;
        outro.setCPF(kOutroCPF);
        outro.setIdDeclaracao(kOutroCPF);
        outro.setNome(QStringLiteral("João Lima"));
        outro.setCompleta(false);
        fachada->recuperarDeclaracao(outro);
        fachada->salvarDeclaracao(outro);
    }
    QFile ini(base_ + QStringLiteral("/VAXO2003.INI"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    conferencia_ = std::make_unique<ConferenciaInterrupcao>(
        pastaCiclo(), tabelas_, dir_.filePath(QStringLiteral("validacao")),
        QStringList{QStringLiteral("Dados"), QStringLiteral("GRAVADAS"), QStringLiteral("Copias")}, kArquivoEntrega);
    ini.write(QStringLiteral("[Dir]\r\nDirAplicacao=%1/\r\nDirDados=%1/Dados/\r\nDirTabBases=%2/\r\n")
                  .arg(pastaCiclo(), tabelas_)
                  .toUtf8());
    ini.close();
    prepararCiclo();
    for (const QStringList& comando :
         {QStringList{"gravar", "--cpf", kCPF, "--pasta", pastaCiclo() + "/GRAVADAS"},
          QStringList{"copia", "--cpf", kCPF, "--pasta", pastaCiclo() + "/Copias"}}) {
        const ResultadoCli r = executarCli(argumentosCli(comando), pastaCiclo());
        QVERIFY2(r.status == 0, r.erro.constData());
    }
    // What the delivery file left is the state every cycle starts from.
    for (const char* pasta : {"Dados", "GRAVADAS"}) {
        QDir(base_ + u'/' + QLatin1String(pasta)).removeRecursively();
        copiarPasta(pastaCiclo() + u'/' + QLatin1String(pasta), base_ + u'/' + QLatin1String(pasta));
    }
    copiarPasta(copias_.path(), dir_.filePath(QStringLiteral("copias-base")));
    prepararCiclo();
    estadoBase_ = conferencia_->lerEstado();
    jsonBase_ = exportar();
    QCOMPARE(jsonBase_.size(), 2);
}

void TestInterrupcaoPrograma::cleanupTestCase()
{
    if (conferencia_) {
        qInfo("Arquivos deixados como antes: %d, como depois: %d, de outro modo: %d; declarações comparadas pelo "
              "JSON: %d; sobras de gravação encontradas: %s",
              resultados_.value(QStringLiteral("antes")), resultados_.value(QStringLiteral("depois")),
              resultados_.value(QStringLiteral("outro")), jsonComparados_, qPrintable(conferencia_->sobrasTexto()));
    }
    for (QProcess* p : {&openbox_, &xvfb_}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(5000)) {
                p->kill();
                p->waitForFinished();
            }
        }
    }
}

void TestInterrupcaoPrograma::prepararCiclo()
{
    // The link is removed, not what it leads to.
    QDir(pastaCiclo()).removeRecursively();
    copiarPasta(base_, pastaCiclo());
    QDir(copias_.path()).removeRecursively();
    copiarPasta(dir_.filePath(QStringLiteral("copias-base")), copias_.path());
    QFile::link(copias_.path(), pastaCiclo() + QStringLiteral("/Copias"));
}

QMap<QString, QByteArray> TestInterrupcaoPrograma::exportar()
{
    QMap<QString, QByteArray> json;
    for (const QString& cpf : {kCPF, kOutroCPF}) {
        const ResultadoCli r = executarCli(argumentosCli({QStringLiteral("exportar"), QStringLiteral("--cpf"), cpf}),
                                           pastaCiclo());
        if (r.status == 0)
            json.insert(cpf, r.saida);
    }
    return json;
}

QByteArray TestInterrupcaoPrograma::xdotool(const QStringList& argumentos)
{
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("DISPLAY"), tela_);
    processo.setProcessEnvironment(ambiente);
    processo.start(QStringLiteral("xdotool"), argumentos);
    processo.waitForFinished(10000);
    return processo.readAllStandardOutput();
}

void TestInterrupcaoPrograma::tecla(const QString& teclas)
{
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")}
            + teclas.split(u' ', Qt::SkipEmptyParts));
    QThread::msleep(150);
}

void TestInterrupcaoPrograma::digitar(const QString& texto)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), texto});
    QThread::msleep(100);
}

bool TestInterrupcaoPrograma::esperarJanela(const QString& padrao, int limiteMs)
{
    const QRegularExpression titulo(padrao);
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < limiteMs) {
        const QString ativa = QString::fromUtf8(
            xdotool({QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")}).trimmed());
        if (titulo.match(ativa).hasMatch()) {
            QThread::msleep(200);
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

bool TestInterrupcaoPrograma::conduzirAteGravar(Operacao operacao, QProcess& programa, QString& falha)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("DISPLAY"), tela_);
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Killed, it reports nothing; the leak check is the window tests' own.
    ambiente.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:abort_on_error=1"));
    programa.setProcessEnvironment(ambiente);
    programa.setWorkingDirectory(pastaCiclo());
    programa.setStandardOutputFile(dir_.filePath(QStringLiteral("vaxo2003.log")), QIODevice::Append);
    programa.setStandardErrorFile(dir_.filePath(QStringLiteral("vaxo2003.log")), QIODevice::Append);
    programa.start(QStringLiteral(VAXO2003_BINARIO), {});
    if (!programa.waitForStarted()) {
        falha = QStringLiteral("o programa não iniciou");
        return false;
    }
    const auto esperar = [&](const QString& padrao) {
        if (esperarJanela(padrao))
            return true;
        falha = QStringLiteral("esperava a janela '%1', está ativa '%2'")
                    .arg(padrao, QString::fromUtf8(xdotool({QStringLiteral("getactivewindow"),
                                                            QStringLiteral("getwindowname")})
                                                       .trimmed()));
        return false;
    };
    if (!esperar(QStringLiteral("^VAXO ?2003")))
        return false;

    switch (operacao) {
    case Operacao::kFicha:
        // Open the declaration, add a debt, then choose another ficha.
        tecla(QStringLiteral("ctrl+o"));
        if (!esperar(QStringLiteral("^Abrir declaração")))
            return false;
        // The list, its row found by typing the CPF's first digits.
        digitar(kCPF.left(3));
        tecla(QStringLiteral("Return"));
        if (!esperar(QStringLiteral("^VAXO2003 111")))
            return false;
        tecla(QStringLiteral("alt+f") + QStringLiteral(" Down").repeated(10) + QStringLiteral(" Return"));
        QThread::msleep(500);
        tecla(QStringLiteral("ctrl+Insert"));
        for (const QString& campo : {QStringLiteral("11"), QStringLiteral("EMPRESTIMO NO BANCO 001"),
                                     QStringLiteral("5000"), QStringLiteral("2500")}) {
            digitar(campo);
            tecla(QStringLiteral("Tab"));
        }
        // The Fichas menu, down to "Bens e Direitos": the save is its Return.
        tecla(QStringLiteral("alt+f") + QStringLiteral(" Down").repeated(9));
        return true;
    case Operacao::kEntrega:
        tecla(QStringLiteral("alt+d g"));
        if (!esperar(QStringLiteral("^Gravar declaração")))
            return false;
        tecla(QStringLiteral("space alt+g"));
        // Already saved: again.
        if (!esperar(QStringLiteral("^Confirmação")))
            return false;
        tecla(QStringLiteral("alt+s"));
        // The simplified model would pay less: keep the full one.
        if (!esperar(QStringLiteral("^Confirmação")))
            return false;
        tecla(QStringLiteral("alt+n"));
        if (!esperar(QStringLiteral("^Quotas do Imposto")))
            return false;
        tecla(QStringLiteral("Return"));
        // The warnings left: save anyway.
        if (!esperar(QStringLiteral("^Gravação da Declaração")))
            return false;
        tecla(QStringLiteral("alt+g"));
        // "A declaração será gravada na pasta ...": its Ok starts the write.
        return esperar(QStringLiteral("^Informação"));
    case Operacao::kCopia: {
        tecla(QStringLiteral("alt+t p g"));
        if (!esperar(QStringLiteral("^Aviso")))
            return false;
        tecla(QStringLiteral("Return"));
        if (!esperar(QStringLiteral("^Gravação de Cópia")))
            return false;
        tecla(QStringLiteral("space alt+v"));
        // The folder tree, from "/": open each folder of the path and find
        // the next by typing its name, once the folder is read, and again
        // (a new search from the next row comes back to the one name): a
        // keystroke taken while the folder was still read restarts the search.
        for (const QString& parte : QDir(copias_.path()).canonicalPath().split(u'/', Qt::SkipEmptyParts)) {
            tecla(QStringLiteral("Right"));
            QThread::msleep(800);
            digitar(parte);
            QThread::msleep(600);
            digitar(parte);
            QThread::msleep(300);
        }
        tecla(QStringLiteral("alt+g"));
        // The copy is there already: replace it. Any other window means
        // another folder was chosen.
        if (esperar(QStringLiteral("^Confirmação")))
            return true;
        falha += QStringLiteral(" (a pasta escolhida na árvore não é %1)").arg(copias_.path());
        return false;
    }
    case Operacao::kRestauracao:
        tecla(QStringLiteral("alt+t p r"));
        if (!esperar(QStringLiteral("^Restauração")))
            return false;
        digitar(pastaCiclo() + QStringLiteral("/Arquivos/") + kArquivoCopia);
        tecla(QStringLiteral("Return"));
        // The declaration is in the store: replace it.
        return esperar(QStringLiteral("^Confirmação"));
    }
    return false;
}

void TestInterrupcaoPrograma::dispararGravacao(Operacao operacao)
{
    switch (operacao) {
    case Operacao::kFicha:
    case Operacao::kEntrega:
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        break;
    case Operacao::kCopia:
    case Operacao::kRestauracao:
        xdotool({QStringLiteral("key"), QStringLiteral("alt+s")});
        break;
    }
}

void TestInterrupcaoPrograma::encerrar(QProcess& programa)
{
    if (programa.state() != QProcess::NotRunning) {
        ::kill(static_cast<pid_t>(programa.processId()), SIGKILL);
        programa.waitForFinished(60000);
    }
}

void TestInterrupcaoPrograma::a_killed_program_leaves_each_declaration_as_before_or_after_data()
{
    QTest::addColumn<int>("operacao");
    QTest::newRow("ficha") << static_cast<int>(Operacao::kFicha);
    QTest::newRow("entrega") << static_cast<int>(Operacao::kEntrega);
    QTest::newRow("copia") << static_cast<int>(Operacao::kCopia);
    QTest::newRow("restauracao") << static_cast<int>(Operacao::kRestauracao);
}

void TestInterrupcaoPrograma::a_killed_program_leaves_each_declaration_as_before_or_after()
{
    QFETCH(int, operacao);
    const auto op = static_cast<Operacao>(operacao);
    // The cycles spread over the four saves, the first ones taking the rest.
    const int ciclos = ciclos_ / 4 + (operacao < ciclos_ % 4 ? 1 : 0);

    // The state before the save and the one it leaves, run once whole; the
    // files are watched from the key on, for when they start and stop
    // changing: the kills land from a little before the first change to a
    // little after the last, so before, during and after the writes.
    prepararCiclo();
    QString falha;
    qint64 inicio = -1;
    qint64 fim = 0;
    Estado antes;
    Estado depois;
    {
        QProcess programa;
        const bool chegou = conduzirAteGravar(op, programa, falha);
        if (!chegou)
            encerrar(programa);
        QVERIFY2(chegou, qPrintable(falha));
        QThread::msleep(500);
        antes = conferencia_->lerEstado();
        QElapsedTimer relogio;
        relogio.start();
        dispararGravacao(op);
        Estado ultimo = antes;
        while (relogio.elapsed() - fim < 2000 && relogio.elapsed() < 60000) {
            QThread::msleep(10);
            const Estado agora = conferencia_->lerEstado();
            if (agora != ultimo) {
                ultimo = agora;
                fim = relogio.elapsed();
                if (inicio < 0)
                    inicio = fim;
            }
        }
        encerrar(programa);
        depois = conferencia_->lerEstado();
    }
    // Up to the save the program changed nothing but its lock of the folder.
    QVERIFY2(semTrava(antes) == semTrava(estadoBase_), "O programa mudou os arquivos antes da gravação");
    QVERIFY2(depois != antes, "A gravação não mudou nada");
    const QMap<QString, QByteArray> jsonDepois = exportar();
    QCOMPARE(jsonDepois.size(), 2);
    const qint64 desde = std::max<qint64>(0, inicio - 150);
    const qint64 ate = fim + 100;
    qInfo("Os arquivos mudam de %lld a %lld ms após a tecla; mortes de %lld a %lld ms", inicio, fim, desde, ate);

    for (int ciclo = 0; ciclo < ciclos; ++ciclo) {
        prepararCiclo();
        const auto espera = static_cast<qint64>(aleatorio_.bounded(static_cast<quint32>(desde), static_cast<quint32>(ate)));
        QProcess programa;
        const bool chegou = conduzirAteGravar(op, programa, falha);
        if (!chegou)
            encerrar(programa);
        QVERIFY2(chegou, qPrintable(falha + QStringLiteral(" (ciclo %1)").arg(ciclo)));
        dispararGravacao(op);
        QThread::msleep(static_cast<unsigned long>(espera));
        encerrar(programa);

        const Estado agora = conferencia_->lerEstado();
        const QString resultado = semTrava(agora) == semTrava(antes)
            ? QStringLiteral("antes")
            : (semTrava(agora) == semTrava(depois) ? QStringLiteral("depois") : QStringLiteral("outro"));
        ++resultados_[resultado];
        const QString contexto = QStringLiteral("ciclo %1, morto %2 ms após a tecla (semente %3)")
                                     .arg(ciclo)
                                     .arg(espera)
                                     .arg(semente_);
        // The documents are compared when the program has run again.
        const QString falhaArquivos =
            conferencia_->conferirArquivos(antes, depois, agora, true, [](const QString&) { return QString(); });
        QVERIFY2(falhaArquivos.isEmpty(), qPrintable(falhaArquivos + u'\n' + contexto));
        const QString falhaPrograma = conferirPrograma(antes, depois, jsonBase_, jsonDepois);
        QVERIFY2(falhaPrograma.isEmpty(), qPrintable(falhaPrograma + u'\n' + contexto));
    }
}

QString TestInterrupcaoPrograma::conferirPrograma(const Estado& antes, const Estado& depois,
                                                  const QMap<QString, QByteArray>& jsonAntes,
                                                  const QMap<QString, QByteArray>& jsonDepois)
{
    const ResultadoCli lista = executarCli(argumentosCli({QStringLiteral("--json"), QStringLiteral("listar")}), pastaCiclo());
    if (lista.status != 0)
        return QStringLiteral("listar falhou: ") + QString::fromUtf8(lista.erro);
    const Estado reconciliado = conferencia_->lerEstado();
    // A declaration whose documents are neither the ones before nor the ones
    // after (the time of a save differs from run to run) must read as one of
    // the two.
    const auto pelaExportacao = [&](const QString& cpf) {
        ++jsonComparados_;
        const ResultadoCli r =
            executarCli(argumentosCli({QStringLiteral("exportar"), QStringLiteral("--cpf"), cpf}), pastaCiclo());
        if (r.status != 0)
            return QStringLiteral("A declaração %1 não se exporta: %2").arg(cpf, QString::fromUtf8(r.erro));
        if (r.saida != jsonAntes.value(cpf) && r.saida != jsonDepois.value(cpf))
            return QStringLiteral("A declaração %1 não está nem como antes nem como depois da gravação").arg(cpf);
        return QString();
    };
    const QString falha = conferencia_->conferirArquivos(antes, depois, reconciliado, false, pelaExportacao);
    if (!falha.isEmpty())
        return QStringLiteral("Após listar: ") + falha;
    return conferencia_->conferirCadastro(reconciliado, lista.saida);
}

VAXO_REGISTRAR_TESTE(TestInterrupcaoPrograma)

#include "TestInterrupcaoPrograma.moc"
