/*
 * Tests RepositorioInventarianteXML, which reads and writes the single Inventariante record of a
 * declaration, against a fake store that can be told to throw on opening or on writing. Every slot
 * starts from a fresh store, built by init, that knows one declaration. The tests cover a save
 * followed by a read through a second repository, and where a missing element gets inserted. They
 * also check tolerant reading of incomplete attributes, the shape of a blank record, the error
 * text for each failure, and clearing through CadastroInventariantes.
 */
#include "RegistroTestes.h"

// The fake store uses the store's exception without including it.
#include "core/Excecao.h"
#include "store/RepositorioVAXOFalso.h"

#include "model/CadastroInventariantes.h"
#include "store/DocumentoXML.h"
#include "store/RepositorioInventarianteXML.h"

#include <QTest>
#include <functional>
#include <stdexcept>

namespace {

// One CPF serves as the declaration id, and init registers it as the store's only existing
// declaration.
const QString kCPF = QStringLiteral("11144477735");

// Only the declaration id is set on the returned id; its CPF field is left untouched.
IdDeclaracao identidade(const QString& cpf = kCPF)
{
    IdDeclaracao id;
    id.setIdDeclaracao(cpf);
    return id;
}

// Throws a plain std::runtime_error rather than the repository's exception, so failure_texts can
// check that the repository reports its own message when the store fails underneath it.
class RepositorioVAXOQueFalha : public RepositorioVAXOFalso {
public:
    // Checked on every call before delegating to the base fake; both flags start off, and a test
    // sets one only for the step that should fail.
    bool falharAbertura = false;
    bool falharGravacao = false;

    void abrirDeclaracao(const IdDeclaracao& id) override
    {
        if (falharAbertura)
            throw std::runtime_error("disco");
        RepositorioVAXOFalso::abrirDeclaracao(id);
    }
    void salvarArquivoDeclaracao() override
    {
        if (falharGravacao)
            throw std::runtime_error("disco cheio");
        RepositorioVAXOFalso::salvarArquivoDeclaracao();
    }
};

// Walks only element children, skipping text and comments, and returns their local names in
// document order so tests can compare where an element was placed.
QStringList nomesFilhos(const QDomElement& pai)
{
    QStringList nomes;
    for (QDomElement e = pai.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        nomes << e.localName();
    return nomes;
}

// Returns the message of an ERepositorioXMLError thrown by the operation, or an empty string if it
// completes; any other exception escapes and fails the test.
QString mensagemDe(const std::function<void()>& operacao)
{
    try {
        operacao();
    } catch (const ERepositorioXMLError& e) {
        return e.mensagem();
    }
    return QString();
}

} // namespace

class TestRepositorioInventarianteXML : public QObject {
    Q_OBJECT

private slots:
    void init();
    void administrator_survives_a_save_and_a_fresh_read();
    void missing_element_is_created_after_the_debts_and_reads_blank();
    void missing_debts_put_the_administrator_at_the_end();
    void missing_attributes_read_as_empty_and_a_masked_cpf_without_mask();
    void blank_administrator_is_written_with_its_three_empty_attributes();
    void failure_texts_data();
    void failure_texts();
    void clearing_through_the_register_writes_a_blank_administrator();

private:
    // Recreated by init before each slot, so failure flags, documents and write counts never carry
    // over between tests.
    std::unique_ptr<RepositorioVAXOQueFalha> store_;
};

void TestRepositorioInventarianteXML::init()
{
    store_ = std::make_unique<RepositorioVAXOQueFalha>();
    store_->existentes = {kCPF};
}

void TestRepositorioInventarianteXML::administrator_survives_a_save_and_a_fresh_read()
{
    RepositorioInventarianteXML repositorio(*store_);
    Inventariante& i = repositorio.recuperar(identidade());
    i.setCPFInventariante(QStringLiteral("52998224725"));
    i.setNomeInventariante(QStringLiteral("José da Silva"));
    i.setEndInventariante(QStringLiteral("Rua Nova, 10 - Olinda"));
    repositorio.salvar(identidade());
    // Exactly one write of the declaration file per salvar.
    QCOMPARE(store_->gravacoesDeclaracao, 1);

    // A second repository has no in-memory record, so what it returns must come from the document
    // the store now holds.
    RepositorioInventarianteXML outro(*store_);
    const Inventariante& lido = outro.recuperar(identidade());
    QCOMPARE(lido.getCPFInventariante(), QStringLiteral("52998224725"));
    QCOMPARE(lido.getNomeInventariante(), QStringLiteral("José da Silva"));
    QCOMPARE(lido.getEndInventariante(), QStringLiteral("Rua Nova, 10 - Olinda"));
    // A successful recuperar leaves kCPF recorded as owner of the cache slot kCodigoCache.
    QCOMPARE(store_->getDonoCache(RepositorioInventarianteXML::kCodigoCache), kCPF);
}

void TestRepositorioInventarianteXML::missing_element_is_created_after_the_debts_and_reads_blank()
{
    // The document has Dividas but no Inventariante element.
    store_->definirDocumento(QStringLiteral("<Declaracao xmlns=\"%1\"><Bens/><Dividas/><RendaVariaveis/></Declaracao>")
                                 .arg(RepositorioVAXOFalso::kNamespace));
    RepositorioInventarianteXML repositorio(*store_);
    const Inventariante& i = repositorio.recuperar(identidade());
    QVERIFY(i.getCPFInventariante().isEmpty());
    QVERIFY(i.getNomeInventariante().isEmpty());
    QVERIFY(i.getEndInventariante().isEmpty());
    // recuperar alone, with no salvar, already inserts the element, placed directly after Dividas
    // and before RendaVariaveis.
    QCOMPARE(nomesFilhos(store_->getDocDeclaracao().documentElement()),
             (QStringList{"Bens", "Dividas", "Inventariante", "RendaVariaveis"}));
}

void TestRepositorioInventarianteXML::missing_debts_put_the_administrator_at_the_end()
{
    // Without Dividas there is no anchor, so the element is expected after the last child,
    // Procurador.
    store_->definirDocumento(QStringLiteral("<Declaracao xmlns=\"%1\"><Bens/><Procurador/></Declaracao>")
                                 .arg(RepositorioVAXOFalso::kNamespace));
    RepositorioInventarianteXML repositorio(*store_);
    repositorio.recuperar(identidade());
    repositorio.salvar(identidade());
    QCOMPARE(nomesFilhos(store_->getDocDeclaracao().documentElement()),
             (QStringList{"Bens", "Procurador", "Inventariante"}));
}

void TestRepositorioInventarianteXML::missing_attributes_read_as_empty_and_a_masked_cpf_without_mask()
{
    // The CPF is stored masked and EndInventariante is absent.
    store_->definirDocumento(QStringLiteral("<Declaracao xmlns=\"%1\"><Inventariante "
                                            "CPFInventariante=\"529.982.247-25\" "
                                            "NomeInventariante=\"Ana Maria\"/></Declaracao>")
                                 .arg(RepositorioVAXOFalso::kNamespace));
    RepositorioInventarianteXML repositorio(*store_);
    const Inventariante& i = repositorio.recuperar(identidade());
    // Reading strips the mask: "529.982.247-25" becomes "52998224725".
    QCOMPARE(i.getCPFInventariante(), QStringLiteral("52998224725"));
    QCOMPARE(i.getNomeInventariante(), QStringLiteral("Ana Maria"));
    QVERIFY(i.getEndInventariante().isEmpty());
}

void TestRepositorioInventarianteXML::blank_administrator_is_written_with_its_three_empty_attributes()
{
    // Writes a default-constructed record through FabricaInventariante directly, with no
    // repository or store involved.
    QDomDocument documento;
    const QDomElement e =
        FabricaInventariante::escrever(Inventariante(), documento, RepositorioVAXOFalso::kNamespace);
    QCOMPARE(e.localName(), QStringLiteral("Inventariante"));
    QCOMPARE(e.namespaceURI(), RepositorioVAXOFalso::kNamespace);
    // A blank record still gets all three attributes, each present and empty.
    QCOMPARE(e.attributes().count(), 3);
    QVERIFY(e.hasAttribute("CPFInventariante"));
    QVERIFY(e.hasAttribute("NomeInventariante"));
    QVERIFY(e.hasAttribute("EndInventariante"));
}

// Each row pairs a scenario key, matched by failure_texts, with the exact message expected.
void TestRepositorioInventarianteXML::failure_texts_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("save before retrieve")
        << "salvar antes" << "Repositório XML - Salvar Inventariante antes de Recuperar Inventariante";
    QTest::newRow("opening fails") << "abertura" << "Repositório XML - Erro recuperando cache local de Inventariante!";
    QTest::newRow("writing the file fails") << "gravacao" << "Repositório XML - Erro salvando Inventariante";
}

void TestRepositorioInventarianteXML::failure_texts()
{
    QFETCH(QString, caso);
    QFETCH(QString, mensagem);
    RepositorioInventarianteXML repositorio(*store_);
    QString obtida;
    if (caso == u"salvar antes") {
        obtida = mensagemDe([&] { repositorio.salvar(identidade()); });
    } else if (caso == u"abertura") {
        store_->falharAbertura = true;
        obtida = mensagemDe([&] { repositorio.recuperar(identidade()); });
        // A failed opening records no owner for the cache slot.
        QVERIFY(store_->getDonoCache(RepositorioInventarianteXML::kCodigoCache).isEmpty());
    } else {
        // Retrieving first gets salvar past the retrieve-before-save check, so the failure comes
        // from the store's write.
        repositorio.recuperar(identidade());
        store_->falharGravacao = true;
        obtida = mensagemDe([&] { repositorio.salvar(identidade()); });
    }
    QCOMPARE(obtida, mensagem);
}

void TestRepositorioInventarianteXML::clearing_through_the_register_writes_a_blank_administrator()
{
    RepositorioInventarianteXML repositorio(*store_);
    CadastroInventariantes cadastro(repositorio);
    cadastro.recuperar(identidade()).setNomeInventariante(QStringLiteral("Ana Maria"));
    cadastro.salvar(identidade());
    // limpar runs after a save; the test expects the name attribute emptied in the document and a
    // second file write.
    cadastro.limpar(identidade());

    const QDomElement e =
        DocumentoXML::filho(store_->getDocDeclaracao().documentElement(), QStringLiteral("Inventariante"));
    QCOMPARE(e.attribute("NomeInventariante"), QString());
    QCOMPARE(store_->gravacoesDeclaracao, 2);
}

VAXO_REGISTRAR_TESTE(TestRepositorioInventarianteXML)
#include "TestRepositorioInventarianteXML.moc"
