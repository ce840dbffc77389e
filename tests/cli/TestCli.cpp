#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// What the command line prints and the status it exits with.
class TestCli : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void without_a_command_prints_usage_and_folders();
    void wrong_usage_exits_with_two_data();
    void wrong_usage_exits_with_two();
    void lists_a_reference_table_as_json();
    void a_damaged_table_is_refused_with_its_message();

private:
    struct Resultado {
        int status = -1;
        QByteArray saida;
        QByteArray erro;
    };
    Resultado executar(const QStringList& argumentos);

    QTemporaryDir dir_;
};

void TestCli::initTestCase()
{
    QVERIFY(dir_.isValid());
}

TestCli::Resultado TestCli::executar(const QStringList& argumentos)
{
    QProcess processo;
    processo.setWorkingDirectory(dir_.path());
    processo.start(QStringLiteral(VAXO_BINARIO), argumentos);
    processo.waitForFinished(60000);
    return {processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1,
            processo.readAllStandardOutput(), processo.readAllStandardError()};
}

void TestCli::without_a_command_prints_usage_and_folders()
{
    const Resultado r = executar({});
    QCOMPARE(r.status, 0);
    QVERIFY(r.saida.startsWith("Uso: vaxo"));
    QVERIFY(r.saida.contains(QDir(dir_.path()).filePath(QStringLiteral("Dados/")).toUtf8()));
}

void TestCli::wrong_usage_exits_with_two_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::newRow("unknown command") << QStringList{QStringLiteral("voar")};
    QTest::newRow("folder option without folder") << QStringList{QStringLiteral("--dados")};
    QTest::newRow("table without name") << QStringList{QStringLiteral("tabela")};
    QTest::newRow("unknown table") << QStringList{QStringLiteral("tabela"), QStringLiteral("Planetas")};
}

void TestCli::wrong_usage_exits_with_two()
{
    QFETCH(QStringList, argumentos);
    const Resultado r = executar(argumentos);
    QCOMPARE(r.status, 2);
    QVERIFY(r.erro.contains("Uso: vaxo"));
}

void TestCli::lists_a_reference_table_as_json()
{
    const QString dados = qEnvironmentVariable("VAXO_DADOS_TESTE");
    const Resultado r = executar({QStringLiteral("--tabelas"), dados, QStringLiteral("--json"), QStringLiteral("tabela"),
                                  QStringLiteral("ufs")});
    QCOMPARE(r.status, 0);
    const QJsonArray ufs = QJsonDocument::fromJson(r.saida).array();
    QCOMPARE(ufs.size(), 27);
    bool achou = false;
    for (const QJsonValue& uf : ufs)
        achou = achou || (uf[QStringLiteral("codigo")].toString() == u"SP" && uf[QStringLiteral("descricao")].toString() == u"São Paulo");
    QVERIFY(achou);

    const Resultado grupos = executar({QStringLiteral("--tabelas"), dados, QStringLiteral("--json"), QStringLiteral("tabela"),
                                       QStringLiteral("OcupPrincipal")});
    QCOMPARE(grupos.status, 0);
    QVERIFY(!QJsonDocument::fromJson(grupos.saida).array().first()[QStringLiteral("ocupacoes")].toArray().isEmpty());
}

void TestCli::a_damaged_table_is_refused_with_its_message()
{
    const QString tabelas = dir_.filePath(QStringLiteral("TabelasBase"));
    QVERIFY(QDir().mkpath(tabelas));
    QFile arquivo(tabelas + QStringLiteral("/Bancos.txt"));
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("\x00\xff\x10garbage\r\n\x10\x0c" "12");
    arquivo.close();

    const Resultado r = executar({QStringLiteral("--json"), QStringLiteral("tabela"), QStringLiteral("Bancos")});
    QCOMPARE(r.status, 1);
    const QString mensagem = QStringLiteral("Erro de checksum ao ler o arquivo %1/Bancos.txt.").arg(tabelas);
    QCOMPARE(QString::fromUtf8(r.erro).trimmed(), mensagem);
    QCOMPARE(QJsonDocument::fromJson(r.saida).object()[QStringLiteral("erro")].toString(), mensagem);
}

QObject* novoTestCli() { return new TestCli; }

#include "TestCli.moc"
