/*
 * Tests that the repository for income taxed only at source keeps its record as a
 * RendTribExclusiva element in a fake declaration store. Each test gets a fresh store from init,
 * drives recuperar and salvar, and checks the document or the record read back. The store's
 * failure flags and its list of known declarations steer the error cases. A save is refused unless
 * the same declaration was retrieved first.
 */
#include "RegistroTestes.h"
#include "store/RepositorioVAXOFalhoRend.h"

#include "store/RepositorioRendTribExclusivaXML.h"

#include <QTest>

namespace {

// Used both as the declaration id and as the CPF; init registers it as the only declaration the
// store knows.
const QString kCPF = QStringLiteral("11144477735");

IdDeclaracao identidade()
{
    IdDeclaracao id;
    id.setIdDeclaracao(kCPF);
    id.setCPF(kCPF);
    return id;
}

// Wraps the given child elements in a Declaracao root in the fake store's namespace: %1 takes the
// namespace, %2 the children.
QString documento(const QString& filhos)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Declaracao xmlns=\"%1\">%2</Declaracao>")
        .arg(RepositorioVAXOFalso::kNamespace, filhos);
}

enum Cenario { kSalvarAntes, kInexistente, kAberturaFalha, kGravacaoFalha };

} // namespace

class TestRepositorioRendTribExclusivaXML : public QObject {
    Q_OBJECT

private slots:
    void init();

    void missing_element_is_created_after_the_exempt_income_data();
    void missing_element_is_created_after_the_exempt_income();
    void round_trip_keeps_the_amounts_and_the_dependants_lines();
    void unreadable_amount_reads_as_zero_and_the_rest_normally();
    void failures_raise_the_repositorys_messages_data();
    void failures_raise_the_repositorys_messages();

private:
    std::unique_ptr<RepositorioVAXOFalhoRend> store_;
};

// Qt runs init before every test function, so each test gets a new store and write count.
void TestRepositorioRendTribExclusivaXML::init()
{
    store_ = std::make_unique<RepositorioVAXOFalhoRend>();
    store_->existentes = {kCPF};
}

void TestRepositorioRendTribExclusivaXML::missing_element_is_created_after_the_exempt_income_data()
{
    QTest::addColumn<QString>("filhos");
    QTest::addColumn<QStringList>("esperados");
    // RendTribExclusiva goes right after RendimentosIsento when it exists.
    QTest::newRow("after RendimentosIsento") << QStringLiteral("<RendimentosIsento/><Dependentes/>")
                                             << QStringList{"RendimentosIsento", "RendTribExclusiva", "Dependentes"};
    // Without RendimentosIsento the element is appended after the last child.
    QTest::newRow("no RendimentosIsento: at the end") << QStringLiteral("<RendsPF/><Dependentes/>")
                                                      << QStringList{"RendsPF", "Dependentes", "RendTribExclusiva"};
}

void TestRepositorioRendTribExclusivaXML::missing_element_is_created_after_the_exempt_income()
{
    QFETCH(QString, filhos);
    QFETCH(QStringList, esperados);
    store_->definirDocumento(documento(filhos));
    RepositorioRendTribExclusivaXML repositorio(*store_);

    // A newly created element gives a record whose amounts start at 0.
    QCOMPARE(repositorio.recuperar(identidade()).getOutros(), 0.0);
    QCOMPARE(store_->filhos(), esperados);
}

void TestRepositorioRendTribExclusivaXML::round_trip_keeps_the_amounts_and_the_dependants_lines()
{
    const IdDeclaracao id = identidade();
    {
        RepositorioRendTribExclusivaXML repositorio(*store_);
        RendTribExclusiva& ficha = repositorio.recuperar(id);
        ficha.setRendAplicacoesFinanceiras(1234.5);
        ficha.setOutros(0.5);
        ficha.setDescricaoOutros(QStringLiteral("PREMIO"));
        // The record hands out its dependants' list by reference, so this assignment replaces it
        // in the cache.
        ficha.getRendimentosDependentes() = {RendimentoDependente(kCPF, 300)};
        repositorio.salvar(id);
    }
    const QDomElement escrito = store_->elemento(QStringLiteral("RendTribExclusiva"));
    // The amount is written with a decimal comma, "1234,5".
    QCOMPARE(escrito.attribute(QStringLiteral("RendAplicacoesFinanceiras")), QStringLiteral("1234,5"));
    // Each dependant's line becomes an ExclusivosDependente child, and it is the element's only
    // child.
    QCOMPARE(store_->filhos(QStringLiteral("RendTribExclusiva")), QStringList{"ExclusivosDependente"});

    // A second repository then has to read the record back from the store.
    store_->fechar();
    RepositorioRendTribExclusivaXML repositorio(*store_);
    const RendTribExclusiva& lida = repositorio.recuperar(id);
    QCOMPARE(lida.getRendAplicacoesFinanceiras(), 1234.5);
    QCOMPARE(lida.getOutros(), 0.5);
    QCOMPARE(lida.getDescricaoOutros(), QStringLiteral("PREMIO"));
    QCOMPARE(lida.getRendimentosDependentes().size(), std::size_t(1));
    QCOMPARE(lida.getRendimentosDependentes()[0].getCPF(), kCPF);
    QCOMPARE(lida.getRendimentosDependentes()[0].getRendimento(), 300.0);
}

void TestRepositorioRendTribExclusivaXML::unreadable_amount_reads_as_zero_and_the_rest_normally()
{
    // One unreadable amount next to valid ones shows that a bad value does not stop the rest of
    // the element from being read.
    store_->definirDocumento(documento(QStringLiteral(
        "<RendTribExclusiva RendAplicacoesFinanceiras=\"abc\" Outros=\"2,5\" DescricaoOutros=\"JUROS\"/>")));
    RepositorioRendTribExclusivaXML repositorio(*store_);

    const RendTribExclusiva& ficha = repositorio.recuperar(identidade());
    // "abc" reads as 0, while "2,5" reads as 2.5 and the description is kept.
    QCOMPARE(ficha.getRendAplicacoesFinanceiras(), 0.0);
    QCOMPARE(ficha.getOutros(), 2.5);
    QCOMPARE(ficha.getDescricaoOutros(), QStringLiteral("JUROS"));
    QVERIFY(ficha.getRendimentosDependentes().empty());
}

void TestRepositorioRendTribExclusivaXML::failures_raise_the_repositorys_messages_data()
{
    QTest::addColumn<int>("cenario");
    QTest::addColumn<QString>("mensagem");
    const QString p = QStringLiteral("Repositório XML - ");
    QTest::newRow("save before retrieving")
        << int(kSalvarAntes)
        << p + "Salvar Rendimentos Sujeitos à Tributação Exclusiva antes de Recuperar Rendimentos Sujeitos à "
               "Tributação Exclusiva";
    QTest::newRow("store's own failure goes through")
        << int(kInexistente) << p + "Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!";
    QTest::newRow("opening fails") << int(kAberturaFalha)
                                   << p + "Erro recuperando cache local de Rendimentos Sujeitos à Tributação Exclusiva";
    QTest::newRow("writing fails") << int(kGravacaoFalha)
                                   << p + "Erro salvando Rendimentos Sujeitos à Tributação Exclusiva";
}

void TestRepositorioRendTribExclusivaXML::failures_raise_the_repositorys_messages()
{
    QFETCH(int, cenario);
    QFETCH(QString, mensagem);
    IdDeclaracao id = identidade();
    RepositorioRendTribExclusivaXML repositorio(*store_);
    try {
        switch (cenario) {
        case kSalvarAntes:
            repositorio.salvar(id);
            break;
        case kInexistente:
            // An id missing from the store's known declarations lets the store's own "not found"
            // message pass through unchanged.
            id.setIdDeclaracao(QStringLiteral("22233344405"));
            repositorio.recuperar(id);
            break;
        case kAberturaFalha:
            store_->falharAbertura = true;
            repositorio.recuperar(id);
            break;
        case kGravacaoFalha:
            // Retrieving first lets salvar reach the write step, where the store's write failure
            // gives the saving message.
            repositorio.recuperar(id);
            store_->falharGravacao = true;
            repositorio.salvar(id);
            break;
        }
        // Reached only when the scenario raised nothing.
        QFAIL("no failure");
    } catch (const ERepositorioXMLError& e) {
        QCOMPARE(e.mensagem(), mensagem);
    }
}

VAXO_REGISTRAR_TESTE(TestRepositorioRendTribExclusivaXML)
#include "TestRepositorioRendTribExclusivaXML.moc"
