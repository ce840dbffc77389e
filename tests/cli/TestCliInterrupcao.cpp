#include "ArquivoAnteriorTeste.h"
#include "ConferenciaInterrupcao.h"
#include "DeclaracaoGrandeTeste.h"
#include "ExecucaoCli.h"
#include "PastasTeste.h"

#include "../delivery/DemonstrativosExemplo.h"

#include "delivery/GeradorTXT.h"
#include "model/Declaracao.h"
#include "services/FabricaVAXO.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

// The command line is killed at random moments while it writes; afterwards
// every declaration opens, the register agrees with the folders, no file is
// truncated, and each declaration is as it was before the command or as the
// command leaves it. The ficha saves are those of `converter` and of the
// `importar-*` commands, which save fichas of the declaration through the
// store; `gravar`, `copia`, `restaurar` and `importar-anterior` write the
// declaration files and the documents a restore brings in.
//
// What an interrupted save leaves beside the store (a "*.novo" file, the list
// of renames still to do, a temporary file of the safe-save helper) is counted
// and printed at the end: the next start finishes the renames the list names,
// and every check here runs with the rest still in place.
//
// VAXO_CICLOS_INTERRUPCAO sets the kills per command (default 5) and
// VAXO_SEMENTE_INTERRUPCAO the seed of the kill moments (printed at start).
class TestCliInterrupcao : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void a_killed_command_leaves_each_declaration_as_before_or_after_data();
    void a_killed_command_leaves_each_declaration_as_before_or_after();
    void cleanupTestCase();

private:
    using Estado = ConferenciaInterrupcao::Estado;

    QString pastaCiclo() const { return dir_.filePath(QStringLiteral("ciclo")); }
    QStringList argumentos(const QStringList& comando) const;
    void prepararCiclo();
    Estado lerEstado() const { return conferencia_->lerEstado(); }
    // What the program finds when it runs again.
    QString conferirPrograma(const Estado& depois);

    QTemporaryDir dir_;
    QString base_;
    QString rascunhos_;
    QString tabelas_;
    quint32 semente_ = 20030430;
    int ciclos_ = 5;
    QRandomGenerator aleatorio_;
    Estado antes_;
    std::unique_ptr<ConferenciaInterrupcao> conferencia_;
    int mortosEscrevendo_ = 0;
};

namespace {

const QString kCPF = QStringLiteral("11144477735");
const QString kOutroCPF = QStringLiteral("52998224725");
const QString kCPFAnterior = QStringLiteral("12345678909");
constexpr int kBens = 600;

// The delivery files and backup copies the commands write.
const QRegularExpression kArquivoEntrega(QStringLiteral(R"(^Gravadas/\d{11}-VAXO-2003-2002-ORIGI\.(DEC|DBK|BAK)$)"));

IdDeclaracao declaracaoGrande(IFachadaVAXO& fachada, int geracao)
{
    return declaracaoGrandeTeste(fachada, kCPF, kBens, geracao);
}

} // namespace

QStringList TestCliInterrupcao::argumentos(const QStringList& comando) const
{
    QStringList lista{QStringLiteral("--dados"), pastaCiclo() + QStringLiteral("/Dados"), QStringLiteral("--tabelas"),
                      tabelas_};
    for (QString a : comando)
        lista << a.replace(QStringLiteral("{ciclo}"), pastaCiclo());
    return lista;
}

void TestCliInterrupcao::initTestCase()
{
    QVERIFY(dir_.isValid());
    tabelas_ = qEnvironmentVariable("VAXO_DADOS_TESTE");
    bool ok = false;
    const int ciclos = qEnvironmentVariableIntValue("VAXO_CICLOS_INTERRUPCAO", &ok);
    if (ok && ciclos > 0)
        ciclos_ = ciclos;
    const quint32 semente = qEnvironmentVariable("VAXO_SEMENTE_INTERRUPCAO").toUInt(&ok);
    if (ok)
        semente_ = semente;
    aleatorio_.seed(semente_);
    qInfo("Semente dos instantes de interrupção: %u (VAXO_SEMENTE_INTERRUPCAO), %d ciclos por comando "
          "(VAXO_CICLOS_INTERRUPCAO)",
          semente_, ciclos_);

    // The backup copy a restore brings back: the same declaration later on,
    // with every special demonstrative and its assets of another generation.
    conferencia_ = std::make_unique<ConferenciaInterrupcao>(pastaCiclo(), tabelas_,
                                                            dir_.filePath(QStringLiteral("validacao")),
                                                            QStringList{QStringLiteral("Dados"), QStringLiteral("Gravadas")},
                                                            kArquivoEntrega);
    rascunhos_ = dir_.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(rascunhos_));
    base_ = dir_.filePath(QStringLiteral("base"));
    const QString arquivos = base_ + QStringLiteral("/Arquivos");
    QVERIFY(QDir().mkpath(arquivos));
    {
        QTemporaryDir outra;
        const auto fachada = FabricaVAXO::criarFachada(outra.path(), tabelas_);
        const IdDeclaracao id = declaracaoGrande(*fachada, 2);
        DemonstrativosExemplo::preencherTodos(*fachada, id);
        GeradorTXT(*fachada).gerarCopia(id, arquivos);
    }
    QFile anterior(arquivos + u'/' + kCPFAnterior + QStringLiteral("-VAXO-2002-2001-ORIGI.F2B"));
    QVERIFY(anterior.open(QIODevice::WriteOnly));
    anterior.write(arquivoAnteriorTeste(kCPFAnterior, kBens));
    anterior.close();

    // The store: the large declaration and a small one beside it that no
    // command touches; its delivery file and backup copy already written once.
    {
        const auto fachada = FabricaVAXO::criarFachada(base_ + QStringLiteral("/Dados"), tabelas_);
        declaracaoGrande(*fachada, 1);
        IdDeclaracao outro;
        outro.setCPF(kOutroCPF);
        outro.setIdDeclaracao(kOutroCPF);
        outro.setNome(QStringLiteral("João Lima"));
        outro.setCompleta(false);
        fachada->recuperarDeclaracao(outro);
        fachada->salvarDeclaracao(outro);
    }
    QVERIFY(QDir().mkpath(base_ + QStringLiteral("/Gravadas")));
    prepararCiclo();
    for (const QStringList& comando :
         {QStringList{"gravar", "--cpf", kCPF, "--pasta", "{ciclo}/Gravadas"},
          QStringList{"copia", "--cpf", kCPF, "--pasta", "{ciclo}/Gravadas"}}) {
        const ResultadoCli r = executarCli(argumentos(comando), pastaCiclo());
        QVERIFY2(r.status == 0, r.erro.constData());
    }
    // The store as the delivery file left it is the state every cycle starts from.
    QDir(base_ + QStringLiteral("/Dados")).removeRecursively();
    QDir(base_ + QStringLiteral("/Gravadas")).removeRecursively();
    copiarPasta(pastaCiclo() + QStringLiteral("/Dados"), base_ + QStringLiteral("/Dados"));
    copiarPasta(pastaCiclo() + QStringLiteral("/Gravadas"), base_ + QStringLiteral("/Gravadas"));
    QFile::remove(base_ + QStringLiteral("/Gravadas/") + kCPF + QStringLiteral("-VAXO-2003-2002-ORIGI.BAK"));
    prepararCiclo();
    antes_ = lerEstado();
}

void TestCliInterrupcao::cleanupTestCase()
{
    qInfo("Interrupções durante a escrita (algum arquivo mudou): %d; sobras de gravação encontradas: %s",
          mortosEscrevendo_, conferencia_ ? qPrintable(conferencia_->sobrasTexto()) : "nenhuma");
}

void TestCliInterrupcao::prepararCiclo()
{
    QDir(pastaCiclo()).removeRecursively();
    copiarPasta(base_, pastaCiclo());
}

void TestCliInterrupcao::a_killed_command_leaves_each_declaration_as_before_or_after_data()
{
    QTest::addColumn<QStringList>("comando");
    QTest::newRow("converter") << QStringList{"converter", "--cpf", kCPF, "--simplificada"};
    QTest::newRow("importar-ganhos-capital")
        << QStringList{"importar-ganhos-capital", VAXO_PASTA_IMPORTACAO "/11144477.ge2", "--cpf", kCPF};
    QTest::newRow("importar-atividade-rural")
        << QStringList{"importar-atividade-rural", VAXO_PASTA_IMPORTACAO "/11144477.ae2", "--cpf", kCPF};
    QTest::newRow("importar-carne-lince")
        << QStringList{"importar-carne-lince", VAXO_PASTA_IMPORTACAO "/11144477.le2", "--cpf", kCPF};
    QTest::newRow("importar-moeda-estrangeira") << QStringList{
        "importar-moeda-estrangeira", VAXO_PASTA_IMPORTACAO "/moedaestrangeira_11144477735.txt", "--cpf", kCPF};
    QTest::newRow("gravar") << QStringList{"gravar", "--cpf", kCPF, "--pasta", "{ciclo}/Gravadas"};
    QTest::newRow("copia") << QStringList{"copia", "--cpf", kCPF, "--pasta", "{ciclo}/Gravadas", "--substituir"};
    QTest::newRow("restaurar") << QStringList{
        "restaurar", "{ciclo}/Arquivos/" + kCPF + "-VAXO-2003-2002-ORIGI.DBK", "--substituir"};
    QTest::newRow("importar-anterior")
        << QStringList{"importar-anterior", "{ciclo}/Arquivos/" + kCPFAnterior + "-VAXO-2002-2001-ORIGI.F2B"};
}

void TestCliInterrupcao::a_killed_command_leaves_each_declaration_as_before_or_after()
{
    QFETCH(QStringList, comando);

    // The state the command leaves, and how long it takes, run once whole.
    prepararCiclo();
    QElapsedTimer relogio;
    relogio.start();
    const ResultadoCli inteiro = executarCli(argumentos(comando), pastaCiclo());
    const qint64 duracao = relogio.elapsed();
    QVERIFY2(inteiro.status == 0, inteiro.erro.constData());
    const Estado depois = lerEstado();
    QVERIFY(depois != antes_);

    for (int ciclo = 0; ciclo < ciclos_; ++ciclo) {
        prepararCiclo();
        // The moments spread over the whole run, a little past its end too.
        const int espera = static_cast<int>(aleatorio_.bounded(static_cast<quint32>(duracao * 11 / 10) + 1));
        QProcess processo;
        processo.setWorkingDirectory(pastaCiclo());
        // An import killed halfway leaves its scratch folder behind: keep
        // those inside this test's own folder.
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("TMPDIR"), rascunhos_);
        processo.setProcessEnvironment(ambiente);
        processo.start(QStringLiteral(VAXO_BINARIO), argumentos(comando));
        QVERIFY(processo.waitForStarted());
        if (!processo.waitForFinished(espera)) {
            ::kill(static_cast<pid_t>(processo.processId()), SIGKILL);
            QVERIFY(processo.waitForFinished(60000));
        }

        const Estado agora = lerEstado();
        if (agora != antes_ && agora != depois)
            ++mortosEscrevendo_;
        const QString contexto = QStringLiteral("ciclo %1, morto após %2 ms de %3 ms (semente %4)")
                                     .arg(ciclo)
                                     .arg(espera)
                                     .arg(duracao)
                                     .arg(semente_);
        const QString falhaArquivos = conferencia_->conferirArquivos(antes_, depois, agora);
        QVERIFY2(falhaArquivos.isEmpty(), qPrintable(falhaArquivos + u'\n' + contexto));
        const QString falhaPrograma = conferirPrograma(depois);
        QVERIFY2(falhaPrograma.isEmpty(), qPrintable(falhaPrograma + u'\n' + contexto));
    }
}

QString TestCliInterrupcao::conferirPrograma(const Estado& depois)
{
    const ResultadoCli lista = executarCli(argumentos({QStringLiteral("--json"), QStringLiteral("listar")}), pastaCiclo());
    if (lista.status != 0)
        return QStringLiteral("listar falhou: ") + QString::fromUtf8(lista.erro);
    const Estado reconciliado = lerEstado();
    // What the start finished of an interrupted write is still one moment.
    const QString falha = conferencia_->conferirArquivos(antes_, depois, reconciliado, false);
    if (!falha.isEmpty())
        return QStringLiteral("Após listar: ") + falha;
    return conferencia_->conferirCadastro(reconciliado, lista.saida);
}

QObject* novoTestCliInterrupcao() { return new TestCliInterrupcao; }

#include "TestCliInterrupcao.moc"
