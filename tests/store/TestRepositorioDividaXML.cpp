/*
 * Checks that RepositorioDividaXML writes debts into the Dividas element of a fake store's
 * document and reads them back. Each case uses a new RepositorioVAXOFalso with kId in existentes.
 * The saving case writes inside a scope, then parses the saved text through a second store from
 * abrir. Other cases cover dropping a blank debt, where a missing Dividas element goes, the errors
 * for saving, excluding or updating before recuperar, and the definition's failure texts.
 */
#include "RegistroTestes.h"

// The fake store uses the store's exception without including it.
#include "core/Excecao.h"
#include "store/RepositorioVAXOFalso.h"

#include "ItensGravados.h"

#include "store/RepositorioDividaXML.h"

#include <QTest>

namespace {

// Declaration id shared by every case; init and abrir add it to the fake store's existentes.
const QString kId = QStringLiteral("11144477735");

} // namespace

class TestRepositorioDividaXML : public QObject {
    Q_OBJECT

private slots:
    void init();
    void saved_debts_are_written_whole_and_read_back_equal();
    void blank_debt_is_not_written();
    void missing_ficha_element_is_created_in_its_place_data();
    void missing_ficha_element_is_created_in_its_place();
    void operations_before_retrieving_fail_data();
    void operations_before_retrieving_fail();
    void failure_texts_name_the_debts();

private:
    // Returns a separate fake store, already opened on the declaration, whose document is the
    // given text. Reading from it exercises parsing instead of the first repository's objects.
    std::unique_ptr<RepositorioVAXOFalso> abrir(const QString& xml);

    std::unique_ptr<RepositorioVAXOFalso> store_;
    IdDeclaracao id_;
};

void TestRepositorioDividaXML::init()
{
    id_.setIdDeclaracao(kId);
    store_ = std::make_unique<RepositorioVAXOFalso>();
    store_->existentes << kId;
}

std::unique_ptr<RepositorioVAXOFalso> TestRepositorioDividaXML::abrir(const QString& xml)
{
    auto store = std::make_unique<RepositorioVAXOFalso>();
    store->existentes << kId;
    store->abrirDeclaracao(id_);
    store->definirDocumento(xml);
    return store;
}

void TestRepositorioDividaXML::saved_debts_are_written_whole_and_read_back_equal()
{
    {
        // Scoped so this repository is gone before the stored text is inspected.
        RepositorioDividaXML repositorio(*store_);
        repositorio.recuperar(id_, kOrdemInclusao);
        auto divida = std::make_unique<Divida>();
        divida->setCodigo(QStringLiteral("11"));
        divida->setDiscriminacao(QStringLiteral("Banco X, financiamento"));
        divida->setValorAnoAnterior(1500.75);
        divida->setValorAnoAtual(-2.5);
        repositorio.incluir(id_, std::move(divida));
        repositorio.salvar(id_);
    }
    // Values are expected with a comma as the decimal separator, no thousands grouping and the
    // sign kept: 1500.75 becomes "1500,75" and -2.5 becomes "-2,5". The second value has no
    // trailing zero.
    const QStringList esperado{QStringLiteral("Divida Codigo=\"11\" Discriminacao=\"Banco X, financiamento\" "
                                              "ValorAnoAnterior=\"1500,75\" ValorAnoAtual=\"-2,5\"")};
    QCOMPARE(itensGravados(store_->texto(), QStringLiteral("Dividas")), esperado);

    // The text is re-read through a new store, so the amounts below must survive parsing of the
    // comma form back into the same doubles.
    auto store = abrir(store_->texto());
    RepositorioDividaXML repositorio(*store);
    const auto colecao = repositorio.recuperar(id_, kOrdemInclusao);
    QCOMPARE(colecao->quantidade(), 1);
    const Divida* divida = colecao->primeiro();
    QCOMPARE(divida->getCodigo(), QStringLiteral("11"));
    QCOMPARE(divida->getDiscriminacao(), QStringLiteral("Banco X, financiamento"));
    QCOMPARE(divida->getValorAnoAnterior(), 1500.75);
    QCOMPARE(divida->getValorAnoAtual(), -2.5);
}

void TestRepositorioDividaXML::blank_debt_is_not_written()
{
    // A default Divida is included and saved; the list must come out as an empty <Dividas/>
    // element, so a blank debt is not written.
    RepositorioDividaXML repositorio(*store_);
    repositorio.recuperar(id_, kOrdemInclusao);
    repositorio.incluir(id_, std::make_unique<Divida>());
    repositorio.salvar(id_);
    QVERIFY2(store_->texto().contains(QStringLiteral("<Dividas/>")), qPrintable(store_->texto()));
}

void TestRepositorioDividaXML::missing_ficha_element_is_created_in_its_place_data()
{
    QTest::addColumn<QString>("filhos");
    QTest::addColumn<QString>("esperado");
    // With Bens present, Dividas must land directly after it (here before Inventariante); without
    // Bens it is appended as the last child.
    QTest::newRow("right after Bens") << "<Bens/><Inventariante/>" << "<Bens/><Dividas/><Inventariante/>";
    QTest::newRow("at the end without Bens") << "<Pagamentos/>" << "<Pagamentos/><Dividas/>";
}

void TestRepositorioDividaXML::missing_ficha_element_is_created_in_its_place()
{
    QFETCH(QString, filhos);
    QFETCH(QString, esperado);
    auto store = abrir(QStringLiteral("<Declaracao xmlns=\"%1\">%2</Declaracao>").arg(RepositorioVAXOFalso::kNamespace, filhos));
    RepositorioDividaXML repositorio(*store);
    // recuperar alone, with no salvar, is expected to insert the empty element into the document
    // text.
    QCOMPARE(repositorio.recuperar(id_, kOrdemInclusao)->quantidade(), 0);
    QVERIFY2(store->texto().contains(esperado), qPrintable(store->texto()));
}

void TestRepositorioDividaXML::operations_before_retrieving_fail_data()
{
    QTest::addColumn<int>("operacao");
    QTest::addColumn<QString>("mensagem");
    // Operation codes: 0 salvar, 1 excluir, 2 atualizar.
    QTest::newRow("save") << 0 << "Repositório XML - Salvar Dividas antes de Recuperar Dividas";
    QTest::newRow("exclude") << 1 << "Repositório XML - Excluir Dividas antes de Recuperar Dividas";
    QTest::newRow("update") << 2 << "Repositório XML - Atualizar Dividas antes de Recuperar Dividas";
}

void TestRepositorioDividaXML::operations_before_retrieving_fail()
{
    QFETCH(int, operacao);
    QFETCH(QString, mensagem);
    // The declaration is opened but recuperar is never called, so every operation is expected to
    // throw.
    store_->abrirDeclaracao(id_);
    RepositorioDividaXML repositorio(*store_);
    // A debt never placed in the repository; it only gives excluir a pointer.
    Divida solta;
    try {
        if (operacao == 0)
            repositorio.salvar(id_);
        else if (operacao == 1)
            repositorio.excluir(id_, &solta);
        else
            repositorio.atualizar(id_);
        // Reached only when no exception was thrown.
        QFAIL("no failure");
    } catch (const ERepositorioXMLError& e) {
        QCOMPARE(e.mensagem(), mensagem);
    }
}

void TestRepositorioDividaXML::failure_texts_name_the_debts()
{
    const RepositorioDividaXML repositorio(*store_);
    const DefinicaoFichaXML& d = repositorio.definicao();
    // The debts' cache code is expected to be 6, while the dependants' definition uses 4.
    QCOMPARE(d.codigoCache, 6);
    QCOMPARE(d.erroCarregando, QStringLiteral("Repositório XML - Erro carregando cache local de Dividas"));
    QCOMPARE(d.erroOrdenando, QStringLiteral("Repositório XML - Erro ao mudar índice de ordenação de Dividas"));
    QCOMPARE(d.erroRecuperando, QStringLiteral("Repositório XML - Erro recuperando cache local de Dividas"));
    QCOMPARE(d.erroIncluindo, QStringLiteral("Repositório XML - Erro ao Incluir Divida no repositório"));
    QCOMPARE(d.erroSalvando, QStringLiteral("Repositório XML - Erro salvando Dividas"));
}

VAXO_REGISTRAR_TESTE(TestRepositorioDividaXML)
#include "TestRepositorioDividaXML.moc"
