/*
 * Exercises the asset register CadastroBens over an in-memory list repository: column totals,
 * clearing, the order used when loading, and the pending-item check. initTestCase loads the
 * reference tables once from the directory named by VAXO_DADOS_TESTE. init builds a fresh register
 * and clears the shared declaration before each test, so assets included by one test do not reach
 * the next. The pending-item test expects items to be numbered by inclusion order, and the list to
 * be back in that order after the check even if it was sorted before.
 */
#include "RegistroTestes.h"
#include "RepositorioListaFalso.h"
#include "TextoPendencias.h"

#include "model/CadastroBens.h"
#include "tables/CadastroTabelas.h"
#include "tables/RepositorioTabelasArquivo.h"

#include <QTest>

namespace {

// Builds an asset with the given code and year values and a description derived from the code, so
// tests only vary the code and the amounts.
std::unique_ptr<Bem> novoBem(const QString& codigo, double anterior, double atual)
{
    auto bem = std::make_unique<Bem>();
    bem->setCodigo(codigo);
    bem->setDiscriminacao(QStringLiteral("Bem ") + codigo);
    bem->setValorAnoAnterior(anterior);
    bem->setValorAnoAtual(atual);
    return bem;
}

} // namespace

class TestCadastroBens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void totals_of_an_empty_list_are_zero();
    void totals_add_up_each_column();
    void check_numbers_assets_in_inclusion_order_and_restores_that_order();
    void clearing_excludes_every_asset_and_saves();
    void loading_retrieves_in_the_current_order();

private:
    // Keeps the tables built in initTestCase alive for the whole run.
    std::shared_ptr<CadastroTabelas> tabelas_;
    // Shared by all tests; its gravacoes and ultimaOrdem fields are read to see how many saves
    // happened and which order was requested.
    RepositorioListaFalso<Bem, ColecaoBens> repositorio_;
    std::unique_ptr<CadastroBens> cadastro_;
    IdDeclaracao id_;
};

void TestCadastroBens::initTestCase()
{
    tabelas_ = CadastroTabelas::criar(
        std::make_shared<RepositorioTabelasArquivo>(qEnvironmentVariable("VAXO_DADOS_TESTE") + "/"));
    id_.setIdDeclaracao(QStringLiteral("11144477735"));
}

void TestCadastroBens::init()
{
    cadastro_ = std::make_unique<CadastroBens>(repositorio_);
    // The repository member survives between tests, so clearing here removes whatever the previous
    // test included.
    cadastro_->limpar(id_);
}

void TestCadastroBens::totals_of_an_empty_list_are_zero()
{
    QCOMPARE(cadastro_->totalAnoAnterior(id_), 0.0);
    QCOMPARE(cadastro_->totalAnoAtual(id_), 0.0);
}

void TestCadastroBens::totals_add_up_each_column()
{
    cadastro_->incluir(id_, novoBem(QStringLiteral("11"), 1000.5, 0.0));
    cadastro_->incluir(id_, novoBem(QStringLiteral("21"), 250.25, 300.0));
    // 1000.5 + 250.25 = 1250.75 in the previous-year column; the current-year column adds 0 + 300.
    QCOMPARE(cadastro_->totalAnoAnterior(id_), 1250.75);
    QCOMPARE(cadastro_->totalAnoAtual(id_), 300.0);
}

void TestCadastroBens::check_numbers_assets_in_inclusion_order_and_restores_that_order()
{
    Bem* primeiro = cadastro_->incluir(id_, novoBem(QStringLiteral("21"), 0.0, 0.0));
    cadastro_->incluir(id_, novoBem(QStringLiteral("3"), 10.0, 10.0));
    // Sorting by code puts 3 before 21, so the first-included asset becomes the last in the list.
    cadastro_->ordenar(id_, kOrdemCodigo);
    QCOMPARE(cadastro_->recuperar(id_)->ultimo(), primeiro);

    ListaPendencias lista;
    cadastro_->verificarPendencias(id_, lista);

    // Numbers follow inclusion order, not the sorted position: item 1 is asset 21 with zero values
    // (a warning), item 2 is asset 3 with its code rejected.
    const QStringList esperado{
        linhaPendencia(false, 1, Bem::kCampoValorAnoAnterior, QStringLiteral("Valor do bem  não informado"), Bem::kFicha),
        linhaPendencia(true, 2, Bem::kCampoCodigo, QStringLiteral("Código de bem/direito em branco ou inválido"),
                       Bem::kFicha),
    };
    QCOMPARE(textoPendencias(lista), esperado);
    // After the check the first-included asset is first again.
    QCOMPARE(cadastro_->recuperar(id_)->primeiro(), primeiro);
}

void TestCadastroBens::clearing_excludes_every_asset_and_saves()
{
    cadastro_->incluir(id_, novoBem(QStringLiteral("11"), 1.0, 1.0));
    cadastro_->incluir(id_, novoBem(QStringLiteral("12"), 1.0, 1.0));
    // The count is taken after the inclusions, so only the saves made by limpar are measured;
    // exactly one is expected.
    const int gravacoes = repositorio_.gravacoes;
    cadastro_->limpar(id_);
    QCOMPARE(cadastro_->recuperar(id_)->quantidade(), 0);
    QCOMPARE(repositorio_.gravacoes, gravacoes + 1);
}

void TestCadastroBens::loading_retrieves_in_the_current_order()
{
    // Resetting to -1 first makes the comparison prove that carregar itself asked for kOrdemAtual.
    repositorio_.ultimaOrdem = -1;
    cadastro_->carregar(id_);
    QCOMPARE(repositorio_.ultimaOrdem, int(kOrdemAtual));
}

VAXO_REGISTRAR_TESTE(TestCadastroBens)
#include "TestCadastroBens.moc"
