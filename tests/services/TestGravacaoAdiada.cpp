/*
 * Tests deferred writing through the facade. After adiarGravacoes, a command's saves stay in
 * memory and the facade still reads them back; only gravarPendentes puts them on disk. A second
 * test fakes a save cut off between writing new versions and renaming them. It places .novo files,
 * and optionally a pending list named gravacao-pendente.txt, in the store, then checks that a
 * fresh facade finishes the renames only when the list names the store's own files. The helpers
 * ler and gravar move raw bytes, and criar makes a one-declaration store on disk.
 */
#include "RegistroTestes.h"

#include "model/ColecaoRendPJ.h"
#include "model/Declaracao.h"
#include "model/RendPJ.h"
#include "services/FabricaVAXO.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The writes of one command wait in memory and go to disk together; a start
// that finds them half renamed finishes the job, and nothing else that lies
// beside the store is taken for data.
class TestGravacaoAdiada : public QObject {
    Q_OBJECT

private slots:
    void deferred_saves_reach_the_disk_only_together();
    void a_half_renamed_save_is_finished_at_the_next_start_data();
    void a_half_renamed_save_is_finished_at_the_next_start();
};

namespace {

const QString kCPF = QStringLiteral("11144477735");

// A file that cannot be opened reads as an empty byte array, so a missing file compares equal to
// empty content.
QByteArray ler(const QString& caminho)
{
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Writes only when the file opens. If it does not open, the file stays as it was and no error is
// raised.
void gravar(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

// A declaration of that name with one income, written straight to disk.
void criar(const QString& dados, const QString& nome)
{
    // A separate facade for each call, released at the end, so the declaration is on disk before
    // the caller reads the files.
    const auto fachada = FabricaVAXO::criarFachada(dados, qEnvironmentVariable("VAXO_DADOS_TESTE"));
    IdDeclaracao id;
    id.setCPF(kCPF);
    id.setIdDeclaracao(kCPF);
    id.setNome(nome);
    id.setCompleta(true);
    fachada->recuperarDeclaracao(id);
    fachada->salvarDeclaracao(id);
}

} // namespace

void TestGravacaoAdiada::deferred_saves_reach_the_disk_only_together()
{
    QTemporaryDir dir;
    const QString dados = dir.path() + u'/';
    const QString tabelas = qEnvironmentVariable("VAXO_DADOS_TESTE");
    criar(dados, QStringLiteral("Ana Souza"));
    const QString dec = dados + kCPF + QStringLiteral("/DEC") + kCPF + QStringLiteral(".xml");
    const QByteArray decAntes = ler(dec);
    const QByteArray registroAntes = ler(dados + QStringLiteral("declaracoes.xml"));

    // The first run never calls gravarPendentes and drops its facade. The second repeats the same
    // changes and commits them. A final count of one income therefore shows that the first run's
    // income never reached the disk.
    for (const bool concluir : {false, true}) {
        const auto fachada = FabricaVAXO::criarFachada(dados, tabelas);
        fachada->adiarGravacoes();
        IdDeclaracaoPtr id = fachada->obterIdDeclaracao(kCPF);
        id->setNome(QStringLiteral("Ana Souza Lima"));
        fachada->recuperarDeclaracao(*id);
        fachada->salvarDeclaracao(*id);
        auto item = std::make_unique<RendPJ>();
        item->setCGCCPF(QStringLiteral("12.345.678/0001-95"));
        item->setNomeFontePagadora(QStringLiteral("Padaria São João Ltda"));
        item->setRedimentoPJ(1000);
        fachada->incluirRendPJ(*id, std::move(item), false);
        fachada->salvarRendPJ(*id, false);

        // Nothing on disk yet, but the store reads what waits.
        QCOMPARE(ler(dec), decAntes);
        QCOMPARE(ler(dados + QStringLiteral("declaracoes.xml")), registroAntes);
        fachada->fecharDeclaracao();
        // After the close, the income is read from the writes waiting in memory, while the disk
        // still holds the old files.
        QCOMPARE(fachada->recuperarRendPJTitular(*id)->quantidade(), 1);
        if (concluir)
            fachada->gravarPendentes();
    }
    // Only the run that wrote its saves changed the files, and it left no
    // list or new version behind.
    const auto fachada = FabricaVAXO::criarFachada(dados, tabelas);
    QCOMPARE(fachada->obterIdDeclaracao(kCPF)->getNome(), QStringLiteral("Ana Souza Lima"));
    QCOMPARE(fachada->recuperarRendPJTitular(*fachada->obterIdDeclaracao(kCPF))->quantidade(), 1);
    const QStringList sobras =
        QDir(dados).entryList(QDir::Files) + QDir(dados + kCPF).entryList(QDir::Files);
    // The store keeps only the register and the declaration's three files: no pending list and no
    // .novo file is left behind.
    QCOMPARE(sobras, (QStringList{"declaracoes.xml", "DEC" + kCPF + ".xml", "GC" + kCPF + ".xml", "VC" + kCPF + ".xml"}));
}

void TestGravacaoAdiada::a_half_renamed_save_is_finished_at_the_next_start_data()
{
    QTest::addColumn<bool>("comLista");
    QTest::addColumn<bool>("registroJaRenomeado");
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("nomeEsperado");
    const QString ambos = "declaracoes.xml\n" + kCPF + "/DEC" + kCPF + ".xml";
    // Columns: whether a pending list exists, whether the register already holds its new version,
    // the list's text (paths relative to the store, one per line), and the name the register
    // should show after the start.
    QTest::newRow("killed after the list, before any rename") << true << false << ambos << "Ana Souza Lima";
    QTest::newRow("killed after the register was renamed") << true << true << ambos << "Ana Souza Lima";
    QTest::newRow("killed before the list was written") << false << false << QString() << "Ana Souza";
    // A list naming anything but the store's own files is not followed.
    QTest::newRow("list naming a file outside the store")
        << true << false << "../fora.xml\n" + kCPF + "/../declaracoes.xml" << "Ana Souza";
}

void TestGravacaoAdiada::a_half_renamed_save_is_finished_at_the_next_start()
{
    QFETCH(bool, comLista);
    QFETCH(bool, registroJaRenomeado);
    QFETCH(QString, lista);
    QFETCH(QString, nomeEsperado);
    QTemporaryDir pasta;
    // The trailing slash lets paths be joined below by plain concatenation.
    const QString dados = pasta.filePath(QStringLiteral("Dados/"));
    const QString outros = pasta.filePath(QStringLiteral("Depois/"));
    criar(dados, QStringLiteral("Ana Souza"));
    // A second store with the new name supplies the new versions of the register and of the
    // declaration file.
    criar(outros, QStringLiteral("Ana Souza Lima"));
    const QString dec = kCPF + QStringLiteral("/DEC") + kCPF + QStringLiteral(".xml");
    const QString registro = QStringLiteral("declaracoes.xml");
    const QByteArray decAntes = ler(dados + dec);
    const QByteArray decDepois = ler(outros + dec);

    // The new versions beside the old ones, as a save interrupted there leaves them.
    gravar(dados + dec + QStringLiteral(".novo"), decDepois);
    if (registroJaRenomeado)
        gravar(dados + registro, ler(outros + registro));
    else
        gravar(dados + registro + QStringLiteral(".novo"), ler(outros + registro));
    // A stray .novo file outside the store; the start is expected to leave it unrenamed.
    gravar(dados + QStringLiteral("../fora.xml.novo"), "<x/>");
    if (comLista)
        gravar(dados + QStringLiteral("gravacao-pendente.txt"), lista.toUtf8());

    const auto fachada = FabricaVAXO::criarFachada(dados, qEnvironmentVariable("VAXO_DADOS_TESTE"));
    const IdDeclaracaoPtr id = fachada->obterIdDeclaracao(kCPF);
    QVERIFY(id);
    QCOMPARE(id->getNome(), nomeEsperado);
    // The save counts as finished exactly when the expected name is the new one, and in that case
    // the declaration file must hold the new bytes too.
    const bool finalizada = nomeEsperado != u"Ana Souza";
    QCOMPARE(ler(dados + dec), finalizada ? decDepois : decAntes);
    QVERIFY(!QFile::exists(pasta.filePath(QStringLiteral("fora.xml"))));
    // The pending list is gone after the start in every row, whether or not it was followed.
    QVERIFY(!QFile::exists(dados + QStringLiteral("gravacao-pendente.txt")));
    // The declaration opens as the register says.
    fachada->recuperarDeclaracao(*id);
    QVERIFY(fachada->existeDeclaracao(*id));
}

VAXO_REGISTRAR_TESTE(TestGravacaoAdiada)

#include "TestGravacaoAdiada.moc"
