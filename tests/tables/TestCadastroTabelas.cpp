/*
 * Tests CadastroTabelas: the single register that criar creates and getInstancia reaches, its read
 * operations that pass through to the repository, and its validation lookups. A fake repository
 * records the last read called and answers each read with one row named after the table. The
 * occupation test writes real files into a temporary folder with ArquivoTabelaTeste and reads them
 * through RepositorioTabelasArquivo. The helpers primeiroCodigo and falhaValidacao turn
 * name-driven calls and not-found exceptions into values that QCOMPARE can check.
 */
#include "ArquivoTabelaTeste.h"

#include "core/EInvalido.h"
#include "tables/CadastroTabelas.h"
#include "tables/ColecaoElementosTabela.h"
#include "tables/ColecaoRepresentacao.h"
#include "tables/ElementoTabelaInvalidoException.h"
#include "tables/RepositorioTabelasArquivo.h"

#include <QHash>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Answers every request with a one-row table whose code is the operation's
// name, and remembers the last operation called.
class RepositorioTabelasFalso : public IRepositorioTabelas {
public:
    // Name of the last read operation called; stays empty until one is called, which is how a test
    // tells which repository was used.
    QString ultimaChamada;
    // Starts true so that a test can see criar switch it off.
    bool ignorarChecksum = true;

    void setIgnorarChecksum(bool ignorar) override { ignorarChecksum = ignorar; }
    bool getIgnorarChecksum() const override { return ignorarChecksum; }

    std::shared_ptr<IIteratorTabela> recuperarNaturezaOcupacao() override { return tabela("NaturezaOcupacao"); }
    std::shared_ptr<IIteratorTabela> recuperarOcupacaoPrincipal() override { return tabela("OcupacaoPrincipal"); }
    // Built apart from tabela because representations use their own list and iterator types.
    std::shared_ptr<IIteratorRepresentacao> recuperarRepresentacoes() override
    {
        ultimaChamada = QStringLiteral("Representacoes");
        auto lista = std::make_shared<ListaRepresentacoes>();
        lista->push_back(std::make_unique<Representacao>(ultimaChamada));
        return std::make_shared<ColecaoRepresentacao>(lista);
    }
    std::shared_ptr<IIteratorTabela> recuperarUFs() override { return tabela("UFs"); }
    std::shared_ptr<IIteratorTabela> recuperarPaises() override { return tabela("Paises"); }
    std::shared_ptr<IIteratorTabela> recuperarDependencias() override { return tabela("Dependencias"); }
    std::shared_ptr<IIteratorTabela> recuperarTipoBens() override { return tabela("TipoBens"); }
    std::shared_ptr<IIteratorTabela> recuperarTipoBensAR() override { return tabela("TipoBensAR"); }
    std::shared_ptr<IIteratorTabela> recuperarTipoDivida() override { return tabela("TipoDivida"); }
    std::shared_ptr<IIteratorTabela> recuperarTipoPagamentos() override { return tabela("TipoPagamentos"); }
    std::shared_ptr<IIteratorTabela> recuperarTipoAtividadesRurais() override { return tabela("TipoAtividadesRurais"); }
    std::shared_ptr<IIteratorTabela> recuperarCondicoesExploracao() override { return tabela("CondicoesExploracao"); }
    std::shared_ptr<IIteratorTabela> recuperarBancos() override { return tabela("Bancos"); }

    // Saves do nothing; no test in this file checks them.
    void salvarUFs() override {}
    void salvarNaturezaOcupacao() override {}
    void salvarRepresentacoes() override {}
    void salvarOcupacaoPrincipal() override {}
    void salvarDependencias() override {}
    void salvarTipoBens() override {}
    void salvarTipoDivida() override {}

private:
    // Each call builds a new one-row list, so rows handed out by one call are never shared with
    // another.
    std::shared_ptr<IIteratorTabela> tabela(const char* nome)
    {
        ultimaChamada = QString::fromLatin1(nome);
        auto lista = std::make_shared<ListaElementosTabela>();
        lista->push_back(std::make_unique<ElementoTabela>(ultimaChamada));
        return std::make_shared<ColecaoElementosTabela>(lista);
    }
};

// The code of the first row the register hands back for the table.
QString primeiroCodigo(CadastroTabelas& cadastro, const QString& tabela)
{
    // Representations are handled first because their read returns IIteratorRepresentacao, which
    // the member-pointer table below cannot hold.
    if (tabela == QStringLiteral("Representacoes"))
        return cadastro.recuperarRepresentacoes()->proximo()->getCodigo();
    using Recuperar = std::shared_ptr<IIteratorTabela> (CadastroTabelas::*)();
    static const QHash<QString, Recuperar> operacoes = {
        {QStringLiteral("NaturezaOcupacao"), &CadastroTabelas::recuperarNaturezaOcupacao},
        {QStringLiteral("OcupacaoPrincipal"), &CadastroTabelas::recuperarOcupacaoPrincipal},
        {QStringLiteral("UFs"), &CadastroTabelas::recuperarUFs},
        {QStringLiteral("Paises"), &CadastroTabelas::recuperarPaises},
        {QStringLiteral("Dependencias"), &CadastroTabelas::recuperarDependencias},
        {QStringLiteral("TipoBens"), &CadastroTabelas::recuperarTipoBens},
        {QStringLiteral("TipoBensAR"), &CadastroTabelas::recuperarTipoBensAR},
        {QStringLiteral("TipoDivida"), &CadastroTabelas::recuperarTipoDivida},
        {QStringLiteral("TipoPagamentos"), &CadastroTabelas::recuperarTipoPagamentos},
        {QStringLiteral("TipoAtividadesRurais"), &CadastroTabelas::recuperarTipoAtividadesRurais},
        {QStringLiteral("CondicoesExploracao"), &CadastroTabelas::recuperarCondicoesExploracao},
        {QStringLiteral("Bancos"), &CadastroTabelas::recuperarBancos},
    };
    const Recuperar operacao = operacoes.value(tabela);
    if (!operacao)
        qFatal("no recuperar operation for %s", qPrintable(tabela));
    // Reads once from a fresh cursor, so the first row comes back; with the fake repository its
    // code is the table name.
    return (cadastro.*operacao)()->proximo()->getCodigo();
}

// The text of the not-found failure raised by the call, or a null text.
QString falhaValidacao(const std::function<void()>& chamada)
{
    // Only ElementoTabelaInvalidoException is caught; any other exception escapes and fails the
    // test. A call that throws nothing yields a null QString.
    try {
        chamada();
    } catch (const ElementoTabelaInvalidoException& e) {
        return e.mensagem();
    }
    return {};
}

// The message that validarElemento, validarOcupacaoPrincipal and validarRepresentacao are expected
// to carry on a miss.
const QString kNaoEncontrado = QStringLiteral("Elemento não encontrado na tabela");

} // namespace

// The register of the tables: its single instance and its lookups.
class TestCadastroTabelas : public QObject {
    Q_OBJECT

private slots:
    void getInstancia_without_a_register_fails();
    void creating_again_gives_the_same_register_with_the_new_repository();
    void the_last_holder_letting_go_destroys_the_register();
    void creating_turns_checksum_errors_on();
    void recuperar_operations_go_straight_to_the_repository_data();
    void recuperar_operations_go_straight_to_the_repository();
    void validarElemento_accepts_only_an_identical_code_data();
    void validarElemento_accepts_only_an_identical_code();
    void validarElemento_searches_from_the_cursor_position();
    void validarOcupacaoPrincipal_matches_occupations_only_data();
    void validarOcupacaoPrincipal_matches_occupations_only();
    void validarRepresentacao_accepts_only_an_identical_code_data();
    void validarRepresentacao_accepts_only_an_identical_code();
    void the_not_found_failure_is_a_program_error();
};

// Relies on no holder of the register being alive. The slot runs first, and each later test drops
// its holders when it returns.
void TestCadastroTabelas::getInstancia_without_a_register_fails()
{
    try {
        CadastroTabelas::getInstancia();
        QFAIL("a register exists before any was created");
    } catch (const ECadastroTabelas& e) {
        QCOMPARE(e.mensagem(), QStringLiteral("Singleton do Cadastro de Tabelas não configurado."));
    }
}

// The second criar hands back the same register but rewires it to the second repository, as the
// UFs read landing in segundo shows.
void TestCadastroTabelas::creating_again_gives_the_same_register_with_the_new_repository()
{
    auto primeiro = std::make_shared<RepositorioTabelasFalso>();
    auto segundo = std::make_shared<RepositorioTabelasFalso>();
    const auto cadastro = CadastroTabelas::criar(primeiro);
    const auto outro = CadastroTabelas::criar(segundo);
    QCOMPARE(outro, cadastro);
    QCOMPARE(&CadastroTabelas::getInstancia(), cadastro.get());

    CadastroTabelas::getInstancia().recuperarUFs();
    QCOMPARE(segundo->ultimaChamada, QStringLiteral("UFs"));
    QVERIFY(primeiro->ultimaChamada.isEmpty());
}

// The register stays reachable while any holder remains, here outro after cadastro is reset, and
// getInstancia throws once the last holder is gone. The local repository pointer is reset first,
// so the weak pointer expiring proves the register held the only remaining reference.
void TestCadastroTabelas::the_last_holder_letting_go_destroys_the_register()
{
    auto repositorio = std::make_shared<RepositorioTabelasFalso>();
    auto cadastro = CadastroTabelas::criar(repositorio);
    auto outro = CadastroTabelas::criar(repositorio);
    std::weak_ptr<IRepositorioTabelas> observado = repositorio;
    repositorio.reset();

    cadastro.reset();
    QCOMPARE(CadastroTabelas::getInstancia().recuperarBancos()->proximo()->getCodigo(), QStringLiteral("Bancos"));
    outro.reset();
    QVERIFY_THROWS_EXCEPTION(ECadastroTabelas, CadastroTabelas::getInstancia());
    // The register let its repository go with it.
    QVERIFY(observado.expired());
}

// criar switches checksum checking back on each time it runs, even when it is given the same
// repository again.
void TestCadastroTabelas::creating_turns_checksum_errors_on()
{
    auto repositorio = std::make_shared<RepositorioTabelasFalso>();
    const auto cadastro = CadastroTabelas::criar(repositorio);
    QVERIFY(!repositorio->getIgnorarChecksum());

    repositorio->setIgnorarChecksum(true);
    const auto outro = CadastroTabelas::criar(repositorio);
    QVERIFY(!repositorio->getIgnorarChecksum());
}

// Thirteen rows, one for each read operation, Representacoes included.
void TestCadastroTabelas::recuperar_operations_go_straight_to_the_repository_data()
{
    QTest::addColumn<QString>("tabela");
    for (const char* tabela : {"NaturezaOcupacao", "OcupacaoPrincipal", "Representacoes", "UFs", "Paises",
                               "Dependencias", "TipoBens", "TipoBensAR", "TipoDivida", "TipoPagamentos",
                               "TipoAtividadesRurais", "CondicoesExploracao", "Bancos"})
        QTest::newRow(tabela) << QString::fromLatin1(tabela);
}

void TestCadastroTabelas::recuperar_operations_go_straight_to_the_repository()
{
    QFETCH(QString, tabela);

    auto repositorio = std::make_shared<RepositorioTabelasFalso>();
    const auto cadastro = CadastroTabelas::criar(repositorio);
    // The fake names each row after the operation that built it, so both comparisons show that the
    // same table was asked of the repository.
    QCOMPARE(primeiroCodigo(*cadastro, tabela), tabela);
    QCOMPARE(repositorio->ultimaChamada, tabela);
}

// The table holds AC, SP and 1. Rows that miss show that codes are compared as exact text: no
// trimming, no case folding, no prefix match and no numeric match, since "01" does not find "1".
void TestCadastroTabelas::validarElemento_accepts_only_an_identical_code_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<bool>("encontrado");

    QTest::newRow("the same code") << "SP" << true;
    QTest::newRow("the last row") << "1" << true;
    QTest::newRow("a trailing blank") << "SP " << false;
    QTest::newRow("a leading blank") << " SP" << false;
    QTest::newRow("another case") << "sp" << false;
    QTest::newRow("part of a code") << "S" << false;
    QTest::newRow("a leading zero") << "01" << false;
    QTest::newRow("an empty code") << "" << false;
}

void TestCadastroTabelas::validarElemento_accepts_only_an_identical_code()
{
    QFETCH(QString, codigo);
    QFETCH(bool, encontrado);

    // A register must exist for validarElemento to be called; the fake repository plays no other
    // part here.
    const auto cadastro = CadastroTabelas::criar(std::make_shared<RepositorioTabelasFalso>());
    auto lista = std::make_shared<ListaElementosTabela>();
    for (const char* c : {"AC", "SP", "1"})
        lista->push_back(std::make_unique<ElementoTabela>(QString::fromLatin1(c), QStringLiteral("descrição")));
    ColecaoElementosTabela tabela(lista);

    QCOMPARE(falhaValidacao([&] { cadastro->validarElemento(ElementoTabela(codigo), tabela); }),
             encontrado ? QString() : kNaoEncontrado);
}

// With AC, SP, RJ, SP: the first SP search from position 0 hits index 1 and leaves the cursor at
// 2, so proximo returns RJ and moves to 3. The second SP search hits index 3 and leaves the cursor
// at 4, the end. From position 1, AC at index 0 is behind the cursor and is not found. A new
// cursor finds RJ at index 2 and stops at 3.
void TestCadastroTabelas::validarElemento_searches_from_the_cursor_position()
{
    const auto cadastro = CadastroTabelas::criar(std::make_shared<RepositorioTabelasFalso>());
    auto lista = std::make_shared<ListaElementosTabela>();
    for (const char* c : {"AC", "SP", "RJ", "SP"})
        lista->push_back(std::make_unique<ElementoTabela>(QString::fromLatin1(c)));
    ColecaoElementosTabela tabela(lista);

    // From the first row the cursor is left past the first row found.
    cadastro->validarElemento(ElementoTabela(QStringLiteral("SP")), tabela);
    QCOMPARE(tabela.proximo()->getCodigo(), QStringLiteral("RJ"));
    cadastro->validarElemento(ElementoTabela(QStringLiteral("SP")), tabela);
    QVERIFY(!tabela.temProximo());
    tabela.setPosicao(1);
    QCOMPARE(falhaValidacao([&] { cadastro->validarElemento(ElementoTabela(QStringLiteral("AC")), tabela); }),
             kNaoEncontrado);
    // A new cursor over the same list finds every code again.
    ColecaoElementosTabela outra(lista);
    cadastro->validarElemento(ElementoTabela(QStringLiteral("RJ")), outra);
    QCOMPARE(outra.getPosicao(), 3);
}

void TestCadastroTabelas::validarOcupacaoPrincipal_matches_occupations_only_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<bool>("encontrado");

    QTest::newRow("an occupation of the first group") << "101" << true;
    QTest::newRow("an occupation of the last group") << "201" << true;
    QTest::newRow("a group code") << "01" << false;
    QTest::newRow("an occupation of an unknown group") << "901" << false;
    QTest::newRow("a trailing blank") << "101 " << false;
    QTest::newRow("an empty code") << "" << false;
}

// The first file lists groups 01 and 02; the second lists occupations under a group code.
// Occupation 901 names group 09, which is absent from the first file, and is expected not to be
// found, as is the bare group code 01.
void TestCadastroTabelas::validarOcupacaoPrincipal_matches_occupations_only()
{
    QFETCH(QString, codigo);
    QFETCH(bool, encontrado);

    QTemporaryDir dir;
    const QString pasta = dir.path() + u'/';
    QVERIFY(ArquivoTabelaTeste::gravar(pasta + QStringLiteral("OcupPrincipal1.txt"), ArquivoTabelaTeste::montar({
        ArquivoTabelaTeste::registro({QStringLiteral("01"), QStringLiteral("Dirigentes")}, {2, 100}),
        ArquivoTabelaTeste::registro({QStringLiteral("02"), QStringLiteral("Ciências")}, {2, 100}),
    })));
    QVERIFY(ArquivoTabelaTeste::gravar(pasta + QStringLiteral("OcupPrincipal2.txt"), ArquivoTabelaTeste::montar({
        ArquivoTabelaTeste::registro({QStringLiteral("01"), QStringLiteral("101"), QStringLiteral("Diretor")}, {2, 3, 140}),
        ArquivoTabelaTeste::registro({QStringLiteral("09"), QStringLiteral("901"), QStringLiteral("Órfã")}, {2, 3, 140}),
        ArquivoTabelaTeste::registro({QStringLiteral("02"), QStringLiteral("201"), QStringLiteral("Engenheiro")}, {2, 3, 140}),
    })));

    // The repository reads the two files written above from pasta, which needs its trailing slash
    // to join with the file names.
    const auto cadastro = CadastroTabelas::criar(std::make_shared<RepositorioTabelasArquivo>(pasta));
    QCOMPARE(falhaValidacao([&] { cadastro->validarOcupacaoPrincipal(ElementoTabela(codigo)); }),
             encontrado ? QString() : kNaoEncontrado);
}

void TestCadastroTabelas::validarRepresentacao_accepts_only_an_identical_code_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<bool>("encontrado");

    QTest::newRow("the same code") << "002" << true;
    QTest::newRow("without leading zeros") << "2" << false;
    QTest::newRow("a trailing blank") << "002 " << false;
    QTest::newRow("an empty code") << "" << false;
}

// Representation codes are also compared as text, so "2" does not find "002".
void TestCadastroTabelas::validarRepresentacao_accepts_only_an_identical_code()
{
    QFETCH(QString, codigo);
    QFETCH(bool, encontrado);

    const auto cadastro = CadastroTabelas::criar(std::make_shared<RepositorioTabelasFalso>());
    auto lista = std::make_shared<ListaRepresentacoes>();
    lista->push_back(std::make_unique<Representacao>(QStringLiteral("001"), QStringLiteral("Assunção")));
    lista->push_back(std::make_unique<Representacao>(QStringLiteral("002"), QStringLiteral("Lisboa")));
    ColecaoRepresentacao representacoes(lista);

    QCOMPARE(falhaValidacao([&] { cadastro->validarRepresentacao(Representacao(codigo), representacoes); }),
             encontrado ? QString() : kNaoEncontrado);
}

// A null list makes an empty collection. Catching the base Excecao shows the not-found exception
// derives from it, and what() returns the message encoded in UTF-8.
void TestCadastroTabelas::the_not_found_failure_is_a_program_error()
{
    const auto cadastro = CadastroTabelas::criar(std::make_shared<RepositorioTabelasFalso>());
    ColecaoElementosTabela vazia(nullptr);
    try {
        cadastro->validarElemento(ElementoTabela(QStringLiteral("SP")), vazia);
        QFAIL("a code was found in an empty table");
    } catch (const Excecao& e) {
        QCOMPARE(e.mensagem(), kNaoEncontrado);
        QCOMPARE(QString::fromUtf8(e.what()), kNaoEncontrado);
    }
}

// Returns a new heap-allocated test object on each call; whoever calls it decides when to delete
// it.
QObject* novoTestCadastroTabelas() { return new TestCadastroTabelas; }

#include "TestCadastroTabelas.moc"
