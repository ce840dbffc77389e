/*
 * Checks the table files in the data folder named by an environment variable. It checks that each
 * file carries a correct trailing checksum line, that each table loads with the codes the rules
 * name and no duplicates, and that the Validador checks accept and reject codes against the loaded
 * tables. One CadastroTabelas is built in initTestCase and shared by every test, so the tables are
 * loaded once per run.
 */
#include "tables/CadastroTabelas.h"
#include "tables/ElementoTabela.h"
#include "tables/ElementoTabelaInvalidoException.h"
#include "tables/IIteratorRepresentacao.h"
#include "tables/IIteratorTabela.h"
#include "tables/RepositorioTabelasArquivo.h"
#include "tables/Validador.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The table files shipped in data/: each must load with its checksum, and the
// codes that the rules single out must be there.
class TestTabelasDistribuidas : public QObject {
    Q_OBJECT

private slots:
    // initTestCase runs once, not per test, so cadastro_ and pasta_ hold for the whole class.
    void initTestCase();
    void cleanupTestCase() { cadastro_.reset(); }

    void every_file_ends_in_its_checksum_line();
    void codes_named_by_the_rules_exist_data();
    void codes_named_by_the_rules_exist();
    void validators_check_codes_against_the_tables();

private:
    static QStringList codigos(const std::shared_ptr<IIteratorTabela>& iterador);

    QString pasta_;
    std::shared_ptr<CadastroTabelas> cadastro_;
};

void TestTabelasDistribuidas::initTestCase()
{
    pasta_ = qEnvironmentVariable("VAXO_DADOS_TESTE");
    QVERIFY2(QDir(pasta_).exists(), "VAXO_DADOS_TESTE must name the data/ folder");
    // The separator is appended after the existence check, so the variable may be set with or
    // without a trailing '/'.
    pasta_ += u'/';
    cadastro_ = CadastroTabelas::criar(std::make_shared<RepositorioTabelasArquivo>(pasta_));
}

// Drains the iterator and returns the codes in read order, duplicates included, so the caller can
// detect repeats.
QStringList TestTabelasDistribuidas::codigos(const std::shared_ptr<IIteratorTabela>& iterador)
{
    QStringList lista;
    while (iterador->temProximo())
        lista.append(iterador->proximo()->getCodigo());
    return lista;
}

void TestTabelasDistribuidas::every_file_ends_in_its_checksum_line()
{
    const QStringList arquivos = QDir(pasta_).entryList({QStringLiteral("*.txt")}, QDir::Files);
    // Fourteen is the count of tables in the catalogue, so a missing or extra file fails here.
    QCOMPARE(arquivos.size(), 14);
    for (const QString& nome : arquivos) {
        QFile arquivo(pasta_ + nome);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        const QByteArray bytes = arquivo.readAll();
        QVERIFY2(bytes.endsWith("\r\n"), qPrintable(nome));
        // After the final CRLF is dropped, splitting on LF leaves the data lines, each still
        // ending in CR, followed by the checksum line last.
        QList<QByteArray> linhas = bytes.chopped(2).split('\n');
        quint32 soma = 0;
        // Stopping at i + 1 < size leaves the checksum line out of the sum.
        for (qsizetype i = 0; i + 1 < linhas.size(); ++i) {
            QVERIFY2(linhas[i].endsWith('\r'), qPrintable(nome));
            // chopped(1) drops the CR, so line endings never count. Bytes are summed as unsigned
            // values, so bytes of 128 and above add positively. The quint32 wraps modulo 2^32.
            for (const char c : linhas[i].chopped(1))
                soma += static_cast<unsigned char>(c);
        }
        // The last line is a fixed two-byte prefix plus the sum as ten zero-padded decimal digits.
        // A file whose only data line is "AB" sums 65 + 66 = 131, so the prefix is followed by
        // "0000000131". Ten digits hold any quint32.
        QCOMPARE(linhas.last(), QByteArray("\x10\x0C") + QByteArray::number(soma).rightJustified(10, '0'));
    }
}

void TestTabelasDistribuidas::codes_named_by_the_rules_exist_data()
{
    using Recuperacao = std::shared_ptr<IIteratorTabela> (CadastroTabelas::*)();
    // The column holds a pointer to a member function, so one test body can call any table's
    // retrieval method.
    QTest::addColumn<Recuperacao>("recuperar");
    QTest::addColumn<QStringList>("exigidos");
    QTest::addColumn<int>("minimo");

    // All 27 two-letter state codes, so minimo equals the list size for this row.
    QStringList estados = QStringLiteral("AC AL AM AP BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ RN RO RR RS SC SE SP TO").split(u' ');
    QTest::newRow("UFs") << Recuperacao(&CadastroTabelas::recuperarUFs) << estados << 27;
    QTest::newRow("Paises") << Recuperacao(&CadastroTabelas::recuperarPaises) << QStringList{"105", "063", "249", "607"} << 200;
    QTest::newRow("NaturezaOcupacao") << Recuperacao(&CadastroTabelas::recuperarNaturezaOcupacao)
                                      << QStringList{"11", "12", "13", "61", "71", "72", "81"} << 7;
    QTest::newRow("TipoBens") << Recuperacao(&CadastroTabelas::recuperarTipoBens) << QStringList{"61", "62", "99"} << 20;
    QTest::newRow("TipoPagamentos") << Recuperacao(&CadastroTabelas::recuperarTipoPagamentos)
                                    << QStringList{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"} << 10;
    QTest::newRow("TipoAtividadesRurais") << Recuperacao(&CadastroTabelas::recuperarTipoAtividadesRurais)
                                          << QStringList{"10", "11", "12", "13", "14", "15", "99"} << 7;
    QTest::newRow("CondicoesExploracao") << Recuperacao(&CadastroTabelas::recuperarCondicoesExploracao)
                                         << QStringList{"1", "2", "3"} << 3;
    QTest::newRow("Bancos") << Recuperacao(&CadastroTabelas::recuperarBancos) << QStringList{"001", "104", "237", "341"} << 20;
    // Rows with an empty required list check only the minimum count and that no code repeats.
    QTest::newRow("Dependencias") << Recuperacao(&CadastroTabelas::recuperarDependencias) << QStringList() << 5;
    QTest::newRow("TipoDivida") << Recuperacao(&CadastroTabelas::recuperarTipoDivida) << QStringList() << 5;
    QTest::newRow("TipoBensAR") << Recuperacao(&CadastroTabelas::recuperarTipoBensAR) << QStringList() << 5;
}

void TestTabelasDistribuidas::codes_named_by_the_rules_exist()
{
    using Recuperacao = std::shared_ptr<IIteratorTabela> (CadastroTabelas::*)();
    QFETCH(Recuperacao, recuperar);
    QFETCH(QStringList, exigidos);
    QFETCH(int, minimo);
    // Calls the chosen retrieval on the shared cadastro_ and collects every code it yields.
    const QStringList lidos = codigos((cadastro_.get()->*recuperar)());
    QVERIFY2(lidos.size() >= minimo, qPrintable(QString::number(lidos.size())));
    for (const QString& codigo : exigidos)
        QVERIFY2(lidos.contains(codigo), qPrintable(codigo));
    // A set as large as the list means no code appears twice in the table.
    QCOMPARE(QSet<QString>(lidos.begin(), lidos.end()).size(), lidos.size());
}

// The Validador calls take no table argument, so the test relies on the tables loaded in
// initTestCase. A valid code must not throw, since a throw here fails the test.
void TestTabelasDistribuidas::validators_check_codes_against_the_tables()
{
    Validador::validarUF(QStringLiteral("SP"));
    Validador::validarNaturezaOcupacao(QStringLiteral("81"));
    Validador::validarOcupacaoPrincipal(QStringLiteral("101"));
    Validador::validarCondicaoExploracao(QStringLiteral("1"));
    Validador::validarTipoAtividadeRural(QStringLiteral("99"));
    Validador::validarRepresentacao(QStringLiteral("001"));
    QVERIFY(cadastro_->recuperarRepresentacoes()->getQuantidade() > 50);

    QVERIFY_THROWS_EXCEPTION(ElementoTabelaInvalidoException, Validador::validarUF(QStringLiteral("XX")));
    // A trailing blank is rejected, so state codes are matched as given, without trimming.
    QVERIFY_THROWS_EXCEPTION(ElementoTabelaInvalidoException, Validador::validarUF(QStringLiteral("SP ")));
    QVERIFY_THROWS_EXCEPTION(ElementoTabelaInvalidoException, Validador::validarNaturezaOcupacao(QStringLiteral("99")));
    // Group codes are not occupations.
    QVERIFY_THROWS_EXCEPTION(ElementoTabelaInvalidoException, Validador::validarOcupacaoPrincipal(QStringLiteral("01")));
    QVERIFY_THROWS_EXCEPTION(ElementoTabelaInvalidoException, Validador::validarRepresentacao(QStringLiteral("999")));
}

// Hands a new instance to the runner, which then owns it.
QObject* novoTestTabelasDistribuidas() { return new TestTabelasDistribuidas; }

#include "TestTabelasDistribuidas.moc"
