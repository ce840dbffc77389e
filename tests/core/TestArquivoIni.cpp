/*
 * Checks ArquivoIni against small INI files in a temporary folder. Each test writes raw bytes with
 * escrever, opens the file through ArquivoIni, reads or writes keys, and then compares the
 * returned value or the file's exact bytes read back with ler. The byte-exact comparisons pin down
 * three things: a write changes only the line it targets, it keeps the file's line endings,
 * comments and other bytes, and it places new keys and sections where a later read will find them.
 */
#include "core/ArquivoIni.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// QTest runs each private slot below as a separate test function.
class TestArquivoIni : public QObject {
    Q_OBJECT

private slots:
    void values_are_found_without_regard_to_case_or_blanks();
    void writing_one_key_keeps_every_other_line();
    void a_new_key_joins_its_section_and_a_new_section_goes_last();
    void a_file_with_mixed_line_ends_reads_back_what_was_written();

private:
    static QByteArray ler(const QString& caminho);
    static void escrever(const QString& caminho, const QByteArray& conteudo);
};

// Returns an empty array when the file cannot be opened, so a missing file compares as empty
// instead of failing here.
QByteArray TestArquivoIni::ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestArquivoIni::escrever(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    // A failed QVERIFY here returns only from escrever; the calling test records the failure and
    // keeps running.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

void TestArquivoIni::values_are_found_without_regard_to_case_or_blanks()
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("a.ini"));
    // Section and key differ in case from the lookup, the key has leading blanks, the value has
    // blanks on both sides, and a later section holds the same key. The value found must therefore
    // come from [dir] alone, trimmed.
    escrever(caminho, "; comentario\n[dir]\n  dirdados =  C:\\Dados\\S\xE3o Paulo  \n[Outra]\nDirDados=x\n");
    const ArquivoIni ini(caminho);
    // The file holds the single byte \xE3 and São comes back, so the file is read as a single-byte
    // code page, not as UTF-8.
    QCOMPARE(ini.lerTexto(QStringLiteral("Dir"), QStringLiteral("DirDados")), QStringLiteral("C:\\Dados\\São Paulo"));
    QCOMPARE(ini.lerTexto(QStringLiteral("Dir"), QStringLiteral("Nada")), QString());
    // A file that does not exist reads as an empty string rather than throwing.
    QCOMPARE(ArquivoIni(dir.filePath(QStringLiteral("ausente.ini"))).lerTexto(QStringLiteral("Dir"), QStringLiteral("DirDados")), QString());
}

void TestArquivoIni::writing_one_key_keeps_every_other_line()
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("a.ini"));
    escrever(caminho, "; S\xE3o Paulo\r\n[Preferencias]\r\nOrdPorCPF=0\r\nOutra=C:\\x\\\r\n");
    ArquivoIni ini(caminho);
    // Lower-case section and key still find [Preferencias]/OrdPorCPF, and true is written as 1.
    // The CRLF endings, the non-ASCII comment and the trailing backslash of Outra must survive
    // byte for byte.
    ini.gravarBooleano(QStringLiteral("preferencias"), QStringLiteral("ordporcpf"), true);
    QCOMPARE(ler(caminho), QByteArray("; S\xE3o Paulo\r\n[Preferencias]\r\nOrdPorCPF=1\r\nOutra=C:\\x\\\r\n"));
    // The same object must read back the value it has just written.
    QVERIFY(ini.lerBooleano(QStringLiteral("Preferencias"), QStringLiteral("OrdPorCPF")));
}

void TestArquivoIni::a_new_key_joins_its_section_and_a_new_section_goes_last()
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("a.ini"));
    escrever(caminho, "[Dir]\nDirDados=/d\n\n[Excecao]\nStatus=0\n");
    ArquivoIni ini(caminho);
    // The new key goes right after the last key of [Dir], before the blank line that separates the
    // sections.
    ini.gravarTexto(QStringLiteral("Dir"), QStringLiteral("DirTabBases"), QStringLiteral("/t"));
    // A missing section is appended at the end, after a blank line, with false written as 0.
    ini.gravarBooleano(QStringLiteral("Preferencias"), QStringLiteral("EfetuarLog"), false);
    QCOMPARE(ler(caminho), QByteArray("[Dir]\nDirDados=/d\nDirTabBases=/t\n\n[Excecao]\nStatus=0\n\n[Preferencias]\nEfetuarLog=0\n"));
}

void TestArquivoIni::a_file_with_mixed_line_ends_reads_back_what_was_written()
{
    // A bare "\n" before the section once hid it from the writer, which then
    // appended a second [Dir] that the reader never reached.
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("a.ini"));
    // The first line ends in a bare LF, the others in CRLF, and the last line has no ending at
    // all; the rewritten file ends that last line with CRLF.
    escrever(caminho, "lixo\n[Dir]\r\nDirDados=/velha/\r\nDirTabBases=/t/");
    ArquivoIni ini(caminho);
    ini.gravarTexto(QStringLiteral("Dir"), QStringLiteral("DirDados"), QStringLiteral("/nova/"));
    QCOMPARE(ini.lerTexto(QStringLiteral("Dir"), QStringLiteral("DirDados")), QStringLiteral("/nova/"));
    QCOMPARE(ler(caminho), QByteArray("lixo\n[Dir]\r\nDirDados=/nova/\r\nDirTabBases=/t/\r\n"));
}

QObject* novoTestArquivoIni() { return new TestArquivoIni; }

#include "TestArquivoIni.moc"
