/*
 * Checks that RepositorioDependenteXML writes dependants into the Dependentes element of a fake
 * store's document and reads them back. Each case starts from a new RepositorioVAXOFalso that
 * lists kId in existentes. The saving case works inside its own scope, then hands the saved text
 * to a second fake store built by abrir, so reading goes through the document and not through the
 * first repository's memory. Other cases cover dropping a blank item, defaults for a missing or
 * unreadable birth date, where a missing Dependentes element is inserted, the errors raised when
 * saving, excluding or updating before recuperar, and the fixed failure texts of the repository's
 * definition.
 */
#include "RegistroTestes.h"

// The fake store uses the store's exception without including it.
#include "core/Excecao.h"
#include "store/RepositorioVAXOFalso.h"

#include "ItensGravados.h"

#include "store/RepositorioDependenteXML.h"
#include "tables/Validador.h"

#include <QTest>

namespace {

// Declaration id shared by every case; init and abrir both add it to the fake store's existentes
// before the store is used.
const QString kId = QStringLiteral("11144477735");

} // namespace

class TestRepositorioDependenteXML : public QObject {
    Q_OBJECT

private slots:
    void init();
    void saved_dependants_are_written_whole_and_read_back_equal();
    void blank_dependant_with_the_empty_date_is_not_written();
    void missing_or_unreadable_birth_date_reads_as_the_empty_date_data();
    void missing_or_unreadable_birth_date_reads_as_the_empty_date();
    void missing_ficha_element_is_created_in_its_place_data();
    void missing_ficha_element_is_created_in_its_place();
    void operations_before_retrieving_fail_data();
    void operations_before_retrieving_fail();
    void failure_texts_name_the_dependants();

private:
    // Builds a separate fake store whose document is the given text, with the declaration already
    // opened, so a case can read what another store wrote or a document written by hand.
    std::unique_ptr<RepositorioVAXOFalso> abrir(const QString& xml);

    // Recreated by init before each case, so no document text carries over from one case to the
    // next.
    std::unique_ptr<RepositorioVAXOFalso> store_;
    IdDeclaracao id_;
};

void TestRepositorioDependenteXML::init()
{
    id_.setIdDeclaracao(kId);
    store_ = std::make_unique<RepositorioVAXOFalso>();
    store_->existentes << kId;
}

std::unique_ptr<RepositorioVAXOFalso> TestRepositorioDependenteXML::abrir(const QString& xml)
{
    auto store = std::make_unique<RepositorioVAXOFalso>();
    store->existentes << kId;
    store->abrirDeclaracao(id_);
    store->definirDocumento(xml);
    return store;
}

void TestRepositorioDependenteXML::saved_dependants_are_written_whole_and_read_back_equal()
{
    {
        // The inner scope ends this repository before the text is inspected, so the checks see
        // only what salvar put into the store.
        RepositorioDependenteXML repositorio(*store_);
        repositorio.recuperar(id_, kOrdemInclusao);
        auto dependente = std::make_unique<Dependente>();
        dependente->setCodigo(QStringLiteral("21"));
        dependente->setCPF(QStringLiteral("52998224725"));
        dependente->setNome(QStringLiteral("ANA DA SILVA"));
        dependente->setDataNascimento(QDate(1995, 5, 7));
        repositorio.incluir(id_, std::move(dependente));
        repositorio.salvar(id_);
    }
    // The date QDate(1995, 5, 7) is expected as "07/05/1995": day, then month, then the four-digit
    // year, each padded to two digits where needed.
    const QStringList esperado{QStringLiteral("Dependente CPF=\"52998224725\" Codigo=\"21\" "
                                              "DataNascimento=\"07/05/1995\" Nome=\"ANA DA SILVA\"")};
    QCOMPARE(itensGravados(store_->texto(), QStringLiteral("Dependentes")), esperado);

    // The saved text is loaded into a new store, so the values below come from parsing the
    // document and not from the first repository's objects.
    auto store = abrir(store_->texto());
    RepositorioDependenteXML repositorio(*store);
    const auto colecao = repositorio.recuperar(id_, kOrdemInclusao);
    QCOMPARE(colecao->quantidade(), 1);
    const Dependente* dependente = colecao->primeiro();
    QCOMPARE(dependente->getCodigo(), QStringLiteral("21"));
    QCOMPARE(dependente->getCPF(), QStringLiteral("52998224725"));
    QCOMPARE(dependente->getNome(), QStringLiteral("ANA DA SILVA"));
    QCOMPARE(dependente->getDataNascimento(), QDate(1995, 5, 7));
}

// A default-constructed dependant is included and saved. The list is expected to be written as an
// empty <Dependentes/> element, so an item whose only date is the empty date is left out of the
// file.
void TestRepositorioDependenteXML::blank_dependant_with_the_empty_date_is_not_written()
{
    RepositorioDependenteXML repositorio(*store_);
    repositorio.recuperar(id_, kOrdemInclusao);
    repositorio.incluir(id_, std::make_unique<Dependente>());
    repositorio.salvar(id_);
    QVERIFY2(store_->texto().contains(QStringLiteral("<Dependentes/>")), qPrintable(store_->texto()));
}

void TestRepositorioDependenteXML::missing_or_unreadable_birth_date_reads_as_the_empty_date_data()
{
    QTest::addColumn<QString>("atributo");
    // The "missing" row leaves %2 empty, so the element has no DataNascimento attribute; the
    // "unreadable" row gives it a value that is not a date.
    QTest::newRow("missing") << "";
    QTest::newRow("unreadable") << "DataNascimento=\"abc\"";
}

void TestRepositorioDependenteXML::missing_or_unreadable_birth_date_reads_as_the_empty_date()
{
    QFETCH(QString, atributo);
    auto store = abrir(QStringLiteral("<Declaracao xmlns=\"%1\"><Dependentes><Dependente Codigo=\"11\" Nome=\"JOSE SOUZA\" "
                                      "%2/></Dependentes></Declaracao>")
                           .arg(RepositorioVAXOFalso::kNamespace, atributo));
    RepositorioDependenteXML repositorio(*store);
    const Dependente* dependente = repositorio.recuperar(id_, kOrdemInclusao)->primeiro();
    QVERIFY(dependente);
    // Both rows must end with Validador::dataVazia(), while the attributes that are present (Nome)
    // are still read and the absent CPF reads as a null string.
    QCOMPARE(dependente->getDataNascimento(), Validador::dataVazia());
    QCOMPARE(dependente->getNome(), QStringLiteral("JOSE SOUZA"));
    QCOMPARE(dependente->getCPF(), QString());
}

void TestRepositorioDependenteXML::missing_ficha_element_is_created_in_its_place_data()
{
    QTest::addColumn<QString>("filhos");
    QTest::addColumn<QString>("esperado");
    // With RendTribExclusiva present, Dependentes must be inserted directly after it and before
    // the following sibling; without it, the element is appended as the last child of the root.
    QTest::newRow("right after RendTribExclusiva")
        << "<RendTribExclusiva/><Pagamentos/>" << "<RendTribExclusiva/><Dependentes/><Pagamentos/>";
    QTest::newRow("at the end without RendTribExclusiva") << "<Pagamentos/>" << "<Pagamentos/><Dependentes/>";
}

void TestRepositorioDependenteXML::missing_ficha_element_is_created_in_its_place()
{
    QFETCH(QString, filhos);
    QFETCH(QString, esperado);
    auto store = abrir(QStringLiteral("<Declaracao xmlns=\"%1\">%2</Declaracao>").arg(RepositorioVAXOFalso::kNamespace, filhos));
    RepositorioDependenteXML repositorio(*store);
    // No salvar is called: recuperar on its own has to insert the empty element into the document
    // text that is checked next.
    QCOMPARE(repositorio.recuperar(id_, kOrdemInclusao)->quantidade(), 0);
    QVERIFY2(store->texto().contains(esperado), qPrintable(store->texto()));
}

void TestRepositorioDependenteXML::operations_before_retrieving_fail_data()
{
    QTest::addColumn<int>("operacao");
    QTest::addColumn<QString>("mensagem");
    // Operation codes used by the test body: 0 calls salvar, 1 calls excluir, 2 calls atualizar.
    QTest::newRow("save") << 0 << "Repositório XML - Salvar Dependentes antes de Recuperar Dependentes";
    QTest::newRow("exclude") << 1 << "Repositório XML - Excluir Dependentes antes de Recuperar Dependentes";
    QTest::newRow("update") << 2 << "Repositório XML - Atualizar Dependentes antes de Recuperar Dependentes";
}

void TestRepositorioDependenteXML::operations_before_retrieving_fail()
{
    QFETCH(int, operacao);
    QFETCH(QString, mensagem);
    // The declaration is opened, but recuperar is never called on this repository, so each
    // operation is expected to throw with its own message.
    store_->abrirDeclaracao(id_);
    RepositorioDependenteXML repositorio(*store_);
    // A dependant that was never put in the repository; it only supplies a pointer for excluir.
    Dependente solto;
    try {
        if (operacao == 0)
            repositorio.salvar(id_);
        else if (operacao == 1)
            repositorio.excluir(id_, &solto);
        else
            repositorio.atualizar(id_);
        // Reached only when the operation returned without throwing.
        QFAIL("no failure");
    } catch (const ERepositorioXMLError& e) {
        QCOMPARE(e.mensagem(), mensagem);
    }
}

void TestRepositorioDependenteXML::failure_texts_name_the_dependants()
{
    // Only the repository's definition is read; the case needs no recuperar. The cache code is
    // expected to be 4.
    const RepositorioDependenteXML repositorio(*store_);
    const DefinicaoFichaXML& d = repositorio.definicao();
    QCOMPARE(d.codigoCache, 4);
    QCOMPARE(d.erroCarregando, QStringLiteral("Repositório XML - Erro carregando cache local de Dependentes"));
    QCOMPARE(d.erroOrdenando, QStringLiteral("Repositório XML - Erro ao mudar índice de ordenação de Dependentes"));
    QCOMPARE(d.erroRecuperando, QStringLiteral("Repositório XML - Erro recuperando cache local de Dependentes"));
    QCOMPARE(d.erroIncluindo, QStringLiteral("Repositório XML - Erro ao Incluir Dependente no repositório"));
    QCOMPARE(d.erroSalvando, QStringLiteral("Repositório XML - Erro salvando Dependentes"));
}

VAXO_REGISTRAR_TESTE(TestRepositorioDependenteXML)
#include "TestRepositorioDependenteXML.moc"
