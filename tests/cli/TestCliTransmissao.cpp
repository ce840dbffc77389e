/*
 * Drives the transmit, validate and receipt commands on a simulated machine for each case.
 * initTestCase seeds two full declarations once and writes their delivery files into dir_.
 * prepararMaquina then builds a fresh folder with the program's INI, an optional transmitter INI
 * and a copy of one delivery file. executar runs the command line there against the shared data
 * and tables folders. The checks follow what a transmission leaves behind: a receipt beside the
 * copy, a copy in the transmitter's outbox and, in the 10,00 case, a payment page.
 */
#include "../printing/FerramentasPdf.h"
#include "DeclaracaoProntaTeste.h"
#include "ExecucaoCli.h"

#include "services/FabricaVAXO.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Full declarations with 9,99 and 10,00 to pay (the table's tax on
// 30.000,00 is 3.173,10).
const QString kNoveNoventaNove = QStringLiteral("12345678909");
const QString kDez = QStringLiteral("98765432100");
// Expected, followed by ?parametros=, both in the program's output and in the payment page.
const QString kEnderecoGateway = QStringLiteral("https://gw.teste/pagar.asp");

// Delivery file name for a CPF, the same in dir_, in each machine's arquivos folder and in the
// outbox; the receipt differs only in ending in .REC.
QString nomeEntrega(const QString& cpf)
{
    return cpf + QStringLiteral("-VAXO-2003-2002-ORIGI.DEC");
}

// Truncates so a rewritten file keeps no bytes of the old one.
void gravar(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Empty array when the file cannot be opened.
QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The hand-over of a delivery file from the command line to the stand-in
// transmitter, as one machine runs it: the transmitter's settings and the
// program's are written by the test.
class TestCliTransmissao : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void a_delivery_file_is_handed_over_or_refused_data();
    void a_delivery_file_is_handed_over_or_refused();
    void a_transmitted_file_has_its_receipt_checked_and_stamped();

private:
    // A machine of its own: VAXO2003.INI naming the program's and the system
    // folders and the gateway, kur-ier.ini (none when empty) with %BIN% the
    // build's binaries, and the delivery file of that CPF copied in,
    // damaged when asked. Gives the copy's path.
    QString prepararMaquina(const QTemporaryDir& maquina, const QString& kurier, const QString& cpf,
                            bool danificar = false) const;
    ResultadoCli executar(const QTemporaryDir& maquina, const QStringList& argumentos) const;

    // Holds the seeded data folder and the delivery files written by initTestCase.
    QTemporaryDir dir_;
    // The --dados and --tabelas options put before every command.
    QStringList pastas_;
};

void TestCliTransmissao::initTestCase()
{
    QVERIFY(dir_.isValid());
    const QString dados = dir_.filePath(QStringLiteral("Dados"));
    const QString tabelas = qEnvironmentVariable("VAXO_DADOS_TESTE");
    {
        // The facade gets folder paths with a trailing slash, and the block ends its life before
        // the command line runs on the same folder.
        const auto fachada = FabricaVAXO::criarFachada(dados + u'/', tabelas + u'/');
        // Taxable income of 30000 with 3163.11 and 3163.10 against the table's 3173,10 leaves
        // 3173.10 - 3163.11 = 9,99 and 3173.10 - 3163.10 = 10,00 to pay.
        declaracaoProntaTeste(*fachada, kNoveNoventaNove, true, 30000, 3163.11);
        declaracaoProntaTeste(*fachada, kDez, true, 30000, 3163.10);
    }
    pastas_ = QStringList{QStringLiteral("--dados"), dados, QStringLiteral("--tabelas"), tabelas};
    // Each delivery file lands in dir_ under nomeEntrega(cpf), where prepararMaquina reads it.
    for (const QString& cpf : {kNoveNoventaNove, kDez}) {
        const ResultadoCli r = executarCli(pastas_ + QStringList{"gravar", "--cpf", cpf, "--pasta", dir_.path()},
                                           dir_.path());
        QVERIFY2(r.status == 0, r.erro.constData());
    }
}

QString TestCliTransmissao::prepararMaquina(const QTemporaryDir& maquina, const QString& kurier, const QString& cpf,
                                            bool danificar) const
{
    QDir raiz(maquina.path());
    raiz.mkpath(QStringLiteral("prog"));
    raiz.mkpath(QStringLiteral("sistema"));
    raiz.mkpath(QStringLiteral("arquivos"));
    // The INI uses CRLF line ends, and its folders point into this machine, so url.htm is looked
    // for under prog and the transmitter INI is written under sistema.
    gravar(maquina.filePath(QStringLiteral("VAXO2003.INI")),
           QStringLiteral("[Dir]\r\nDirAplicacao=%1\r\nDirSistema=%2\r\n[Gateway]\r\nEndereco=%3\r\n"
                          "SiteFabricante=https://site.teste/\r\nValor=12345678\r\n")
               .arg(maquina.filePath(QStringLiteral("prog")), maquina.filePath(QStringLiteral("sistema")),
                    kEnderecoGateway)
               .toUtf8());
    // An empty kurier leaves the transmitter uninstalled. Otherwise %BIN% and %DIR% are replaced
    // and the text is written as Latin-1.
    if (!kurier.isEmpty())
        gravar(maquina.filePath(QStringLiteral("sistema/kur-ier.ini")),
               QString(kurier)
                   .replace(QStringLiteral("%BIN%"), QStringLiteral(VAXO_PASTA_BINARIOS))
                   .replace(QStringLiteral("%DIR%"), maquina.path())
                   .toLatin1());

    QByteArray entrega = ler(dir_.filePath(nomeEntrega(cpf)));
    if (danificar) {
        // One digit of the second line changed, its control left as it was.
        const qsizetype inicio = entrega.indexOf('\n') + 1;
        for (qsizetype i = inicio + 20; i < entrega.size(); ++i) {
            // Only digits 0 to 8 are raised, so the result is still a digit, e.g. '3' becomes '4';
            // a '9' is passed over rather than turned into ':'.
            if (entrega[i] >= '0' && entrega[i] <= '8') {
                ++entrega[i];
                break;
            }
        }
    }
    const QString copia = maquina.filePath(QStringLiteral("arquivos/") + nomeEntrega(cpf));
    gravar(copia, entrega);
    return copia;
}

// Every command gets the shared data and tables options and runs with the machine's folder, the
// one holding VAXO2003.INI, as its working directory.
ResultadoCli TestCliTransmissao::executar(const QTemporaryDir& maquina, const QStringList& argumentos) const
{
    return executarCli(pastas_ + argumentos, maquina.path());
}

void TestCliTransmissao::a_delivery_file_is_handed_over_or_refused_data()
{
    // A working transmitter setup; each row below either keeps it or changes one setting.
    const QString instalado = QStringLiteral("[Kur-ier]\r\nPath=%BIN%\r\nversao=200303\r\nOrigem=A\r\n"
                                             "[Transmissor]\r\nSaida=%DIR%/saida\r\nGateway=1\r\n");
    QTest::addColumn<QString>("kurier");
    QTest::addColumn<QString>("cpf");
    QTest::addColumn<bool>("danificar");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<bool>("pagina");
    QTest::newRow("10,00 to pay: handed over, payment page")
        << instalado << kDez << false << 0 << "recebida pelo Kurierpost local" << true;
    QTest::newRow("9,99 to pay: handed over, no offer")
        << instalado << kNoveNoventaNove << false << 0 << "recebida pelo Kurierpost local" << false;
    QTest::newRow("without the gateway: no offer")
        << QString(instalado).replace(QStringLiteral("Origem=A"), QStringLiteral("Origem=B")) << kDez << false << 0
        << "recebida pelo Kurierpost local" << false;
    // The damaged copy keeps its old control, so the command refuses it with status 1.
    QTest::newRow("a damaged file is not handed over") << instalado << kDez << true << 1 << "inválido" << false;
    QTest::newRow("not installed") << QString() << kDez << false << 1
                                   << "O Kurierpost não está instalado no seu computador" << false;
    QTest::newRow("library missing")
        << QString(instalado).replace(QStringLiteral("Path=%BIN%"), QStringLiteral("Path=%DIR%/prog")) << kDez
        << false << 1 << "O Kurierpost não está instalado no seu computador" << false;
    QTest::newRow("version too old")
        << QString(instalado).replace(QStringLiteral("200303"), QStringLiteral("200302")) << kDez << false << 1
        << "não transmite declarações de VAXO2003" << false;
    QTest::newRow("the transmitter fails") << instalado + QStringLiteral("Recusar=1\r\n") << kDez << false << 1
                                           << "Não foi possível transmitir a declaração" << false;
}

void TestCliTransmissao::a_delivery_file_is_handed_over_or_refused()
{
    QFETCH(QString, kurier);
    QFETCH(QString, cpf);
    QFETCH(bool, danificar);
    QFETCH(int, status);
    QFETCH(QString, mensagem);
    QFETCH(bool, pagina);
    QTemporaryDir maquina;
    const QString arquivo = prepararMaquina(maquina, kurier, cpf, danificar);

    const ResultadoCli r = executar(maquina, {"transmitir", arquivo});
    QCOMPARE(r.status, status);
    // Success messages are read from stdout and refusals from stderr, and both streams are shown
    // if the check fails.
    QVERIFY2(QString::fromUtf8(status == 0 ? r.saida : r.erro).contains(mensagem), (r.saida + r.erro).constData());

    // Handed over: the transmitter's outbox holds the file and its receipt
    // lies beside it; refused: neither.
    const QString rec = QFileInfo(arquivo).dir().filePath(cpf + QStringLiteral("-VAXO-2003-2002-ORIGI.REC"));
    // The receipt and the outbox copy must exist exactly when the status is 0.
    QCOMPARE(QFile::exists(rec), status == 0);
    QCOMPARE(QFile::exists(maquina.filePath(QStringLiteral("saida/")) + nomeEntrega(cpf)), status == 0);

    const QString url = maquina.filePath(QStringLiteral("prog/url.htm"));
    // The page exists only in rows that expect it, and it then redirects through location=' to the
    // gateway address with its parameters.
    QCOMPARE(QFile::exists(url), pagina);
    if (pagina) {
        const QString saida = QString::fromUtf8(r.saida);
        QVERIFY(saida.contains(QStringLiteral("Página de pagamento: ") + url));
        QVERIFY(saida.contains(QStringLiteral("Endereço: ") + kEnderecoGateway + QStringLiteral("?parametros=")));
        QVERIFY(r.erro.contains("Desejando efetuar o pagamento/agendamento"));
        QVERIFY(ler(url).contains(" location='" + kEnderecoGateway.toLatin1() + "?parametros="));
    }
}

void TestCliTransmissao::a_transmitted_file_has_its_receipt_checked_and_stamped()
{
    QTemporaryDir maquina;
    // This setup has an empty versao and no Gateway entry, and transmission is still expected to
    // succeed.
    const QString arquivo = prepararMaquina(maquina,
                                            QStringLiteral("[Kur-ier]\r\nPath=%BIN%\r\nversao=\r\nOrigem=A\r\n"
                                                           "[Transmissor]\r\nSaida=%DIR%/saida\r\n"),
                                            kNoveNoventaNove);
    const ResultadoCli transmitida = executar(maquina, {"--json", "transmitir", arquivo});
    QVERIFY2(transmitida.status == 0, transmitida.erro.constData());
    // In JSON mode the transmitted file's path comes back under arquivo.
    QCOMPARE(QJsonDocument::fromJson(transmitida.saida).object().value("arquivo").toString(), arquivo);

    // Once a receipt lies beside the file, validar also checks it and reports it as checked.
    const ResultadoCli validada = executar(maquina, {"validar", arquivo});
    QCOMPARE(validada.status, 0);
    QVERIFY(validada.saida.contains("Recibo conferido: "));

    const QString pdf = maquina.filePath(QStringLiteral("recibo.pdf"));
    QCOMPARE(executar(maquina, {"recibo", arquivo, "--pdf", pdf}).status, 0);
    // The PDF's extracted text must hold each of the three phrases, and the whole text is shown if
    // one is missing.
    const QString texto = FerramentasPdf::texto(pdf);
    for (const QString& linha : {QStringLiteral("Declaração recebida via Internet"),
                                 QStringLiteral("pelo Agente Receptor TEKLAN"), QStringLiteral(" às ")})
        QVERIFY2(texto.contains(linha), qPrintable(texto));

    // Handed over again: it is told that it already went.
    const ResultadoCli outraVez = executar(maquina, {"transmitir", arquivo});
    QCOMPARE(outraVez.status, 0);
    // A repeat is not an error: the status stays 0 and the notice goes to stderr.
    QVERIFY(outraVez.erro.contains("Esta declaração já foi transmitida."));

    // A receipt that no longer matches the file is the check's failure.
    QFile rec(QFileInfo(arquivo).dir().filePath(kNoveNoventaNove + QStringLiteral("-VAXO-2003-2002-ORIGI.REC")));
    QVERIFY(rec.open(QIODevice::ReadWrite));
    QByteArray bytes = rec.readAll();
    // Both CPFs have 11 digits, so the replacement keeps the receipt's length and writing from
    // offset 0 covers the old content exactly.
    bytes.replace(kNoveNoventaNove.toLatin1(), kDez.toLatin1());
    QVERIFY(rec.seek(0));
    rec.write(bytes);
    rec.close();
    const ResultadoCli falha = executar(maquina, {"validar", arquivo});
    QCOMPARE(falha.status, 1);
    QVERIFY(!falha.erro.isEmpty());
    // A failed check must not print the confirmation as well.
    QVERIFY(!falha.saida.contains("Recibo conferido"));
}

QObject* novoTestCliTransmissao() { return new TestCliTransmissao; }

#include "TestCliTransmissao.moc"
