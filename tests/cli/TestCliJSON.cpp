/*
 * Runs the command line as a child process through executarCli to check its JSON paths, giving
 * each case its own data folder inside dir_ and using the services only to seed declarations. The
 * round-trip test takes four outputs of a declaration, exports it, deletes it, imports the file
 * again and requires all four to match byte for byte. The refusal test feeds a bad document to a
 * seeded folder and requires status 1, a message naming the fault and an unchanged folder. The
 * last two tests import documented examples and check that one can be written and validated and
 * that an income statement accumulates.
 */
#include "ExecucaoCli.h"

#include "services/DeclaracaoCheiaTeste.h"
#include "services/FabricaVAXO.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Maps each file under raiz, hidden ones included and found through every subfolder, to its bytes.
// The key is the path after the raiz prefix, so two snapshots of one folder compare equal as
// QMaps. A file that fails to open is kept with empty content, not skipped.
QMap<QString, QByteArray> conteudo(const QString& raiz)
{
    QMap<QString, QByteArray> arquivos;
    QDirIterator it(raiz, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        QFile f(caminho);
        f.open(QIODevice::ReadOnly);
        arquivos.insert(caminho.mid(raiz.size()), f.readAll());
    }
    return arquivos;
}

// Gives an empty array when the file cannot be opened, so a missing file shows up as a failed
// comparison rather than an error.
QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the file opened and every byte was written; a short write counts as failure.
bool gravarArquivo(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Bank data for a refund; a declaration with tax to pay is told they do not
// apply and is written all the same.
const QStringList kBanco{"--banco", "001", "--agencia", "1234", "--conta", "56789"};

} // namespace

// A declaration taken out and put back as a JSON document through the
// command line, and an income statement applied from one.
class TestCliJSON : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void a_declaration_goes_out_and_back_unchanged_data();
    void a_declaration_goes_out_and_back_unchanged();
    void a_refused_document_changes_nothing_data();
    void a_refused_document_changes_nothing();
    void the_documented_example_imports_and_is_written_for_delivery();
    void an_income_statement_adds_every_time_it_is_applied();

private:
    // Puts the data folder and the tables folder from initTestCase before every command and runs
    // it with trabalho as its working directory.
    ResultadoCli vaxo(const QString& dados, const QStringList& comando, const QString& trabalho) const
    {
        return executarCli(QStringList{"--dados", dados, "--tabelas", tabelas_} + comando, trabalho);
    }

    // Parent of each case's own temporary folder, removed with the test object.
    QTemporaryDir dir_;
    QString tabelas_;
};

void TestCliJSON::initTestCase()
{
    QVERIFY(dir_.isValid());
    // The tables folder is shared by all cases; it is empty when VAXO_DADOS_TESTE is unset.
    tabelas_ = qEnvironmentVariable("VAXO_DADOS_TESTE");
}

void TestCliJSON::a_declaration_goes_out_and_back_unchanged_data()
{
    // Each row seeds the full or simplified model, with or without an address abroad, so the round
    // trip covers all four combinations.
    QTest::addColumn<bool>("completa");
    QTest::addColumn<bool>("exterior");
    QTest::newRow("full model") << true << false;
    QTest::newRow("simplified model") << false << false;
    QTest::newRow("full model, address abroad") << true << true;
    QTest::newRow("simplified model, address abroad") << false << true;
}

void TestCliJSON::a_declaration_goes_out_and_back_unchanged()
{
    QFETCH(bool, completa);
    QFETCH(bool, exterior);
    // A folder of its own for each row, so rows never see each other's data.
    QTemporaryDir caso(dir_.filePath(QStringLiteral("ida-volta-XXXXXX")));
    const QString dados = caso.filePath(QStringLiteral("Dados"));
    // Seeds the declaration through the services in the same data folder the command line then
    // reads.
    DeclaracaoCheiaTeste::criar(*FabricaVAXO::criarFachada(dados, tabelas_), completa, exterior);
    const QString cpf = DeclaracaoCheiaTeste::kCPF;

    // What the declaration gives before: its delivery file, summary, pending
    // items and document.
    struct Retrato {
        QByteArray entrega, resumo, pendencias, documento;
    };
    // Writes the delivery file into pasta with the bank data and reads it back from the path
    // gravar prints. It then takes the JSON summary, the JSON pending list and the exported
    // document from stdout. A failed gravar only warns, leaving entrega empty for the caller's
    // checks to catch.
    const auto retratar = [&](const QString& pasta) {
        Retrato r;
        QDir().mkpath(pasta);
        const ResultadoCli gravar = vaxo(dados, QStringList{"gravar", "--cpf", cpf, "--pasta", pasta} + kBanco, caso.path());
        if (gravar.status != 0)
            qWarning("%s", gravar.erro.constData());
        r.entrega = ler(QString::fromUtf8(gravar.saida).trimmed());
        r.resumo = vaxo(dados, {"--json", "resumo", "--cpf", cpf}, caso.path()).saida;
        r.pendencias = vaxo(dados, {"--json", "pendencias", "--cpf", cpf}, caso.path()).saida;
        r.documento = vaxo(dados, {"exportar", "--cpf", cpf}, caso.path()).saida;
        return r;
    };
    const Retrato antes = retratar(caso.filePath(QStringLiteral("antes")));
    QVERIFY(!antes.entrega.isEmpty());
    // Exporting without a file argument prints the document, which must be a JSON object.
    QVERIFY(antes.documento.startsWith('{'));

    const QString arquivo = caso.filePath(QStringLiteral("declaracao.json"));
    // With a file argument the same export is written to that file and must equal what was
    // printed.
    QCOMPARE(vaxo(dados, {"exportar", "--cpf", cpf, arquivo}, caso.path()).status, 0);
    QCOMPARE(ler(arquivo), antes.documento);
    // Deleting first makes the import a real restore and not a clash with an existing declaration,
    // which without --substituir is refused.
    QCOMPARE(vaxo(dados, {"excluir", "--cpf", cpf}, caso.path()).status, 0);
    const ResultadoCli importar = vaxo(dados, {"importar", arquivo}, caso.path());
    QVERIFY2(importar.status == 0, importar.erro.constData());

    const Retrato depois = retratar(caso.filePath(QStringLiteral("depois")));
    QCOMPARE(depois.documento, antes.documento);
    QCOMPARE(depois.resumo, antes.resumo);
    QCOMPARE(depois.pendencias, antes.pendencias);
    // Equal delivery files show the imported declaration matches down to the written record, not
    // only in its JSON.
    QCOMPARE(depois.entrega, antes.entrega);
}

void TestCliJSON::a_refused_document_changes_nothing_data()
{
    QTest::addColumn<QByteArray>("documento");
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<QString>("mensagem");

    // inicio leaves the object open with a trailing comma and space, so each row appends the
    // identity and then its own keys or a closing brace.
    const QByteArray inicio = R"({"formato": "vaxo2003-declaracao", "versao": 1, )";
    const QByteArray identidade = R"("IdDeclaracao": {"CPF": "11144477735", "Nome": "JOSÉ DA CONCEIÇÃO", "Completa": true})";
    QTest::newRow("broken JSON names its line and column")
        << QByteArray(inicio + "\n" + identidade + ",\n\"Bens\": [}") << QStringList{} << "linha 3";
    // Paths count array items from 1, so the first asset is Bens[1].
    QTest::newRow("an unknown key names its path")
        << QByteArray(inicio + identidade + R"(, "Bens": [{"Descricao": "Casa", "Cor": "azul"}]})") << QStringList{}
        << "Bens[1].Cor";
    QTest::newRow("a wrong type names its path")
        << QByteArray(inicio + identidade + R"(, "Bens": [{"ValorAnoAtual": "mil"}]})") << QStringList{}
        << "Bens[1].ValorAnoAtual";
    // With --substituir the existing declaration is no obstacle, so the refusal can only come from
    // the CPF check.
    QTest::newRow("a CPF that fails its check")
        << QByteArray(inicio + R"("IdDeclaracao": {"CPF": "11144477736", "Nome": "JOSÉ DA CONCEIÇÃO", "Completa": true}})")
        << QStringList{"--substituir"} << "IdDeclaracao.CPF: Número de inscrição no CPF inválido";
    // Also run with --substituir, so only the setter's refusal can stop the import.
    QTest::newRow("a value the ficha's setter refuses")
        << QByteArray(inicio + identidade + R"(, "Contribuinte": {"Endereco": {"ContactarViaEmail": true}}})")
        << QStringList{"--substituir"} << "Contribuinte.Endereco.ContactarViaEmail";
    // Expects the seeded declaration to share identidade's CPF, so a plain import collides with
    // it.
    QTest::newRow("an existing declaration without --substituir")
        << QByteArray(inicio + identidade + "}") << QStringList{} << "Já existe declaração para o CPF";
}

void TestCliJSON::a_refused_document_changes_nothing()
{
    QFETCH(QByteArray, documento);
    QFETCH(QStringList, opcoes);
    QFETCH(QString, mensagem);
    QTemporaryDir caso(dir_.filePath(QStringLiteral("recusa-XXXXXX")));
    const QString dados = caso.filePath(QStringLiteral("Dados"));
    DeclaracaoCheiaTeste::criar(*FabricaVAXO::criarFachada(dados, tabelas_), true);
    // Every byte of the data folder before the import, compared afterwards to show a refused
    // document writes nothing, not even in part.
    const auto antes = conteudo(dados);

    const QString arquivo = caso.filePath(QStringLiteral("recusado.json"));
    QVERIFY(gravarArquivo(arquivo, documento));
    const ResultadoCli r = vaxo(dados, QStringList{"importar", arquivo} + opcoes, caso.path());
    QCOMPARE(r.status, 1);
    // The message is searched for in stderr, which is also shown if the check fails.
    QVERIFY2(QString::fromUtf8(r.erro).contains(mensagem), r.erro.constData());
    QCOMPARE(conteudo(dados), antes);
}

void TestCliJSON::the_documented_example_imports_and_is_written_for_delivery()
{
    QTemporaryDir caso(dir_.filePath(QStringLiteral("exemplo-XXXXXX")));
    const QString dados = caso.filePath(QStringLiteral("Dados"));
    // With --json, stdout carries an object whose cpf key names the imported declaration.
    const ResultadoCli importar
        = vaxo(dados, {"--json", "importar", QStringLiteral(VAXO_PASTA_DOCS "/exemplos/declaracao-completa.json")}, caso.path());
    QVERIFY2(importar.status == 0, importar.erro.constData());
    const QString cpf = QJsonDocument::fromJson(importar.saida).object().value(QStringLiteral("cpf")).toString();
    QVERIFY(!cpf.isEmpty());

    const QString pasta = caso.filePath(QStringLiteral("entrega"));
    QVERIFY(QDir().mkpath(pasta));
    const ResultadoCli gravar = vaxo(dados, QStringList{"gravar", "--cpf", cpf, "--pasta", pasta} + kBanco, caso.path());
    QVERIFY2(gravar.status == 0, gravar.erro.constData());
    // gravar prints the delivery file's path, and validar checks the file written there.
    const ResultadoCli validar = vaxo(dados, {"validar", QString::fromUtf8(gravar.saida).trimmed()}, caso.path());
    QVERIFY2(validar.status == 0, validar.erro.constData());
}

void TestCliJSON::an_income_statement_adds_every_time_it_is_applied()
{
    QTemporaryDir caso(dir_.filePath(QStringLiteral("comprovante-XXXXXX")));
    const QString dados = caso.filePath(QStringLiteral("Dados"));
    const QString cpf = QStringLiteral("52998224725");
    QCOMPARE(vaxo(dados, {"criar", "--cpf", cpf, "--nome", "Ana Lima", "--completa"}, caso.path()).status, 0);
    const QString comprovante = QStringLiteral(VAXO_PASTA_DOCS "/exemplos/comprovante.json");
    // The expected amount comes from the same example file, so the test follows that file's
    // figures.
    const double total = QJsonDocument::fromJson(ler(comprovante)).object().value(QStringLiteral("TotalRendimentos")).toDouble();

    // Reads VR_RENDJUR from a fresh summary on each call, so it reflects every statement applied
    // so far.
    const auto rendimentosPJ = [&] {
        const ResultadoCli r = vaxo(dados, {"--json", "resumo", "--cpf", cpf}, caso.path());
        return QJsonDocument::fromJson(r.saida).object().value(QStringLiteral("VR_RENDJUR")).toDouble();
    };
    const ResultadoCli primeira = vaxo(dados, {"comprovante", "--cpf", cpf, comprovante}, caso.path());
    QVERIFY2(primeira.status == 0, primeira.erro.constData());
    QVERIFY(!primeira.saida.trimmed().isEmpty());
    QCOMPARE(rendimentosPJ(), total);

    // Applied a second time, in JSON mode, with a fichas key in the output. A statement of 1000
    // must leave 2000, showing the statement adds to the earlier one instead of replacing it.
    const ResultadoCli segunda = vaxo(dados, {"--json", "comprovante", "--cpf", cpf, comprovante}, caso.path());
    QCOMPARE(segunda.status, 0);
    QVERIFY(QJsonDocument::fromJson(segunda.saida).object().contains(QStringLiteral("fichas")));
    QCOMPARE(rendimentosPJ(), 2 * total);
}

// Factory main uses to build this test object.
QObject* novoTestCliJSON() { return new TestCliJSON; }

#include "TestCliJSON.moc"
