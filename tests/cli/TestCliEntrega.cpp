/*
 * Runs the built program as a child process on declarations prepared through the facade. It covers
 * writing a delivery file, validating it and catching its damage, backup copies and restores, last
 * year's file, the demonstratives and the sibling exports. Each test makes its own temporary
 * store, fills it with declaracaoPronta before any command runs, then chains commands through
 * executar. It checks the exit status, standard output or error, and JSON fields. In these tests
 * status 0 is success, 1 a refusal and 2 a command run without an argument it needs.
 */
#include "../delivery/DemonstrativosExemplo.h"
#include "DeclaracaoProntaTeste.h"

#include "delivery/HashAdaptor.h"
#include "model/Declaracao.h"
#include "services/FabricaVAXO.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The commands of the declaration files, run as users run them.
class TestCliEntrega : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void a_declaration_with_errors_is_not_written();
    void delivery_file_is_written_checked_and_its_damage_caught();
    void backup_copy_is_kept_unless_replaced_and_restores();
    void last_years_file_starts_a_declaration();
    void the_demonstratives_show_in_summary_and_pending_items_and_survive_a_restore();
    void the_sibling_exports_are_imported_and_carried_into_the_delivery_file();

private:
    // Exit code of one run with both captured streams; status is -1 when the process did not exit
    // normally.
    struct Resultado {
        int status = -1;
        QByteArray saida;
        QByteArray erro;
    };
    Resultado executar(const QStringList& argumentos);
    // A simplified declaration with every answer a delivery file needs,
    // prepared through the facade; the folder options of the binary.
    QStringList declaracaoPronta(const QTemporaryDir& dados, bool completa = false);

    // Working folder of every run; stores and targets are separate temporary folders made by each
    // test.
    QTemporaryDir dir_;
};

namespace {

const QString kCPF = QStringLiteral("11144477735");

} // namespace

void TestCliEntrega::initTestCase()
{
    QVERIFY(dir_.isValid());
}

TestCliEntrega::Resultado TestCliEntrega::executar(const QStringList& argumentos)
{
    // Output is read only after the process ends or the 60000 ms wait runs out; a crash gives -1
    // in place of the exit code.
    QProcess processo;
    processo.setWorkingDirectory(dir_.path());
    processo.start(QStringLiteral(VAXO_BINARIO), argumentos);
    processo.waitForFinished(60000);
    return {processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1,
            processo.readAllStandardOutput(), processo.readAllStandardError()};
}

QStringList TestCliEntrega::declaracaoPronta(const QTemporaryDir& dados, bool completa)
{
    const QString tabelas = qEnvironmentVariable("VAXO_DADOS_TESTE");
    {
        // The facade lives only in this block, so it is destroyed before the binary opens the same
        // store.
        const auto fachada = FabricaVAXO::criarFachada(dados.path() + u'/', tabelas + u'/');
        declaracaoProntaTeste(*fachada, kCPF, completa);
    }
    // The same two folders the facade used, without the trailing slash.
    return {QStringLiteral("--dados"), dados.path(), QStringLiteral("--tabelas"), tabelas};
}

// A declaration only created has blocking errors, so gravar refuses it and the target stays empty.
void TestCliEntrega::a_declaration_with_errors_is_not_written()
{
    QTemporaryDir dados;
    QTemporaryDir destino;
    const QStringList pastas{QStringLiteral("--dados"), dados.path(), QStringLiteral("--tabelas"),
                             qEnvironmentVariable("VAXO_DADOS_TESTE")};
    QCOMPARE(executar(pastas + QStringList{"criar", "--cpf", kCPF, "--nome", "Ana Souza", "--completa"}).status, 0);
    const Resultado r = executar(pastas + QStringList{"gravar", "--cpf", kCPF, "--pasta", destino.path()});
    QCOMPARE(r.status, 1);
    QVERIFY(r.erro.contains("A declaração não será gravada por existirem erros impeditivos."));
    QVERIFY(QDir(destino.path()).entryList(QDir::Files).isEmpty());

    // The same store, now filled by declaracaoPronta, is refused for a target folder that does not
    // exist.
    const Resultado semPasta =
        executar(declaracaoPronta(dados) + QStringList{"gravar", "--cpf", kCPF, "--pasta", dados.filePath("nao-existe")});
    QCOMPARE(semPasta.status, 1);
    QVERIFY(semPasta.erro.contains("Pasta de gravação não encontrada: "));
}

void TestCliEntrega::delivery_file_is_written_checked_and_its_damage_caught()
{
    QTemporaryDir dados;
    QTemporaryDir destino;
    const QStringList pastas = declaracaoPronta(dados);
    // With --json the path of the written file comes back in the field arquivo.
    const Resultado gravado = executar(pastas + QStringList{"--json", "gravar", "--cpf", kCPF, "--pasta", destino.path()});
    QCOMPARE(gravado.status, 0);
    const QString arquivo = QJsonDocument::fromJson(gravado.saida).object().value("arquivo").toString();
    QVERIFY(arquivo.endsWith(kCPF + QStringLiteral("-VAXO-2003-2002-ORIGI.DEC")));

    const Resultado valido = executar(pastas + QStringList{"--json", "validar", arquivo});
    QCOMPARE(valido.status, 0);
    const QJsonObject id = QJsonDocument::fromJson(valido.saida).object();
    QCOMPARE(id.value("cpf").toString(), kCPF);
    // completa is false because declaracaoPronta was called without it.
    QCOMPARE(id.value("completa").toBool(), false);
    QCOMPARE(id.value("retificadora").toBool(), false);

    // One amount of the income record changed: caught by the line's control;
    // with the control made again by hand, by the file hash in the header.
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray original = f.readAll();
    f.close();
    // First pass flips one character of record 17 and leaves its control stale; the second also
    // makes the control again, so only the header's hash of the file disagrees.
    for (const bool refazerControle : {false, true}) {
        // Each pass starts from the original bytes, so the second does not stack on the first.
        QList<QByteArray> linhas = original.split('\n');
        for (QByteArray& linha : linhas) {
            if (linha.startsWith("17")) {
                // chopped(1) drops the CR; position 20 turns 1 into 2 and anything else into 1, so
                // that character always changes.
                QString texto = QString::fromLatin1(linha.chopped(1));
                texto[20] = texto[20] == u'1' ? u'2' : u'1';
                if (refazerControle)
                    texto = texto.chopped(10) + HashAdaptor::crcTexto(texto.chopped(10));
                linha = texto.toLatin1() + '\r';
            }
        }
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(linhas.join('\n'));
        f.close();
        const Resultado danificado = executar(pastas + QStringList{"validar", arquivo});
        QCOMPARE(danificado.status, 1);
        const QByteArray esperado = refazerControle ? "Arquivo danificado" : "Registro 17 inválido no arquivo.";
        QVERIFY2(danificado.erro.contains(esperado), danificado.erro.constData());
    }
}

void TestCliEntrega::backup_copy_is_kept_unless_replaced_and_restores()
{
    QTemporaryDir dados;
    QTemporaryDir destino;
    const QStringList pastas = declaracaoPronta(dados);
    const QStringList copia{"copia", "--cpf", kCPF, "--pasta", destino.path()};
    QCOMPARE(executar(pastas + copia).status, 0);
    const QString arquivo = QDir(destino.path()).filePath(kCPF + QStringLiteral("-VAXO-2003-2002-ORIGI.DBK"));
    QVERIFY(QFile::exists(arquivo));

    // A second copy to the same folder without --substituir is refused as if the user had
    // declined.
    const Resultado mantida = executar(pastas + copia);
    QCOMPARE(mantida.status, 1);
    QVERIFY(mantida.erro.contains("Gravação cancelada pelo usuário"));
    QCOMPARE(executar(pastas + copia + QStringList{"--substituir"}).status, 0);
    QCOMPARE(executar(pastas + QStringList{"validar", arquivo}).status, 0);

    // The declaration is there: a restore replaces it only when told to.
    const Resultado recusada = executar(pastas + QStringList{"restaurar", arquivo});
    QCOMPARE(recusada.status, 1);
    QCOMPARE(executar(pastas + QStringList{"excluir", "--cpf", kCPF}).status, 0);
    const Resultado restaurada = executar(pastas + QStringList{"restaurar", arquivo});
    QCOMPARE(restaurada.status, 0);
    QVERIFY(restaurada.saida.contains("Restauração da declaração de Ana Conceição Souza, CPF: 111.444.777-35"));
    // With --substituir the restore replaces the declaration just restored.
    QCOMPARE(executar(pastas + QStringList{"restaurar", arquivo, "--substituir"}).status, 0);
    QCOMPARE(executar(pastas + QStringList{"pendencias", "--cpf", kCPF}).status, 0);
}

void TestCliEntrega::last_years_file_starts_a_declaration()
{
    // This year's delivery file is not last year's: its header is refused.
    QTemporaryDir dados;
    QTemporaryDir destino;
    const QStringList pastas = declaracaoPronta(dados);
    QCOMPARE(executar(pastas + QStringList{"copia", "--cpf", kCPF, "--pasta", destino.path()}).status, 0);
    const QString copia = QDir(destino.path()).filePath(kCPF + QStringLiteral("-VAXO-2003-2002-ORIGI.DBK"));
    // The backup copy under last year's kind of name; its header is still this year's.
    const QString anterior = QDir(destino.path()).filePath(kCPF + QStringLiteral(".F2O"));
    QVERIFY(QFile::copy(copia, anterior));
    const Resultado r = executar(pastas + QStringList{"importar-anterior", anterior, "--substituir"});
    QCOMPARE(r.status, 1);
    QVERIFY(!r.erro.isEmpty());
    // Without a file name the command stops with status 2, apart from the refusal's 1.
    QCOMPARE(executar(pastas + QStringList{"importar-anterior"}).status, 2);
}

void TestCliEntrega::the_demonstratives_show_in_summary_and_pending_items_and_survive_a_restore()
{
    QTemporaryDir dados;
    QTemporaryDir destino;
    const QStringList pastas = declaracaoPronta(dados);
    {
        const auto fachada =
            FabricaVAXO::criarFachada(dados.path() + u'/', qEnvironmentVariable("VAXO_DADOS_TESTE") + u'/');
        const IdDeclaracaoPtr id = fachada->obterIdDeclaracao(kCPF);
        DemonstrativosExemplo::preencherTodos(*fachada, *id);
        // A register number with a wrong check digit: a warning only.
        auto imovel = std::make_unique<IdentificacaoAR>();
        imovel->setCodigo(QStringLiteral("10"));
        imovel->setNomeImovel(QStringLiteral("Sítio Boa Vista"));
        imovel->setLocalizacaoImovel(QStringLiteral("Cunha"));
        imovel->setArea(12);
        imovel->setParticipacao(100);
        imovel->setCondicaoExploracao(QStringLiteral("1"));
        imovel->setNumeroWJB(QStringLiteral("12345678"));
        fachada->atividadeRural().identificacao().incluir(*id, std::move(imovel), LadoAR::kBrasil);
        fachada->atividadeRural().identificacao().salvar(*id, LadoAR::kBrasil);
    }

    const QStringList resumo{"--json", "resumo", "--cpf", kCPF};
    const Resultado antes = executar(pastas + resumo);
    QCOMPARE(antes.status, 0);
    const QJsonObject valores = QJsonDocument::fromJson(antes.saida).object();
    // Totals of the demonstratives filled by DemonstrativosExemplo::preencherTodos.
    QCOMPARE(valores.value(QStringLiteral("AR_RESTRIB_BRASIL")).toDouble(), 20000.00);
    QCOMPARE(valores.value(QStringLiteral("AR_RESTRIB_EXTERIOR")).toDouble(), 700.00);
    QCOMPARE(valores.value(QStringLiteral("GC_EXCLUSIVO")).toDouble(), 90000.00);
    QCOMPARE(valores.value(QStringLiteral("VC_EXCLUSIVOBENS")).toDouble(), 14000.00);
    QCOMPARE(valores.value(QStringLiteral("RV_IMPOSTOPAGO")).toDouble(), 470.00);
    // The simplified model's taxable income holds the rural result.
    QCOMPARE(valores.value(QStringLiteral("VR_RENDTRIB")).toDouble(), 30000.00 + 20000.00 + 700.00);

    // The wrong check digit of the register number shows as a pending item while resumo still
    // succeeds.
    const Resultado pendencias = executar(pastas + QStringList{"pendencias", "--cpf", kCPF});
    QVERIFY2(QString::fromUtf8(pendencias.saida).contains(QStringLiteral("Número do imóvel na WJB inválido.")),
             pendencias.saida.constData());

    // A copy, a deletion and a restore must give a byte-equal summary and pending items, so the
    // backup carries every demonstrative and the register number.
    QCOMPARE(executar(pastas + QStringList{"copia", "--cpf", kCPF, "--pasta", destino.path()}).status, 0);
    const QString arquivo = QDir(destino.path()).filePath(kCPF + QStringLiteral("-VAXO-2003-2002-ORIGI.DBK"));
    QCOMPARE(executar(pastas + QStringList{"validar", arquivo}).status, 0);
    QCOMPARE(executar(pastas + QStringList{"excluir", "--cpf", kCPF}).status, 0);
    QCOMPARE(executar(pastas + QStringList{"restaurar", arquivo}).status, 0);
    QCOMPARE(executar(pastas + resumo).saida, antes.saida);
    QCOMPARE(executar(pastas + QStringList{"pendencias", "--cpf", kCPF}).saida, pendencias.saida);
}

void TestCliEntrega::the_sibling_exports_are_imported_and_carried_into_the_delivery_file()
{
    QTemporaryDir dados;
    QTemporaryDir destino;
    // The monthly-payment sheet exists only in the full model.
    const QStringList pastas = declaracaoPronta(dados, true);
    const QString exportacoes = QStringLiteral(VAXO_PASTA_IMPORTACAO);
    const QStringList resumo{"--json", "resumo", "--cpf", kCPF};
    const QByteArray antes = executar(pastas + resumo).saida;

    // Refused files change nothing.
    const Resultado outroCPF = executar(pastas + QStringList{"importar-ganhos-capital",
        exportacoes + "/outrocpf/52998224.ge2", "--cpf", kCPF});
    QCOMPARE(outroCPF.status, 1);
    QVERIFY(QString::fromUtf8(outroCPF.erro).contains(QStringLiteral("Declaração não pertence ao CPF 111.444.777-35.")));
    const Resultado danificado = executar(pastas + QStringList{"importar-ganhos-capital",
        exportacoes + "/danificado/11144477.ge2", "--cpf", kCPF});
    QCOMPARE(danificado.status, 1);
    QVERIFY(danificado.erro.contains("Registro 60 inválido no arquivo de declaração."));
    QCOMPARE(executar(pastas + resumo).saida, antes);
    // Without --cpf the import is not run at all: status 2.
    QCOMPARE(executar(pastas + QStringList{"importar-carne-lince", exportacoes + "/11144477.le2"}).status, 2);

    // Command, export file, key counted under importados in the JSON answer, and the count
    // expected for it.
    const struct {
        const char* comando;
        const char* arquivo;
        const char* contagem;
        int quantidade;
    } importacoes[] = {
        {"importar-ganhos-capital", "11144477.ge2", "bens imóveis", 2},
        {"importar-moeda-estrangeira", "moedaestrangeira_11144477735.txt", "bens de origem mista", 1},
        {"importar-carne-lince", "11144477.le2", "meses", 12},
        {"importar-atividade-rural", "11144477.ae2", "meses", 2},
    };
    for (const auto& i : importacoes) {
        const Resultado r = executar(pastas + QStringList{"--json", i.comando,
            exportacoes + u'/' + QString::fromUtf8(i.arquivo), "--cpf", kCPF});
        QVERIFY2(r.status == 0, r.erro.constData());
        const QJsonObject importados = QJsonDocument::fromJson(r.saida).object().value("importados").toObject();
        QCOMPARE(importados.value(QString::fromUtf8(i.contagem)).toInt(), i.quantidade);
    }

    // The summary shows what came in.
    const QJsonObject depois = QJsonDocument::fromJson(executar(pastas + resumo).saida).object();
    // Each imported area must give a positive total in the summary.
    for (const char* chave : {"GC_EXCLUSIVO", "GC_IMPOSTOPAGO", "VC_EXCLUSIVOBENS", "VC_IMPOSTOESPECIE",
                              "AR_RESTRIB_BRASIL", "VR_RENDFISIC"})
        QVERIFY2(depois.value(QString::fromLatin1(chave)).toDouble() > 0, chave);
    // Tax paid on capital gains and the rural result pass into the main totals unchanged.
    QCOMPARE(depois.value("VR_IMPGC").toDouble(), depois.value("GC_IMPOSTOPAGO").toDouble());
    QCOMPARE(depois.value("VR_RESAR").toDouble(), depois.value("AR_RESTRIB_BRASIL").toDouble());

    // The delivery file carries the records and passes its own checks.
    const Resultado gravada = executar(pastas + QStringList{"gravar", "--cpf", kCPF, "--pasta", destino.path()});
    QVERIFY2(gravada.status == 0, gravada.erro.constData());
    // Without --json, gravar prints only the written path on standard output.
    const QString arquivo = QString::fromUtf8(gravada.saida).trimmed();
    QCOMPARE(executar(pastas + QStringList{"validar", arquivo}).status, 0);
    QFile entrega(arquivo);
    QVERIFY(entrega.open(QIODevice::ReadOnly));
    QSet<QByteArray> tipos;
    // The first two characters of each line are its record type; every type listed below must
    // appear at least once.
    for (const QByteArray& linha : entrega.readAll().split('\n'))
        tipos.insert(linha.left(2));
    for (const char* tipo : {"22", "51", "52", "60", "61", "62", "63", "66", "67", "70", "71", "73", "75", "76", "77", "78"})
        QVERIFY2(tipos.contains(tipo), tipo);
}

// Hands a new instance to the test runner, which owns it.
QObject* novoTestCliEntrega() { return new TestCliEntrega; }

#include "TestCliEntrega.moc"
