/*
 * Tests the debt register CadastroDividas over an in-memory list repository. It covers zero totals
 * on an empty list, per-column totals, and a pending-item check that numbers debts by inclusion
 * order after a sort by code. As in the sibling tests, init gives each test a fresh register over
 * a cleared declaration.
 */
#include "RegistroTestes.h"
#include "RepositorioListaFalso.h"
#include "TextoPendencias.h"

#include "model/CadastroDividas.h"
#include "tables/CadastroTabelas.h"
#include "tables/RepositorioTabelasArquivo.h"

#include <QTest>

namespace {

// Builds a debt from code, description and the two year values; a blank description is passed
// below to trigger the omitted-description item.
std::unique_ptr<Divida> novaDivida(const QString& codigo, const QString& discriminacao, double anterior, double atual)
{
    auto divida = std::make_unique<Divida>();
    divida->setCodigo(codigo);
    divida->setDiscriminacao(discriminacao);
    divida->setValorAnoAnterior(anterior);
    divida->setValorAnoAtual(atual);
    return divida;
}

} // namespace

class TestCadastroDividas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void totals_of_an_empty_list_are_zero();
    void totals_add_up_each_column();
    void check_numbers_debts_in_inclusion_order();

private:
    std::shared_ptr<CadastroTabelas> tabelas_;
    RepositorioListaFalso<Divida, ColecaoDividas> repositorio_;
    std::unique_ptr<CadastroDividas> cadastro_;
    IdDeclaracao id_;
};

void TestCadastroDividas::initTestCase()
{
    tabelas_ = CadastroTabelas::criar(
        std::make_shared<RepositorioTabelasArquivo>(qEnvironmentVariable("VAXO_DADOS_TESTE") + "/"));
    id_.setIdDeclaracao(QStringLiteral("11144477735"));
}

void TestCadastroDividas::init()
{
    cadastro_ = std::make_unique<CadastroDividas>(repositorio_);
    cadastro_->limpar(id_);
}

void TestCadastroDividas::totals_of_an_empty_list_are_zero()
{
    QCOMPARE(cadastro_->totalAnoAnterior(id_), 0.0);
    QCOMPARE(cadastro_->totalAnoAtual(id_), 0.0);
}

void TestCadastroDividas::totals_add_up_each_column()
{
    cadastro_->incluir(id_, novaDivida(QStringLiteral("11"), QStringLiteral("Banco"), 800.0, 400.0));
    cadastro_->incluir(id_, novaDivida(QStringLiteral("12"), QStringLiteral("Financeira"), 0.0, 99.99));
    QCOMPARE(cadastro_->totalAnoAnterior(id_), 800.0);
    // 400 + 99.99 = 499.99 in the current column, while the previous column only has the first
    // debt's 800.
    QCOMPARE(cadastro_->totalAnoAtual(id_), 499.99);
}

void TestCadastroDividas::check_numbers_debts_in_inclusion_order()
{
    // A description made of a single blank is expected to be reported as omitted.
    cadastro_->incluir(id_, novaDivida(QStringLiteral("18"), QStringLiteral(" "), 1.0, 1.0));
    cadastro_->incluir(id_, novaDivida(QStringLiteral("11"), QStringLiteral("Banco"), 0.0, 0.0));
    // Sorting by code puts 11 before 18, yet item 1 in the expected list is still debt 18, the
    // first one included; debt 11 with zero values gets the warning as item 2.
    cadastro_->ordenar(id_, kOrdemCodigo);

    ListaPendencias lista;
    cadastro_->verificarPendencias(id_, lista);

    const QStringList esperado{
        linhaPendencia(true, 1, Divida::kCampoDiscriminacao, QStringLiteral("Discriminação da dívida não pode ser omitida"),
                       Divida::kFicha),
        linhaPendencia(false, 2, Divida::kCampoValorAnoAnterior, QStringLiteral("Valor da dívida não informado "),
                       Divida::kFicha),
    };
    QCOMPARE(textoPendencias(lista), esperado);
}

VAXO_REGISTRAR_TESTE(TestCadastroDividas)
#include "TestCadastroDividas.moc"
