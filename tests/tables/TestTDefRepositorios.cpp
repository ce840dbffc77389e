/*
 * Checks the catalogue that maps each table number to a file base name and its column widths, and
 * checks how the repository turns a number into a file path. The data rows list every expected
 * definition. A separate test pins the full list of numbers, so an entry added, dropped or
 * mistyped is caught. Unknown numbers must give empty results.
 */
#include "tables/RepositorioTabelasArquivo.h"
#include "tables/TDefRepositorios.h"

#include <QTest>

// The catalogue of table files, checked against the list of tables the
// program reads, so a typo cannot shift a column silently.
class TestTDefRepositorios : public QObject {
    Q_OBJECT

private slots:
    void each_table_number_names_its_file_and_columns_data();
    void each_table_number_names_its_file_and_columns();
    void the_catalogue_holds_the_fourteen_tables();
    void an_uncatalogued_number_has_no_definition_nor_file();
    void file_names_are_folder_base_name_and_txt_data();
    void file_names_are_folder_base_name_and_txt();
};

// Each definition is the base name followed by the column widths. For example, 7 gives
// "OcupPrincipal2,2,3,140": a 2-wide, a 3-wide and a 140-wide column.
void TestTDefRepositorios::each_table_number_names_its_file_and_columns_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("definicao");

    QTest::newRow("3 states") << 3 << "UFs,2,20";
    QTest::newRow("4 nature of occupation") << 4 << "NaturezaOcupacao,2,117";
    QTest::newRow("5 representations") << 5 << "Representacoes,3,25,25,40";
    QTest::newRow("6 occupation groups") << 6 << "OcupPrincipal1,2,100";
    QTest::newRow("7 occupations") << 7 << "OcupPrincipal2,2,3,140";
    QTest::newRow("9 dependants") << 9 << "Dependencias,2,120";
    QTest::newRow("16 assets") << 16 << "TipoBens,2,120";
    QTest::newRow("17 debts") << 17 << "TipoDivida,2,60";
    QTest::newRow("32 payments") << 32 << "TipoPagamentos,2,75";
    QTest::newRow("35 rural activities") << 35 << "TipoAtividadesRurais,2,140";
    QTest::newRow("36 exploitation conditions") << 36 << "CondicoesExploracao,1,60";
    QTest::newRow("37 banks") << 37 << "Bancos,3,60";
    QTest::newRow("43 rural assets") << 43 << "TipoBensAR,2,120";
    QTest::newRow("44 countries") << 44 << "Paises,3,42";
}

void TestTDefRepositorios::each_table_number_names_its_file_and_columns()
{
    QFETCH(int, numero);
    QFETCH(QString, definicao);

    QCOMPARE(TDefRepositorios::getDefinicao(numero), definicao);
}

void TestTDefRepositorios::the_catalogue_holds_the_fourteen_tables()
{
    // The comparison is on a QList, so the order matters as well as the set. Numbers such as 8 are
    // gaps that must stay absent.
    QCOMPARE(TDefRepositorios::getNumeros(), (QList<int>{3, 4, 5, 6, 7, 9, 16, 17, 32, 35, 36, 37, 43, 44}));
}

void TestTDefRepositorios::an_uncatalogued_number_has_no_definition_nor_file()
{
    // Both an unknown definition and the file name for it are empty, rather than a path ending in
    // ".txt".
    QVERIFY(TDefRepositorios::getDefinicao(1).isEmpty());
    QVERIFY(TDefRepositorios::getDefinicao(8).isEmpty());
    // The folder is never created, so building a file name must not depend on it existing.
    QVERIFY(RepositorioTabelasArquivo(QStringLiteral("/tabelas/")).getNomeArquivo(8).isEmpty());
}

void TestTDefRepositorios::file_names_are_folder_base_name_and_txt_data()
{
    QTest::addColumn<QString>("pasta");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("nome");

    // The repository puts a separator between folder and base name only when the folder lacks one.
    // "/opt/vaxo/TabelasBase" with 44 gives "/opt/vaxo/TabelasBase/Paises.txt".
    QTest::newRow("states") << "/opt/vaxo/TabelasBase/" << 3 << "/opt/vaxo/TabelasBase/UFs.txt";
    QTest::newRow("occupations") << "/opt/vaxo/TabelasBase/" << 7 << "/opt/vaxo/TabelasBase/OcupPrincipal2.txt";
    QTest::newRow("folder without final separator") << "/opt/vaxo/TabelasBase" << 44
                                                     << "/opt/vaxo/TabelasBase/Paises.txt";
}

void TestTDefRepositorios::file_names_are_folder_base_name_and_txt()
{
    QFETCH(QString, pasta);
    QFETCH(int, numero);
    QFETCH(QString, nome);

    // A temporary repository is built per row, and only the name lookup is exercised.
    QCOMPARE(RepositorioTabelasArquivo(pasta).getNomeArquivo(numero), nome);
}

// Hands a new instance to the runner, which then owns it.
QObject* novoTestTDefRepositorios() { return new TestTDefRepositorios; }

#include "TestTDefRepositorios.moc"
