/*
 * Tests CadastroDependentes over an in-memory list repository: the dependant deduction for a given
 * count, and the numbering and order of the pending-item check. Setup follows the other list
 * registers. The tables are loaded once in initTestCase, and init makes a new register and clears
 * the shared declaration before every test.
 */
#include "RegistroTestes.h"
#include "RepositorioListaFalso.h"
#include "TextoPendencias.h"

#include "model/CadastroDependentes.h"
#include "tables/CadastroTabelas.h"
#include "tables/RepositorioTabelasArquivo.h"

#include <QTest>

namespace {

// Every dependant gets the same birth date, so only the code and name vary; an empty name is
// passed below to trigger the missing-name item.
std::unique_ptr<Dependente> novoDependente(const QString& codigo, const QString& nome)
{
    auto dependente = std::make_unique<Dependente>();
    dependente->setCodigo(codigo);
    dependente->setNome(nome);
    dependente->setDataNascimento(QDate(1990, 1, 1));
    return dependente;
}

} // namespace

class TestCadastroDependentes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void deduction_is_1272_per_dependant_data();
    void deduction_is_1272_per_dependant();
    void check_numbers_dependants_in_inclusion_order_and_restores_that_order();

private:
    std::shared_ptr<CadastroTabelas> tabelas_;
    RepositorioListaFalso<Dependente, ColecaoDependentes> repositorio_;
    std::unique_ptr<CadastroDependentes> cadastro_;
    IdDeclaracao id_;
};

void TestCadastroDependentes::initTestCase()
{
    tabelas_ = CadastroTabelas::criar(
        std::make_shared<RepositorioTabelasArquivo>(qEnvironmentVariable("VAXO_DADOS_TESTE") + "/"));
    id_.setIdDeclaracao(QStringLiteral("11144477735"));
}

void TestCadastroDependentes::init()
{
    cadastro_ = std::make_unique<CadastroDependentes>(repositorio_);
    cadastro_->limpar(id_);
}

void TestCadastroDependentes::deduction_is_1272_per_dependant_data()
{
    QTest::addColumn<int>("quantidade");
    QTest::addColumn<double>("deducao");
    QTest::newRow("none") << 0 << 0.0;
    QTest::newRow("one") << 1 << 1272.0;
    // Three dependants at 1272 each give 3816.
    QTest::newRow("three") << 3 << 3816.0;
}

void TestCadastroDependentes::deduction_is_1272_per_dependant()
{
    QFETCH(int, quantidade);
    QFETCH(double, deducao);
    for (int i = 0; i < quantidade; ++i)
        cadastro_->incluir(id_, novoDependente(QStringLiteral("21"), QStringLiteral("FILHO DA SILVA")));
    QCOMPARE(cadastro_->calcularDeducaoDependentes(id_), deducao);
}

void TestCadastroDependentes::check_numbers_dependants_in_inclusion_order_and_restores_that_order()
{
    Dependente* primeiro = cadastro_->incluir(id_, novoDependente(QStringLiteral("31"), QString()));
    cadastro_->incluir(id_, novoDependente(QStringLiteral("11"), QStringLiteral("ANA")));
    // The sort is done on the repository directly, not through the register. The check still
    // numbers by inclusion order: item 1 is the nameless dependant, item 2 is ANA, whose name has
    // a single part.
    repositorio_.ordenar(id_, kOrdemCodigo);

    ListaPendencias lista;
    cadastro_->verificarPendencias(id_, lista);

    const QStringList esperado{
        linhaPendencia(true, 1, Dependente::kCampoNome, QStringLiteral("Falta nome do dependente"), Dependente::kFicha),
        linhaPendencia(true, 2, Dependente::kCampoNome, QStringLiteral("Nome tem menos de 2 partes"), Dependente::kFicha),
    };
    QCOMPARE(textoPendencias(lista), esperado);
    // After the check the first-included dependant is first again.
    QCOMPARE(cadastro_->recuperar(id_)->primeiro(), primeiro);
}

VAXO_REGISTRAR_TESTE(TestCadastroDependentes)
#include "TestCadastroDependentes.moc"
