/*
 * Tests that the exempt-income repository reads and writes its record as a RendimentosIsento
 * element in a fake declaration store. Each test gets a fresh store from init, builds a repository
 * over it and drives recuperar and salvar. The store's failure flags and its list of known
 * declarations steer the error cases. Round trips close the store and read back through a second
 * repository. Salvar must come after recuperar for the same declaration, or it raises its own
 * error.
 */
#include "RegistroTestes.h"
#include "store/RepositorioVAXOFalhoRend.h"

#include "store/RepositorioRendIsentosNaoTributaveisXML.h"

#include <QTest>

namespace {

// Used both as the declaration id and as the taxpayer's CPF; init registers it as the only
// declaration the store knows.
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

// Scenarios travel through the data table as plain ints and are switched on in the test.
enum Cenario { kSalvarAntes, kInexistente, kAberturaFalha, kGravacaoFalha };

} // namespace

class TestRepositorioRendIsentosNaoTributaveisXML : public QObject {
    Q_OBJECT

private slots:
    void init();

    void missing_element_is_created_after_the_monthly_income_data();
    void missing_element_is_created_after_the_monthly_income();
    void round_trip_keeps_every_amount_and_the_dependants_profits();
    void reading_is_lenient_and_keeps_whole_cents();
    void failures_raise_the_repositorys_messages_data();
    void failures_raise_the_repositorys_messages();

private:
    std::unique_ptr<RepositorioVAXOFalhoRend> store_;
};

// Qt runs init before every test function, so no test sees another's document, flags or write
// count.
void TestRepositorioRendIsentosNaoTributaveisXML::init()
{
    store_ = std::make_unique<RepositorioVAXOFalhoRend>();
    store_->existentes = {kCPF};
}

void TestRepositorioRendIsentosNaoTributaveisXML::missing_element_is_created_after_the_monthly_income_data()
{
    QTest::addColumn<QString>("filhos");
    QTest::addColumn<QStringList>("esperados");
    // RendimentosIsento goes right after RendsPF when it exists, giving RendsPF,
    // RendimentosIsento, Dependentes.
    QTest::newRow("after RendsPF") << QStringLiteral("<RendsPF/><Dependentes/>")
                                   << QStringList{"RendsPF", "RendimentosIsento", "Dependentes"};
    // Without RendsPF the new element is appended after the last child.
    QTest::newRow("no RendsPF: at the end") << QStringLiteral("<RendsPJ/><Dependentes/>")
                                            << QStringList{"RendsPJ", "Dependentes", "RendimentosIsento"};
}

void TestRepositorioRendIsentosNaoTributaveisXML::missing_element_is_created_after_the_monthly_income()
{
    QFETCH(QString, filhos);
    QFETCH(QStringList, esperados);
    store_->definirDocumento(documento(filhos));
    RepositorioRendIsentosNaoTributaveisXML repositorio(*store_);

    const RendIsentosNaoTributaveis& ficha = repositorio.recuperar(identidade());
    // All three totals add to zero, so a newly created element yields an empty record.
    QCOMPARE(ficha.totalIsentos() + ficha.totalAvisos() + ficha.totalDependentes(), 0.0);
    QCOMPARE(store_->filhos(), esperados);
}

void TestRepositorioRendIsentosNaoTributaveisXML::round_trip_keeps_every_amount_and_the_dependants_profits()
{
    const IdDeclaracao id = identidade();
    {
        RepositorioRendIsentosNaoTributaveisXML repositorio(*store_);
        RendIsentosNaoTributaveis& ficha = repositorio.recuperar(id);
        ficha.setIsentoDescricao(QStringLiteral("BOLSA DE ESTUDOS"));
        double valor = 0;
        // The twelve setters get 1.5, 3.0, … up to 18.0 in order, because valor grows by 1.5
        // before each call; the reads below check each amount in that order.
        for (auto setter : {&RendIsentosNaoTributaveis::setIsentoLucros, &RendIsentosNaoTributaveis::setIsentoIndenizacao,
                            &RendIsentosNaoTributaveis::setIsentoPeculio, &RendIsentosNaoTributaveis::setIsentoAposentadoria,
                            &RendIsentosNaoTributaveis::setIsentoPoupanca, &RendIsentosNaoTributaveis::setIsentoPensao,
                            &RendIsentosNaoTributaveis::setIsentoPatrimonio, &RendIsentosNaoTributaveis::setIsentoOutros,
                            &RendIsentosNaoTributaveis::setAvisoUnico, &RendIsentosNaoTributaveis::setAvisoMoeda,
                            &RendIsentosNaoTributaveis::setAvisoPequeno, &RendIsentosNaoTributaveis::setAvisoOutros})
            (ficha.*setter)(valor += 1.5);
        // The record hands out its dependants' list by reference, so assigning to it replaces the
        // list in the cached record.
        ficha.getLucrosDependentes() = {RendimentoDependente(kCPF, 1000.25),
                                        RendimentoDependente(QStringLiteral("222.333.444-05"), 7)};
        repositorio.salvar(id);
    }
    // The repository was destroyed when its scope closed, yet only the single salvar counts as a
    // write.
    QCOMPARE(store_->gravacoesDeclaracao, 1);
    const QDomElement escrito = store_->elemento(QStringLiteral("RendimentosIsento"));
    // Amounts are written with a decimal comma: 1.5 becomes "1,5", and a whole 18.0 is written
    // "18" with no decimals.
    QCOMPARE(escrito.attribute(QStringLiteral("IsentoLucros")), QStringLiteral("1,5"));
    QCOMPARE(escrito.attribute(QStringLiteral("AvisoOutros")), QStringLiteral("18"));
    QCOMPARE(escrito.elementsByTagNameNS(RepositorioVAXOFalso::kNamespace, QStringLiteral("LucroIsentoDependente")).count(),
             2);

    // A second repository then has to rebuild the record from what the store holds, not from the
    // first one's cache.
    store_->fechar();
    RepositorioRendIsentosNaoTributaveisXML repositorio(*store_);
    const RendIsentosNaoTributaveis& lida = repositorio.recuperar(id);
    QCOMPARE(lida.getIsentoDescricao(), QStringLiteral("BOLSA DE ESTUDOS"));
    QCOMPARE(lida.getIsentoLucros(), 1.5);
    QCOMPARE(lida.getIsentoIndenizacao(), 3.0);
    QCOMPARE(lida.getIsentoPeculio(), 4.5);
    QCOMPARE(lida.getIsentoAposentadoria(), 6.0);
    QCOMPARE(lida.getIsentoPoupanca(), 7.5);
    QCOMPARE(lida.getIsentoPensao(), 9.0);
    QCOMPARE(lida.getIsentoPatrimonio(), 10.5);
    QCOMPARE(lida.getIsentoOutros(), 12.0);
    QCOMPARE(lida.getAvisoUnico(), 13.5);
    QCOMPARE(lida.getAvisoMoeda(), 15.0);
    QCOMPARE(lida.getAvisoPequeno(), 16.5);
    QCOMPARE(lida.getAvisoOutros(), 18.0);
    QCOMPARE(lida.getLucrosDependentes().size(), std::size_t(2));
    QCOMPARE(lida.getLucrosDependentes()[0].getCPF(), kCPF);
    QCOMPARE(lida.getLucrosDependentes()[0].getRendimento(), 1000.25);
    // The lines keep the CPF as it was given, punctuation and all.
    QCOMPARE(lida.getLucrosDependentes()[1].getCPF(), QStringLiteral("222.333.444-05"));
}

void TestRepositorioRendIsentosNaoTributaveisXML::reading_is_lenient_and_keeps_whole_cents()
{
    // The unreadable "abc" and "x" and the unknown Outro child check that reading goes on past bad
    // input.
    store_->definirDocumento(documento(QStringLiteral(
        "<RendimentosIsento IsentoLucros=\"abc\" IsentoPoupanca=\"12,349\" AvisoMoeda=\"3\">"
        "<Outro CPF=\"1\" Rendimento=\"1\"/><LucroIsentoDependente CPF=\"11144477735\" Rendimento=\"x\"/>"
        "</RendimentosIsento>")));
    RepositorioRendIsentosNaoTributaveisXML repositorio(*store_);

    const RendIsentosNaoTributaveis& ficha = repositorio.recuperar(identidade());
    // An unreadable amount becomes 0.
    QCOMPARE(ficha.getIsentoLucros(), 0.0);
    // Extra decimals are cut, not rounded: "12,349" reads as 12.34.
    QCOMPARE(ficha.getIsentoPoupanca(), 12.34);
    QCOMPARE(ficha.getAvisoMoeda(), 3.0);
    // The Outro child is skipped; only the LucroIsentoDependente line is kept, with its unreadable
    // amount read as 0.
    QCOMPARE(ficha.getLucrosDependentes().size(), std::size_t(1));
    QCOMPARE(ficha.getLucrosDependentes()[0].getRendimento(), 0.0);
}

void TestRepositorioRendIsentosNaoTributaveisXML::failures_raise_the_repositorys_messages_data()
{
    QTest::addColumn<int>("cenario");
    QTest::addColumn<QString>("mensagem");
    // Every message the repository raises starts with this prefix.
    const QString p = QStringLiteral("Repositório XML - ");
    QTest::newRow("save before retrieving")
        << int(kSalvarAntes)
        << p + "Salvar Rendimentos Isentos e não Tributáveis antes de Recuperar Rendimentos Isentos e não Tributáveis";
    QTest::newRow("store's own failure goes through")
        << int(kInexistente) << p + "Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!";
    QTest::newRow("opening fails") << int(kAberturaFalha)
                                   << p + "Erro recuperando cache local de Rendimentos Isentos e Não Tributáveis";
    QTest::newRow("writing fails") << int(kGravacaoFalha)
                                   << p + "Erro salvando Rendimentos Isentos e não Tributáveis";
}

void TestRepositorioRendIsentosNaoTributaveisXML::failures_raise_the_repositorys_messages()
{
    QFETCH(int, cenario);
    QFETCH(QString, mensagem);
    IdDeclaracao id = identidade();
    RepositorioRendIsentosNaoTributaveisXML repositorio(*store_);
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
            // Retrieving first makes the save reach the write step rather than fail with the
            // save-before-retrieving message.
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

VAXO_REGISTRAR_TESTE(TestRepositorioRendIsentosNaoTributaveisXML)
#include "TestRepositorioRendIsentosNaoTributaveisXML.moc"
