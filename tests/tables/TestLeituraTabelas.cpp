/*
 * Tests how RepositorioTabelasArquivo reads table files. Each test writes files into a fresh
 * temporary folder with ArquivoTabelaTeste, builds a repository over that folder and checks the
 * rows its IIteratorTabela cursors give. Records are cut into fixed-width columns, lines may end
 * in CR LF or LF, and the last line holds the checksum of the record bytes. A mismatch or a
 * missing file raises EInOutBasesError unless setIgnorarChecksum(true) is set. A repository reads
 * each table once and caches it, even after a failed read; later requests give new cursors over
 * the same rows, which stay alive after the repository is gone.
 */
#include "ArquivoTabelaTeste.h"
#include "OperacoesRepositorio.h"

#include "core/Cp1252.h"
#include "core/Excecao.h"
#include "tables/ElementoTabelaComposite.h"
#include "tables/RepositorioTabelasArquivo.h"
#include "tables/TDefRepositorios.h"

#include <QDir>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Reading the table files: columns, line ends, the checksum line, damaged
// files, the flag that ignores them, and the cache behind the cursors.
class TestLeituraTabelas : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void each_table_is_read_from_its_own_file_data();
    void each_table_is_read_from_its_own_file();
    void representations_are_read_in_four_columns();
    void record_lines_are_padded_and_cut_into_columns_data();
    void record_lines_are_padded_and_cut_into_columns();
    void line_ends_may_be_lf_alone_or_missing_after_the_checksum_data();
    void line_ends_may_be_lf_alone_or_missing_after_the_checksum();
    void lines_like_the_checksum_line_inside_the_file_are_skipped();
    void the_checksum_wraps_around_at_32_bits();
    void a_damaged_table_fails_once_then_reads_as_empty_data();
    void a_damaged_table_fails_once_then_reads_as_empty();
    void arbitrary_bytes_fail_the_checksum_without_crashing_data();
    void arbitrary_bytes_fail_the_checksum_without_crashing();
    void ignoring_the_checksum_keeps_the_rows_read_data();
    void ignoring_the_checksum_keeps_the_rows_read();
    void each_request_gives_an_independent_cursor_at_the_first_row();
    void a_table_is_read_once_per_run();
    void cursors_keep_their_tables_after_the_repository_is_gone();
    void the_default_folder_is_the_settings_tables_folder();
    void shipped_tables_pass_their_checksum_data();
    void shipped_tables_pass_their_checksum();

private:
    // Ends in a slash so file names can be appended directly; the repositories are built over this
    // path.
    QString pasta() const { return dir_->path() + u'/'; }
    QString arquivo(const QString& base) const { return pasta() + base + QStringLiteral(".txt"); }
    // A UF record with the code padded to 2 columns and the name to 20.
    static QString uf(const QString& codigo, const QString& nome);
    // Drains the cursor from its current position, so afterwards it stands at the end.
    static QStringList codigos(IIteratorTabela& it);

    std::unique_ptr<QTemporaryDir> dir_;
};

namespace {

// The text of the checksum failure raised by the call, or a null text.
template <class Chamada>
QString falhaChecksum(Chamada&& chamada)
{
    // Only EInOutBasesError is caught; a call that returns normally gives an empty text, and any
    // other exception leaves the test.
    try {
        chamada();
    } catch (const EInOutBasesError& e) {
        return e.mensagem();
    }
    return {};
}

// UF widths: a 2-character code and a 20-character name.
const QList<int> kLargurasUF{2, 20};

} // namespace

void TestLeituraTabelas::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestLeituraTabelas::cleanup()
{
    dir_.reset();
}

QString TestLeituraTabelas::uf(const QString& codigo, const QString& nome)
{
    return ArquivoTabelaTeste::registro({codigo, nome}, kLargurasUF);
}

QStringList TestLeituraTabelas::codigos(IIteratorTabela& it)
{
    QStringList lidos;
    while (it.temProximo())
        lidos.append(it.proximo()->getCodigo());
    return lidos;
}

void TestLeituraTabelas::each_table_is_read_from_its_own_file_data()
{
    QTest::addColumn<QString>("tabela");
    QTest::addColumn<QString>("arquivo");
    // Widths the reader must use for each table's code and description columns.
    QTest::addColumn<int>("larguraCodigo");
    QTest::addColumn<int>("larguraDescricao");

    QTest::newRow("UFs") << "UFs" << "UFs" << 2 << 20;
    QTest::newRow("NaturezaOcupacao") << "NaturezaOcupacao" << "NaturezaOcupacao" << 2 << 117;
    QTest::newRow("Dependencias") << "Dependencias" << "Dependencias" << 2 << 120;
    QTest::newRow("TipoBens") << "TipoBens" << "TipoBens" << 2 << 120;
    QTest::newRow("TipoDivida") << "TipoDivida" << "TipoDivida" << 2 << 60;
    QTest::newRow("TipoPagamentos") << "TipoPagamentos" << "TipoPagamentos" << 2 << 75;
    QTest::newRow("TipoAtividadesRurais") << "TipoAtividadesRurais" << "TipoAtividadesRurais" << 2 << 140;
    QTest::newRow("CondicoesExploracao") << "CondicoesExploracao" << "CondicoesExploracao" << 1 << 60;
    QTest::newRow("Bancos") << "Bancos" << "Bancos" << 3 << 60;
    QTest::newRow("TipoBensAR") << "TipoBensAR" << "TipoBensAR" << 2 << 120;
    QTest::newRow("Paises") << "Paises" << "Paises" << 3 << 42;
}

void TestLeituraTabelas::each_table_is_read_from_its_own_file()
{
    QFETCH(QString, tabela);
    QFETCH(QString, arquivo);
    QFETCH(int, larguraCodigo);
    QFETCH(int, larguraDescricao);

    // A row that fills every column to its width, accents included, shows
    // that each column starts and ends where the table says.
    const QString codigoCheio = QStringLiteral("123").left(larguraCodigo);
    // ç is one byte in CP1252 but two in UTF-8, so a reader counting UTF-8 bytes would misplace
    // the column; the final Z shows the column is read to its last character. The code is "123"
    // cut to the width, e.g. "12" for width 2.
    const QString descricaoCheia = QString(larguraDescricao - 1, u'ç') + u'Z';
    const QList<int> larguras{larguraCodigo, larguraDescricao};
    QVERIFY(ArquivoTabelaTeste::gravar(this->arquivo(arquivo), ArquivoTabelaTeste::montar({
        ArquivoTabelaTeste::registro({codigoCheio, descricaoCheia}, larguras),
        ArquivoTabelaTeste::registro({QStringLiteral("9"), QStringLiteral("Outros")}, larguras),
    })));

    RepositorioTabelasArquivo repositorio(pasta());
    const auto it = OperacoesRepositorio::recuperar(repositorio, tabela);
    // Two records give two rows, since montar's checksum line is not counted as a row.
    QCOMPARE(it->getQuantidade(), 2);
    const ElementoTabela* primeiro = it->proximo();
    QCOMPARE(primeiro->getCodigo(), codigoCheio);
    QCOMPARE(primeiro->getDescricao(), descricaoCheia);
    const ElementoTabela* segundo = it->proximo();
    QCOMPARE(segundo->getCodigo(), QStringLiteral("9"));
    QCOMPARE(segundo->getDescricao(), QStringLiteral("Outros"));
    // The cursor ends after the second row.
    QVERIFY(!it->temProximo());
}

void TestLeituraTabelas::representations_are_read_in_four_columns()
{
    const QList<int> larguras{3, 25, 25, 40};
    // The second record fills all four columns, so each column must end exactly at its width.
    QVERIFY(ArquivoTabelaTeste::gravar(arquivo(QStringLiteral("Representacoes")), ArquivoTabelaTeste::montar({
        ArquivoTabelaTeste::registro({QStringLiteral("001"), QStringLiteral("Assunção"), QStringLiteral("Paraguai"),
                                      QStringLiteral("Embaixada do Brasil em Assunção")}, larguras),
        ArquivoTabelaTeste::registro({QStringLiteral("999"), QString(25, u'c'), QString(25, u'p'), QString(40, u'r')},
                                     larguras),
    })));

    RepositorioTabelasArquivo repositorio(pasta());
    const auto it = repositorio.recuperarRepresentacoes();
    QCOMPARE(it->getQuantidade(), 2);
    const Representacao* primeira = it->proximo();
    QCOMPARE(primeira->getCodigo(), QStringLiteral("001"));
    QCOMPARE(primeira->getCidade(), QStringLiteral("Assunção"));
    QCOMPARE(primeira->getPais(), QStringLiteral("Paraguai"));
    QCOMPARE(primeira->getRepresentacao(), QStringLiteral("Embaixada do Brasil em Assunção"));
    const Representacao* cheia = it->proximo();
    QCOMPARE(cheia->getCodigo(), QStringLiteral("999"));
    QCOMPARE(cheia->getCidade(), QString(25, u'c'));
    QCOMPARE(cheia->getPais(), QString(25, u'p'));
    QCOMPARE(cheia->getRepresentacao(), QString(40, u'r'));
    QVERIFY(!it->temProximo());
}

void TestLeituraTabelas::record_lines_are_padded_and_cut_into_columns_data()
{
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<QString>("descricao");

    // Reading pads short lines and cuts long ones, dropping only the blanks at the end of a
    // column. For example, "Uma descrição maior que vinte" cut to 20 characters is "Uma descrição
    // maior " and loses its last blank. Text after the last column is left out of the row, but it
    // is part of the line, so montar's checksum covers it and the strict reader must accept the
    // file.
    QTest::newRow("full record") << uf(QStringLiteral("SP"), QStringLiteral("São Paulo")) << "SP" << "São Paulo";
    QTest::newRow("no blanks after the description") << "SPSão Paulo" << "SP" << "São Paulo";
    QTest::newRow("code only") << "SP" << "SP" << "";
    QTest::newRow("half a code") << "S" << "S" << "";
    QTest::newRow("empty line") << "" << "" << "";
    QTest::newRow("characters beyond the last column")
        << uf(QStringLiteral("SP"), QStringLiteral("São Paulo")) + QStringLiteral("sobra que entra na soma")
        << "SP" << "São Paulo";
    QTest::newRow("description longer than its column")
        << "SPUma descrição maior que vinte" << "SP" << "Uma descrição maior";
    QTest::newRow("blanks inside a column are kept") << "RJRio  de  Janeiro" << "RJ" << "Rio  de  Janeiro";
    QTest::newRow("leading blank of a code is kept") << " 1Acre" << " 1" << "Acre";
}

void TestLeituraTabelas::record_lines_are_padded_and_cut_into_columns()
{
    QFETCH(QString, linha);
    QFETCH(QString, codigo);
    QFETCH(QString, descricao);

    // montar writes a checksum line the strict reader accepts, so only the column cutting is under
    // test.
    QVERIFY(ArquivoTabelaTeste::gravar(arquivo(QStringLiteral("UFs")), ArquivoTabelaTeste::montar({linha})));
    RepositorioTabelasArquivo repositorio(pasta());
    const auto it = repositorio.recuperarUFs();
    QCOMPARE(it->getQuantidade(), 1);
    const ElementoTabela* elemento = it->proximo();
    QCOMPARE(elemento->getCodigo(), codigo);
    QCOMPARE(elemento->getDescricao(), descricao);
}

void TestLeituraTabelas::line_ends_may_be_lf_alone_or_missing_after_the_checksum_data()
{
    QTest::addColumn<QByteArray>("conteudo");

    const QList<QByteArray> linhas{Cp1252::codificar(uf(QStringLiteral("SP"), QStringLiteral("São Paulo"))),
                                   Cp1252::codificar(uf(QStringLiteral("RJ"), QStringLiteral("Rio de Janeiro")))};
    // The trailer is built from the record bytes alone, so the same sum fits every line-end form
    // below.
    const QByteArray trailer = ArquivoTabelaTeste::trailer(ArquivoTabelaTeste::soma(linhas));

    QTest::newRow("CR LF") << ArquivoTabelaTeste::montarBytes(linhas, "\r\n");
    QTest::newRow("LF alone") << ArquivoTabelaTeste::montarBytes(linhas, "\n");
    QTest::newRow("mixed") << linhas[0] + "\n" + linhas[1] + "\r\n" + trailer + "\n";
    // The file may end right after the sum with no line end.
    QTest::newRow("no line end after the checksum") << linhas[0] + "\r\n" + linhas[1] + "\r\n" + trailer;
}

void TestLeituraTabelas::line_ends_may_be_lf_alone_or_missing_after_the_checksum()
{
    QFETCH(QByteArray, conteudo);

    QVERIFY(ArquivoTabelaTeste::gravar(arquivo(QStringLiteral("UFs")), conteudo));
    RepositorioTabelasArquivo repositorio(pasta());
    const auto it = repositorio.recuperarUFs();
    QCOMPARE(codigos(*it), (QStringList{QStringLiteral("SP"), QStringLiteral("RJ")}));
    // Rewinds the cursor that codigos drained, to check the accented name read in each form.
    it->setPosicao(0);
    QCOMPARE(it->proximo()->getDescricao(), QStringLiteral("São Paulo"));
}

void TestLeituraTabelas::lines_like_the_checksum_line_inside_the_file_are_skipped()
{
    const QByteArray sp = Cp1252::codificar(uf(QStringLiteral("SP"), QStringLiteral("São Paulo")));
    const QByteArray rj = Cp1252::codificar(uf(QStringLiteral("RJ"), QStringLiteral("Rio de Janeiro")));
    // Starts with the checksum mark but is not the last line.
    const QByteArray comoTrailer = QByteArray("\x10\x0c", 2) + "0000000000 nem registro nem soma";
    // The sum covers the two records only.
    const QByteArray conteudo = sp + "\r\n" + comoTrailer + "\r\n" + rj + "\r\n"
                                + ArquivoTabelaTeste::trailer(ArquivoTabelaTeste::soma({sp, rj})) + "\r\n";
    // The strict reader passes, so a mark line inside the file is neither a row nor part of the
    // sum.
    QVERIFY(ArquivoTabelaTeste::gravar(arquivo(QStringLiteral("UFs")), conteudo));

    RepositorioTabelasArquivo repositorio(pasta());
    const auto it = repositorio.recuperarUFs();
    QCOMPARE(codigos(*it), (QStringList{QStringLiteral("SP"), QStringLiteral("RJ")}));
}

void TestLeituraTabelas::the_checksum_wraps_around_at_32_bits()
{
    // "SP" plus 17,000,000 bytes of 0xff sum to 83 + 80 + 4,335,000,000 = 4,335,000,163, which is
    // above 2^32; the quint32 sum wraps to 40,032,867, and the strict read passes only if the
    // reader wraps the same way.
    const QByteArray linha = QByteArray("SP") + QByteArray(17'000'000, '\xff');
    const quint64 somaSemLimite = 'S' + 'P' + 17'000'000ull * 0xff;
    QVERIFY(somaSemLimite > 0xffffffffull);
    QVERIFY(ArquivoTabelaTeste::gravar(arquivo(QStringLiteral("UFs")), ArquivoTabelaTeste::montarBytes({linha})));

    RepositorioTabelasArquivo repositorio(pasta());
    const auto it = repositorio.recuperarUFs();
    QCOMPARE(it->getQuantidade(), 1);
    const ElementoTabela* elemento = it->proximo();
    QCOMPARE(elemento->getCodigo(), QStringLiteral("SP"));
    // 0xff is ÿ in CP1252, and the description is cut to its 20 columns.
    QCOMPARE(elemento->getDescricao(), QString(20, u'ÿ'));
}

void TestLeituraTabelas::a_damaged_table_fails_once_then_reads_as_empty_data()
{
    QTest::addColumn<QString>("forma");
    // forma selects the setup: arquivo writes conteudo, ausente writes nothing, pasta makes a
    // folder at the file's path.
    QTest::addColumn<QByteArray>("conteudo");

    const QByteArray sp = Cp1252::codificar(uf(QStringLiteral("SP"), QStringLiteral("São Paulo")));
    const QByteArray rj = Cp1252::codificar(uf(QStringLiteral("RJ"), QStringLiteral("Rio de Janeiro")));
    const quint32 soma = ArquivoTabelaTeste::soma({sp, rj});
    const QByteArray registros = sp + "\r\n" + rj + "\r\n";
    const QByteArray bom = ArquivoTabelaTeste::montarBytes({sp, rj});

    QByteArray alterado = bom;
    // Skips the first record and its CR LF, then changes the sixth byte of the second record.
    alterado[sp.size() + 2 + 5] = 'X';

    QTest::newRow("a changed byte in a record") << "arquivo" << alterado;
    QTest::newRow("no checksum line") << "arquivo" << registros;
    QTest::newRow("a wrong sum") << "arquivo" << registros + ArquivoTabelaTeste::trailer(soma + 1) + "\r\n";
    // The sum must be written in the zero-padded form that trailer produces.
    QTest::newRow("the sum without leading zeros")
        << "arquivo" << registros + QByteArray("\x10\x0c", 2) + QByteArray::number(soma) + "\r\n";
    QTest::newRow("a blank after the sum")
        << "arquivo" << registros + ArquivoTabelaTeste::trailer(soma) + " \r\n";
    // The checksum line must be the last line, so neither a record nor an empty line may follow
    // it.
    QTest::newRow("a record after the checksum line") << "arquivo" << bom + sp + "\r\n";
    QTest::newRow("an empty line after the checksum line") << "arquivo" << bom + "\r\n";
    // An empty file is a checksum failure, while a missing file or a folder is reported as not
    // found.
    QTest::newRow("an empty file") << "arquivo" << QByteArray();
    QTest::newRow("no file") << "ausente" << QByteArray();
    QTest::newRow("a folder in place of the file") << "pasta" << QByteArray();
}


void TestLeituraTabelas::a_damaged_table_fails_once_then_reads_as_empty()
{
    QFETCH(QString, forma);
    QFETCH(QByteArray, conteudo);

    const QString nome = arquivo(QStringLiteral("UFs"));
    if (forma == QStringLiteral("arquivo"))
        QVERIFY(ArquivoTabelaTeste::gravar(nome, conteudo));
    else if (forma == QStringLiteral("pasta"))
        QVERIFY(QDir().mkpath(nome));

    RepositorioTabelasArquivo repositorio(pasta());
    QVERIFY(!repositorio.getIgnorarChecksum());
    // Both messages end the path differently: the checksum one adds a period, the not-found one
    // does not.
    const QString esperado = forma == QStringLiteral("arquivo")
        ? QStringLiteral("Erro de checksum ao ler o arquivo ") + nome + u'.'
        : QStringLiteral("Arquivo de tabela não encontrado: ") + nome;
    QCOMPARE(falhaChecksum([&] { repositorio.recuperarUFs(); }), esperado);

    // Repairing the file does not help: the table was read, and is empty.
    QDir(nome).removeRecursively();
    QVERIFY(ArquivoTabelaTeste::gravar(nome, ArquivoTabelaTeste::montar({uf(QStringLiteral("SP"), {})})));
    // Twice, to show the empty result is kept: the failed read left the table cached with no rows,
    // and no further error is raised.
    for (int vez = 0; vez < 2; ++vez) {
        std::shared_ptr<IIteratorTabela> it;
        QCOMPARE(falhaChecksum([&] { it = repositorio.recuperarUFs(); }), QString());
        QCOMPARE(it->getQuantidade(), 0);
        QVERIFY(!it->temProximo());
        // Past the end, proximo gives null.
        QCOMPARE(it->proximo(), nullptr);
    }
}

void TestLeituraTabelas::arbitrary_bytes_fail_the_checksum_without_crashing_data()
{
    QTest::addColumn<QByteArray>("conteudo");

    // Fixed inputs built from the characters the reader inspects: the mark, line ends, zero bytes
    // and a non-numeric sum.
    QTest::newRow("a lone checksum mark") << QByteArray("\x10\x0c", 2);
    QTest::newRow("a lone first mark character") << QByteArray("\x10");
    QTest::newRow("carriage returns only") << QByteArray("\r\r\r");
    QTest::newRow("line ends only") << QByteArray("\r\n\n\r\n");
    QTest::newRow("zero bytes") << QByteArray(300, '\0');
    QTest::newRow("a checksum line of letters") << QByteArray("\x10\x0c" "abcdefghij\r\n", 14);

    // Noise rich in the characters the reader looks at: line ends, the
    // checksum mark and digits.
    for (quint32 semente = 1; semente <= 12; ++semente) {
        // Each seed gives the same byte sequence on every run, so a failing row can be reproduced.
        QRandomGenerator gerador(semente);
        const int tamanho = gerador.bounded(1, 3000);
        QByteArray bytes;
        while (bytes.size() < tamanho) {
            // Cases 0 to 3 add a line end, a mark or a 10-digit number, about one time in ten
            // each; the rest add any byte.
            switch (gerador.bounded(10)) {
            case 0: bytes += "\r\n"; break;
            case 1: bytes += '\n'; break;
            case 2: bytes += QByteArray("\x10\x0c", 2); break;
            case 3: bytes += QByteArray::number(gerador.generate()).rightJustified(10, '0'); break;
            default: bytes += static_cast<char>(gerador.bounded(256)); break;
            }
        }
        QTest::addRow("noise %u", semente) << bytes;
    }
}

void TestLeituraTabelas::arbitrary_bytes_fail_the_checksum_without_crashing()
{
    QFETCH(QByteArray, conteudo);

    // The same bytes go into every file that recuperarUFs, recuperarRepresentacoes and
    // recuperarOcupacaoPrincipal read.
    for (const QString& base : {QStringLiteral("UFs"), QStringLiteral("Representacoes"),
                               QStringLiteral("OcupPrincipal1"), QStringLiteral("OcupPrincipal2")})
        QVERIFY(ArquivoTabelaTeste::gravar(arquivo(base), conteudo));

    RepositorioTabelasArquivo estrito(pasta());
    // None of these inputs may pass the checksum.
    QCOMPARE(falhaChecksum([&] { estrito.recuperarUFs(); }),
             QStringLiteral("Erro de checksum ao ler o arquivo ") + arquivo(QStringLiteral("UFs")) + u'.');
    QCOMPARE(falhaChecksum([&] { estrito.recuperarRepresentacoes(); }),
             QStringLiteral("Erro de checksum ao ler o arquivo ") + arquivo(QStringLiteral("Representacoes")) + u'.');

    // What the lenient reading keeps still fits the columns.
    RepositorioTabelasArquivo tolerante(pasta());
    tolerante.setIgnorarChecksum(true);
    const auto ufs = tolerante.recuperarUFs();
    while (ufs->temProximo()) {
        const ElementoTabela* e = ufs->proximo();
        QVERIFY(e->getCodigo().size() <= 2);
        QVERIFY(e->getDescricao().size() <= 20);
    }
    const auto representacoes = tolerante.recuperarRepresentacoes();
    while (representacoes->temProximo())
        QVERIFY(representacoes->proximo()->getRepresentacao().size() <= 40);
    // With noisy input, each group row must still be an ElementoTabelaComposite.
    const auto grupos = tolerante.recuperarOcupacaoPrincipal();
    while (grupos->temProximo())
        QVERIFY(dynamic_cast<ElementoTabelaComposite*>(grupos->proximo()) != nullptr);
}

void TestLeituraTabelas::ignoring_the_checksum_keeps_the_rows_read_data()
{
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QStringList>("codigos");

    const QByteArray sp = Cp1252::codificar(uf(QStringLiteral("SP"), QStringLiteral("São Paulo")));
    const QByteArray rj = Cp1252::codificar(uf(QStringLiteral("RJ"), QStringLiteral("Rio de Janeiro")));
    // The first byte becomes T, so the first code reads as "TP" once the checksum is ignored.
    QByteArray alterado = ArquivoTabelaTeste::montarBytes({sp, rj});
    alterado[0] = 'T';

    QTest::newRow("a changed byte") << alterado << QStringList{QStringLiteral("TP"), QStringLiteral("RJ")};
    QTest::newRow("no checksum line") << QByteArray(sp + "\r\n" + rj + "\r\n")
                                      << QStringList{QStringLiteral("SP"), QStringLiteral("RJ")};
    // With the checksum ignored, a missing file gives no rows and raises nothing.
    QTest::newRow("no file") << QByteArray() << QStringList();
}

void TestLeituraTabelas::ignoring_the_checksum_keeps_the_rows_read()
{
    QFETCH(QByteArray, conteudo);
    QFETCH(QStringList, codigos);

    // isNull rather than isEmpty: only the default-constructed array means that no file is
    // written.
    if (!conteudo.isNull())
        QVERIFY(ArquivoTabelaTeste::gravar(arquivo(QStringLiteral("UFs")), conteudo));
    RepositorioTabelasArquivo repositorio(pasta());
    repositorio.setIgnorarChecksum(true);
    QVERIFY(repositorio.getIgnorarChecksum());

    std::shared_ptr<IIteratorTabela> it;
    QCOMPARE(falhaChecksum([&] { it = repositorio.recuperarUFs(); }), QString());
    QCOMPARE(this->codigos(*it), codigos);
}

void TestLeituraTabelas::each_request_gives_an_independent_cursor_at_the_first_row()
{
    QVERIFY(ArquivoTabelaTeste::gravar(arquivo(QStringLiteral("UFs")), ArquivoTabelaTeste::montar({
        uf(QStringLiteral("SP"), QStringLiteral("São Paulo")),
        uf(QStringLiteral("RJ"), QStringLiteral("Rio de Janeiro")),
        uf(QStringLiteral("MG"), QStringLiteral("Minas Gerais")),
    })));
    const QList<int> larguras{3, 25, 25, 40};
    QVERIFY(ArquivoTabelaTeste::gravar(arquivo(QStringLiteral("Representacoes")), ArquivoTabelaTeste::montar({
        ArquivoTabelaTeste::registro({QStringLiteral("001"), QStringLiteral("Assunção")}, larguras),
        ArquivoTabelaTeste::registro({QStringLiteral("002"), QStringLiteral("Lisboa")}, larguras),
    })));

    RepositorioTabelasArquivo repositorio(pasta());
    const auto primeiro = repositorio.recuperarUFs();
    QCOMPARE(primeiro->proximo()->getCodigo(), QStringLiteral("SP"));
    const auto segundo = repositorio.recuperarUFs();
    // Each request makes a new cursor at the first row, so moving one does not move the other.
    QVERIFY(primeiro != segundo);
    QCOMPARE(segundo->proximo()->getCodigo(), QStringLiteral("SP"));
    QCOMPARE(primeiro->proximo()->getCodigo(), QStringLiteral("RJ"));
    QCOMPARE(segundo->proximo()->getCodigo(), QStringLiteral("RJ"));
    // Both walk the one cached table.
    QCOMPARE(primeiro->getLista(), segundo->getLista());

    const auto r1 = repositorio.recuperarRepresentacoes();
    QCOMPARE(r1->proximo()->getCodigo(), QStringLiteral("001"));
    const auto r2 = repositorio.recuperarRepresentacoes();
    QCOMPARE(r2->proximo()->getCodigo(), QStringLiteral("001"));
    QCOMPARE(r1->proximo()->getCodigo(), QStringLiteral("002"));
    // Representations are cached and shared in the same way.
    QCOMPARE(r1->getLista(), r2->getLista());
}

void TestLeituraTabelas::a_table_is_read_once_per_run()
{
    const QString nome = arquivo(QStringLiteral("UFs"));
    QVERIFY(ArquivoTabelaTeste::gravar(nome, ArquivoTabelaTeste::montar({
        uf(QStringLiteral("SP"), QStringLiteral("São Paulo")),
        uf(QStringLiteral("RJ"), QStringLiteral("Rio de Janeiro")),
    })));
    RepositorioTabelasArquivo repositorio(pasta());
    QCOMPARE(codigos(*repositorio.recuperarUFs()), (QStringList{QStringLiteral("SP"), QStringLiteral("RJ")}));

    // Rewriting and then deleting the file changes nothing: the rows cached by the first read are
    // kept for the repository's lifetime.
    QVERIFY(ArquivoTabelaTeste::gravar(nome, ArquivoTabelaTeste::montar({uf(QStringLiteral("MG"), {})})));
    QCOMPARE(codigos(*repositorio.recuperarUFs()), (QStringList{QStringLiteral("SP"), QStringLiteral("RJ")}));
    QVERIFY(QFile::remove(nome));
    QCOMPARE(codigos(*repositorio.recuperarUFs()), (QStringList{QStringLiteral("SP"), QStringLiteral("RJ")}));
}

void TestLeituraTabelas::cursors_keep_their_tables_after_the_repository_is_gone()
{
    QVERIFY(ArquivoTabelaTeste::gravar(arquivo(QStringLiteral("UFs")),
                                       ArquivoTabelaTeste::montar({uf(QStringLiteral("SP"), QStringLiteral("São Paulo"))})));
    QVERIFY(ArquivoTabelaTeste::gravar(arquivo(QStringLiteral("Representacoes")), ArquivoTabelaTeste::montar({
        ArquivoTabelaTeste::registro({QStringLiteral("001"), QStringLiteral("Assunção")}, {3, 25, 25, 40})})));
    QVERIFY(ArquivoTabelaTeste::gravar(arquivo(QStringLiteral("OcupPrincipal1")), ArquivoTabelaTeste::montar({
        ArquivoTabelaTeste::registro({QStringLiteral("01"), QStringLiteral("Grupo")}, {2, 100})})));
    QVERIFY(ArquivoTabelaTeste::gravar(arquivo(QStringLiteral("OcupPrincipal2")), ArquivoTabelaTeste::montar({
        ArquivoTabelaTeste::registro({QStringLiteral("01"), QStringLiteral("101"), QStringLiteral("Ocupação")},
                                     {2, 3, 140})})));

    // Held in a unique_ptr so it can be destroyed while the cursors are still in use.
    auto repositorio = std::make_unique<RepositorioTabelasArquivo>(pasta());
    const auto ufs = repositorio->recuperarUFs();
    const auto representacoes = repositorio->recuperarRepresentacoes();
    auto grupos = repositorio->recuperarOcupacaoPrincipal();
    // The first group; the cast fails unless it is an ElementoTabelaComposite.
    const auto* grupo = dynamic_cast<const ElementoTabelaComposite*>(grupos->getLista()->front().get());
    QVERIFY(grupo);
    const std::shared_ptr<IIteratorTabela> filhos = grupo->getSubElementos();

    // Once the repository is gone, each cursor must still reach its rows, so the cursors share
    // ownership of the cached lists.
    repositorio.reset();
    QCOMPARE(ufs->proximo()->getDescricao(), QStringLiteral("São Paulo"));
    QCOMPARE(representacoes->proximo()->getCidade(), QStringLiteral("Assunção"));
    QCOMPARE(grupos->proximo()->getDescricao(), QStringLiteral("Grupo"));
    // The children outlive even the group that held them.
    grupos.reset();
    QCOMPARE(filhos->proximo()->getDescricao(), QStringLiteral("Ocupação"));
}

void TestLeituraTabelas::the_default_folder_is_the_settings_tables_folder()
{
    const QString anterior = QDir::currentPath();
    // Restores the working folder even when a check below returns early.
    const auto volta = qScopeGuard([&] { QDir::setCurrent(anterior); });
    QVERIFY(QDir::setCurrent(dir_->path()));
    const QString nome = pasta() + QStringLiteral("TabelasBase/UFs.txt");
    QVERIFY(ArquivoTabelaTeste::gravar(nome, ArquivoTabelaTeste::montar({uf(QStringLiteral("SP"), QStringLiteral("São Paulo"))})));

    RepositorioTabelasArquivo repositorio;
    // Built without a folder, the repository looks in TabelasBase under the working folder.
    QCOMPARE(repositorio.getNomeArquivo(TDefRepositorios::UFs), nome);
    QCOMPARE(codigos(*repositorio.recuperarUFs()), QStringList{QStringLiteral("SP")});
}

void TestLeituraTabelas::shipped_tables_pass_their_checksum_data()
{
    QTest::addColumn<QString>("tabela");
    for (const char* tabela : {"UFs", "NaturezaOcupacao", "Representacoes", "OcupacaoPrincipal", "Dependencias",
                               "TipoBens", "TipoDivida", "TipoPagamentos", "TipoAtividadesRurais",
                               "CondicoesExploracao", "Bancos", "TipoBensAR", "Paises"})
        QTest::newRow(tabela) << QString::fromLatin1(tabela);
}

void TestLeituraTabelas::shipped_tables_pass_their_checksum()
{
    QFETCH(QString, tabela);

    // Real table files are checked only when this variable names their folder.
    const QString dados = qEnvironmentVariable("VAXO_DADOS_TESTE");
    if (dados.isEmpty())
        QSKIP("VAXO_DADOS_TESTE names no folder of shipped tables");

    RepositorioTabelasArquivo repositorio(dados);
    QList<QStringList> linhas;
    try {
        linhas = OperacoesRepositorio::conteudo(repositorio, tabela);
    } catch (const Excecao& e) {
        // Any Excecao from reading, checksum failures included, fails the row with its message.
        QFAIL(qPrintable(e.mensagem()));
    }
    QVERIFY(!linhas.isEmpty());

    // Codes identify rows: none empty, none repeated (for the occupations,
    // neither the groups nor the occupations of all groups together).
    const bool grupos = tabela == QStringLiteral("OcupacaoPrincipal");
    QSet<QString> codigos;
    QSet<QString> ocupacoes;
    for (const QStringList& linha : linhas) {
        QVERIFY2(!linha[0].isEmpty(), qPrintable(linha.join(u'|')));
        QVERIFY2(!codigos.contains(linha[0]), qPrintable(linha[0]));
        codigos.insert(linha[0]);
        // grupos in the condition makes the loop run zero times for every other table.
        for (qsizetype i = 2; grupos && i < linha.size(); i += 2) {
            QVERIFY2(!linha[i].isEmpty(), qPrintable(linha.join(u'|')));
            QVERIFY2(!ocupacoes.contains(linha[i]), qPrintable(linha[i]));
            ocupacoes.insert(linha[i]);
        }
    }
    // Guards against a group table that yields no occupation codes at all.
    if (grupos)
        QVERIFY(!ocupacoes.isEmpty());
}

QObject* novoTestLeituraTabelas() { return new TestLeituraTabelas; }

#include "TestLeituraTabelas.moc"
