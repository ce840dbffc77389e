/*
 * Tests the XML-backed rural activity repositories for properties, assets, debts, foreign
 * countries, livestock, monthly revenues and result. Most tests run against a fake store that
 * counts declaration writes and can be told to fail on opening, loading or writing. One test
 * round-trips both sides through a real store in a temporary directory. Each repository caches
 * items per declaration and per side, Brazil or abroad, inside side containers of the declaration
 * document, and the tests check where those containers go, what they start with, and when changes
 * reach the file. Listas puts the four list repositories behind one switch so data-driven rows can
 * pick one by enum.
 */
#include "RegistroTestes.h"
#include "store/RepositorioVAXOFalhoRend.h"

#include "model/CadastroAtividadeRural.h"
#include "store/DocumentoXML.h"
#include "store/FabricaAtividadeRural.h"
#include "store/RepositorioBensARXML.h"
#include "store/RepositorioDividaARXML.h"
#include "store/RepositorioIdentificacaoARXML.h"
#include "store/RepositorioRebanhoARXML.h"
#include "store/RepositorioReceitasDespesasARXML.h"
#include "store/RepositorioReceitasDespesasExteriorARXML.h"
#include "store/RepositorioResultadoARXML.h"
#include "store/RepositorioVAXOXML.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Short aliases for the two side numbers. Several tests derive per-side data from the side number,
// e.g. 1000.5 + lado, so the two sides hold different values.
constexpr int kBR = LadoAR::kBrasil;
constexpr int kEX = LadoAR::kExterior;
// Two declaration ids. init lists both as existing in the fake store. kOutro serves as a second
// declaration when a test switches declarations or saves for the wrong one.
const QString kCPF = QStringLiteral("11144477735");
const QString kOutro = QStringLiteral("22233344405");

// The cpf serves as both declaration id and CPF, so repositories that key on either see the same
// declaration.
IdDeclaracao identidade(const QString& cpf = kCPF)
{
    IdDeclaracao id;
    id.setIdDeclaracao(cpf);
    id.setCPF(cpf);
    id.setNome(QStringLiteral("ANA SOUZA"));
    id.setCompleta(true);
    return id;
}

// Wraps the given child elements in a Declaracao root in the fake store's namespace. Tests can
// then start from any chosen order of siblings.
QString documento(const QString& filhos)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Declaracao xmlns=\"%1\">%2</Declaracao>")
        .arg(RepositorioVAXOFalso::kNamespace, filhos);
}

// Walks only element children, skipping text nodes, and returns their local names in document
// order. Used to compare where containers and lists sit.
QStringList nomesFilhos(const QDomElement& pai)
{
    QStringList nomes;
    for (QDomElement e = pai.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        nomes << e.localName();
    return nomes;
}

// Resolves the side's container by the factory's side name, then the named list inside it. The
// element is read straight from the store's DOM, not from a repository cache.
QDomElement lista(RepositorioVAXOFalhoRend& store, int lado, const QString& nome)
{
    return DocumentoXML::filho(store.elemento(FabricaAtividadeRural::nomeLado(lado)), nome);
}

// The default description is non-blank and the default value is zero, so callers that pass only a
// code still get an item that is not blank text.
std::unique_ptr<BemAR> bem(const QString& codigo, const QString& discriminacao = QStringLiteral("bem"),
                           double valor = 0.0)
{
    auto b = std::make_unique<BemAR>();
    b->setCodigo(codigo);
    b->setDiscriminacao(discriminacao);
    b->setValorAnoAtual(valor);
    return b;
}

// Lists the codes in the collection's current order, so tests can compare orderings as plain
// string lists.
QStringList codigos(const ColecaoBensAR& bens)
{
    QStringList c;
    for (const BemAR* b : bens.itens())
        c << b->getCodigo();
    return c;
}

// The kinds of rural list, so one table covers them all.
enum Lista { kImoveis, kBens, kDividas, kPaises };

// One repository of each list kind behind one interface for the table tests.
struct Listas {
    // All four repositories share one store, so their side containers and lists end up in the same
    // document.
    explicit Listas(IRepositorioVAXOXML& store) : imoveis(store), bens(store), dividas(store), paises(store) {}

    // Includes an empty item and a filled one; returns how many items the side's cache holds.
    void incluirVazioEPreenchido(const IdDeclaracao& id, Lista tipo, int lado)
    {
        // Each case includes an item the repository must treat as empty, then one with a single
        // field set. For example, an asset of code " " and description "  " counts as empty, while
        // one with no text but value 0.01 is kept. Whitespace and country code "000" show that
        // blanks and that code count as empty. The countries repository takes no side, so lado is
        // ignored for kPaises.
        switch (tipo) {
        case kImoveis: {
            imoveis.incluir(id, std::make_unique<IdentificacaoAR>(), lado);
            auto i = std::make_unique<IdentificacaoAR>();
            i->setParticipacao(50);
            imoveis.incluir(id, std::move(i), lado);
            break;
        }
        case kBens:
            bens.incluir(id, bem(QStringLiteral(" "), QStringLiteral("  ")), lado);
            bens.incluir(id, bem(QString(), QString(), 0.01), lado);
            break;
        case kDividas: {
            auto vazia = std::make_unique<DividaAR>();
            vazia->setDiscriminacao(QStringLiteral(" "));
            dividas.incluir(id, std::move(vazia), lado);
            auto d = std::make_unique<DividaAR>();
            d->setPagaAnoAtual(1);
            dividas.incluir(id, std::move(d), lado);
            break;
        }
        case kPaises: {
            auto vazio = std::make_unique<ReceitaDespesaExteriorAR>();
            vazio->setCodigoPais(QStringLiteral("000"));
            paises.incluir(id, std::move(vazio));
            auto p = std::make_unique<ReceitaDespesaExteriorAR>();
            p->setCodigoPais(QStringLiteral("249"));
            paises.incluir(id, std::move(p));
            break;
        }
        }
    }
    // Returns the cached collection size for the chosen list. A fresh Listas loads from the
    // document here, so callers use it to see what a later load reads back. -1 is returned only
    // for a value outside the enum.
    int quantidade(const IdDeclaracao& id, Lista tipo, int lado)
    {
        switch (tipo) {
        case kImoveis:
            return imoveis.recuperar(id, lado, kOrdemAtual)->quantidade();
        case kBens:
            return bens.recuperar(id, lado, kOrdemAtual)->quantidade();
        case kDividas:
            return dividas.recuperar(id, lado, kOrdemAtual)->quantidade();
        case kPaises:
            return paises.recuperar(id)->quantidade();
        }
        return -1;
    }
    // Delegates to the chosen repository. Countries are saved without a side.
    void salvar(const IdDeclaracao& id, Lista tipo, int lado)
    {
        switch (tipo) {
        case kImoveis:
            return imoveis.salvar(id, lado);
        case kBens:
            return bens.salvar(id, lado);
        case kDividas:
            return dividas.salvar(id, lado);
        case kPaises:
            return paises.salvar(id);
        }
    }

    RepositorioIdentificacaoARXML imoveis;
    RepositorioBensARXML bens;
    RepositorioDividaARXML dividas;
    RepositorioReceitasDespesasExteriorARXML paises;
};

// Indexed by Lista, so the order must match the enum: the list element names in a side container
// for properties, assets, debts and countries.
const char* const kNomesLista[] = {"IdsAR", "BensAR", "DividasAR", "RDsAR"};

// Which misuse or store failure a row of the failure test provokes; see the switch in
// failures_raise_the_repositorys_messages.
enum Falha { kSalvarAntes, kExcluirAntes, kAtualizarAntes, kSalvarOutra, kCarregar, kRecuperar, kIncluir, kGravar,
             kOrdenar };

} // namespace

// QtTest fixture. Each slot ending in _data supplies the rows for the slot of the same name
// without that suffix.
class TestRepositoriosAtividadeRural : public QObject {
    Q_OBJECT

private slots:
    void init();

    void side_containers_are_created_in_place_data();
    void side_containers_are_created_in_place();
    void new_side_containers_hold_the_fixed_records();
    void including_appends_the_element_but_writes_the_file_only_on_save();
    void empty_items_stay_in_the_cache_but_are_not_written_data();
    void empty_items_stay_in_the_cache_but_are_not_written();
    void numeric_order_sorts_both_sides_data();
    void numeric_order_sorts_both_sides();
    void each_side_of_a_fixed_record_is_its_own_object();
    void destroyed_repository_saves_every_changed_side_data();
    void destroyed_repository_saves_every_changed_side();
    void changes_are_saved_before_another_declaration_is_loaded();
    void failures_raise_the_repositorys_messages_data();
    void failures_raise_the_repositorys_messages();
    void both_sides_survive_a_real_store_reopened();

private:
    // Replaced in init before every test, so DOM edits, write counts and failure flags never carry
    // over between tests.
    std::unique_ptr<RepositorioVAXOFalhoRend> store_;
};

void TestRepositoriosAtividadeRural::init()
{
    store_ = std::make_unique<RepositorioVAXOFalhoRend>();
    // Both ids are marked as existing declarations, so retrieving either succeeds in the fake
    // store.
    store_->existentes = {kCPF, kOutro};
}

void TestRepositoriosAtividadeRural::side_containers_are_created_in_place_data()
{
    QTest::addColumn<QString>("filhos");
    QTest::addColumn<QString>("primeiroUso");
    QTest::addColumn<QStringList>("esperados");
    const QString br = FabricaAtividadeRural::kBrasil;
    const QString ex = FabricaAtividadeRural::kExterior;
    // List repositories create both side containers on first use. Both are inserted right after
    // RendImpostoPago when it exists, otherwise appended. Row one: Procurador, RendImpostoPago,
    // Outro becomes Procurador, RendImpostoPago, Brazil, abroad, Outro.
    QTest::newRow("lists load both sides after RendImpostoPago")
        << "<Procurador/><RendImpostoPago/><Outro/>" << "bens"
        << QStringList{"Procurador", "RendImpostoPago", br, ex, "Outro"};
    QTest::newRow("no RendImpostoPago: at the end") << "<Procurador/>" << "imoveis" << QStringList{"Procurador", br, ex};
    // A fixed-record repository creates only the side it was asked for. An abroad container with
    // no Brazil container goes to the end even when RendImpostoPago exists, but goes right after
    // an existing Brazil container.
    QTest::newRow("Brazil result alone") << "<RendImpostoPago/><Outro/>" << "resultadoBR"
                                         << QStringList{"RendImpostoPago", br, "Outro"};
    QTest::newRow("abroad alone, no Brazil: at the end")
        << "<RendImpostoPago/><Outro/>" << "rebanhoEX" << QStringList{"RendImpostoPago", "Outro", ex};
    QTest::newRow("abroad after an existing Brazil side")
        << "<ATIVIDADERURAL_BRASIL/><Outro/>" << "paises" << QStringList{br, ex, "Outro"};
    QTest::newRow("existing containers stay where they are")
        << "<ATIVIDADERURAL_EXTERIOR/><RendImpostoPago/><ATIVIDADERURAL_BRASIL/>" << "dividas"
        << QStringList{ex, "RendImpostoPago", br};
}

void TestRepositoriosAtividadeRural::side_containers_are_created_in_place()
{
    QFETCH(QString, filhos);
    QFETCH(QString, primeiroUso);
    QFETCH(QStringList, esperados);
    store_->definirDocumento(documento(filhos));
    const IdDeclaracao id = identidade();
    Listas listas(*store_);
    RepositorioResultadoARXML resultado(*store_);
    RepositorioRebanhoARXML rebanho(*store_);
    // The final else covers the rebanhoEX row. Each branch is the first and only retrieval on a
    // fresh document.
    if (primeiroUso == u"bens")
        listas.bens.recuperar(id, kBR, kOrdemAtual);
    else if (primeiroUso == u"imoveis")
        listas.imoveis.recuperar(id, kEX, kOrdemAtual);
    else if (primeiroUso == u"dividas")
        listas.dividas.recuperar(id, kBR, kOrdemAtual);
    else if (primeiroUso == u"paises")
        listas.paises.recuperar(id);
    else if (primeiroUso == u"resultadoBR")
        resultado.recuperar(id, kBR);
    else
        rebanho.recuperar(id, kEX);
    QCOMPARE(store_->filhos(), esperados);
    // Creating containers edits only the in-memory document; no declaration write is counted.
    QCOMPARE(store_->gravacoesDeclaracao, 0);
}

void TestRepositoriosAtividadeRural::new_side_containers_hold_the_fixed_records()
{
    store_->definirDocumento(documento(QStringLiteral("<RendImpostoPago/>")));
    const IdDeclaracao id = identidade();
    RepositorioBensARXML bens(*store_);
    // A Brazil asset retrieval alone creates both containers, which is why the loop below checks
    // both sides.
    bens.recuperar(id, kBR, kOrdemAtual);

    // New containers hold six lists in a fixed order. They start with five livestock records,
    // twelve Brazil months, an attribute-less result and no properties.
    for (const int lado : {kBR, kEX}) {
        const QDomElement container = store_->elemento(FabricaAtividadeRural::nomeLado(lado));
        QCOMPARE(nomesFilhos(container),
                 (QStringList{"IdsAR", "RebanhosAR", "BensAR", "DividasAR", "RDsAR", "ResultadoAR"}));
        const QDomElement rebanhos = DocumentoXML::filho(container, QStringLiteral("RebanhosAR"));
        QCOMPARE(nomesFilhos(rebanhos), QStringList(5, QStringLiteral("RebanhoAR")));
        int codigo = 0;
        for (QDomElement r = rebanhos.firstChildElement(); !r.isNull(); r = r.nextSiblingElement()) {
            // Pre-increment makes the expected codes run 1 to 5 across the five livestock records.
            QCOMPARE(r.attribute(QStringLiteral("Codigo")), QString::number(++codigo));
            QCOMPARE(r.attribute(QStringLiteral("Pais")), LadoAR::pais(lado));
            QCOMPARE(r.attribute(QStringLiteral("Vendas")), QStringLiteral("0"));
            // Records created by the repository must use the document's namespace, the one set by
            // documento.
            QCOMPARE(r.namespaceURI(), RepositorioVAXOFalso::kNamespace);
        }
        const QDomElement meses = DocumentoXML::filho(container, QStringLiteral("RDsAR"));
        // childNodes counts all nodes, but fresh containers have no text nodes, so this equals the
        // element count. Abroad gets no monthly records.
        QCOMPARE(meses.childNodes().size(), lado == kBR ? 12 : 0);
        if (lado == kBR) {
            QCOMPARE(meses.lastChildElement().attribute(QStringLiteral("Mes")), QStringLiteral("12"));
            QCOMPARE(meses.lastChildElement().attribute(QStringLiteral("ReceitaBrutaMensal")), QStringLiteral("0"));
        }
        QCOMPARE(DocumentoXML::filho(container, QStringLiteral("ResultadoAR")).attributes().size(), 0);
        QVERIFY(!DocumentoXML::filho(container, QStringLiteral("IdsAR")).hasChildNodes());
    }
}

void TestRepositoriosAtividadeRural::including_appends_the_element_but_writes_the_file_only_on_save()
{
    const IdDeclaracao id = identidade();
    RepositorioBensARXML bens(*store_);
    // Including on the abroad side without a prior retrieval still creates the containers and the
    // element.
    bens.incluir(id, bem(QStringLiteral("13"), QStringLiteral("Trator"), 1500.5), kEX);

    const QDomElement elemento = lista(*store_, kEX, QStringLiteral("BensAR")).firstChildElement();
    QCOMPARE(elemento.localName(), QStringLiteral("BemAR"));
    QCOMPARE(elemento.attribute(QStringLiteral("Codigo")), QStringLiteral("13"));
    // Pais comes from the side the item was included on, not from the item itself.
    QCOMPARE(elemento.attribute(QStringLiteral("Pais")), QStringLiteral("Exterior"));
    // Numbers are written with a comma as decimal separator: 1500.5 becomes "1500,5".
    QCOMPARE(elemento.attribute(QStringLiteral("ValorAnoAtual")), QStringLiteral("1500,5"));
    QVERIFY(!lista(*store_, kBR, QStringLiteral("BensAR")).hasChildNodes());
    QCOMPARE(store_->gravacoesDeclaracao, 0);
    // The modified flag is kept per side; only the side that received the item is marked.
    QVERIFY(bens.isModificado(kEX));
    QVERIFY(!bens.isModificado(kBR));

    // Saving writes the declaration once and clears that side's modified flag.
    bens.salvar(id, kEX);
    QCOMPARE(store_->gravacoesDeclaracao, 1);
    QVERIFY(!bens.isModificado(kEX));
}

void TestRepositoriosAtividadeRural::empty_items_stay_in_the_cache_but_are_not_written_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("lado");
    QTest::newRow("property, Brazil") << int(kImoveis) << kBR;
    QTest::newRow("asset of blanks, abroad") << int(kBens) << kEX;
    QTest::newRow("debt, Brazil") << int(kDividas) << kBR;
    QTest::newRow("country 000") << int(kPaises) << kEX;
}

void TestRepositoriosAtividadeRural::empty_items_stay_in_the_cache_but_are_not_written()
{
    QFETCH(int, tipo);
    QFETCH(int, lado);
    const IdDeclaracao id = identidade();
    const Lista t = static_cast<Lista>(tipo);
    {
        Listas listas(*store_);
        listas.incluirVazioEPreenchido(id, t, lado);
        // Before saving, both the empty and the filled item have elements in the document.
        QCOMPARE(lista(*store_, lado, QString::fromLatin1(kNomesLista[t])).childNodes().size(), 2);
        listas.salvar(id, t, lado);
        // Saving leaves the cache untouched: it still holds both items even though only one is
        // written.
        QCOMPARE(listas.quantidade(id, t, lado), 2);
        QCOMPARE(lista(*store_, lado, QString::fromLatin1(kNomesLista[t])).childNodes().size(), 1);
    }
    // The next load has only the filled item.
    store_->fechar();
    // A fresh Listas has empty caches, so quantidade loads from the saved document.
    Listas listas(*store_);
    QCOMPARE(listas.quantidade(id, t, lado), 1);
    // 1 - lado picks the other side, which must stay empty. Countries have no side, so they are
    // skipped.
    if (t != kPaises)
        QCOMPARE(listas.quantidade(id, t, 1 - lado), 0);
}

void TestRepositoriosAtividadeRural::numeric_order_sorts_both_sides_data()
{
    QTest::addColumn<QStringList>("incluidos");
    QTest::addColumn<QStringList>("porCodigo");
    // Codes compare as numbers, so "3" sorts before "12" although it sorts after as text.
    QTest::newRow("3 before 12") << QStringList{"12", "3"} << QStringList{"3", "12"};
    // A code that does not parse sorts as 0, so "x" comes first. " 5" sorts as 5, after "2" and
    // before "11".
    QTest::newRow("a code that is no number sorts as 0")
        << QStringList{"11", "x", "2", " 5"} << QStringList{"x", "2", " 5", "11"};
    // "13" and "013" are both 13 and keep their inclusion order, so the sort is stable.
    QTest::newRow("equal codes keep the document order")
        << QStringList{"13", "013", "1"} << QStringList{"1", "13", "013"};
}

void TestRepositoriosAtividadeRural::numeric_order_sorts_both_sides()
{
    QFETCH(QStringList, incluidos);
    QFETCH(QStringList, porCodigo);
    const IdDeclaracao id = identidade();
    RepositorioBensARXML bens(*store_);
    for (const QString& c : incluidos) {
        bens.incluir(id, bem(c), kBR);
        bens.incluir(id, bem(c), kEX);
    }
    // Choosing code order on the Brazil side also sorts the abroad side, which then comes back
    // sorted under kOrdemAtual. The order setting is shared by both sides.
    QCOMPARE(codigos(*bens.recuperar(id, kBR, kOrdemCodigo)), porCodigo);
    QCOMPARE(codigos(*bens.recuperar(id, kEX, kOrdemAtual)), porCodigo);

    // The order chosen is applied again after an inclusion.
    bens.incluir(id, bem(QStringLiteral("0")), kEX);
    const QStringList depois = codigos(*bens.recuperar(id, kEX, kOrdemAtual));
    QVERIFY(depois.indexOf(QStringLiteral("0")) < depois.indexOf(porCodigo.last()));
    QCOMPARE(depois.last(), porCodigo.last());

    // Switching Brazil back to inclusion order also reverts abroad, where "0" now shows last
    // because it was included last.
    bens.ordenar(id, kBR, kOrdemInclusao);
    QCOMPARE(codigos(*bens.recuperar(id, kBR, kOrdemAtual)), incluidos);
    QCOMPARE(codigos(*bens.recuperar(id, kEX, kOrdemAtual)), incluidos + QStringList{"0"});
}

// Brazil and abroad fixed records are separate objects. Retrieving one side must not replace the
// object a caller holds for the other.
void TestRepositoriosAtividadeRural::each_side_of_a_fixed_record_is_its_own_object()
{
    const IdDeclaracao id = identidade();
    RepositorioResultadoARXML resultados(*store_);
    RepositorioRebanhoARXML rebanhos(*store_);
    ResultadoAR& brasil = resultados.recuperar(id, kBR);
    brasil.setPrejuizoExercicioAnterior(100);
    ColecaoRebanhoAR& rebanhoBrasil = rebanhos.recuperar(id, kBR);
    rebanhoBrasil.getRebanho(1)->setEstoqueInicial(40);

    // Reading the other side, as a computation of both sides does, leaves
    // the side a screen holds as it was.
    ResultadoAR& exterior = resultados.recuperar(id, kEX);
    exterior.setOpcaoArbitramento(7);
    rebanhos.recuperar(id, kEX).getRebanho(1)->setEstoqueInicial(3);
    QVERIFY(&exterior != &brasil);
    QCOMPARE(brasil.getPrejuizoExercicioAnterior(), 100.0);
    QCOMPARE(brasil.getPais(), QStringLiteral("Brasil"));
    QCOMPARE(exterior.getPais(), QStringLiteral("Exterior"));
    QCOMPARE(rebanhoBrasil.getRebanho(1)->getEstoqueInicial(), qint64(40));
    // Retrieving the same side again returns the same object, so references held by callers stay
    // valid.
    QCOMPARE(&resultados.recuperar(id, kBR), &brasil);

    // Only the Brazil result and the abroad livestock are saved. The other two in-memory changes
    // must not reach the document.
    resultados.salvar(id, kBR);
    rebanhos.salvar(id, kEX);
    const QDomElement resultadoBR = lista(*store_, kBR, QStringLiteral("ResultadoAR"));
    QCOMPARE(resultadoBR.attribute(QStringLiteral("PrejuizoExercicioAnterior")), QStringLiteral("100"));
    QCOMPARE(resultadoBR.attribute(QStringLiteral("Pais")), QStringLiteral("Brasil"));
    // The abroad result changed in memory but was never saved, so its element still has no
    // attributes.
    QCOMPARE(lista(*store_, kEX, QStringLiteral("ResultadoAR")).attributes().size(), 0);
    QCOMPARE(lista(*store_, kEX, QStringLiteral("RebanhosAR")).firstChildElement().attribute("EstoqueInicial"),
             QStringLiteral("3"));
    // The Brazil livestock holds 40 in memory but was not saved, so the document keeps the initial
    // 0.
    QCOMPARE(lista(*store_, kBR, QStringLiteral("RebanhosAR")).firstChildElement().attribute("EstoqueInicial"),
             QStringLiteral("0"));
}

void TestRepositoriosAtividadeRural::destroyed_repository_saves_every_changed_side_data()
{
    QTest::addColumn<bool>("mudaBrasil");
    QTest::addColumn<bool>("mudaExterior");
    QTest::newRow("Brazil only") << true << false;
    QTest::newRow("abroad only") << false << true;
    QTest::newRow("both sides") << true << true;
}

void TestRepositoriosAtividadeRural::destroyed_repository_saves_every_changed_side()
{
    QFETCH(bool, mudaBrasil);
    QFETCH(bool, mudaExterior);
    const IdDeclaracao id = identidade();
    {
        RepositorioDividaARXML dividas(*store_);
        dividas.recuperar(id, kBR, kOrdemAtual);
        // An empty debt: only a save takes its element away again.
        for (const int lado : {kBR, kEX}) {
            // An empty debt marks its side as modified; its element is written and then removed
            // only by a save.
            if (lado == kBR ? mudaBrasil : mudaExterior)
                dividas.incluir(id, std::make_unique<DividaAR>(), lado);
        }
        QCOMPARE(store_->gravacoesDeclaracao, 0);
    }
    // Each changed side is saved exactly once on destruction: one write per changed side, so two
    // when both changed.
    QCOMPARE(store_->gravacoesDeclaracao, int(mudaBrasil) + int(mudaExterior));
    // The saves removed the empty debts' elements, so both lists end up with no children.
    QVERIFY(!lista(*store_, kBR, QStringLiteral("DividasAR")).hasChildNodes());
    QVERIFY(!lista(*store_, kEX, QStringLiteral("DividasAR")).hasChildNodes());
}

// A real store: ana's abroad properties get an include, an exclude and another include. Retrieving
// bia's list follows, then ana's is read again.
void TestRepositoriosAtividadeRural::changes_are_saved_before_another_declaration_is_loaded()
{
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    RepositorioVAXOXML store(pasta.path());
    const IdDeclaracao ana = identidade();
    const IdDeclaracao bia = identidade(kOutro);
    store.recuperarDeclaracao(bia);
    store.recuperarDeclaracao(ana);
    RepositorioIdentificacaoARXML imoveis(store);
    IdentificacaoAR* sitio = imoveis.recuperar(ana, kEX, kOrdemAtual)->primeiro();
    QVERIFY(!sitio);
    auto novo = std::make_unique<IdentificacaoAR>();
    novo->setNomeImovel(QStringLiteral("Sítio"));
    imoveis.incluir(ana, std::move(novo), kEX);
    // Excludes the item just included, so "Sítio" is gone and only the later "Fazenda" should
    // remain.
    imoveis.excluir(ana, imoveis.recuperar(ana, kEX, kOrdemAtual)->primeiro(), kEX);
    auto outro = std::make_unique<IdentificacaoAR>();
    outro->setNomeImovel(QStringLiteral("Fazenda"));
    imoveis.incluir(ana, std::move(outro), kEX);

    // Retrieving another declaration while ana has unsaved changes; bia has no properties of her
    // own.
    QCOMPARE(imoveis.recuperar(bia, kEX, kOrdemAtual)->quantidade(), 0);
    const std::shared_ptr<ColecaoIdentificacaoAR> deAna = imoveis.recuperar(ana, kEX, kOrdemAtual);
    // Ana's list shows exactly the final state, so her changes were kept across the switch to bia.
    QCOMPARE(deAna->quantidade(), 1);
    QCOMPARE(deAna->primeiro()->getNomeImovel(), QStringLiteral("Fazenda"));
}

void TestRepositoriosAtividadeRural::failures_raise_the_repositorys_messages_data()
{
    QTest::addColumn<QString>("repositorio");
    QTest::addColumn<int>("lado");
    QTest::addColumn<int>("falha");
    QTest::addColumn<QString>("mensagem");
    // Every expected message begins with this prefix, then names the operation or failure, the
    // list and the side.
    const QString p = QStringLiteral("Repositório XML - ");
    QTest::newRow("properties: save before retrieving")
        << "imoveis" << kBR << int(kSalvarAntes)
        << p + "Salvar Identificação de Imóvel Rural Brasil antes de Recuperar Identificação de Imóvel Rural Brasil";
    QTest::newRow("properties: exclude before retrieving, abroad")
        << "imoveis" << kEX << int(kExcluirAntes)
        << p + "Excluir Identificação de Imóvel Rural Exterior antes de Recuperar Identificação de Imóvel Rural "
               "Exterior";
    QTest::newRow("properties: loading fails")
        << "imoveis" << kEX << int(kCarregar) << p + "Erro carregando cache local de Identificação de Imóveis Rurais Brasil";
    QTest::newRow("properties: opening fails, abroad")
        << "imoveis" << kEX << int(kRecuperar) << p + "Erro recuperando cache local de Identificação de Imóveis Rurais Exterior";
    QTest::newRow("properties: order")
        << "imoveis" << kBR << int(kOrdenar) << p + "Erro ao mudar índice de ordenação de Identificação de Imóveis Rurais Brasil";
    QTest::newRow("assets: update before retrieving")
        << "bens" << kEX << int(kAtualizarAntes) << p + "Atualizar Bens Rurais Exterior antes de Recuperar Bens Rurais Exterior";
    QTest::newRow("assets: save for another declaration")
        << "bens" << kBR << int(kSalvarOutra) << p + "Salvar Bens Rurais Brasil antes de Recuperar Bens Rurais Brasil";
    QTest::newRow("assets: including fails") << "bens" << kEX << int(kIncluir) << p + "Erro ao Incluir Bem Rural Exterior no repositório";
    QTest::newRow("assets: writing fails") << "bens" << kBR << int(kGravar) << p + "Erro salvando Bens Rurais Brasil";
    QTest::newRow("debts: exclude before retrieving")
        << "dividas" << kBR << int(kExcluirAntes) << p + "Excluir Dividas Rurais Brasil antes de Recuperar Dividas Rurais Brasil";
    QTest::newRow("debts: including fails") << "dividas" << kBR << int(kIncluir) << p + "Erro ao Incluir Divida Rural Brasil no repositório";
    QTest::newRow("countries: save before retrieving")
        << "paises" << kEX << int(kSalvarAntes)
        << p + "Salvar Receitas e Despesas Rurais Exterior antes de Recuperar Receitas e Despesas Rurais Exterior";
    QTest::newRow("countries: including fails")
        << "paises" << kEX << int(kIncluir) << p + "Erro ao incluir Receitas e Despesas Rurais Exterior no repositório";
    QTest::newRow("livestock: save before retrieving")
        << "rebanho" << kEX << int(kSalvarAntes) << p + "Salvar Rebanhos Exterior antes de Recuperar Rebanhos Exterior";
    QTest::newRow("livestock: loading fails") << "rebanho" << kBR << int(kCarregar) << p + "Erro carregando cache local de Rebanhos Brasil";
    QTest::newRow("months: writing fails") << "meses" << kBR << int(kGravar) << p + "Erro salvando Receitas e Despesas Rurais Brasil";
    QTest::newRow("months: opening fails") << "meses" << kBR << int(kRecuperar) << p + "Erro recuperando cache local de Receitas e Despesas Rurais Brasil";
    // A loading failure in the result repository reports the recovery message, as the row name
    // says.
    QTest::newRow("result: no loading message of its own")
        << "resultado" << kEX << int(kCarregar) << p + "Erro recuperando cache local de Apuração de Resultado Rural Exterior";
    QTest::newRow("result: save for another declaration")
        << "resultado" << kBR << int(kSalvarOutra)
        << p + "Salvar Apuração de Resultado Rural Brasil antes de Recuperar Apuração de Resultado Rural Brasil";
}

// Each row provokes one failure and expects an ERepositorioXMLError with the exact message text.
// No declaration write may be counted in the process.
void TestRepositoriosAtividadeRural::failures_raise_the_repositorys_messages()
{
    QFETCH(QString, repositorio);
    QFETCH(int, lado);
    QFETCH(int, falha);
    QFETCH(QString, mensagem);
    const IdDeclaracao id = identidade();
    const IdDeclaracao outra = identidade(kOutro);
    Listas listas(*store_);
    RepositorioRebanhoARXML rebanho(*store_);
    RepositorioReceitasDespesasARXML meses(*store_);
    RepositorioResultadoARXML resultado(*store_);

    // Every operation of the repository under test, on the side of the row.
    const auto recuperar = [&](const IdDeclaracao& i) {
        if (repositorio == u"imoveis")
            listas.imoveis.recuperar(i, lado, kOrdemAtual);
        else if (repositorio == u"bens")
            listas.bens.recuperar(i, lado, kOrdemAtual);
        else if (repositorio == u"dividas")
            listas.dividas.recuperar(i, lado, kOrdemAtual);
        else if (repositorio == u"paises")
            listas.paises.recuperar(i);
        else if (repositorio == u"rebanho")
            rebanho.recuperar(i, lado);
        else if (repositorio == u"meses")
            meses.recuperar(i);
        else
            resultado.recuperar(i, lado);
    };
    const auto salvar = [&](const IdDeclaracao& i) {
        if (repositorio == u"imoveis")
            listas.imoveis.salvar(i, lado);
        else if (repositorio == u"bens")
            listas.bens.salvar(i, lado);
        else if (repositorio == u"dividas")
            listas.dividas.salvar(i, lado);
        else if (repositorio == u"paises")
            listas.paises.salvar(i);
        else if (repositorio == u"rebanho")
            rebanho.salvar(i, lado);
        else if (repositorio == u"meses")
            meses.salvar(i);
        else
            resultado.salvar(i, lado);
    };
    // Only assets, debts and countries are covered, matching the rows that use kIncluir.
    const auto incluir = [&]() {
        if (repositorio == u"bens")
            listas.bens.incluir(id, bem(QStringLiteral("11")), lado);
        else if (repositorio == u"dividas")
            listas.dividas.incluir(id, std::make_unique<DividaAR>(), lado);
        else
            listas.paises.incluir(id, std::make_unique<ReceitaDespesaExteriorAR>());
    };

    // The write count before the operation; a failing operation must leave it unchanged.
    const int gravacoes = store_->gravacoesDeclaracao;
    try {
        switch (falha) {
        case kSalvarAntes:
            salvar(id);
            break;
        case kExcluirAntes:
            if (repositorio == u"imoveis")
                listas.imoveis.excluir(id, nullptr, lado);
            else
                listas.dividas.excluir(id, nullptr, lado);
            break;
        case kAtualizarAntes:
            listas.bens.atualizar(id, lado);
            break;
        case kSalvarOutra:
            // Retrieves for one declaration and then saves for the other, which the repository
            // rejects.
            recuperar(id);
            salvar(outra);
            break;
        case kCarregar:
            // The first retrieval succeeds. After fechar and the document failure flag, the second
            // retrieval has to load again and fails.
            recuperar(id);
            store_->fechar();
            store_->falharDocumento = true;
            recuperar(id);
            break;
        case kRecuperar:
            store_->falharAbertura = true;
            recuperar(id);
            break;
        case kIncluir:
            // Retrieval succeeds before the document failure flag is set, so the failure comes
            // from the inclusion itself.
            recuperar(id);
            store_->falharDocumento = true;
            incluir();
            break;
        case kGravar:
            recuperar(id);
            store_->falharGravacao = true;
            salvar(id);
            break;
        case kOrdenar:
            // Reordering with opening failing; rows using kOrdenar name the properties repository.
            store_->falharAbertura = true;
            listas.imoveis.ordenar(id, lado, kOrdemCodigo);
            break;
        }
        // Reached only when no exception was thrown.
        QFAIL("no failure");
    } catch (const ERepositorioXMLError& e) {
        QCOMPARE(e.mensagem(), mensagem);
    }
    QCOMPARE(store_->gravacoesDeclaracao, gravacoes);
    // The repositories are destroyed after this line, and a destroyed repository saves changed
    // sides. Clearing the flags keeps those saves from hitting the injected failures.
    store_->falharAbertura = store_->falharDocumento = store_->falharGravacao = false;
}

// Fills all seven repositories on both sides through a real store, destroys them, and reads
// everything back through a new store on the same directory.
void TestRepositoriosAtividadeRural::both_sides_survive_a_real_store_reopened()
{
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const IdDeclaracao id = identidade();
    {
        RepositorioVAXOXML store(pasta.path());
        store.recuperarDeclaracao(id);
        RepositorioIdentificacaoARXML imoveis(store);
        RepositorioBensARXML bens(store);
        RepositorioDividaARXML dividas(store);
        RepositorioReceitasDespesasExteriorARXML paises(store);
        RepositorioReceitasDespesasARXML meses(store);
        RepositorioRebanhoARXML rebanho(store);
        RepositorioResultadoARXML resultado(store);
        for (const int lado : {kBR, kEX}) {
            auto i = std::make_unique<IdentificacaoAR>();
            // "1%1" gives each side its own code, so a mix-up between sides would show.
            i->setCodigo(QStringLiteral("1%1").arg(lado));
            i->setNomeImovel(QStringLiteral("Sítio São João"));
            i->setLocalizacaoImovel(QStringLiteral("Km 5"));
            i->setArea(12.75);
            i->setParticipacao(33.33);
            i->setCondicaoExploracao(QStringLiteral("3"));
            i->setNumeroWJB(QStringLiteral("12345679"));
            imoveis.incluir(id, std::move(i), lado);
            auto b = bem(QStringLiteral("13"), QStringLiteral("Trator"), 1000.5 + lado);
            // Only the abroad asset gets a country; the Brazil asset keeps 0.
            b->setPaisBem(lado ? 249 : 0);
            bens.incluir(id, std::move(b), lado);
            auto d = std::make_unique<DividaAR>();
            d->setDiscriminacao(QStringLiteral("Banco"));
            d->setContraidaAnoAnterior(1);
            d->setContraidaAnoAtual(2.5);
            d->setPagaAnoAtual(3 + lado);
            dividas.incluir(id, std::move(d), lado);
            // Livestock record 3 and the result fields get side-dependent values; each side is
            // saved inside the loop.
            rebanho.recuperar(id, lado).getRebanho(3)->setNascidos(7 + lado);
            resultado.recuperar(id, lado).setPrejuizoExercicioAnterior(100.25 + lado);
            resultado.recuperar(id, lado).setOpcaoArbitramento(lado * 50.0);
            imoveis.salvar(id, lado);
            bens.salvar(id, lado);
            dividas.salvar(id, lado);
            rebanho.salvar(id, lado);
            resultado.salvar(id, lado);
        }
        // Countries and months have no side, so they are filled and saved once after the loop.
        auto p = std::make_unique<ReceitaDespesaExteriorAR>();
        p->setCodigoPais(QStringLiteral("249"));
        p->setReceitaBrutaTotal(10);
        p->setDespesaCusteioInvestimento(4);
        p->setResultadoDolar(1.5);
        paises.incluir(id, std::move(p));
        paises.salvar(id);
        meses.recuperar(id).getMes(6)->setReceitaBrutaMensal(600.6);
        meses.recuperar(id).getMes(6)->setDespesaCusteioInvestimento(60.06);
        meses.salvar(id);
    }
    RepositorioVAXOXML store(pasta.path());
    RepositorioIdentificacaoARXML imoveis(store);
    RepositorioBensARXML bens(store);
    RepositorioDividaARXML dividas(store);
    RepositorioReceitasDespesasExteriorARXML paises(store);
    RepositorioReceitasDespesasARXML meses(store);
    RepositorioRebanhoARXML rebanho(store);
    RepositorioResultadoARXML resultado(store);
    for (const int lado : {kBR, kEX}) {
        const IdentificacaoAR* i = imoveis.recuperar(id, lado, kOrdemAtual)->primeiro();
        QVERIFY(i);
        // The side read back matches the side the item was included on.
        QCOMPARE(i->getPais(), LadoAR::pais(lado));
        QCOMPARE(i->getCodigo(), QStringLiteral("1%1").arg(lado));
        QCOMPARE(i->getNomeImovel(), QStringLiteral("Sítio São João"));
        QCOMPARE(i->getLocalizacaoImovel(), QStringLiteral("Km 5"));
        QCOMPARE(i->getArea(), 12.75);
        QCOMPARE(i->getParticipacao(), 33.33);
        QCOMPARE(i->getCondicaoExploracao(), QStringLiteral("3"));
        QCOMPARE(i->getNumeroWJB(), QStringLiteral("12345679"));
        const BemAR* b = bens.recuperar(id, lado, kOrdemAtual)->primeiro();
        QVERIFY(b);
        QCOMPARE(b->getValorAnoAtual(), 1000.5 + lado);
        QCOMPARE(b->getPaisBem(), lado ? 249 : 0);
        QCOMPARE(b->getDiscriminacao(), QStringLiteral("Trator"));
        const DividaAR* d = dividas.recuperar(id, lado, kOrdemAtual)->primeiro();
        QVERIFY(d);
        QCOMPARE(d->getContraidaAnoAtual(), 2.5);
        QCOMPARE(d->getPagaAnoAtual(), 3.0 + lado);
        QCOMPARE(rebanho.recuperar(id, lado).getRebanho(3)->getNascidos(), qint64(7 + lado));
        QCOMPARE(resultado.recuperar(id, lado).getPrejuizoExercicioAnterior(), 100.25 + lado);
        QCOMPARE(resultado.recuperar(id, lado).getOpcaoArbitramento(), lado * 50.0);
    }
    const ReceitaDespesaExteriorAR* p = paises.recuperar(id)->primeiro();
    QVERIFY(p);
    QCOMPARE(paises.recuperar(id)->quantidade(), 1);
    QCOMPARE(p->getCodigoPais(), QStringLiteral("249"));
    QCOMPARE(p->getResultadoDolar(), 1.5);
    // The expected 6.0 matches the 10 gross revenue less the 4 expenses set before saving.
    QCOMPARE(p->getResultadoMoedaOriginal(), 6.0);
    QCOMPARE(meses.recuperar(id).getMes(6)->getReceitaBrutaMensal(), 600.6);
    // Only month 6 has expenses, so the total over the months is 60.06.
    QCOMPARE(meses.recuperar(id).totalDespesas(), 60.06);

    // The register computes from the reopened store: R1 = 1.5 x 3.5325.
    CadastroReceitasDespesasAR cadMeses(meses);
    CadastroReceitasDespesasExteriorAR cadPaises(paises);
    CadastroResultadoAR cadResultado(resultado, cadMeses, cadPaises);
    QCOMPARE(cadResultado.getResultadoI(id, kEX), 1.5 * 3.5325);
    QCOMPARE(cadResultado.getResultadoI(id, kBR), 600.6 - 60.06);
}

// Registers the fixture with the test suite. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
VAXO_REGISTRAR_TESTE(TestRepositoriosAtividadeRural)
#include "TestRepositoriosAtividadeRural.moc"
