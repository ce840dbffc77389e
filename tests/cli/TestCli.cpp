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
    void creating_a_declaration_follows_the_dialog_checks_data();
    void creating_a_declaration_follows_the_dialog_checks();
    void a_declaration_is_listed_checked_and_deleted();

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

void TestCli::creating_a_declaration_follows_the_dialog_checks_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("erro");
    const QString nome = QStringLiteral("José da Conceição");
    QTest::newRow("invalid CPF") << QStringList{"--cpf", "11144477736", "--nome", nome, "--completa"} << 1
                                 << "Número de inscrição no CPF inválido";
    QTest::newRow("duplicate CPF, masked") << QStringList{"--cpf", "111.444.777-35", "--nome", nome, "--simplificada"} << 1
                                           << "Já existe Declaração para este CPF.\rUtilize a opção Abrir no Menu Declaração ou corrija o CPF.";
    QTest::newRow("one-word name") << QStringList{"--cpf", "52998224725", "--nome", "José", "--completa"} << 1
                                   << "Nome tem menos de 2 partes";
    QTest::newRow("no model") << QStringList{"--cpf", "52998224725", "--nome", nome} << 2 << "";
    QTest::newRow("both models") << QStringList{"--cpf", "52998224725", "--nome", nome, "--completa", "--simplificada"} << 2
                                 << "";
}

void TestCli::creating_a_declaration_follows_the_dialog_checks()
{
    QFETCH(QStringList, argumentos);
    QFETCH(int, status);
    QFETCH(QString, erro);
    QTemporaryDir dados;
    const QStringList pastas = {QStringLiteral("--dados"), dados.path(), QStringLiteral("--tabelas"),
                                qEnvironmentVariable("VAXO_DADOS_TESTE")};
    QCOMPARE(executar(pastas + QStringList{"criar", "--cpf", "11144477735", "--nome", "Ana Souza", "--completa"}).status, 0);

    const Resultado r = executar(pastas + QStringList{QStringLiteral("--json"), QStringLiteral("criar")} + argumentos);
    QCOMPARE(r.status, status);
    if (status == 1)
        QCOMPARE(QJsonDocument::fromJson(r.saida).object()[QStringLiteral("erro")].toString(), erro);
    // Nothing is created for a refused declaration.
    const QStringList pastasDeclaracoes = QDir(dados.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(pastasDeclaracoes, QStringList{QStringLiteral("11144477735")});
}

void TestCli::a_declaration_is_listed_checked_and_deleted()
{
    QTemporaryDir dados;
    const QStringList pastas = {QStringLiteral("--dados"), dados.path(), QStringLiteral("--tabelas"),
                                qEnvironmentVariable("VAXO_DADOS_TESTE"), QStringLiteral("--json")};
    QCOMPARE(executar(pastas + QStringList{"criar", "--cpf", "11144477735", "--nome", "Ana Souza", "--simplificada"}).status, 0);
    QCOMPARE(executar(pastas + QStringList{"criar", "--cpf", "52998224725", "--nome", "João Lima", "--completa"}).status, 0);

    const QJsonArray lista = QJsonDocument::fromJson(executar(pastas + QStringList{"listar"}).saida).array();
    QCOMPARE(lista.size(), 2);
    QCOMPARE(lista[1].toObject(), (QJsonObject{{"cpf", "52998224725"}, {"nome", "João Lima"}, {"gerada", false},
                                               {"retificadora", " "}, {"completa", true}}));

    const Resultado pendencias = executar(pastas + QStringList{"pendencias", "--cpf", "52998224725"});
    QCOMPARE(pendencias.status, 0);
    const QJsonObject resultado = QJsonDocument::fromJson(pendencias.saida).object();
    const QJsonArray itens = resultado[QStringLiteral("itens")].toArray();
    int erros = 0;
    bool conjunta = false;
    for (const QJsonValue& item : itens) {
        erros += item[QStringLiteral("erro")].toBool() ? 1 : 0;
        conjunta = conjunta
            || (item[QStringLiteral("mensagem")].toString() == u"Pergunta \"Esta declaração é em conjunto\" sem resposta"
                && item[QStringLiteral("ficha")].toString() == u"Outras Informações Obrigatórias"
                && item[QStringLiteral("numero")].toInt() == 0);
    }
    QVERIFY(conjunta);
    QCOMPARE(resultado[QStringLiteral("erros")].toInt(), erros);
    QCOMPARE(resultado[QStringLiteral("avisos")].toInt(), itens.size() - erros);

    QCOMPARE(executar(pastas + QStringList{"excluir", "--cpf", "529.982.247-25"}).status, 0);
    QCOMPARE(QJsonDocument::fromJson(executar(pastas + QStringList{"listar"}).saida).array().size(), 1);
    QVERIFY(!QDir(dados.filePath(QStringLiteral("52998224725"))).exists());
    QCOMPARE(executar(pastas + QStringList{"excluir", "--cpf", "52998224725"}).status, 1);
    QCOMPARE(executar(pastas + QStringList{"pendencias", "--cpf", "52998224725"}).status, 1);
}

QObject* novoTestCli() { return new TestCli; }

#include "TestCli.moc"
