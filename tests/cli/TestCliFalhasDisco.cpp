#include "DeclaracaoProntaTeste.h"
#include "ExecucaoCli.h"

#include "delivery/GeradorTXT.h"
#include "model/Bem.h"
#include "model/ColecaoBens.h"
#include "model/Declaracao.h"
#include "services/FabricaVAXO.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// A disk that fills up, or a folder that turns read-only, while a command
// saves: the command says so with the program's message and exits with 1,
// every file written before is intact, the declaration opens as it was, and
// the same command succeeds once there is room again. The data and delivery
// folders live on a small tmpfs mounted for each case; where no tmpfs can be
// mounted (the test is not root), the cases are skipped.
class TestCliFalhasDisco : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void a_failed_save_says_so_and_loses_nothing_data();
    void a_failed_save_says_so_and_loses_nothing();
    void cleanup();

private:
    using Estado = QMap<QString, QByteArray>;
    bool montar(QString* erro);
    Estado lerEstado() const;
    ResultadoCli executar(const QStringList& comando) const;

    QTemporaryDir dir_;
    QString ponto_;
    QString tabelas_;
    bool montado_ = false;
};

namespace {

const QString kCPF = QStringLiteral("11144477735");
constexpr int kBens = 400;

bool executarSistema(const QString& programa, const QStringList& argumentos, QString* erro = nullptr)
{
    QProcess p;
    p.start(programa, argumentos);
    const bool ok = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!ok && erro)
        *erro = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    return ok;
}

// A full declaration ready to be written, with enough assets that its
// documents and files take more room than the disk has left.
void prepararDeclaracao(const QString& dados, const QString& tabelas)
{
    const auto fachada = FabricaVAXO::criarFachada(dados, tabelas);
    const IdDeclaracao id = declaracaoProntaTeste(*fachada, kCPF, true);
    for (int i = 0; i < kBens; ++i) {
        auto bem = std::make_unique<Bem>();
        bem->setCodigo(i % 2 ? QStringLiteral("11") : QStringLiteral("21"));
        bem->setDiscriminacao(QStringLiteral("Imóvel número %1 situado à rua das Acácias, São Paulo").arg(i));
        bem->setValorAnoAnterior(1000 + i);
        bem->setValorAnoAtual(2000 + i);
        fachada->incluirBem(id, std::move(bem));
    }
    fachada->salvarBens(id);
}

// Fills the disk, leaving a few kilobytes: less than any file of the
// declaration needs.
bool encherDisco(const QString& caminho)
{
    QFile enchimento(caminho);
    if (!enchimento.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bloco(64 * 1024, 'x');
    while (enchimento.write(bloco) == bloco.size()) {
    }
    const QByteArray pagina(4096, 'x');
    while (enchimento.write(pagina) == pagina.size()) {
    }
    return enchimento.resize(qMax<qint64>(0, enchimento.size() - 4096));
}

} // namespace

void TestCliFalhasDisco::initTestCase()
{
    QVERIFY(dir_.isValid());
    tabelas_ = qEnvironmentVariable("VAXO_DADOS_TESTE");
    ponto_ = dir_.filePath(QStringLiteral("disco"));
    QVERIFY(QDir().mkpath(ponto_));
    QString erro;
    if (!montar(&erro))
        QSKIP(qPrintable(QStringLiteral("Não foi possível montar um tmpfs pequeno (é preciso ser root): ") + erro));
    cleanup();
}

bool TestCliFalhasDisco::montar(QString* erro)
{
    montado_ = executarSistema(QStringLiteral("mount"),
                               {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                QStringLiteral("size=4m"), QStringLiteral("tmpfs"), ponto_},
                               erro);
    return montado_;
}

void TestCliFalhasDisco::cleanup()
{
    // Always unmounted, whatever the case did: a lazy unmount when a process
    // still holds the folder.
    if (!montado_)
        return;
    if (!executarSistema(QStringLiteral("umount"), {ponto_}))
        executarSistema(QStringLiteral("umount"), {QStringLiteral("-l"), ponto_});
    montado_ = false;
}

TestCliFalhasDisco::Estado TestCliFalhasDisco::lerEstado() const
{
    Estado estado;
    QDirIterator it(ponto_, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        if (it.fileName() == u"enchimento")
            continue;
        QFile f(caminho);
        f.open(QIODevice::ReadOnly);
        estado.insert(caminho.mid(ponto_.size() + 1), f.readAll());
    }
    return estado;
}

ResultadoCli TestCliFalhasDisco::executar(const QStringList& comando) const
{
    QStringList argumentos{QStringLiteral("--dados"), ponto_ + QStringLiteral("/Dados"), QStringLiteral("--tabelas"),
                           tabelas_};
    for (QString a : comando)
        argumentos << a.replace(QStringLiteral("{disco}"), ponto_);
    return executarCli(argumentos, dir_.path());
}

void TestCliFalhasDisco::a_failed_save_says_so_and_loses_nothing_data()
{
    QTest::addColumn<QStringList>("comando");
    QTest::addColumn<bool>("somenteLeitura");
    // Whether a delivery file (written twice, so with its ".BAK") and a
    // backup copy are already in the delivery folder.
    QTest::addColumn<bool>("comAnteriores");
    QTest::addColumn<QString>("mensagem");

    const QString entrega = QStringLiteral("{disco}/Gravadas/") + kCPF + QStringLiteral("-VAXO-2003-2002-ORIGI.DEC");
    const QString copia = QStringLiteral("{disco}/Gravadas/") + kCPF + QStringLiteral("-VAXO-2003-2002-ORIGI.DBK");
    // The monthly payments go into the declaration document, the capital
    // gains into their own.
    const QStringList mensal{"importar-carne-lince", VAXO_PASTA_IMPORTACAO "/11144477.le2", "--cpf", kCPF};
    const QStringList ganhos{"importar-ganhos-capital", VAXO_PASTA_IMPORTACAO "/11144477.ge2", "--cpf", kCPF};
    const QStringList conversao{"converter", "--cpf", kCPF, "--simplificada"};
    const QStringList gravar{"gravar", "--cpf", kCPF, "--pasta", "{disco}/Gravadas"};
    const QStringList copiar{"copia", "--cpf", kCPF, "--pasta", "{disco}/Gravadas", "--substituir"};
    const QStringList restaurar{"restaurar", copia, "--substituir"};
    const QString declaracao = QStringLiteral("Repositório XML - Erro salvando o arquivo de Declaração!");
    const QString protegido = QStringLiteral("Meio magnético com defeito ou protegido contra gravação!");

    QTest::newRow("ficha save, disk full") << mensal << false << false << declaracao;
    QTest::newRow("ficha save, read-only")
        << ganhos << true << false << "Repositório XML - Erro salvando o arquivo de Ganhos de Capital!";
    QTest::newRow("conversion, disk full") << conversao << false << false << declaracao;
    QTest::newRow("delivery file, disk full") << gravar << false << false << "Erro ao gravar arquivo - " + entrega;
    QTest::newRow("delivery file over the previous one, disk full")
        << gravar << false << true << "Erro ao gravar arquivo - " + entrega;
    QTest::newRow("delivery file, read-only") << gravar << true << true << protegido;
    QTest::newRow("backup copy, disk full") << copiar << false << false << "Erro ao gravar arquivo - " + copia;
    QTest::newRow("backup copy over the previous one, disk full")
        << copiar << false << true << "Erro ao gravar arquivo - " + copia;
    QTest::newRow("backup copy, read-only") << copiar << true << true << protegido;
    QTest::newRow("restore, disk full") << restaurar << false << true << declaracao;
}

void TestCliFalhasDisco::a_failed_save_says_so_and_loses_nothing()
{
    QFETCH(QStringList, comando);
    QFETCH(bool, somenteLeitura);
    QFETCH(bool, comAnteriores);
    QFETCH(QString, mensagem);
    mensagem.replace(QStringLiteral("{disco}"), ponto_);
    QString erro;
    QVERIFY2(montar(&erro), qPrintable(erro));

    // The declaration, its delivery file and its backup copy, as a user
    // would have them before the failing save.
    prepararDeclaracao(ponto_ + QStringLiteral("/Dados"), tabelas_);
    QVERIFY(QDir().mkpath(ponto_ + QStringLiteral("/Gravadas")));
    const QStringList gravar{"gravar", "--cpf", kCPF, "--pasta", "{disco}/Gravadas"};
    for (const QStringList& c : {gravar, QStringList{"copia", "--cpf", kCPF, "--pasta", "{disco}/Gravadas"}, gravar}) {
        if (!comAnteriores)
            break;
        const ResultadoCli r = executar(c);
        QVERIFY2(r.status == 0, r.erro.constData());
    }
    const QStringList resumo{"--json", "resumo", "--cpf", kCPF};
    const QByteArray resumoAntes = executar(resumo).saida;
    const QByteArray listaAntes = executar({"--json", "listar"}).saida;
    const Estado antes = lerEstado();

    const QString enchimento = ponto_ + QStringLiteral("/enchimento");
    if (somenteLeitura)
        QVERIFY(executarSistema(QStringLiteral("mount"), {"-o", "remount,ro", ponto_}));
    else
        QVERIFY(encherDisco(enchimento));

    const ResultadoCli falha = executar(comando);
    QCOMPARE(falha.status, 1);
    QVERIFY2(QString::fromUtf8(falha.erro).contains(mensagem), falha.erro.constData());

    // Room again: nothing of before is lost or changed, and nothing half
    // written is left beside it.
    if (somenteLeitura)
        QVERIFY(executarSistema(QStringLiteral("mount"), {"-o", "remount,rw", ponto_}));
    else
        QVERIFY(QFile::remove(enchimento));
    const Estado depois = lerEstado();
    QCOMPARE(depois.keys(), antes.keys());
    for (auto it = antes.cbegin(); it != antes.cend(); ++it)
        QVERIFY2(depois.value(it.key()) == it.value(), qPrintable(it.key()));
    QCOMPARE(executar(resumo).saida, resumoAntes);
    QCOMPARE(executar({"--json", "listar"}).saida, listaAntes);

    const ResultadoCli denovo = executar(comando);
    QVERIFY2(denovo.status == 0, denovo.erro.constData());
}

QObject* novoTestCliFalhasDisco() { return new TestCliFalhasDisco; }

#include "TestCliFalhasDisco.moc"
