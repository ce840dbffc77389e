/*
 * Runs the command-line binary as a child process, with a temporary folder as its working
 * directory, and checks its exit status, standard output and standard error for each command. As
 * the tests check, status 0 is success, 1 a refused operation whose message goes to standard error
 * and, with --json, to an "erro" field of the JSON on standard output, and 2 wrong usage, which
 * prints the usage text on standard error. Tests that need a declaration either create it with the
 * binary's criar command or prepare it through the facade in a fresh temporary data folder, then
 * pass that folder and the tables folder from VAXO_DADOS_TESTE as options. Each *_data slot
 * supplies the rows of the test slot with the same name minus the suffix.
 */
#include "model/Declaracao.h"
#include "model/RendPJ.h"
#include "services/FabricaVAXO.h"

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
    // Checks that the shared working folder was created; every test then runs in it.
    void initTestCase();

    void without_a_command_prints_usage_and_folders();
    // Rows of argument lists that must all be refused as wrong usage.
    void wrong_usage_exits_with_two_data();
    void wrong_usage_exits_with_two();
    void lists_a_reference_table_as_json();
    void a_damaged_table_is_refused_with_its_message();
    void creating_a_declaration_follows_the_dialog_checks_data();
    void creating_a_declaration_follows_the_dialog_checks();
    void a_declaration_is_listed_checked_and_deleted();
    void the_summary_holds_the_summary_record_of_each_model_data();
    void the_summary_holds_the_summary_record_of_each_model();
    void the_summary_reads_as_portuguese_without_json();
    void a_declaration_is_converted_both_ways();
    void a_rectifying_declaration_is_converted_only_when_told_to_go_on();
    void converting_to_the_model_it_has_is_refused_data();
    void converting_to_the_model_it_has_is_refused();

private:
    // The binary's exit status, with -1 when it did not exit normally, and its two output streams.
    struct Resultado {
        int status = -1;
        QByteArray saida;
        QByteArray erro;
    };
    // Runs the binary in dir_ and waits up to 60 seconds for it to finish.
    Resultado executar(const QStringList& argumentos);
    // A declaration with one income from a company, prepared through the
    // facade in the data folder given; the folder options of the binary.
    QStringList declaracaoComRendimento(const QTemporaryDir& dados, bool completa, double rendimento, double retido,
                                        int quotas = 1, bool retificadora = false);

    // Shared by every test as the binary's working directory; tests that need an empty data folder
    // make their own.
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
    // If the wait times out, the streams read below hold only what the binary printed by then.
    processo.waitForFinished(60000);
    return {processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1,
            processo.readAllStandardOutput(), processo.readAllStandardError()};
}

void TestCli::without_a_command_prints_usage_and_folders()
{
    const Resultado r = executar({});
    QCOMPARE(r.status, 0);
    QVERIFY(r.saida.startsWith("Uso: vaxo"));
    // With no --dados option, the usage text names a Dados folder under the working directory.
    QVERIFY(r.saida.contains(QDir(dir_.path()).filePath(QStringLiteral("Dados/")).toUtf8()));
}

void TestCli::wrong_usage_exits_with_two_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::newRow("unknown command") << QStringList{QStringLiteral("voar")};
    // "--dados" given last has no folder after it.
    QTest::newRow("folder option without folder") << QStringList{QStringLiteral("--dados")};
    QTest::newRow("table without name") << QStringList{QStringLiteral("tabela")};
    QTest::newRow("unknown table") << QStringList{QStringLiteral("tabela"), QStringLiteral("Planetas")};
    QTest::newRow("summary without CPF") << QStringList{QStringLiteral("resumo")};
    QTest::newRow("conversion without model") << QStringList{"converter", "--cpf", "11144477735"};
    // The two model options together are refused as wrong usage, like neither of them.
    QTest::newRow("conversion to both models") << QStringList{"converter", "--cpf", "11144477735", "--completa",
                                                             "--simplificada"};
    QTest::newRow("conversion without CPF") << QStringList{"converter", "--completa"};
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
    // The tables folder comes from the environment, so the test finds the reference tables
    // wherever the build puts them.
    const QString dados = qEnvironmentVariable("VAXO_DADOS_TESTE");
    const Resultado r = executar({QStringLiteral("--tabelas"), dados, QStringLiteral("--json"), QStringLiteral("tabela"),
                                  QStringLiteral("ufs")});
    QCOMPARE(r.status, 0);
    const QJsonArray ufs = QJsonDocument::fromJson(r.saida).array();
    // The states table is expected to have exactly 27 entries, and one of them must pair "SP" with
    // its name.
    QCOMPARE(ufs.size(), 27);
    bool achou = false;
    for (const QJsonValue& uf : ufs)
        achou = achou || (uf[QStringLiteral("codigo")].toString() == u"SP" && uf[QStringLiteral("descricao")].toString() == u"São Paulo");
    QVERIFY(achou);

    const Resultado grupos = executar({QStringLiteral("--tabelas"), dados, QStringLiteral("--json"), QStringLiteral("tabela"),
                                       QStringLiteral("OcupPrincipal")});
    QCOMPARE(grupos.status, 0);
    // The occupation table is grouped: each entry carries its own non-empty "ocupacoes" array.
    QVERIFY(!QJsonDocument::fromJson(grupos.saida).array().first()[QStringLiteral("ocupacoes")].toArray().isEmpty());
}

void TestCli::a_damaged_table_is_refused_with_its_message()
{
    // No --tabelas option is passed below, so the binary reads its tables from TabelasBase under
    // the working directory, and the expected message names that folder.
    const QString tabelas = dir_.filePath(QStringLiteral("TabelasBase"));
    QVERIFY(QDir().mkpath(tabelas));
    QFile arquivo(tabelas + QStringLiteral("/Bancos.txt"));
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    // These bytes are not a valid table, so reading Bancos fails its checksum.
    arquivo.write("\x00\xff\x10garbage\r\n\x10\x0c" "12");
    arquivo.close();

    const Resultado r = executar({QStringLiteral("--json"), QStringLiteral("tabela"), QStringLiteral("Bancos")});
    // The same message is expected on standard error and in the "erro" field of the JSON on
    // standard output.
    QCOMPARE(r.status, 1);
    // The handler of unhandled errors words it.
    const QString mensagem = QStringLiteral("Arquivo corrompido: Erro de checksum ao ler o arquivo %1/Bancos.txt.").arg(tabelas);
    QCOMPARE(QString::fromUtf8(r.erro).trimmed(), mensagem);
    QCOMPARE(QJsonDocument::fromJson(r.saida).object()[QStringLiteral("erro")].toString(), mensagem);
}

void TestCli::creating_a_declaration_follows_the_dialog_checks_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("erro");
    const QString nome = QStringLiteral("José da Conceição");
    // The check digits of this CPF do not match, so creation is refused with status 1.
    QTest::newRow("invalid CPF") << QStringList{"--cpf", "11144477736", "--nome", nome, "--completa"} << 1
                                 << "Número de inscrição no CPF inválido";
    // The masked CPF 111.444.777-35 is the one already created at the start of the test, so it
    // counts as a duplicate; the expected message contains a carriage return between its two
    // sentences.
    QTest::newRow("duplicate CPF, masked") << QStringList{"--cpf", "111.444.777-35", "--nome", nome, "--simplificada"} << 1
                                           << "Já existe Declaração para este CPF.\rUtilize a opção Abrir no Menu Declaração ou corrija o CPF.";
    QTest::newRow("one-word name") << QStringList{"--cpf", "52998224725", "--nome", "José", "--completa"} << 1
                                   << "Nome tem menos de 2 partes";
    // Missing or doubled model options are usage errors with status 2, so no JSON error text is
    // compared.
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
    // Each row starts with a data folder holding one declaration, created with status 0.
    QCOMPARE(executar(pastas + QStringList{"criar", "--cpf", "11144477735", "--nome", "Ana Souza", "--completa"}).status, 0);

    const Resultado r = executar(pastas + QStringList{QStringLiteral("--json"), QStringLiteral("criar")} + argumentos);
    QCOMPARE(r.status, status);
    // Only refused checks with status 1 print a JSON error; usage errors with status 2 do not.
    if (status == 1)
        QCOMPARE(QJsonDocument::fromJson(r.saida).object()[QStringLiteral("erro")].toString(), erro);
    // Nothing is created for a refused declaration.
    const QStringList pastasDeclaracoes = QDir(dados.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // After any refusal the data folder still holds only the first declaration's folder.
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
    // lista[1] is the declaration created second; a new declaration is not yet generated and its
    // rectifying flag reads as a single space.
    QCOMPARE(lista[1].toObject(), (QJsonObject{{"cpf", "52998224725"}, {"nome", "João Lima"}, {"gerada", false},
                                               {"retificadora", " "}, {"completa", true}}));

    const Resultado pendencias = executar(pastas + QStringList{"pendencias", "--cpf", "52998224725"});
    QCOMPARE(pendencias.status, 0);
    const QJsonObject resultado = QJsonDocument::fromJson(pendencias.saida).object();
    const QJsonArray itens = resultado[QStringLiteral("itens")].toArray();
    int erros = 0;
    bool conjunta = false;
    // Counts the items flagged as errors and looks for the unanswered joint-declaration question,
    // reported on its sheet with number 0.
    for (const QJsonValue& item : itens) {
        erros += item[QStringLiteral("erro")].toBool() ? 1 : 0;
        conjunta = conjunta
            || (item[QStringLiteral("mensagem")].toString() == u"Pergunta \"Esta declaração é em conjunto\" sem resposta"
                && item[QStringLiteral("ficha")].toString() == u"Outras Informações Obrigatórias"
                && item[QStringLiteral("numero")].toInt() == 0);
    }
    QVERIFY(conjunta);
    // The totals must agree with the items: every item is either an error or a warning.
    QCOMPARE(resultado[QStringLiteral("erros")].toInt(), erros);
    QCOMPARE(resultado[QStringLiteral("avisos")].toInt(), itens.size() - erros);

    // Deletion accepts the CPF with dots and a dash, and it also removes the declaration's folder.
    QCOMPARE(executar(pastas + QStringList{"excluir", "--cpf", "529.982.247-25"}).status, 0);
    QCOMPARE(QJsonDocument::fromJson(executar(pastas + QStringList{"listar"}).saida).array().size(), 1);
    QVERIFY(!QDir(dados.filePath(QStringLiteral("52998224725"))).exists());
    // Deleting or checking a CPF that is no longer there exits with status 1.
    QCOMPARE(executar(pastas + QStringList{"excluir", "--cpf", "52998224725"}).status, 1);
    QCOMPARE(executar(pastas + QStringList{"pendencias", "--cpf", "52998224725"}).status, 1);
}

QStringList TestCli::declaracaoComRendimento(const QTemporaryDir& dados, bool completa, double rendimento,
                                             double retido, int quotas, bool retificadora)
{
    const QString tabelas = qEnvironmentVariable("VAXO_DADOS_TESTE");
    {
        // The facade gets folder paths ending in '/', while the options returned below do not.
        const auto fachada = FabricaVAXO::criarFachada(dados.path() + u'/', tabelas + u'/');
        IdDeclaracao id;
        id.setCPF(QStringLiteral("11144477735"));
        id.setIdDeclaracao(id.getCPF());
        id.setNome(QStringLiteral("Ana Souza"));
        id.setCompleta(completa);
        id.setRetificadora(retificadora ? kFlagSim : kFlagNao);
        // The number of quotas is always set here, 1 by default.
        fachada->recuperarDeclaracao(id).setNumeroQuotas(quotas);
        fachada->salvarDeclaracao(id);
        auto item = std::make_unique<RendPJ>();
        item->setCGCCPF(QStringLiteral("12.345.678/0001-95"));
        item->setNomeFontePagadora(QStringLiteral("Padaria São João Ltda"));
        item->setRedimentoPJ(rendimento);
        item->setImpostoRetidoFonte(retido);
        fachada->incluirRendPJ(id, std::move(item), false);
        fachada->salvarRendPJ(id, false);
    }
    return {QStringLiteral("--dados"), dados.path(), QStringLiteral("--tabelas"), tabelas};
}

void TestCli::the_summary_holds_the_summary_record_of_each_model_data()
{
    // The first four columns set up the declaration; campos holds the summary record's fields of
    // that model.
    QTest::addColumn<bool>("completa");
    QTest::addColumn<double>("rendimento");
    QTest::addColumn<double>("retido");
    QTest::addColumn<int>("quotas");
    QTest::addColumn<QStringList>("campos");
    // Fields of the summary record written with their two decimals.
    QTest::addColumn<QStringList>("trechos");

    const QStringList registro20 = {
        "VR_RENDJUR", "VR_RENDFISIC", "VR_RECEX", "VR_RESAR", "VR_TOTTRIB", "VR_PREVOF", "VR_PREVPRIV", "VR_FAPI",
        "VR_TOTPRIVADA", "VR_DEPEN", "VR_DESPINST", "VR_DESPMEDIC", "VR_PENSAO", "VR_LIVCAIX", "VR_DEDUC",
        "VR_BASECALC", "VR_IMPOSTO", "VR_DEDIMPOSTO", "VR_IMPDEV", "VR_IMPFONTE", "VR_CARNELINCE", "VR_IMPCOMPL",
        "VR_IMPEXT", "VR_TOTIMPPAGO", "VR_IMPREST", "VR_IMPPAGAR", "NR_QUOTAS", "VR_QUOTA", "VR_BENSANT",
        "VR_BENSATUAL", "VR_DIVIDAANT", "VR_DIVIDAATUAL", "VR_CONJUGE", "VR_TOTISENTOS", "VR_TOTEXCLUS", "VR_IMPGC",
        "VR_IMPRV", "VR_RENDJURDEPENDENTE", "VR_IMPFONTEDEPENDENTE", "VR_IMPPAGOVCBENS", "VR_IMPPAGOVCESPECIE"};
    const QStringList registro18 = {
        "VR_RENDTRIB", "VR_DESCSIMP", "VR_BASECALC", "VR_IMPDEVIDO", "VR_IMPOSTO", "VR_LINCE", "VR_IMPRESTIT",
        "VR_IMPPAGAR", "NR_QUOTAS", "VR_QUOTA", "VR_TOTISENTO", "VR_TOTEXCLUSIVO", "VR_CONJUGE",
        "VR_RENDTRIBDEPENDENTE", "VR_IMPOSTODEPENDENTE", "VR_IMPPAGOESPECIE"};

    // Base 60.000,00: tax 11.423,10, balance 6.423,10; 8 quotas typed, 6
    // allowed, of 1.070,51 each.
    QTest::newRow("full model with a balance to pay")
        << true << 60000.0 << 5000.0 << 8 << registro20
        << QStringList{"\"VR_RENDJUR\":60000.00", "\"VR_TOTTRIB\":60000.00", "\"VR_IMPOSTO\":11423.10",
                       "\"VR_IMPFONTE\":5000.00", "\"VR_TOTIMPPAGO\":5000.00", "\"VR_IMPREST\":0.00",
                       "\"VR_IMPPAGAR\":6423.10", "\"QT_MAX_QUOTAS\":6", "\"NR_QUOTAS\":6", "\"VR_QUOTA\":1070.51"};
    // Discount 4.000,00, base 16.000,00, tax 495,60: 504,40 to refund.
    QTest::newRow("simplified model with a refund")
        << false << 20000.0 << 1000.0 << 3 << registro18
        << QStringList{"\"VR_RENDTRIB\":20000.00", "\"VR_DESCSIMP\":4000.00", "\"VR_BASECALC\":16000.00",
                       "\"VR_IMPDEVIDO\":495.60", "\"VR_IMPOSTO\":1000.00", "\"VR_IMPRESTIT\":504.40",
                       "\"VR_IMPPAGAR\":0.00", "\"QT_MAX_QUOTAS\":0", "\"NR_QUOTAS\":0", "\"VR_QUOTA\":0.00"};
}

void TestCli::the_summary_holds_the_summary_record_of_each_model()
{
    QFETCH(bool, completa);
    QFETCH(double, rendimento);
    QFETCH(double, retido);
    QFETCH(int, quotas);
    QFETCH(QStringList, campos);
    QFETCH(QStringList, trechos);
    QTemporaryDir dados;
    // Both rows use CPF 11144477735, asked below in masked form.
    const QStringList pastas = declaracaoComRendimento(dados, completa, rendimento, retido, quotas);

    const Resultado r = executar(pastas + QStringList{"--json", "resumo", "--cpf", "111.444.777-35"});
    QCOMPARE(r.status, 0);
    const QJsonObject resumo = QJsonDocument::fromJson(r.saida).object();
    // Both models also show the special demonstratives' amounts.
    const QStringList demonstrativos = {
        "AR_RESTRIB_BRASIL", "AR_RESTRIB_EXTERIOR", "AR_NAOTRIB", "GC_ISENTO", "GC_EXCLUSIVO", "GC_IMPOSTOPAGO",
        "VC_ISENTO", "VC_EXCLUSIVOBENS", "VC_EXCLUSIVOESPECIE", "VC_IMPOSTOBENS", "VC_IMPOSTOESPECIE", "RV_GANHOS",
        "RV_IMPOSTOPAGO"};
    // The keys are sorted because QJsonObject::keys returns them in sorted order; the summary must
    // hold exactly these keys, no more and no fewer.
    QStringList esperadas = campos + demonstrativos + QStringList{"modelo", "QT_MAX_QUOTAS"};
    esperadas.sort();
    QCOMPARE(resumo.keys(), esperadas);
    QCOMPARE(resumo[QStringLiteral("modelo")].toString(),
             completa ? QStringLiteral("completa") : QStringLiteral("simplificada"));
    // The snippets are looked for in the raw output text, so the two decimals as written are
    // checked, which parsing the JSON would not show.
    for (const QString& trecho : trechos)
        QVERIFY2(r.saida.contains(trecho.toUtf8()), qPrintable(trecho));
}

void TestCli::the_summary_reads_as_portuguese_without_json()
{
    QTemporaryDir dados;
    const QStringList pastas = declaracaoComRendimento(dados, true, 60000, 5000);
    const Resultado r = executar(pastas + QStringList{"resumo", "--cpf", "11144477735"});
    QCOMPARE(r.status, 0);
    const QString texto = QString::fromUtf8(r.saida);
    // Without --json the summary is plain text whose first line gives the model, the masked CPF
    // and the name.
    QVERIFY(texto.startsWith(QStringLiteral("Resumo da Declaração Completa - CPF 111.444.777-35 - Ana Souza")));
    const QStringList linhas = texto.split(u'\n');
    // Returns the last space-separated word of the first line whose trimmed text starts with the
    // label and a space, or an empty string when no line matches; "Saldo de imposto a pagar ...
    // 6.423,10" gives "6.423,10".
    const auto valorDe = [&](const QString& rotulo) {
        for (const QString& linha : linhas) {
            if (linha.trimmed().startsWith(rotulo + u' '))
                return linha.section(u' ', -1);
        }
        return QString();
    };
    QCOMPARE(valorDe(QStringLiteral("Recebidos de pessoas jurídicas pelo titular")), QStringLiteral("60.000,00"));
    QCOMPARE(valorDe(QStringLiteral("Imposto retido na fonte do titular")), QStringLiteral("5.000,00"));
    QCOMPARE(valorDe(QStringLiteral("Saldo de imposto a pagar")), QStringLiteral("6.423,10"));
    // The declaration has no assets, so this total is 0,00.
    QCOMPARE(valorDe(QStringLiteral("Bens e Direitos em 31/12/2002")), QStringLiteral("0,00"));
    QCOMPARE(valorDe(QStringLiteral("Quantidade máxima de quotas")), QStringLiteral("6"));
}

void TestCli::a_declaration_is_converted_both_ways()
{
    QTemporaryDir dados;
    const QStringList pastas = declaracaoComRendimento(dados, true, 60000, 5000) + QStringList{"--json"};
    // Reads the model of the first and only declaration in the list.
    const auto completa = [&] {
        return QJsonDocument::fromJson(executar(pastas + QStringList{"listar"}).saida).array()[0][QStringLiteral("completa")].toBool();
    };

    const Resultado simplificada = executar(pastas + QStringList{"converter", "--cpf", "11144477735", "--simplificada"});
    QCOMPARE(simplificada.status, 0);
    // Standard output holds only the JSON result, while the notice about the transferred data goes
    // to standard error.
    QCOMPARE(QJsonDocument::fromJson(simplificada.saida).object(),
             (QJsonObject{{"cpf", "11144477735"}, {"modelo", "simplificada"}}));
    QVERIFY(simplificada.erro.contains("Os dados da Declaração Completa foram transferidos para a Declaração Simplificada."));
    QVERIFY(!completa());
    const QJsonObject resumo = QJsonDocument::fromJson(executar(pastas + QStringList{"resumo", "--cpf", "11144477735"}).saida).object();
    QCOMPARE(resumo[QStringLiteral("modelo")].toString(), QStringLiteral("simplificada"));
    // After the conversion the whole 60.000,00 of income appears as the simplified model's taxable
    // income.
    QCOMPARE(resumo[QStringLiteral("VR_RENDTRIB")].toDouble(), 60000.0);

    const Resultado volta = executar(pastas + QStringList{"converter", "--cpf", "11144477735", "--completa"});
    QCOMPARE(volta.status, 0);
    QCOMPARE(QJsonDocument::fromJson(volta.saida).object()[QStringLiteral("modelo")].toString(), QStringLiteral("completa"));
    QVERIFY(volta.erro.contains("Os dados da Declaração Simplificada foram transferidos para a Declaração Completa."));
    QVERIFY(completa());
}

void TestCli::a_rectifying_declaration_is_converted_only_when_told_to_go_on()
{
    QTemporaryDir dados;
    // The same declaration as above, but marked as rectifying.
    const QStringList pastas = declaracaoComRendimento(dados, true, 60000, 5000, 1, true) + QStringList{"--json"};
    const QStringList converter = {"converter", "--cpf", "11144477735", "--simplificada"};

    // Without answers to its questions the conversion is cancelled with status 1 and the
    // declaration stays in the full model.
    const Resultado recusada = executar(pastas + converter);
    QCOMPARE(recusada.status, 1);
    QCOMPARE(QJsonDocument::fromJson(recusada.saida).object(), (QJsonObject{{"erro", "Conversão cancelada"}}));
    QVERIFY(recusada.erro.contains("Continua a conversão?"));
    QVERIFY(recusada.erro.contains("Conversão cancelada"));
    QVERIFY(QJsonDocument::fromJson(executar(pastas + QStringList{"listar"}).saida).array()[0][QStringLiteral("completa")].toBool());

    // The two options answer the questions the first run printed, and the conversion then goes
    // through.
    const Resultado aceita = executar(pastas + converter + QStringList{"--retificadora-sim", "--compensar-nao"});
    QCOMPARE(aceita.status, 0);
    QVERIFY(!QJsonDocument::fromJson(executar(pastas + QStringList{"listar"}).saida).array()[0][QStringLiteral("completa")].toBool());
}

void TestCli::converting_to_the_model_it_has_is_refused_data()
{
    QTest::addColumn<bool>("completa");
    QTest::addColumn<QString>("opcao");
    QTest::addColumn<QString>("erro");
    QTest::newRow("full") << true << "--completa" << "A declaração do CPF 111.444.777-35 já é do modelo Completo.";
    QTest::newRow("simplified") << false << "--simplificada"
                                << "A declaração do CPF 111.444.777-35 já é do modelo Simplificado.";
}

void TestCli::converting_to_the_model_it_has_is_refused()
{
    QFETCH(bool, completa);
    QFETCH(QString, opcao);
    QFETCH(QString, erro);
    QTemporaryDir dados;
    // Income and tax withheld barely matter here; only the model is checked.
    const QStringList pastas = declaracaoComRendimento(dados, completa, 1000, 0);
    const Resultado r = executar(pastas + QStringList{"--json", "converter", "--cpf", "11144477735", opcao});
    QCOMPARE(r.status, 1);
    QCOMPARE(QString::fromUtf8(r.erro).trimmed(), erro);
    QCOMPARE(QJsonDocument::fromJson(r.saida).object()[QStringLiteral("erro")].toString(), erro);
    // Converting a CPF that has no declaration in this folder also exits with status 1.
    QCOMPARE(executar(pastas + QStringList{"converter", "--cpf", "52998224725", opcao}).status, 1);
}

// Creates the test object for the caller to run and own.
QObject* novoTestCli() { return new TestCli; }

#include "TestCli.moc"
