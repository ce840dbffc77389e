/*
 * Tests that a RepositorioTabelasArquivo writes a loaded table back to its text file. init gives
 * each test a fresh temporary folder, and gravar and gravarExemplo fill it with table files. A
 * repository loads the table, saves it, and the test checks the bytes or what a second repository
 * reads. The expected saved form is fixed-width records padded with blanks, CR LF line ends, and a
 * last line built by ArquivoTabelaTeste::trailer from the sum of the records. Saving must refuse a
 * table never loaded or one that is damaged, keep the previous file as .BAK, create a missing
 * folder, and name the file when a write fails.
 */
#include "ArquivoTabelaTeste.h"
#include "OperacoesRepositorio.h"

#include "core/Cp1252.h"
#include "core/Excecao.h"
#include "tables/RepositorioTabelasArquivo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Writing a cached table back to its file.
class TestGravacaoTabelas : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saving_before_loading_is_refused_data();
    void saving_before_loading_is_refused();
    void a_saved_table_reads_back_the_same_rows_data();
    void a_saved_table_reads_back_the_same_rows();
    void saved_records_fill_their_columns_and_end_with_the_checksum_line();
    void values_longer_than_their_column_are_cut_on_save();
    void saving_keeps_the_previous_file_as_bak();
    void saving_creates_a_missing_tables_folder();
    void a_failed_write_names_the_table_file();
    void a_damaged_table_is_never_written_back();

private:
    // Ends in a slash so file names can be appended directly; each repository is built over this
    // same path.
    QString pasta() const { return dir_->path() + u'/'; }
    QString arquivo(const QString& base) const { return pasta() + base + QStringLiteral(".txt"); }
    void gravar(const QString& base, const QList<int>& larguras, const QList<QStringList>& linhas);
    // Files of the table in the loose forms the reader accepts (short lines,
    // LF alone), so saving has something to put in order.
    void gravarExemplo(const QString& tabela);

    // Recreated by init before every test and dropped by cleanup, so no test sees another's files.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestGravacaoTabelas::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestGravacaoTabelas::cleanup()
{
    dir_.reset();
}

void TestGravacaoTabelas::gravar(const QString& base, const QList<int>& larguras, const QList<QStringList>& linhas)
{
    QList<QByteArray> registros;
    // Trimming drops the blanks that pad the last column, and the rows are joined with LF alone,
    // so the file is in the loose form and a save must change its bytes.
    for (const QStringList& valores : linhas)
        registros.append(Cp1252::codificar(ArquivoTabelaTeste::registro(valores, larguras).trimmed()));
    QVERIFY(ArquivoTabelaTeste::gravar(arquivo(base), ArquivoTabelaTeste::montarBytes(registros, "\n")));
}

void TestGravacaoTabelas::gravarExemplo(const QString& tabela)
{
    // Gives each table its own column widths: a code plus one description, except Representacoes
    // (four columns) and OcupacaoPrincipal, which spans two files.
    if (tabela == QStringLiteral("UFs")) {
        gravar(tabela, {2, 20}, {{QStringLiteral("SP"), QStringLiteral("São Paulo")}, {QStringLiteral("RJ")}});
    } else if (tabela == QStringLiteral("Representacoes")) {
        gravar(tabela, {3, 25, 25, 40},
               {{QStringLiteral("001"), QStringLiteral("Assunção"), QStringLiteral("Paraguai"),
                 QStringLiteral("Embaixada do Brasil em Assunção")},
                {QStringLiteral("002"), QStringLiteral("Lisboa")}});
    } else if (tabela == QStringLiteral("OcupacaoPrincipal")) {
        // OcupPrincipal1 holds the groups; each row of OcupPrincipal2 starts with the code of its
        // group.
        gravar(QStringLiteral("OcupPrincipal1"), {2, 100},
               {{QStringLiteral("01"), QStringLiteral("Dirigentes")}, {QStringLiteral("02"), QStringLiteral("Ciências")}});
        // The occupation of no group is kept in its file as well.
        gravar(QStringLiteral("OcupPrincipal2"), {2, 3, 140},
               {{QStringLiteral("01"), QStringLiteral("101"), QStringLiteral("Diretor")},
                {QStringLiteral("09"), QStringLiteral("901"), QStringLiteral("De grupo nenhum")},
                {QStringLiteral("02"), QStringLiteral("201"), QStringLiteral("Engenheiro")}});
    } else {
        // Every other table uses a 2-wide code and a 120-wide description, so short rows exercise
        // the padding on save.
        gravar(tabela, {2, 120}, {{QStringLiteral("11"), QStringLiteral("Descrição da tabela ") + tabela},
                                  {QStringLiteral("99"), QStringLiteral("Outros")}});
    }
}

void TestGravacaoTabelas::saving_before_loading_is_refused_data()
{
    QTest::addColumn<QString>("tabela");
    // Covers the tables OperacoesRepositorio can save, one data row each.
    for (const char* tabela : {"UFs", "NaturezaOcupacao", "Representacoes", "OcupacaoPrincipal", "Dependencias",
                               "TipoBens", "TipoDivida"})
        QTest::newRow(tabela) << QString::fromLatin1(tabela);
}

void TestGravacaoTabelas::saving_before_loading_is_refused()
{
    QFETCH(QString, tabela);

    RepositorioTabelasArquivo repositorio(pasta());
    try {
        // No recuperar call has been made on this repository, so salvar must throw
        // EChamadaInvalida with the exact message compared below.
        OperacoesRepositorio::salvar(repositorio, tabela);
        QFAIL("saved a table never loaded");
    } catch (const EChamadaInvalida& e) {
        QCOMPARE(e.mensagem(),
                 QStringLiteral("Chamada de método ínvalido em repositório (salvarTabelas antes de recuperarTabelas)."));
    }
    // Nothing may be written, not even a .BAK, so the folder stays empty.
    QVERIFY(QDir(pasta()).isEmpty());
}

// tamanhos gives, for each file, the byte length every saved record must have: the sum of the
// column widths plus one blank, e.g. UFs 2 + 20 + 1 = 23 and OcupPrincipal2 2 + 3 + 140 + 1 = 146.
void TestGravacaoTabelas::a_saved_table_reads_back_the_same_rows_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QStringList>("arquivos");
    QTest::addColumn<QList<int>>("tamanhos");

    QTest::newRow("UFs") << "UFs" << QStringList{QStringLiteral("UFs")} << QList<int>{23};
    QTest::newRow("NaturezaOcupacao") << "NaturezaOcupacao" << QStringList{QStringLiteral("NaturezaOcupacao")}
                                      << QList<int>{120};
    QTest::newRow("Representacoes") << "Representacoes" << QStringList{QStringLiteral("Representacoes")}
                                    << QList<int>{94};
    QTest::newRow("OcupacaoPrincipal")
        << "OcupacaoPrincipal" << QStringList{QStringLiteral("OcupPrincipal1"), QStringLiteral("OcupPrincipal2")}
        << QList<int>{103, 146};
    QTest::newRow("Dependencias") << "Dependencias" << QStringList{QStringLiteral("Dependencias")} << QList<int>{123};
    QTest::newRow("TipoBens") << "TipoBens" << QStringList{QStringLiteral("TipoBens")} << QList<int>{123};
    QTest::newRow("TipoDivida") << "TipoDivida" << QStringList{QStringLiteral("TipoDivida")} << QList<int>{63};
}

void TestGravacaoTabelas::a_saved_table_reads_back_the_same_rows()
{
    QFETCH(QString, tabela);
    QFETCH(QStringList, arquivos);
    QFETCH(QList<int>, tamanhos);

    gravarExemplo(tabela);
    RepositorioTabelasArquivo original(pasta());
    const QList<QStringList> antes = OperacoesRepositorio::conteudo(original, tabela);
    QVERIFY(!antes.isEmpty());
    OperacoesRepositorio::salvar(original, tabela);

    // A new repository reads the file again, since the first one keeps its cached rows.
    RepositorioTabelasArquivo relido(pasta());
    QCOMPARE(OperacoesRepositorio::conteudo(relido, tabela), antes);

    for (qsizetype i = 0; i < arquivos.size(); ++i) {
        const QByteArray bytes = ArquivoTabelaTeste::ler(arquivo(arquivos[i]));
        QVERIFY(bytes.endsWith("\r\n"));
        // After dropping the final CR LF and splitting on LF, each record keeps its CR and the
        // checksum line comes last.
        QList<QByteArray> linhas = bytes.chopped(2).split('\n');
        const QByteArray trailer = linhas.takeLast();
        for (QByteArray& linha : linhas) {
            QVERIFY(linha.endsWith('\r'));
            linha.chop(1);
            QCOMPARE(linha.size(), tamanhos[i]);
            QVERIFY(linha.endsWith(' '));
        }
        // The sum covers the record bytes without CR or LF, which is why the CR is chopped before
        // summing.
        QCOMPARE(trailer, ArquivoTabelaTeste::trailer(ArquivoTabelaTeste::soma(linhas)));
    }
}

void TestGravacaoTabelas::saved_records_fill_their_columns_and_end_with_the_checksum_line()
{
    gravar(QStringLiteral("UFs"), {2, 20},
           {{QStringLiteral("SP"), QStringLiteral("São Paulo")}, {QStringLiteral("RJ"), QStringLiteral("Rio de Janeiro")}});
    RepositorioTabelasArquivo repositorio(pasta());
    repositorio.recuperarUFs();
    repositorio.salvarUFs();

    // In CP1252 "São Paulo" takes 9 bytes, so 2 + 9 + 12 blanks = 23; "Rio de Janeiro" gives 2 +
    // 14 + 7 = 23.
    const QByteArray sp("SPS\xe3o Paulo            ");
    const QByteArray rj("RJRio de Janeiro       ");
    QCOMPARE(sp.size(), 23);
    QCOMPARE(rj.size(), 23);
    QCOMPARE(ArquivoTabelaTeste::ler(arquivo(QStringLiteral("UFs"))),
             sp + "\r\n" + rj + "\r\n" + ArquivoTabelaTeste::trailer(ArquivoTabelaTeste::soma({sp, rj})) + "\r\n");
}

void TestGravacaoTabelas::values_longer_than_their_column_are_cut_on_save()
{
    gravar(QStringLiteral("UFs"), {2, 20}, {{QStringLiteral("SP"), QStringLiteral("São Paulo")}});
    RepositorioTabelasArquivo repositorio(pasta());
    // proximo gives a mutable element of the cached table, so these setters change what salvarUFs
    // writes.
    ElementoTabela* sp = repositorio.recuperarUFs()->proximo();
    sp->setCodigo(QStringLiteral("ABC"));
    sp->setDescricao(QString(30, u'x'));
    repositorio.salvarUFs();

    RepositorioTabelasArquivo relido(pasta());
    const ElementoTabela* lido = relido.recuperarUFs()->proximo();
    // The 3-character code is cut to the 2-wide column and the 30 x's to 20.
    QCOMPARE(lido->getCodigo(), QStringLiteral("AB"));
    QCOMPARE(lido->getDescricao(), QString(20, u'x'));
}

void TestGravacaoTabelas::saving_keeps_the_previous_file_as_bak()
{
    gravarExemplo(QStringLiteral("UFs"));
    const QByteArray anterior = ArquivoTabelaTeste::ler(arquivo(QStringLiteral("UFs")));
    RepositorioTabelasArquivo repositorio(pasta());
    repositorio.recuperarUFs();
    repositorio.salvarUFs();

    // The .BAK must hold the exact bytes from before the save, which differ from the new file
    // because the save pads records and writes CR LF.
    QCOMPARE(ArquivoTabelaTeste::ler(pasta() + QStringLiteral("UFs.BAK")), anterior);
    QVERIFY(ArquivoTabelaTeste::ler(arquivo(QStringLiteral("UFs"))) != anterior);
}

void TestGravacaoTabelas::saving_creates_a_missing_tables_folder()
{
    const QString tabelas = pasta() + QStringLiteral("tabelas/");
    QVERIFY(ArquivoTabelaTeste::gravar(tabelas + QStringLiteral("UFs.txt"), ArquivoTabelaTeste::montar({
        ArquivoTabelaTeste::registro({QStringLiteral("SP"), QStringLiteral("São Paulo")}, {2, 20})})));
    RepositorioTabelasArquivo repositorio(tabelas);
    repositorio.recuperarUFs();
    // The folder is removed only after loading, so salvarUFs must create it again.
    QVERIFY(QDir(tabelas).removeRecursively());

    repositorio.salvarUFs();
    RepositorioTabelasArquivo relido(tabelas);
    QCOMPARE(relido.recuperarUFs()->proximo()->getDescricao(), QStringLiteral("São Paulo"));
}

void TestGravacaoTabelas::a_failed_write_names_the_table_file()
{
    const QString tabelas = pasta() + QStringLiteral("tabelas/");
    QVERIFY(ArquivoTabelaTeste::gravar(tabelas + QStringLiteral("UFs.txt"), ArquivoTabelaTeste::montar({
        ArquivoTabelaTeste::registro({QStringLiteral("SP"), QStringLiteral("São Paulo")}, {2, 20})})));
    RepositorioTabelasArquivo repositorio(tabelas);
    repositorio.recuperarUFs();
    // A file where the folder should be: no folder can be created there.
    QVERIFY(QDir(tabelas).removeRecursively());
    // A plain file named tabelas stands where the folder must be created, so the write cannot
    // succeed.
    QVERIFY(ArquivoTabelaTeste::gravar(pasta() + QStringLiteral("tabelas"), "no caminho"));

    try {
        repositorio.salvarUFs();
        QFAIL("wrote below a file");
    } catch (const EEntradaSaida& e) {
        QCOMPARE(e.mensagem(), QStringLiteral("Erro de escrita no arquivo ") + tabelas + QStringLiteral("UFs.txt."));
        // The write failure must not be reported as an EInOutBasesError, the type raised when a
        // read fails.
        QVERIFY(dynamic_cast<const EInOutBasesError*>(&e) == nullptr);
    }
}

void TestGravacaoTabelas::a_damaged_table_is_never_written_back()
{
    // A file the reader rejects as damaged.
    const QByteArray danificado = "SPS\xE3o Paulo\r\n\x10\x0c" "0000000001\r\n";
    QVERIFY(ArquivoTabelaTeste::gravar(arquivo(QStringLiteral("UFs")), danificado));
    // With the checksum enforced or ignored, reading may throw and is let pass; saving must throw
    // either way.
    for (const bool ignorar : {false, true}) {
        RepositorioTabelasArquivo repositorio(pasta());
        repositorio.setIgnorarChecksum(ignorar);
        try {
            repositorio.recuperarUFs();
        } catch (const EInOutBasesError&) {
        }
        QVERIFY_THROWS_EXCEPTION(Excecao, repositorio.salvarUFs());
    }
    // The damaged bytes must be left untouched by both attempts.
    QCOMPARE(ArquivoTabelaTeste::ler(arquivo(QStringLiteral("UFs"))), danificado);
}

QObject* novoTestGravacaoTabelas() { return new TestGravacaoTabelas; }

#include "TestGravacaoTabelas.moc"
