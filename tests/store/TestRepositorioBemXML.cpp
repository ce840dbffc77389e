/*
 * Exercises RepositorioBemXML against the in-memory fake store. Each test builds a repository over
 * a store and calls recuperar to load the cache. It then includes, excludes or saves items and
 * checks either the text the store holds or what a second repository reads back from that text.
 * init gives every test a store that already lists the declaration kId, and abrir builds a
 * separate store preloaded with a given document, so reading can be checked apart from writing.
 * The failure tests expect ERepositorioXMLError with fixed texts when excluir, atualizar or salvar
 * come without a matching recuperar.
 */
#include "RegistroTestes.h"

// The fake store uses the store's exception without including it.
#include "core/Excecao.h"
#include "store/RepositorioVAXOFalso.h"

#include "ItensGravados.h"

#include "store/RepositorioBemXML.h"

#include <QTest>

namespace {

// One number serves as both declaration id and CPF; init and abrir put it in existentes, the list
// of declarations the fake store treats as existing.
const QString kId = QStringLiteral("11144477735");

// Sets a code, a text and a nonzero current amount, so the item carries data, unlike the
// default-built items that blank_asset_is_not_written expects to be left out of the document.
std::unique_ptr<Bem> novoBem(const QString& codigo, const QString& discriminacao)
{
    auto bem = std::make_unique<Bem>();
    bem->setCodigo(codigo);
    bem->setDiscriminacao(discriminacao);
    bem->setValorAnoAtual(1.0);
    return bem;
}

// Codes in the collection's iteration order, so the ordering tests can compare whole sequences at
// once.
QStringList codigos(const ColecaoBens& colecao)
{
    QStringList lista;
    for (const Bem* bem : colecao.itens())
        lista << bem->getCodigo();
    return lista;
}

// Local names of the root's child elements in document order, used to see where a newly created
// Bens element was placed.
QStringList filhosDaRaiz(QDomDocument& documento)
{
    QStringList nomes;
    for (QDomElement e = documento.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        nomes << e.localName();
    return nomes;
}

} // namespace

class TestRepositorioBemXML : public QObject {
    Q_OBJECT

private slots:
    void init();
    void saved_asset_is_written_with_every_attribute();
    void saved_assets_read_back_equal();
    void order_2_sorts_by_numeric_code_and_order_0_restores_inclusion();
    void blank_asset_is_not_written();
    void unreadable_amount_reads_as_zero_and_the_rest_normally();
    void missing_ficha_element_is_created_in_its_place_data();
    void missing_ficha_element_is_created_in_its_place();
    void saving_another_declaration_than_the_cached_one_fails();
    void excluding_or_updating_before_retrieving_fails_data();
    void excluding_or_updating_before_retrieving_fails();
    void excluding_removes_the_asset_from_the_next_save();
    void destroying_after_an_inclusion_writes_the_ficha();
    void failure_texts_name_the_assets();

private:
    // A store whose open declaration's document is the text given, as a
    // declaration opened from its file.
    std::unique_ptr<RepositorioVAXOFalso> abrir(const QString& xml);

    // Rebuilt by init before every test, so write counts and stored text start over each time.
    std::unique_ptr<RepositorioVAXOFalso> store_;
    IdDeclaracao id_;
};

void TestRepositorioBemXML::init()
{
    id_.setIdDeclaracao(kId);
    id_.setCPF(kId);
    // The store must list kId as existing before a repository opens that declaration through it.
    store_ = std::make_unique<RepositorioVAXOFalso>();
    store_->existentes << kId;
}

std::unique_ptr<RepositorioVAXOFalso> TestRepositorioBemXML::abrir(const QString& xml)
{
    auto store = std::make_unique<RepositorioVAXOFalso>();
    store->existentes << kId;
    // The declaration is opened before the text is set, so the document given is the one the
    // repository then reads.
    store->abrirDeclaracao(id_);
    store->definirDocumento(xml);
    return store;
}

void TestRepositorioBemXML::saved_asset_is_written_with_every_attribute()
{
    RepositorioBemXML repositorio(*store_);
    // The cache is loaded first; the failure tests below show that excluir, atualizar and salvar
    // throw without it.
    repositorio.recuperar(id_, kOrdemInclusao);
    Bem* bem = repositorio.incluir(id_, novoBem(QStringLiteral("11"), QStringLiteral("Casa")));
    bem->setLocalizacao(Bem::kExterior);
    bem->setCodigoPais(23);
    bem->setValorAnoAnterior(1234.5);
    bem->setValorAnoAtual(0.0);
    repositorio.salvar(id_);

    // Attributes come out in alphabetical order, amounts use a comma decimal separator ("1234,5"),
    // a zero amount is written as "0", and kExterior is written as "1".
    const QStringList esperado{QStringLiteral("Bem Codigo=\"11\" CodigoPais=\"23\" Discriminacao=\"Casa\" "
                                              "Localizacao=\"1\" ValorAnoAnterior=\"1234,5\" ValorAnoAtual=\"0\"")};
    QCOMPARE(itensGravados(store_->texto(), QStringLiteral("Bens")), esperado);
    // A single salvar writes the declaration file exactly once.
    QCOMPARE(store_->gravacoesDeclaracao, 1);
}

void TestRepositorioBemXML::saved_assets_read_back_equal()
{
    {
        // The inner block destroys the writing repository before the text is read back.
        RepositorioBemXML repositorio(*store_);
        repositorio.recuperar(id_, kOrdemInclusao);
        Bem* bem = repositorio.incluir(id_, novoBem(QStringLiteral("62"), QStringLiteral("Conta no exterior")));
        bem->setLocalizacao(Bem::kExterior);
        bem->setCodigoPais(105);
        bem->setValorAnoAnterior(10.25);
        bem->setValorAnoAtual(99999999.99);
        repositorio.incluir(id_, novoBem(QStringLiteral("11"), QStringLiteral("Casa")));
        repositorio.salvar(id_);
    }
    // A fresh store and repository parse the saved text, so the values compared come from the
    // document, not from the first cache.
    auto store = abrir(store_->texto());
    RepositorioBemXML repositorio(*store);
    const auto colecao = repositorio.recuperar(id_, kOrdemInclusao);

    QCOMPARE(colecao->quantidade(), 2);
    const Bem* bem = colecao->primeiro();
    QCOMPARE(bem->getCodigo(), QStringLiteral("62"));
    QCOMPARE(bem->getDiscriminacao(), QStringLiteral("Conta no exterior"));
    QCOMPARE(bem->getLocalizacao(), Bem::kExterior);
    QCOMPARE(bem->getCodigoPais(), 105);
    QCOMPARE(bem->getValorAnoAnterior(), 10.25);
    // An amount with eight integer digits and two decimals survives the round trip exactly.
    QCOMPARE(bem->getValorAnoAtual(), 99999999.99);
    QCOMPARE(colecao->ultimo()->getCodigo(), QStringLiteral("11"));
    // The second item never had its location set and reads back as kBrasil.
    QCOMPARE(colecao->ultimo()->getLocalizacao(), Bem::kBrasil);
}

void TestRepositorioBemXML::order_2_sorts_by_numeric_code_and_order_0_restores_inclusion()
{
    RepositorioBemXML repositorio(*store_);
    repositorio.recuperar(id_, kOrdemInclusao);
    repositorio.incluir(id_, novoBem(QStringLiteral("21"), QStringLiteral("Terreno")));
    repositorio.incluir(id_, novoBem(QStringLiteral("3"), QStringLiteral("Outro")));

    // kOrdemCodigo sorts numerically: "3" comes before "21", where plain text order would put "21"
    // first.
    QCOMPARE(codigos(*repositorio.recuperar(id_, kOrdemCodigo)), QStringList({"3", "21"}));
    // kOrdemAtual keeps whichever order was chosen last, here the code order.
    QCOMPARE(codigos(*repositorio.recuperar(id_, kOrdemAtual)), QStringList({"3", "21"}));
    QCOMPARE(codigos(*repositorio.recuperar(id_, kOrdemInclusao)), QStringList({"21", "3"}));

    // An item included takes its place in the order the view is in.
    repositorio.incluir(id_, novoBem(QStringLiteral("11"), QStringLiteral("Casa")));
    // The view is in inclusion order here, so "11" is appended at the end.
    QCOMPARE(codigos(*repositorio.recuperar(id_, kOrdemAtual)), QStringList({"21", "3", "11"}));
    repositorio.recuperar(id_, kOrdemCodigo);
    repositorio.incluir(id_, novoBem(QStringLiteral("5"), QStringLiteral("Sala")));
    // After switching back to code order, "5" lands between "3" and "11" instead of at the end.
    QCOMPARE(codigos(*repositorio.recuperar(id_, kOrdemAtual)), QStringList({"3", "5", "11", "21"}));
}

void TestRepositorioBemXML::blank_asset_is_not_written()
{
    {
        RepositorioBemXML repositorio(*store_);
        repositorio.recuperar(id_, kOrdemInclusao);
        // A default-built item with no field set at all.
        repositorio.incluir(id_, std::make_unique<Bem>());
        // Only the location chosen: still blank for the document.
        auto soLocalizacao = std::make_unique<Bem>();
        soLocalizacao->setLocalizacao(Bem::kExterior);
        repositorio.incluir(id_, std::move(soLocalizacao));
        repositorio.incluir(id_, novoBem(QStringLiteral("11"), QStringLiteral("Casa")));
        repositorio.salvar(id_);
    }
    auto store = abrir(store_->texto());
    RepositorioBemXML repositorio(*store);
    // Only the item with a code and text is read back; both blank ones were left out of the saved
    // document.
    QCOMPARE(codigos(*repositorio.recuperar(id_, kOrdemInclusao)), QStringList{"11"});
}

void TestRepositorioBemXML::unreadable_amount_reads_as_zero_and_the_rest_normally()
{
    // Localizacao, CodigoPais and ValorAnoAtual hold non-numeric text, while ValorAnoAnterior uses
    // the comma separator the repository writes.
    auto store = abrir(QStringLiteral("<Declaracao xmlns=\"%1\"><Bens><Bem Discriminacao=\"Casa\" Codigo=\"15\" "
                                      "Localizacao=\"abc\" CodigoPais=\"x\" ValorAnoAnterior=\"7,5\" "
                                      "ValorAnoAtual=\"abc\"/></Bens></Declaracao>")
                           .arg(RepositorioVAXOFalso::kNamespace));
    RepositorioBemXML repositorio(*store);
    const Bem* bem = repositorio.recuperar(id_, kOrdemInclusao)->primeiro();
    QVERIFY(bem);
    // The unreadable amount becomes 0.0 and does not stop the other attributes from being read;
    // the bad location falls back to kBrasil and the bad country to 0.
    QCOMPARE(bem->getValorAnoAtual(), 0.0);
    QCOMPARE(bem->getValorAnoAnterior(), 7.5);
    QCOMPARE(bem->getDiscriminacao(), QStringLiteral("Casa"));
    QCOMPARE(bem->getCodigo(), QStringLiteral("15"));
    QCOMPARE(bem->getLocalizacao(), Bem::kBrasil);
    QCOMPARE(bem->getCodigoPais(), 0);
}

void TestRepositorioBemXML::missing_ficha_element_is_created_in_its_place_data()
{
    QTest::addColumn<QString>("filhos");
    QTest::addColumn<QStringList>("esperado");
    // With Pagamentos present, Bens goes right after it; without it, Bens is appended after the
    // last child.
    QTest::newRow("right after Pagamentos")
        << "<Dependentes/><Pagamentos/><Dividas/>" << QStringList{"Dependentes", "Pagamentos", "Bens", "Dividas"};
    QTest::newRow("at the end without Pagamentos") << "<Contribuinte/><Dividas/>" << QStringList{"Contribuinte", "Dividas", "Bens"};
}

void TestRepositorioBemXML::missing_ficha_element_is_created_in_its_place()
{
    QFETCH(QString, filhos);
    QFETCH(QStringList, esperado);
    auto store = abrir(QStringLiteral("<Declaracao xmlns=\"%1\">%2</Declaracao>").arg(RepositorioVAXOFalso::kNamespace, filhos));
    RepositorioBemXML repositorio(*store);
    // A document with no Bens element gives an empty collection, and retrieving alone inserts the
    // element into the store's document.
    QCOMPARE(repositorio.recuperar(id_, kOrdemInclusao)->quantidade(), 0);
    QCOMPARE(filhosDaRaiz(store->getDocDeclaracao()), esperado);
    // The created element is in the store's namespace, not in the null namespace.
    QCOMPARE(DocumentoXML::filho(store->getDocDeclaracao().documentElement(), QStringLiteral("Bens")).namespaceURI(),
             RepositorioVAXOFalso::kNamespace);
}

void TestRepositorioBemXML::saving_another_declaration_than_the_cached_one_fails()
{
    RepositorioBemXML repositorio(*store_);
    repositorio.recuperar(id_, kOrdemInclusao);
    IdDeclaracao outra;
    outra.setIdDeclaracao(QStringLiteral("52998224725"));
    try {
        // The cache belongs to id_, so saving another declaration throws with the same text as
        // saving before any recuperar.
        repositorio.salvar(outra);
        QFAIL("no failure");
    } catch (const ERepositorioXMLError& e) {
        QCOMPARE(e.mensagem(), QStringLiteral("Repositório XML - Salvar Bens antes de Recuperar Bens"));
    }
}

void TestRepositorioBemXML::excluding_or_updating_before_retrieving_fails_data()
{
    QTest::addColumn<bool>("excluir");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("exclude") << true << "Repositório XML - Excluir Bens antes de Recuperar Bens";
    QTest::newRow("update") << false << "Repositório XML - Atualizar Bens antes de Recuperar Bens";
}

void TestRepositorioBemXML::excluding_or_updating_before_retrieving_fails()
{
    QFETCH(bool, excluir);
    QFETCH(QString, mensagem);
    // The declaration is open in the store, but this repository never ran recuperar, so it has no
    // cache.
    store_->abrirDeclaracao(id_);
    RepositorioBemXML repositorio(*store_);
    // An item never included anywhere; the call is expected to throw on the missing cache.
    Bem solto;
    try {
        if (excluir)
            repositorio.excluir(id_, &solto);
        else
            repositorio.atualizar(id_);
        QFAIL("no failure");
    } catch (const ERepositorioXMLError& e) {
        QCOMPARE(e.mensagem(), mensagem);
    }
}

void TestRepositorioBemXML::excluding_removes_the_asset_from_the_next_save()
{
    RepositorioBemXML repositorio(*store_);
    repositorio.recuperar(id_, kOrdemInclusao);
    Bem* casa = repositorio.incluir(id_, novoBem(QStringLiteral("15"), QStringLiteral("Casa")));
    repositorio.incluir(id_, novoBem(QStringLiteral("14"), QStringLiteral("Apartamento")));
    // The first save writes both items; the exclusion must reach the document on the second save,
    // which rewrites the ficha.
    repositorio.salvar(id_);
    repositorio.excluir(id_, casa);
    repositorio.salvar(id_);

    QVERIFY(!store_->texto().contains(QStringLiteral("Casa")));
    QVERIFY(store_->texto().contains(QStringLiteral("Apartamento")));
    // The cached view drops the excluded item as well as the document.
    QCOMPARE(codigos(*repositorio.recuperar(id_, kOrdemAtual)), QStringList{"14"});
}

void TestRepositorioBemXML::destroying_after_an_inclusion_writes_the_ficha()
{
    {
        RepositorioBemXML repositorio(*store_);
        repositorio.recuperar(id_, kOrdemInclusao);
        repositorio.incluir(id_, novoBem(QStringLiteral("11"), QStringLiteral("Casa")));
        // Including alone does not write the declaration.
        QCOMPARE(store_->gravacoesDeclaracao, 0);
    }
    // Destroying the repository after an unsaved inclusion writes the declaration once, with the
    // included item in it.
    QCOMPARE(store_->gravacoesDeclaracao, 1);
    QVERIFY(store_->texto().contains(QStringLiteral("Discriminacao=\"Casa\"")));
}

void TestRepositorioBemXML::failure_texts_name_the_assets()
{
    // The definition is read straight after construction, with no recuperar.
    const RepositorioBemXML repositorio(*store_);
    const DefinicaoFichaXML& d = repositorio.definicao();
    QCOMPARE(d.codigoCache, 0);
    QCOMPARE(d.erroCarregando, QStringLiteral("Repositório XML - Erro carregando cache local de Bens"));
    QCOMPARE(d.erroOrdenando, QStringLiteral("Repositório XML - Erro ao mudar índice de ordenação de Bens"));
    QCOMPARE(d.erroRecuperando, QStringLiteral("Repositório XML - Erro recuperando cache local de Bens"));
    QCOMPARE(d.erroIncluindo, QStringLiteral("Repositório XML - Erro ao Incluir Bem no repositório"));
    QCOMPARE(d.erroSalvando, QStringLiteral("Repositório XML - Erro salvando Bens"));
}

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
VAXO_REGISTRAR_TESTE(TestRepositorioBemXML)
#include "TestRepositorioBemXML.moc"
