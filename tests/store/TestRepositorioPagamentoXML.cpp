/*
 * Tests RepositorioPagamentoXML, a list repository of Pagamento records, against
 * RepositorioVAXOFalso. A test first calls recuperar to load a collection in kOrdemInclusao order,
 * then adds with incluir and writes with salvar into the store's text. Reading back goes through
 * abrir, which builds a second store from that text so nothing is shared with the writing
 * repository. Other slots check that blank payments are dropped, where a missing Pagamentos
 * element is inserted, that save, exclude and update fail before recuperar, and the ficha
 * definition's texts.
 */
#include "RegistroTestes.h"

// The fake store uses the store's exception without including it.
#include "core/Excecao.h"
#include "store/RepositorioVAXOFalso.h"

#include "ItensGravados.h"

#include "store/RepositorioPagamentoXML.h"

#include <QTest>

namespace {

// Used both as the declaration id and as the declarant's CPF.
const QString kId = QStringLiteral("11144477735");

} // namespace

class TestRepositorioPagamentoXML : public QObject {
    Q_OBJECT

private slots:
    void init();
    void saved_payments_are_written_whole_and_read_back_equal();
    void payment_read_knows_the_declarants_cpf();
    void blank_payment_is_not_written();
    void missing_ficha_element_is_created_in_its_place_data();
    void missing_ficha_element_is_created_in_its_place();
    void operations_before_retrieving_fail_data();
    void operations_before_retrieving_fail();
    void failure_texts_name_the_payments();

private:
    // Builds an independent store, already opened for id_, whose document is the given XML.
    std::unique_ptr<RepositorioVAXOFalso> abrir(const QString& xml);

    std::unique_ptr<RepositorioVAXOFalso> store_;
    IdDeclaracao id_;
};

void TestRepositorioPagamentoXML::init()
{
    id_.setIdDeclaracao(kId);
    // Both fields are set because Pagamento objects are constructed from getCPF.
    id_.setCPF(kId);
    store_ = std::make_unique<RepositorioVAXOFalso>();
    store_->existentes << kId;
}

std::unique_ptr<RepositorioVAXOFalso> TestRepositorioPagamentoXML::abrir(const QString& xml)
{
    auto store = std::make_unique<RepositorioVAXOFalso>();
    store->existentes << kId;
    store->abrirDeclaracao(id_);
    store->definirDocumento(xml);
    return store;
}

void TestRepositorioPagamentoXML::saved_payments_are_written_whole_and_read_back_equal()
{
    {
        RepositorioPagamentoXML repositorio(*store_);
        repositorio.recuperar(id_, kOrdemInclusao);
        auto pagamento = std::make_unique<Pagamento>(id_.getCPF());
        pagamento->setNome(QStringLiteral("CLINICA BOA SAUDE"));
        pagamento->setCodigo(QStringLiteral("03"));
        pagamento->setNIBeneficiario(QStringLiteral("11.222.333/0001-81"));
        pagamento->setValorPago(1000.0);
        pagamento->setValorDedutivel(200.1);
        repositorio.incluir(id_, std::move(pagamento));
        repositorio.salvar(id_);
    }
    // Expected serialized entry: the beneficiary's punctuation is removed (11.222.333/0001-81
    // becomes 11222333000181), 200.1 is written with a comma as "200,1", and 1000.0 as "1000".
    const QStringList esperado{QStringLiteral("Pagamento Codigo=\"03\" NIBeneficiario=\"11222333000181\" "
                                              "Nome=\"CLINICA BOA SAUDE\" ValorDedutivel=\"200,1\" ValorPago=\"1000\"")};
    QCOMPARE(itensGravados(store_->texto(), QStringLiteral("Pagamentos")), esperado);

    auto store = abrir(store_->texto());
    RepositorioPagamentoXML repositorio(*store);
    const auto colecao = repositorio.recuperar(id_, kOrdemInclusao);
    QCOMPARE(colecao->quantidade(), 1);
    const Pagamento* pagamento = colecao->primeiro();
    QCOMPARE(pagamento->getNome(), QStringLiteral("CLINICA BOA SAUDE"));
    QCOMPARE(pagamento->getCodigo(), QStringLiteral("03"));
    QCOMPARE(pagamento->getNIBeneficiario(), QStringLiteral("11222333000181"));
    QCOMPARE(pagamento->getValorPago(), 1000.0);
    QCOMPARE(pagamento->getValorDedutivel(), 200.1);
}

void TestRepositorioPagamentoXML::payment_read_knows_the_declarants_cpf()
{
    // The entry has only Codigo and NIBeneficiario; ValorPago is absent.
    auto store = abrir(QStringLiteral("<Declaracao xmlns=\"%1\"><Pagamentos><Pagamento Codigo=\"01\" "
                                      "NIBeneficiario=\"%2\"/></Pagamentos></Declaracao>")
                           .arg(RepositorioVAXOFalso::kNamespace, kId));
    RepositorioPagamentoXML repositorio(*store);
    const Pagamento* pagamento = repositorio.recuperar(id_, kOrdemInclusao)->primeiro();
    QVERIFY(pagamento);
    // The declarant's CPF comes from id_, since the XML entry carries none.
    QCOMPARE(pagamento->getCPFDeclarante(), kId);
    // A missing amount reads as zero.
    QCOMPARE(pagamento->getValorPago(), 0.0);
}

void TestRepositorioPagamentoXML::blank_payment_is_not_written()
{
    RepositorioPagamentoXML repositorio(*store_);
    repositorio.recuperar(id_, kOrdemInclusao);
    // A Pagamento holding only the declarant's CPF, with every other field blank.
    repositorio.incluir(id_, std::make_unique<Pagamento>(id_.getCPF()));
    repositorio.salvar(id_);
    // The list element is written empty, so the blank entry was left out.
    QVERIFY2(store_->texto().contains(QStringLiteral("<Pagamentos/>")), qPrintable(store_->texto()));
}

void TestRepositorioPagamentoXML::missing_ficha_element_is_created_in_its_place_data()
{
    QTest::addColumn<QString>("filhos");
    QTest::addColumn<QString>("esperado");
    // Pagamentos goes immediately after Dependentes when that element exists, otherwise at the
    // end.
    QTest::newRow("right after Dependentes") << "<Dependentes/><Bens/>" << "<Dependentes/><Pagamentos/><Bens/>";
    QTest::newRow("at the end without Dependentes") << "<Bens/>" << "<Bens/><Pagamentos/>";
}

void TestRepositorioPagamentoXML::missing_ficha_element_is_created_in_its_place()
{
    QFETCH(QString, filhos);
    QFETCH(QString, esperado);
    auto store = abrir(QStringLiteral("<Declaracao xmlns=\"%1\">%2</Declaracao>").arg(RepositorioVAXOFalso::kNamespace, filhos));
    RepositorioPagamentoXML repositorio(*store);
    // Only recuperar is called, so the element appearing in the store's text shows that retrieval
    // itself inserts it.
    QCOMPARE(repositorio.recuperar(id_, kOrdemInclusao)->quantidade(), 0);
    QVERIFY2(store->texto().contains(esperado), qPrintable(store->texto()));
}

void TestRepositorioPagamentoXML::operations_before_retrieving_fail_data()
{
    // operacao picks the call in the if-chain below: 0 salvar, 1 excluir, 2 atualizar.
    QTest::addColumn<int>("operacao");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("save") << 0 << "Repositório XML - Salvar Pagamentos antes de Recuperar Pagamentos";
    QTest::newRow("exclude") << 1 << "Repositório XML - Excluir Pagamentos antes de Recuperar Pagamentos";
    QTest::newRow("update") << 2 << "Repositório XML - Atualizar Pagamentos antes de Recuperar Pagamentos";
}

void TestRepositorioPagamentoXML::operations_before_retrieving_fail()
{
    QFETCH(int, operacao);
    QFETCH(QString, mensagem);
    // The store is opened beforehand, so the only step skipped is the repository's own recuperar.
    store_->abrirDeclaracao(id_);
    RepositorioPagamentoXML repositorio(*store_);
    // A Pagamento that belongs to no collection, used only as the argument to excluir.
    Pagamento solto(id_.getCPF());
    try {
        if (operacao == 0)
            repositorio.salvar(id_);
        else if (operacao == 1)
            repositorio.excluir(id_, &solto);
        else
            repositorio.atualizar(id_);
        // Reached only when the operation returns without throwing.
        QFAIL("no failure");
    } catch (const ERepositorioXMLError& e) {
        QCOMPARE(e.mensagem(), mensagem);
    }
}

void TestRepositorioPagamentoXML::failure_texts_name_the_payments()
{
    // definicao is callable on a const repository and needs no prior recuperar.
    const RepositorioPagamentoXML repositorio(*store_);
    const DefinicaoFichaXML& d = repositorio.definicao();
    QCOMPARE(d.codigoCache, 9);
    QCOMPARE(d.erroCarregando, QStringLiteral("Repositório XML - Erro carregando cache local de Pagamentos"));
    QCOMPARE(d.erroOrdenando, QStringLiteral("Repositório XML - Erro ao mudar índice de ordenação de Pagamentos"));
    QCOMPARE(d.erroRecuperando, QStringLiteral("Repositório XML - Erro recuperando cache local de Pagamentos"));
    QCOMPARE(d.erroIncluindo, QStringLiteral("Repositório XML - Erro ao Incluir Pagamentos no repositório"));
    QCOMPARE(d.erroSalvando, QStringLiteral("Repositório XML - Erro salvando Pagamentos"));
}

VAXO_REGISTRAR_TESTE(TestRepositorioPagamentoXML)
#include "TestRepositorioPagamentoXML.moc"
