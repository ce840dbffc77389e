/*
 * Writes files of chosen sizes with a byte pattern that does not repeat on a short period, then
 * checks that LeituraArquivo::ler returns every byte from an open QFile. The sizes cover the empty
 * file, a single byte and both sides of 4 MiB.
 */
#include "core/LeituraArquivo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestLeituraArquivo : public QObject {
    Q_OBJECT

private slots:
    void reads_the_whole_file_data();
    void reads_the_whole_file();
};

void TestLeituraArquivo::reads_the_whole_file_data()
{
    QTest::addColumn<qint64>("tamanho");
    // Empty, small, and either side of the size from which a file gets a
    // block of its own.
    QTest::newRow("empty") << qint64(0);
    QTest::newRow("one byte") << qint64(1);
    QTest::newRow("just below 4 MiB") << qint64(4 * 1024 * 1024 - 1);
    QTest::newRow("4 MiB") << qint64(4 * 1024 * 1024);
    QTest::newRow("5 MiB and some") << qint64(5 * 1024 * 1024 + 3);
}

void TestLeituraArquivo::reads_the_whole_file()
{
    QFETCH(qint64, tamanho);
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("arquivo"));
    QByteArray esperado(tamanho, Qt::Uninitialized);
    for (qint64 i = 0; i < tamanho; ++i)
        esperado[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    {
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The inner scope closes the file, flushing it before it is reopened for reading.
        QCOMPARE(f.write(esperado), tamanho);
    }
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const std::optional<QByteArray> lido = LeituraArquivo::ler(f);
    // The empty file too must yield a value, of size zero, rather than an empty optional.
    QVERIFY(lido.has_value());
    QCOMPARE(lido->size(), tamanho);
    QVERIFY(*lido == esperado);
}

QObject* novoTestLeituraArquivo() { return new TestLeituraArquivo; }

#include "TestLeituraArquivo.moc"
