/*
 * Tests RepositorioRendImpostoPagoXML, which reads and writes one RendImpostoPago record per
 * declaration, against RepositorioVAXOFalhoRend. That fake store can throw on opening or writing
 * and can list the child elements of the root or of a named element. Every slot starts from a
 * fresh store knowing one declaration. The slots check where a missing element is inserted, a
 * round trip of the six amounts and both dependant lists, tolerant reading of partial or
 * unreadable data, and the message raised for each failure.
 */
#include "RegistroTestes.h"
#include "store/RepositorioVAXOFalhoRend.h"

#include "store/RepositorioRendImpostoPagoXML.h"

#include <QTest>

namespace {

const QString kCPF = QStringLiteral("11144477735");

// Both the declaration id and the CPF are set to kCPF, the one declaration init registers.
IdDeclaracao identidade()
{
    IdDeclaracao id;
    id.setIdDeclaracao(kCPF);
    id.setCPF(kCPF);
    return id;
}

// Wraps the given children in a Declaracao root in the fake store's namespace, with an XML
// declaration ahead of it.
QString documento(const QString& filhos)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Declaracao xmlns=\"%1\">%2</Declaracao>")
        .arg(RepositorioVAXOFalso::kNamespace, filhos);
}

// Failure scenarios, stored as int in the data table and turned back into cases by the switch in
// failures_raise_the_repositorys_messages.
enum Cenario { kSalvarAntes, kInexistente, kAberturaFalha, kGravacaoFalha };

} // namespace

class TestRepositorioRendImpostoPagoXML : public QObject {
    Q_OBJECT

private slots:
    void init();

    void missing_element_is_created_after_the_attorney_data();
    void missing_element_is_created_after_the_attorney();
    void round_trip_keeps_the_amounts_and_both_dependants_lists();
    void missing_lists_and_unreadable_amounts_read_as_empty_and_zero();
    void failures_raise_the_repositorys_messages_data();
    void failures_raise_the_repositorys_messages();

private:
    std::unique_ptr<RepositorioVAXOFalhoRend> store_;
};

void TestRepositorioRendImpostoPagoXML::init()
{
    store_ = std::make_unique<RepositorioVAXOFalhoRend>();
    store_->existentes = {kCPF};
}

void TestRepositorioRendImpostoPagoXML::missing_element_is_created_after_the_attorney_data()
{
    QTest::addColumn<QString>("filhos");
    QTest::addColumn<QStringList>("esperados");
    // With Procurador present, the element is expected right after it; without it, at the end of
    // the root.
    QTest::newRow("after Procurador") << QStringLiteral("<Procurador/><ATIVIDADERURAL_BRASIL/>")
                                      << QStringList{"Procurador", "RendImpostoPago", "ATIVIDADERURAL_BRASIL"};
    QTest::newRow("no Procurador: at the end") << QStringLiteral("<Inventariante/><Bens/>")
                                               << QStringList{"Inventariante", "Bens", "RendImpostoPago"};
}

void TestRepositorioRendImpostoPagoXML::missing_element_is_created_after_the_attorney()
{
    QFETCH(QString, filhos);
    QFETCH(QStringList, esperados);
    store_->definirDocumento(documento(filhos));
    RepositorioRendImpostoPagoXML repositorio(*store_);

    // A document without the element yields a record whose amounts read as zero.
    QCOMPARE(repositorio.recuperar(identidade()).getRendTribPFImpPago(), 0.0);
    // filhos() with no argument lists the root's children, showing that recuperar inserted the
    // element.
    QCOMPARE(store_->filhos(), esperados);
}

void TestRepositorioRendImpostoPagoXML::round_trip_keeps_the_amounts_and_both_dependants_lists()
{
    const IdDeclaracao id = identidade();
    {
        RepositorioRendImpostoPagoXML repositorio(*store_);
        RendImpostoPago& ficha = repositorio.recuperar(id);
        ficha.setRendTribPFImpPago(1234.5);
        ficha.setImpComplementarPFImpPago(2);
        ficha.setRendTribIsenNTribPFImpPago(3);
        ficha.setRendTribExclPFImpPago(4);
        ficha.setRendTribExcl13Titular(5);
        ficha.setRendTribExcl13Dependentes(6.75);
        // Two isentos entries, 10 and 20, under the same CPF; their total of 30 is checked after
        // the reread.
        ficha.getIsentosDependentes() = {RendimentoDependente(kCPF, 10), RendimentoDependente(kCPF, 20)};
        ficha.getExclusivosDependentes() = {RendimentoDependente(QStringLiteral("22233344405"), 30)};
        repositorio.salvar(id);
    }
    QCOMPARE(store_->gravacoesDeclaracao, 1);
    // 1234.5 is written with a comma decimal separator as "1234,5".
    QCOMPARE(store_->elemento(QStringLiteral("RendImpostoPago")).attribute(QStringLiteral("RendTribPFImpPago")),
             QStringLiteral("1234,5"));
    // The two dependant lists are written as child elements, isentos before exclusivos.
    QCOMPARE(store_->filhos(QStringLiteral("RendImpostoPago")),
             (QStringList{"IsentosDependente", "ExclusivosDependente"}));

    // The store is closed between writing and reading, and a new repository does the read.
    store_->fechar();
    RepositorioRendImpostoPagoXML repositorio(*store_);
    const RendImpostoPago& lida = repositorio.recuperar(id);
    QCOMPARE(lida.getRendTribPFImpPago(), 1234.5);
    QCOMPARE(lida.getImpComplementarPFImpPago(), 2.0);
    QCOMPARE(lida.getRendTribIsenNTribPFImpPago(), 3.0);
    QCOMPARE(lida.getRendTribExclPFImpPago(), 4.0);
    QCOMPARE(lida.getRendTribExcl13Titular(), 5.0);
    QCOMPARE(lida.getRendTribExcl13Dependentes(), 6.75);
    // 10 + 20 from the two isentos entries.
    QCOMPARE(lida.totalIsentosDependentes(), 30.0);
    QCOMPARE(lida.getExclusivosDependentes().size(), std::size_t(1));
    QCOMPARE(lida.getExclusivosDependentes()[0].getCPF(), QStringLiteral("22233344405"));
    QCOMPARE(lida.getExclusivosDependentes()[0].getRendimento(), 30.0);
}

void TestRepositorioRendImpostoPagoXML::missing_lists_and_unreadable_amounts_read_as_empty_and_zero()
{
    // "abc" cannot be read as a number, IsentosDependente is absent, and ExclusivosDependente
    // holds an unknown Outro child next to one RendDependente.
    store_->definirDocumento(documento(QStringLiteral(
        "<RendImpostoPago RendTribPFImpPago=\"abc\" RendTribExcl13Titular=\"8\">"
        "<ExclusivosDependente><Outro/><RendDependente CPF=\"11144477735\" Rendimento=\"9\"/></ExclusivosDependente>"
        "</RendImpostoPago>")));
    RepositorioRendImpostoPagoXML repositorio(*store_);

    const RendImpostoPago& ficha = repositorio.recuperar(identidade());
    // The unreadable amount becomes zero, while the readable 8 next to it survives.
    QCOMPARE(ficha.getRendTribPFImpPago(), 0.0);
    QCOMPARE(ficha.getRendTribExcl13Titular(), 8.0);
    QVERIFY(ficha.getIsentosDependentes().empty());
    // Only the RendDependente entry counts, so the total is 9 and Outro is ignored.
    QCOMPARE(ficha.totalExclusivosDependentes(), 9.0);
}

void TestRepositorioRendImpostoPagoXML::failures_raise_the_repositorys_messages_data()
{
    QTest::addColumn<int>("cenario");
    QTest::addColumn<QString>("mensagem");
    const QString p = QStringLiteral("Repositório XML - ");
    QTest::newRow("save before retrieving")
        << int(kSalvarAntes)
        << p + "Salvar Rendimentos e Imposto Pago antes de Recuperar Rendimentos e Imposto Pago";
    // The store's own error for an unknown declaration reaches the caller unchanged instead of
    // being replaced with the repository's opening message.
    QTest::newRow("store's own failure goes through")
        << int(kInexistente) << p + "Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!";
    QTest::newRow("opening fails") << int(kAberturaFalha)
                                   << p + "Erro recuperando cache local de Rendimentos e Imposto Pago!";
    QTest::newRow("writing fails") << int(kGravacaoFalha) << p + "Erro salvando Rendimentos e Imposto Pago";
}

void TestRepositorioRendImpostoPagoXML::failures_raise_the_repositorys_messages()
{
    QFETCH(int, cenario);
    QFETCH(QString, mensagem);
    IdDeclaracao id = identidade();
    RepositorioRendImpostoPagoXML repositorio(*store_);
    try {
        switch (cenario) {
        case kSalvarAntes:
            repositorio.salvar(id);
            break;
        case kInexistente:
            // This id is not in existentes, so the store itself raises the error.
            id.setIdDeclaracao(QStringLiteral("22233344405"));
            repositorio.recuperar(id);
            break;
        case kAberturaFalha:
            store_->falharAbertura = true;
            repositorio.recuperar(id);
            break;
        // Retrieving first gets salvar past the retrieve-before-save check, so the failure comes
        // from the write.
        case kGravacaoFalha:
            repositorio.recuperar(id);
            store_->falharGravacao = true;
            repositorio.salvar(id);
            break;
        }
        // Reached only when no scenario threw.
        QFAIL("no failure");
    } catch (const ERepositorioXMLError& e) {
        QCOMPARE(e.mensagem(), mensagem);
    }
}

VAXO_REGISTRAR_TESTE(TestRepositorioRendImpostoPagoXML)
#include "TestRepositorioRendImpostoPagoXML.moc"
