/*
 * Tests CadastroContribuintes against a local in-memory repository holding one taxpayer. Retrieval
 * and saving go straight to that object. Loading is expected to report success only when the
 * repository opens the declaration and the taxpayer can then be retrieved; a retrieval that throws
 * must come back as false instead of escaping. The pending-item check must append the taxpayer's
 * items after what the list already holds. Clearing must reset the same taxpayer object, with the
 * nested spouse kept at its address, before one save.
 */
#include "RegistroTestes.h"

#include "core/Excecao.h"
#include "model/CadastroContribuintes.h"
#include "tables/CadastroTabelas.h"
#include "tables/RepositorioTabelasArquivo.h"
#include "tables/Validador.h"

#include <QTest>

namespace {

// One taxpayer in memory; counts the saves and can refuse to open.
class RepositorioContribuinteMemoria : public IRepositorioContribuinte {
public:
    Contribuinte& recuperar(const IdDeclaracao&) override
    {
        // With falharRecuperar set the call throws before counting, so recuperacoes stays 0 on the
        // failing row.
        if (falharRecuperar)
            throw ERepositorioXMLError(QStringLiteral("Repositório XML - Erro recuperando cache local"));
        ++recuperacoes;
        return contribuinte;
    }
    void salvar(const IdDeclaracao&) override { ++gravacoes; }
    // abre decides what carregar answers, standing for whether the declaration could be opened.
    bool carregar(const IdDeclaracao&) override { return abre; }

    Contribuinte contribuinte;
    bool abre = true;
    bool falharRecuperar = false;
    int recuperacoes = 0;
    int gravacoes = 0;
};

// Each call returns a new id with the same declaration number.
IdDeclaracao identidade()
{
    IdDeclaracao id;
    id.setIdDeclaracao(QStringLiteral("11144477735"));
    return id;
}

} // namespace

class TestCadastroContribuintes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void retrieves_the_repository_taxpayer_and_saves_through_it();
    void loading_answers_whether_the_declaration_opened_and_its_taxpayer_was_read_data();
    void loading_answers_whether_the_declaration_opened_and_its_taxpayer_was_read();
    void pending_items_are_those_of_the_taxpayer_appended_to_the_list();
    void clearing_saves_a_fresh_taxpayer_in_the_same_place();

private:
    // Keeps the tables loaded in initTestCase alive for the run.
    std::shared_ptr<CadastroTabelas> tabelas_;
};

void TestCadastroContribuintes::initTestCase()
{
    tabelas_ = CadastroTabelas::criar(
        std::make_shared<RepositorioTabelasArquivo>(qEnvironmentVariable("VAXO_DADOS_TESTE") + "/"));
}

void TestCadastroContribuintes::retrieves_the_repository_taxpayer_and_saves_through_it()
{
    RepositorioContribuinteMemoria repositorio;
    CadastroContribuintes cadastro(repositorio);
    QCOMPARE(&cadastro.recuperar(identidade()), &repositorio.contribuinte);
    cadastro.salvar(identidade());
    QCOMPARE(repositorio.gravacoes, 1);
}

void TestCadastroContribuintes::loading_answers_whether_the_declaration_opened_and_its_taxpayer_was_read_data()
{
    QTest::addColumn<bool>("abre");
    QTest::addColumn<bool>("falharRecuperar");
    QTest::addColumn<bool>("carregado");
    QTest::newRow("opened and read") << true << false << true;
    QTest::newRow("not opened") << false << false << false;
    // The third row opens the declaration but makes retrieval throw; carregar must then answer
    // false.
    QTest::newRow("opened but the ficha failed") << true << true << false;
}

void TestCadastroContribuintes::loading_answers_whether_the_declaration_opened_and_its_taxpayer_was_read()
{
    QFETCH(bool, abre);
    QFETCH(bool, falharRecuperar);
    QFETCH(bool, carregado);
    RepositorioContribuinteMemoria repositorio;
    repositorio.abre = abre;
    repositorio.falharRecuperar = falharRecuperar;
    CadastroContribuintes cadastro(repositorio);
    QCOMPARE(cadastro.carregar(identidade()), carregado);
    // A retrieval is counted only on success: the not-opened row never retrieves, and the failing
    // row throws before counting.
    QCOMPARE(repositorio.recuperacoes, carregado ? 1 : 0);
}

void TestCadastroContribuintes::pending_items_are_those_of_the_taxpayer_appended_to_the_list()
{
    RepositorioContribuinteMemoria repositorio;
    CadastroContribuintes cadastro(repositorio);
    // The list starts with one unrelated item, so the test can tell appending from replacing.
    ListaPendencias lista{Pendencia(false, 0, QStringLiteral("antes"), QString(), QString())};
    cadastro.verificarPendencias(identidade(), lista);

    ListaPendencias direto;
    // Running the taxpayer's own check on a separate list gives the expected count, so the
    // register must add exactly those items.
    repositorio.contribuinte.verificarPendencias(direto);
    QCOMPARE(lista.size(), direto.size() + 1);
    QCOMPARE(lista.front().getMensagem(), QStringLiteral("antes"));
    // For an empty taxpayer, the first appended item is expected to concern the electoral title
    // field.
    QCOMPARE(lista.at(1).getCampo(), QStringLiteral("Título Eleitoral"));
}

void TestCadastroContribuintes::clearing_saves_a_fresh_taxpayer_in_the_same_place()
{
    RepositorioContribuinteMemoria repositorio;
    Contribuinte& c = repositorio.contribuinte;
    c.setDataNascimento(QDate(1970, 1, 1));
    c.setNaturezaOcupacao(ElementoTabela(QStringLiteral("11"), QStringLiteral("Proprietário")));
    c.getEndereco().setTipoEndereco(Endereco::kNoExterior);
    c.getConjuge().setBaseCalculo(10.0);
    // The spouse's address is kept to prove that clearing resets the nested object in place and
    // does not swap in a new one.
    const Conjuge* conjuge = &c.getConjuge();

    CadastroContribuintes cadastro(repositorio);
    cadastro.limpar(identidade());

    QCOMPARE(repositorio.gravacoes, 1);
    QCOMPARE(c.getDataNascimento(), Validador::dataVazia());
    QVERIFY(c.getNaturezaOcupacao().getCodigo().isEmpty());
    // An address set abroad goes back to the Brazil type.
    QCOMPARE(c.getEndereco().getTipoEndereco(), Endereco::kNoBrasil);
    QCOMPARE(&c.getConjuge(), conjuge);
    QCOMPARE(conjuge->getBaseCalculo(), 0.0);
}

VAXO_REGISTRAR_TESTE(TestCadastroContribuintes)
#include "TestCadastroContribuintes.moc"
