/*
 * Tests GravacaoSegura::gravar, which writes a whole file in one call. It must create missing
 * folders and replace the previous contents without leaving other files beside them. On request it
 * keeps the old version under the path given by caminhoBak. When it fails it throws EEntradaSaida
 * and leaves the earlier file untouched.
 */
#include "core/Excecao.h"
#include "core/GravacaoSegura.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestGravacaoSegura : public QObject {
    Q_OBJECT

private slots:
    void writes_the_file_and_creates_its_folder();
    void keeps_the_previous_version_as_bak_on_request();
    void a_failed_write_leaves_the_previous_file_intact();

private:
    static QByteArray ler(const QString& caminho);
};

QByteArray TestGravacaoSegura::ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestGravacaoSegura::writes_the_file_and_creates_its_folder()
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("a/b/arquivo.txt"));
    GravacaoSegura::gravar(caminho, "um");
    GravacaoSegura::gravar(caminho, "dois");
    QCOMPARE(ler(caminho), QByteArray("dois"));
    // Only the target file is in the folder after two writes, so no other file is left beside it
    // when no backup is asked for.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("a/b"))).entryList(QDir::Files), QStringList{QStringLiteral("arquivo.txt")});
}

void TestGravacaoSegura::keeps_the_previous_version_as_bak_on_request()
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("12345678909-VAXO-2003-2002-ORIGI.DEC"));
    GravacaoSegura::gravar(caminho, "primeira", true);
    // The first write has no previous version, so no backup appears even though one was asked for.
    QVERIFY(!QFile::exists(GravacaoSegura::caminhoBak(caminho)));
    GravacaoSegura::gravar(caminho, "segunda", true);
    // The backup path keeps the folder and base name and changes the extension to .BAK in upper
    // case.
    QCOMPARE(GravacaoSegura::caminhoBak(caminho), dir.filePath(QStringLiteral("12345678909-VAXO-2003-2002-ORIGI.BAK")));
    QCOMPARE(ler(GravacaoSegura::caminhoBak(caminho)), QByteArray("primeira"));
    QCOMPARE(ler(caminho), QByteArray("segunda"));
}

void TestGravacaoSegura::a_failed_write_leaves_the_previous_file_intact()
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("arquivo.txt"));
    GravacaoSegura::gravar(caminho, "intacto");

    // A folder where the file should be cannot be written over.
    const QString pastaNoLugar = dir.filePath(QStringLiteral("pasta"));
    QVERIFY(QDir().mkpath(pastaNoLugar));
    // Writing to a path that is an existing folder throws EEntradaSaida.
    QVERIFY_THROWS_EXCEPTION(EEntradaSaida, GravacaoSegura::gravar(pastaNoLugar, "x"));
    // A file where the folder should be.
    try {
        GravacaoSegura::gravar(caminho + QStringLiteral("/dentro.txt"), "x");
        QFAIL("wrote below a file");
    } catch (const EEntradaSaida& e) {
        // The message starts with the fixed write-error text whatever the cause.
        QVERIFY(e.mensagem().startsWith(QStringLiteral("Erro de escrita no arquivo ")));
    }
    QCOMPARE(ler(caminho), QByteArray("intacto"));
    // Neither failure leaves a stray file in the temporary folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("arquivo.txt")});
}

QObject* novoTestGravacaoSegura() { return new TestGravacaoSegura; }

#include "TestGravacaoSegura.moc"
