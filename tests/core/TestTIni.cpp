/*
 * Checks how TIni finds its folders and preferences from a VAXO2003.INI in the working directory,
 * and how pastaTabelasPadrao picks the base tables folder. init gives each test its own temporary
 * working directory with a TabelasBase folder in it. cleanup goes back to the previous directory
 * before deleting the temporary one. Tests write the settings file through escreverIni before
 * calling TIni::obter, because folders are read when an instance is built, while preferences are
 * read again on each query. The shared instance is reached only through the shared pointer obter
 * returns.
 */
#include "core/Cp1252.h"
#include "core/TIni.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each test runs in a fresh working directory, where the settings file lives.
class TestTIni : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void without_settings_file_folders_hang_off_the_working_directory();
    void configured_folders_get_a_final_separator_data();
    void configured_folders_get_a_final_separator();
    void configured_application_folder_does_not_move_the_others();
    void preferences_are_read_on_every_query_and_written_as_one_and_zero();
    void unreadable_settings_give_defaults();
    void the_instance_is_shared_until_the_last_holder_lets_go();
    void without_tables_in_the_working_directory_the_shipped_ones_serve_data();
    void without_tables_in_the_working_directory_the_shipped_ones_serve();

private:
    void escreverIni(const QByteArray& conteudo);
    // Working directory path with a trailing '/', the same form the folder getters return, so it
    // can be compared and concatenated directly.
    QString pasta() const { return dir_->path() + u'/'; }

    std::unique_ptr<QTemporaryDir> dir_;
    QString anterior_;
};

void TestTIni::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    // The previous working directory is saved before switching, so cleanup can return to it.
    anterior_ = QDir::currentPath();
    QDir::setCurrent(dir_->path());
    // The working directory's tables come first; without them the program
    // would use the ones shipped beside the test's executable.
    QVERIFY(QDir().mkpath(pasta() + QStringLiteral("TabelasBase")));
}

void TestTIni::cleanup()
{
    // Leaves the temporary directory before deleting it; otherwise the process would sit in a
    // removed folder, and on some platforms the removal fails.
    QDir::setCurrent(anterior_);
    dir_.reset();
}

void TestTIni::escreverIni(const QByteArray& conteudo)
{
    // Overwrites the settings file with the bytes exactly as given, so each test controls line
    // endings and encoding; QFile closes the file when f leaves scope.
    QFile f(pasta() + QStringLiteral("VAXO2003.INI"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

void TestTIni::without_settings_file_folders_hang_off_the_working_directory()
{
    // With no settings file, every folder except the system one derives from the working
    // directory, the system folder is /etc/, and the yes/no preferences are false.
    const auto ini = TIni::obter();
    QCOMPARE(ini->getDirAplicacao(), pasta());
    QCOMPARE(ini->getDirDados(), pasta() + QStringLiteral("Dados/"));
    QCOMPARE(ini->getDirTabBases(), pasta() + QStringLiteral("TabelasBase/"));
    QCOMPARE(ini->getArquivo(), pasta() + QStringLiteral("VAXO2003.INI"));
    QCOMPARE(ini->getDirSistema(), QStringLiteral("/etc/"));
    QCOMPARE(ini->getValorGateway(), QString::fromLatin1(TIni::kValorGatewayPadrao));
    QVERIFY(!ini->getExibeExcecao());
    QVERIFY(!ini->getOrdPorCPF());
    QVERIFY(!ini->getEfetuarLog());
}

void TestTIni::configured_folders_get_a_final_separator_data()
{
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("without separator") << "/srv/Decl" << "/srv/Decl/";
    QTest::newRow("with separator") << "/srv/Decl/" << "/srv/Decl/";
    // The '%1' in an expected value is filled with the working directory by the test, so the
    // relative setting Outra becomes <working dir>Outra/.
    QTest::newRow("relative to the working directory") << "Outra" << "%1Outra/";
    // A value made only of spaces counts as unset, so the default Dados folder stays.
    QTest::newRow("blank keeps the default") << "  " << "%1Dados/";
}

void TestTIni::configured_folders_get_a_final_separator()
{
    QFETCH(QString, valor);
    QFETCH(QString, esperado);
    // CRLF line endings, as a settings file written on Windows would have.
    escreverIni("[Dir]\r\nDirDados=" + valor.toLatin1() + "\r\n");
    // Only relative or default expectations carry '%', so absolute ones are compared unchanged.
    QCOMPARE(TIni::obter()->getDirDados(), esperado.contains(u'%') ? esperado.arg(pasta()) : esperado);
}

void TestTIni::configured_application_folder_does_not_move_the_others()
{
    // Sets the application and system folders plus other sections; Status=1 under [Excecao] turns
    // exception display on. Data and tables must still hang off the working directory, not
    // /opt/vaxo.
    escreverIni("[Dir]\nDirAplicacao=/opt/vaxo\nDirSistema=/srv/sis\n[Excecao]\nStatus=1\n[Gateway]\nValor=12345678\n");
    const auto ini = TIni::obter();
    QCOMPARE(ini->getDirAplicacao(), QStringLiteral("/opt/vaxo/"));
    QCOMPARE(ini->getDirSistema(), QStringLiteral("/srv/sis/"));
    QCOMPARE(ini->getValorGateway(), QStringLiteral("12345678"));
    QCOMPARE(ini->getDirDados(), pasta() + QStringLiteral("Dados/"));
    QCOMPARE(ini->getDirTabBases(), pasta() + QStringLiteral("TabelasBase/"));
    QVERIFY(ini->getExibeExcecao());
}

void TestTIni::preferences_are_read_on_every_query_and_written_as_one_and_zero()
{
    // A Windows path and an accented folder name must survive the rewrite.
    const QByteArray original = "[Dir]\r\nDirAplicacao=C:\\Arquivos de Programas\\Declara\xE7\xE3o\r\n";
    escreverIni(original);
    const auto ini = TIni::obter();
    // Each setter writes to the file at once, which the read-back below relies on.
    ini->setOrdPorCPF(true);
    QVERIFY(ini->getOrdPorCPF());
    ini->setOrdDescendente(false);

    QFile f(ini->getArquivo());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray gravado = f.readAll();
    // startsWith proves the old bytes are kept unchanged and the new section comes after them.
    QVERIFY(gravado.startsWith(original));
    // Booleans are stored as 1 and 0, with CRLF, in the order the setters ran.
    QVERIFY(gravado.contains("[Preferencias]\r\nOrdPorCPF=1\r\nOrdDescendente=0\r\n"));
    f.close();

    // Adds two keys straight to the file, bypassing the instance; the getters below only see them
    // if they reread the file.
    escreverIni(gravado + "PendenciaAberta=1\r\nEfetuarLog=sim\r\n");
    QVERIFY(ini->getPendenciaAberta());
    // A value such as 'sim' does not count as true.
    QVERIFY(!ini->getEfetuarLog());
}

void TestTIni::unreadable_settings_give_defaults()
{
    QByteArray lixo;
    // 4096 bytes where byte i is (i*131+7) mod 256, e.g. 7, 138, 13 for i = 0, 1, 2; since 131 is
    // odd, each of the 256 byte values appears 16 times, NUL and line breaks included.
    for (int i = 0; i < 4096; ++i)
        lixo.append(static_cast<char>((i * 131 + 7) % 256));
    escreverIni(lixo);
    const auto ini = TIni::obter();
    // Content that cannot be parsed falls back to the defaults instead of failing.
    QCOMPARE(ini->getDirDados(), pasta() + QStringLiteral("Dados/"));
    QVERIFY(!ini->getPendenciaAberta());
}

void TestTIni::the_instance_is_shared_until_the_last_holder_lets_go()
{
    auto primeiro = TIni::obter();
    auto segundo = TIni::obter();
    // While any holder exists, obter hands back the same object.
    QCOMPARE(primeiro.get(), segundo.get());

    // Folders are read once: a change to the file reaches only a new instance.
    escreverIni("[Dir]\nDirDados=/novo\n");
    // The live instance still reports the old default, although the file now names /novo.
    QCOMPARE(segundo->getDirDados(), pasta() + QStringLiteral("Dados/"));
    primeiro.reset();
    segundo.reset();
    // With both holders gone, obter builds a fresh instance, which reads the file and adds the
    // final separator.
    QCOMPARE(TIni::obter()->getDirDados(), QStringLiteral("/novo/"));
}

void TestTIni::without_tables_in_the_working_directory_the_shipped_ones_serve_data()
{
    QTest::addColumn<QStringList>("existentes");
    QTest::addColumn<QString>("esperada");

    // Folders relative to the temporary root: the working directory is
    // "trabalho", the executable lives in "prog/bin".
    QTest::newRow("working directory's own") << QStringList{"trabalho/TabelasBase", "prog/bin/TabelasBase"}
                                             << "trabalho/TabelasBase/";
    // With no tables folder in the working directory, the one beside the executable wins over
    // share/vaxo2003.
    QTest::newRow("beside the executable") << QStringList{"prog/bin/TabelasBase", "prog/share/vaxo2003/TabelasBase"}
                                           << "prog/bin/TabelasBase/";
    // share/vaxo2003 is looked up under prog, the parent of the executable's folder.
    QTest::newRow("installed under share") << QStringList{"prog/share/vaxo2003/TabelasBase"}
                                           << "prog/share/vaxo2003/TabelasBase/";
    // When no candidate exists, the working directory's path is still returned, so there is a
    // folder to name.
    QTest::newRow("none: the working directory's, to name it") << QStringList{} << "trabalho/TabelasBase/";
}

void TestTIni::without_tables_in_the_working_directory_the_shipped_ones_serve()
{
    QFETCH(QStringList, existentes);
    QFETCH(QString, esperada);

    // A separate root, so the candidates do not depend on the working directory that init set up.
    QTemporaryDir raiz;
    QVERIFY(QDir().mkpath(raiz.filePath(QStringLiteral("trabalho"))));
    QVERIFY(QDir().mkpath(raiz.filePath(QStringLiteral("prog/bin"))));
    for (const QString& pastaExistente : existentes)
        QVERIFY(QDir().mkpath(raiz.filePath(pastaExistente)));
    // Both folders are passed in as arguments, so the lookup can be checked without moving the
    // real executable.
    QCOMPARE(TIni::pastaTabelasPadrao(raiz.filePath(QStringLiteral("trabalho")), raiz.filePath(QStringLiteral("prog/bin"))),
             raiz.filePath(esperada));
}

// Factory declared in main.cpp and handed to executarTestes there.
QObject* novoTestTIni() { return new TestTIni; }

#include "TestTIni.moc"
