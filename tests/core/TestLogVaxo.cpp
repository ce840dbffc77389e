/*
 * Tests the log writer. LogVaxo::gravarEm appends a dated line for each message, and an empty
 * message adds a bare empty line. When it creates the file, or empties it after it has grown past
 * kTamanhoMaximo, it first writes a notice line and a blank line. TClasseStr::GravaLog writes to
 * VAXO.TXT only when VAXO2003.INI in the current folder sets EfetuarLog to 1.
 */
#include "core/LogVaxo.h"
#include "core/TClasseStr.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestLogVaxo : public QObject {
    Q_OBJECT

private slots:
    void a_new_log_starts_with_its_creation_notice();
    void a_log_past_the_limit_is_emptied_on_the_next_write();
    void nothing_is_written_unless_the_preference_asks();

private:
    // Splitting on LF leaves an empty piece after the final newline, and removeLast drops it, so
    // each element is one line. An empty or missing file gives an empty list.
    static QList<QByteArray> linhas(const QString& caminho);
};

QList<QByteArray> TestLogVaxo::linhas(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> resultado = f.readAll().split('\n');
    resultado.removeLast();
    return resultado;
}

void TestLogVaxo::a_new_log_starts_with_its_creation_notice()
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("VAXO.TXT"));
    LogVaxo::gravarEm(caminho, QStringLiteral("Abrindo declaração 111.444.777-35"));
    // The empty message adds a bare empty line with no date in front.
    LogVaxo::gravarEm(caminho, QString());
    const auto l = linhas(caminho);
    QCOMPARE(l.size(), 4);
    QVERIFY(l[0].endsWith(", Arquivo de log CRIADO"));
    QCOMPARE(l[1], QByteArray());
    QVERIFY(l[2].endsWith(QStringLiteral(", Abrindo declaração 111.444.777-35").toUtf8()));
    // The prefix is the date as dd/mm/yyyy, optionally followed by a time, then a comma and a
    // space.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}( \\d\\d:\\d\\d:\\d\\d)?, ")).match(QString::fromUtf8(l[2])).hasMatch());
    QCOMPARE(l[3], QByteArray());
}

void TestLogVaxo::a_log_past_the_limit_is_emptied_on_the_next_write()
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("VAXO.TXT"));
    {
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A file of exactly kTamanhoMaximo bytes, with no line ends.
        f.write(QByteArray(LogVaxo::kTamanhoMaximo, 'x'));
    }
    // Exactly at the limit the line is appended.
    LogVaxo::gravarEm(caminho, QStringLiteral("ainda cabe"));
    // The file now exceeds the limit, so the next write must empty it first.
    QVERIFY(QFileInfo(caminho).size() > LogVaxo::kTamanhoMaximo);
    LogVaxo::gravarEm(caminho, QStringLiteral("depois do limite"));
    const auto l = linhas(caminho);
    // Only the ZERADO notice, its blank line and the new message remain; all the old bytes are
    // gone.
    QCOMPARE(l.size(), 3);
    QVERIFY(l[0].endsWith(", Arquivo de log ZERADO"));
    QVERIFY(l[2].endsWith(", depois do limite"));
}

void TestLogVaxo::nothing_is_written_unless_the_preference_asks()
{
    QTemporaryDir dir;
    const QString anterior = QDir::currentPath();
    // GravaLog looks for the ini and the log in the current folder, so the test switches into the
    // temporary one and restores the old folder before the final check.
    QDir::setCurrent(dir.path());
    TClasseStr::GravaLog(QStringLiteral("sem preferência"));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("VAXO.TXT"))));
    {
        QFile ini(dir.filePath(QStringLiteral("VAXO2003.INI")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[Preferencias]\nEfetuarLog=1\n");
    }
    TClasseStr::GravaLog(QStringLiteral("com preferência"));
    QDir::setCurrent(anterior);
    // Three lines: the creation notice, its blank line and the one message, while the call made
    // without the preference left nothing.
    QCOMPARE(linhas(dir.filePath(QStringLiteral("VAXO.TXT"))).size(), 3);
}

QObject* novoTestLogVaxo() { return new TestLogVaxo; }

#include "TestLogVaxo.moc"
