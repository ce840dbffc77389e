/*
 * Checks RepositorioRendimentoPFExteriorXML, which keeps twelve RendimentoPFExterior months in a
 * RendsPF element of the declaration document, against a RepositorioVAXOFalhoRend store. A missing
 * element is created with zero months right after RendsPJ, or at the end; the static
 * criarElementoVazio builds the same element without any store. Values go through recuperar,
 * changes on the returned months, and salvar, and are written with decimal commas. Reading goes by
 * the Mes attribute, so order in the document does not matter and unknown records are dropped. A
 * second recuperar is served from the cache, and each failure raises the repository's own message.
 */
#include "RegistroTestes.h"
#include "store/RepositorioVAXOFalhoRend.h"

#include "store/RepositorioRendimentoPFExteriorXML.h"

#include <QTest>

namespace {

const QString kCPF = QStringLiteral("11144477735");
// Mes comes first; the other seven are the monthly amounts, checked with mid(1) in
// verificarMesesZerados.
const QStringList kAtributos{"Mes",        "RendPF",           "RendExterior", "PrevidenciaOficial", "DeducaoDependentes",
                             "PensaoAlimenticia", "LivroCaixa", "CarneLince"};

// Sets only identifier and CPF; name and model flags are not needed by this repository.
IdDeclaracao identidade()
{
    IdDeclaracao id;
    id.setIdDeclaracao(kCPF);
    id.setCPF(kCPF);
    return id;
}

// Wraps the given children in a Declaracao root in RepositorioVAXOFalso::kNamespace, the namespace
// the repository looks in.
QString documento(const QString& filhos)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Declaracao xmlns=\"%1\">%2</Declaracao>")
        .arg(RepositorioVAXOFalso::kNamespace, filhos);
}

// Twelve "RendimentoPFExterior" children, months 1 to 12, every amount "0".
void verificarMesesZerados(const QDomElement& rendsPF)
{
    // The element itself must be named RendsPF; its children are counted, and there must be
    // exactly twelve, numbered in order.
    QCOMPARE(rendsPF.localName(), QStringLiteral("RendsPF"));
    int mes = 0;
    for (QDomElement e = rendsPF.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        ++mes;
        QCOMPARE(e.localName(), QStringLiteral("RendimentoPFExterior"));
        QCOMPARE(e.attribute(QStringLiteral("Mes")), QString::number(mes));
        for (const QString& nome : kAtributos.mid(1))
            QCOMPARE(e.attribute(nome), QStringLiteral("0"));
    }
    QCOMPARE(mes, 12);
}

// Failure scenarios for the data-driven test; passed as int through the "cenario" column.
enum Cenario { kSalvarAntes, kInexistente, kAberturaFalha, kDocumentoFalha, kGravacaoFalha };

} // namespace

class TestRepositorioRendimentoPFExteriorXML : public QObject {
    Q_OBJECT

private slots:
    void init();

    void missing_element_is_created_after_the_companies_with_twelve_zero_months_data();
    void missing_element_is_created_after_the_companies_with_twelve_zero_months();
    void new_document_element_holds_twelve_zero_months();
    void round_trip_keeps_every_amount_of_every_month();
    void months_are_read_by_number_and_missing_ones_are_zero();
    void unreadable_amount_reads_as_zero_and_the_rest_normally();
    void a_second_retrieval_is_served_from_the_cache();
    void failures_raise_the_repositorys_messages_data();
    void failures_raise_the_repositorys_messages();

private:
    // Recreated by init before every test, so flags and counters such as aberturas start fresh.
    std::unique_ptr<RepositorioVAXOFalhoRend> store_;
};

void TestRepositorioRendimentoPFExteriorXML::init()
{
    store_ = std::make_unique<RepositorioVAXOFalhoRend>();
    // Only kCPF exists, so the kInexistente row's other identifier makes the store raise its own
    // error.
    store_->existentes = {kCPF};
}

void TestRepositorioRendimentoPFExteriorXML::missing_element_is_created_after_the_companies_with_twelve_zero_months_data()
{
    QTest::addColumn<QString>("filhos");
    QTest::addColumn<QStringList>("esperados");
    // With RendsPJ present, RendsPF goes right after it, before RendimentosIsento.
    QTest::newRow("after RendsPJ") << QStringLiteral("<Contribuinte/><RendsPJ/><RendimentosIsento/>")
                                   << QStringList{"Contribuinte", "RendsPJ", "RendsPF", "RendimentosIsento"};
    // Without RendsPJ, RendsPF is appended after the last child.
    QTest::newRow("no RendsPJ: at the end") << QStringLiteral("<Contribuinte/><RendimentosIsento/>")
                                            << QStringList{"Contribuinte", "RendimentosIsento", "RendsPF"};
}

void TestRepositorioRendimentoPFExteriorXML::missing_element_is_created_after_the_companies_with_twelve_zero_months()
{
    QFETCH(QString, filhos);
    QFETCH(QStringList, esperados);
    store_->definirDocumento(documento(filhos));
    RepositorioRendimentoPFExteriorXML repositorio(*store_);

    // recuperar returns a pointer-like handle to the twelve months, numbered 1 to 12.
    const auto meses = repositorio.recuperar(identidade());
    QCOMPARE(meses->quantidade(), 12);
    QCOMPARE(meses->getMes(12)->getMes(), 12);
    QCOMPARE(store_->filhos(), esperados);
    verificarMesesZerados(store_->elemento(QStringLiteral("RendsPF")));
}

void TestRepositorioRendimentoPFExteriorXML::new_document_element_holds_twelve_zero_months()
{
    // An empty document: the builder needs only a document to create nodes in and the namespace,
    // not a loaded declaration.
    QDomDocument documento;
    verificarMesesZerados(
        RepositorioRendimentoPFExteriorXML::criarElementoVazio(documento, RepositorioVAXOFalso::kNamespace));
}

void TestRepositorioRendimentoPFExteriorXML::round_trip_keeps_every_amount_of_every_month()
{
    const IdDeclaracao id = identidade();
    {
        RepositorioRendimentoPFExteriorXML repositorio(*store_);
        const auto meses = repositorio.recuperar(id);
        RendimentoPFExterior* marco = meses->getMes(3);
        marco->setRendPF(1234.5);
        marco->setRendExterior(2);
        marco->setPrevidenciaOficial(3.25);
        marco->setDeducaoDependentes(212);
        marco->setPensaoAlimenticia(5);
        marco->setLivroCaixa(6.01);
        marco->setCarneLince(7);
        // December too, so the last month is written and read, not only a middle one.
        meses->getMes(12)->setCarneLince(99.99);
        repositorio.salvar(id);
    }
    QCOMPARE(store_->gravacoesDeclaracao, 1);
    // 1234.5 is written with a decimal comma.
    QVERIFY(store_->texto().contains(QStringLiteral("RendPF=\"1234,5\"")));

    // Closes the store's declaration so the new repository has to retrieve it again rather than
    // reuse the first one's months.
    store_->fechar();
    RepositorioRendimentoPFExteriorXML repositorio(*store_);
    const auto meses = repositorio.recuperar(id);
    const RendimentoPFExterior* marco = meses->getMes(3);
    QCOMPARE(marco->getRendPF(), 1234.5);
    QCOMPARE(marco->getRendExterior(), 2.0);
    QCOMPARE(marco->getPrevidenciaOficial(), 3.25);
    QCOMPARE(marco->getDeducaoDependentes(), 212.0);
    QCOMPARE(marco->getPensaoAlimenticia(), 5.0);
    QCOMPARE(marco->getLivroCaixa(), 6.01);
    QCOMPARE(marco->getCarneLince(), 7.0);
    QCOMPARE(meses->getMes(12)->getCarneLince(), 99.99);
    // January was never touched and still reads as all zero.
    QVERIFY(!meses->getMes(1)->possuiValores());
}

void TestRepositorioRendimentoPFExteriorXML::months_are_read_by_number_and_missing_ones_are_zero()
{
    // Out of order (5 before 2); Outro is the wrong element name though it has Mes 6; month 13 is
    // out of range and dropped.
    store_->definirDocumento(documento(QStringLiteral(
        "<RendsPF><RendimentoPFExterior Mes=\"5\" RendPF=\"50\"/><Outro Mes=\"6\" RendPF=\"1\"/>"
        "<RendimentoPFExterior Mes=\"2\" RendPF=\"20\"/><RendimentoPFExterior Mes=\"13\" RendPF=\"130\"/>"
        "</RendsPF>")));
    RepositorioRendimentoPFExteriorXML repositorio(*store_);

    const auto meses = repositorio.recuperar(identidade());
    QCOMPARE(meses->quantidade(), 12);
    // item(i) is a zero-based index, so month i + 1 sits at i whatever the order in the document.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(meses->item(i)->getMes(), i + 1);
    QCOMPARE(meses->getMes(2)->getRendPF(), 20.0);
    QCOMPARE(meses->getMes(5)->getRendPF(), 50.0);
    QCOMPARE(meses->getMes(6)->getRendPF(), 0.0);
}

void TestRepositorioRendimentoPFExteriorXML::unreadable_amount_reads_as_zero_and_the_rest_normally()
{
    // "abc" reads as 0; "10,5" is read with a decimal comma as 10.5.
    store_->definirDocumento(documento(QStringLiteral(
        "<RendsPF><RendimentoPFExterior Mes=\"1\" RendPF=\"abc\" CarneLince=\"10,5\"/></RendsPF>")));
    RepositorioRendimentoPFExteriorXML repositorio(*store_);

    const RendimentoPFExterior* janeiro = repositorio.recuperar(identidade())->getMes(1);
    QCOMPARE(janeiro->getRendPF(), 0.0);
    QCOMPARE(janeiro->getCarneLince(), 10.5);
}

void TestRepositorioRendimentoPFExteriorXML::a_second_retrieval_is_served_from_the_cache()
{
    const IdDeclaracao id = identidade();
    RepositorioRendimentoPFExteriorXML repositorio(*store_);
    // Changed in memory only, never saved.
    repositorio.recuperar(id)->getMes(4)->setLivroCaixa(44);

    // Typed but not saved: the cache still holds it.
    QCOMPARE(repositorio.recuperar(id)->getMes(4)->getLivroCaixa(), 44.0);
    // Only one opening of the declaration: the second recuperar did not reload and so kept the
    // unsaved 44.
    QCOMPARE(store_->aberturas, 1);
}

void TestRepositorioRendimentoPFExteriorXML::failures_raise_the_repositorys_messages_data()
{
    QTest::addColumn<int>("cenario");
    QTest::addColumn<QString>("mensagem");
    const QString p = QStringLiteral("Repositório XML - ");
    // Saving with nothing retrieved is refused.
    QTest::newRow("save before retrieving") << int(kSalvarAntes)
                                            << p + "Salvar Rendimentos PF antes de Recuperar Rendimentos PF";
    QTest::newRow("store's own failure goes through")
        << int(kInexistente) << p + "Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!";
    // Opening the declaration fails.
    QTest::newRow("opening fails") << int(kAberturaFalha) << p + "Erro recuperando cache local de Rendimentos PF";
    // Reading the document fails after opening.
    QTest::newRow("reading fails") << int(kDocumentoFalha) << p + "Erro carregando cache local de Rendimentos PF";
    // Writing fails after a successful retrieval.
    QTest::newRow("writing fails") << int(kGravacaoFalha) << p + "Erro salvando Rendimentos PF";
}

void TestRepositorioRendimentoPFExteriorXML::failures_raise_the_repositorys_messages()
{
    QFETCH(int, cenario);
    QFETCH(QString, mensagem);
    IdDeclaracao id = identidade();
    RepositorioRendimentoPFExteriorXML repositorio(*store_);
    try {
        switch (cenario) {
        case kSalvarAntes:
            repositorio.salvar(id);
            break;
        case kInexistente:
            // An identifier not in existentes; the CPF stays the same.
            id.setIdDeclaracao(QStringLiteral("22233344405"));
            repositorio.recuperar(id);
            break;
        case kAberturaFalha:
            store_->falharAbertura = true;
            repositorio.recuperar(id);
            break;
        case kDocumentoFalha:
            store_->falharDocumento = true;
            repositorio.recuperar(id);
            break;
        case kGravacaoFalha:
            // Loaded first so the failure comes from writing, not loading.
            repositorio.recuperar(id);
            store_->falharGravacao = true;
            repositorio.salvar(id);
            break;
        }
        // Reached only when no exception was thrown, which fails the row.
        QFAIL("no failure");
    } catch (const ERepositorioXMLError& e) {
        QCOMPARE(e.mensagem(), mensagem);
    }
    // A failed retrieval leaves no cache behind.
    if (cenario == kAberturaFalha || cenario == kDocumentoFalha)
        QVERIFY(store_->getDonoCache(RepositorioRendimentoPFExteriorXML::kCodigoCache).isEmpty());
}

VAXO_REGISTRAR_TESTE(TestRepositorioRendimentoPFExteriorXML)
#include "TestRepositorioRendimentoPFExteriorXML.moc"
