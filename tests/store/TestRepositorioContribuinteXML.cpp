/*
 * Tests RepositorioContribuinteXML and the FabricaContribuinte it writes with. preencher fills
 * every member of a taxpayer, the taxpayer is saved to the fake store, and a second repository
 * reads it back; the written element is also checked attribute by attribute and child by child.
 * Other tests load hand-written documents to see where a missing element is placed and how
 * unreadable values are read. RepositorioVAXOQueFalha turns store openings or file writes into
 * exceptions so the error texts can be checked. The repository keeps one cached taxpayer, recorded
 * in the store as the owner of kCodigoCache, and salvar throws unless that cache belongs to the
 * declaration given.
 */
#include "RegistroTestes.h"

// The fake store uses the store's exception without including it.
#include "core/Excecao.h"
#include "store/RepositorioVAXOFalso.h"

#include "model/CadastroContribuintes.h"
#include "store/DocumentoXML.h"
#include "store/RepositorioContribuinteXML.h"
#include "tables/Validador.h"

#include <QTest>
#include <functional>
#include <stdexcept>

namespace {

const QString kCPF = QStringLiteral("11144477735");

// Sets the CPF as well as the declaration id, both from the same number.
IdDeclaracao identidade(const QString& cpf = kCPF)
{
    IdDeclaracao id;
    id.setIdDeclaracao(cpf);
    id.setCPF(cpf);
    return id;
}

// A store whose file writes or openings fail as a full disk or a lost file would.
class RepositorioVAXOQueFalha : public RepositorioVAXOFalso {
public:
    // Both flags start false, so this store behaves like the plain fake until a test sets one.
    bool falharAbertura = false;
    bool falharGravacao = false;

    // Throwing before the base call leaves the declaration unopened; failure_texts then expects
    // the cache owner to stay empty.
    void abrirDeclaracao(const IdDeclaracao& id) override
    {
        if (falharAbertura)
            throw std::runtime_error("disco");
        RepositorioVAXOFalso::abrirDeclaracao(id);
    }
    // Throwing before the base write means the write is never counted in gravacoesDeclaracao.
    void salvarArquivoDeclaracao() override
    {
        if (falharGravacao)
            throw std::runtime_error("disco cheio");
        RepositorioVAXOFalso::salvarArquivoDeclaracao();
    }
};

// Local names of direct child elements in document order, used to check the order of the ficha.
QStringList nomesFilhos(const QDomElement& pai)
{
    QStringList nomes;
    for (QDomElement e = pai.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        nomes << e.localName();
    return nomes;
}

// Looked up afresh on each call, so it sees the element as the store's document holds it at that
// moment.
QDomElement elementoContribuinte(RepositorioVAXOFalso& store)
{
    return DocumentoXML::filho(store.getDocDeclaracao().documentElement(), QStringLiteral("Contribuinte"));
}

QString mensagemDe(const std::function<void()>& operacao)
{
    try {
        operacao();
    } catch (const ERepositorioXMLError& e) {
        return e.mensagem();
    }
    return QString();
}

// Gives every member a value unlike its default, including flags of both kinds and amounts with
// decimals, so the round-trip test can tell each was written and read.
void preencher(Contribuinte& c)
{
    c.setDataNascimento(QDate(1965, 7, 9));
    c.setTituloEleitoral(QStringLiteral("1234567890604"));
    c.setNaturezaOcupacao(ElementoTabela(QStringLiteral("11"), QStringLiteral("Proprietário de empresa")));
    c.setOcupacaoPrincipal(ElementoTabela(QStringLiteral("101"), QStringLiteral("Membro do Poder Executivo")));
    Endereco& e = c.getEndereco();
    e.setTipoEndereco(Endereco::kNoExterior);
    e.setLogradouro(QStringLiteral("Rua das Flores"));
    e.setNumero(QStringLiteral("12"));
    e.setComplemento(QStringLiteral("Apto 3"));
    e.setBairro(QStringLiteral("Centro"));
    // A foreign postal code longer than eight characters; with kNoExterior it is kept whole, while
    // a domestic one is cut to eight (see
    // unreadable_values_read_as_defaults_and_the_rest_normally).
    e.setCEP(QStringLiteral("SW1A-1AA-XYZ"));
    e.setCidade(QStringLiteral("Londres, Reino Unido"));
    e.setUF(ElementoTabela(QStringLiteral("PE"), QStringLiteral("Pernambuco")));
    e.setCodigoExterior(QStringLiteral("045"));
    e.setDDDFone(QStringLiteral("44"));
    e.setNumeroFone(QStringLiteral("12345678"));
    e.setDDDFax(QStringLiteral("45"));
    e.setNumeroFax(QStringLiteral("87654321"));
    e.setEmail(QStringLiteral("fulano@exemplo.com"));
    Conjuge& j = c.getConjuge();
    j.setCPF(QStringLiteral("52998224725"));
    j.setBaseCalculo(1234.5);
    j.setImpostoRetidoFonte(100.25);
    j.setCarneLince(7.0);
    j.setRendIsentos(0.01);
    j.setRendTribExclusiva(999999.99);
    j.setBensComunsInformados(kFlagSim);
    j.setEhSimplificada(kFlagNao);
}

} // namespace

class TestRepositorioContribuinteXML : public QObject {
    Q_OBJECT

private slots:
    void init();
    void every_member_survives_a_save_and_a_fresh_read();
    void element_is_written_with_children_in_the_order_of_the_ficha();
    void spouse_cpf_is_written_only_when_there_is_one();
    void new_taxpayer_is_written_with_empty_date_and_not_answered_spouse();
    void missing_element_is_created_after_the_identity_and_reads_as_a_fresh_taxpayer();
    void missing_identity_puts_the_taxpayer_at_the_end();
    void unreadable_values_read_as_defaults_and_the_rest_normally();
    void foreign_postal_code_longer_than_eight_is_kept_whatever_the_attribute_order();
    void cached_taxpayer_is_served_without_reading_the_document_again();
    void another_declaration_replaces_the_cache();
    void failure_texts_data();
    void failure_texts();
    void failed_opening_answers_false_to_loading();
    void clearing_through_the_register_writes_a_fresh_taxpayer();

private:
    std::unique_ptr<RepositorioVAXOQueFalha> store_;
};

void TestRepositorioContribuinteXML::init()
{
    store_ = std::make_unique<RepositorioVAXOQueFalha>();
    // Both CPFs exist, so another_declaration_replaces_the_cache can open the second one;
    // 00000000191 is absent, and retrieving it fails.
    store_->existentes = {kCPF, QStringLiteral("52998224725")};
}

void TestRepositorioContribuinteXML::every_member_survives_a_save_and_a_fresh_read()
{
    RepositorioContribuinteXML repositorio(*store_);
    preencher(repositorio.recuperar(identidade()));
    repositorio.salvar(identidade());
    QCOMPARE(store_->gravacoesDeclaracao, 1);

    // A separate repository reads what the first one wrote to the store's document.
    RepositorioContribuinteXML outro(*store_);
    const Contribuinte& c = outro.recuperar(identidade());
    QCOMPARE(c.getDataNascimento(), QDate(1965, 7, 9));
    QCOMPARE(c.getTituloEleitoral(), QStringLiteral("1234567890604"));
    QCOMPARE(c.getNaturezaOcupacao().getCodigo(), QStringLiteral("11"));
    QCOMPARE(c.getNaturezaOcupacao().getDescricao(), QStringLiteral("Proprietário de empresa"));
    QCOMPARE(c.getOcupacaoPrincipal().getCodigo(), QStringLiteral("101"));
    QCOMPARE(c.getOcupacaoPrincipal().getDescricao(), QStringLiteral("Membro do Poder Executivo"));
    const Endereco& e = c.getEndereco();
    QCOMPARE(e.getTipoEndereco(), Endereco::kNoExterior);
    QCOMPARE(e.getLogradouro(), QStringLiteral("Rua das Flores"));
    QCOMPARE(e.getNumero(), QStringLiteral("12"));
    QCOMPARE(e.getComplemento(), QStringLiteral("Apto 3"));
    QCOMPARE(e.getBairro(), QStringLiteral("Centro"));
    QCOMPARE(e.getCEP(), QStringLiteral("SW1A-1AA-XYZ"));
    QCOMPARE(e.getCidade(), QStringLiteral("Londres, Reino Unido"));
    QCOMPARE(e.getUF().getCodigo(), QStringLiteral("PE"));
    QCOMPARE(e.getUF().getDescricao(), QStringLiteral("Pernambuco"));
    QCOMPARE(e.getCodigoExterior(), QStringLiteral("045"));
    QCOMPARE(e.getDDDFone(), QStringLiteral("44"));
    QCOMPARE(e.getNumeroFone(), QStringLiteral("12345678"));
    QCOMPARE(e.getDDDFax(), QStringLiteral("45"));
    QCOMPARE(e.getNumeroFax(), QStringLiteral("87654321"));
    QCOMPARE(e.getEmail(), QStringLiteral("fulano@exemplo.com"));
    // preencher never sets this flag, so it reads back as false.
    QCOMPARE(e.getContactarViaEmail(), false);
    const Conjuge& j = c.getConjuge();
    QCOMPARE(j.getCPF(), QStringLiteral("52998224725"));
    QCOMPARE(j.getBaseCalculo(), 1234.5);
    QCOMPARE(j.getImpostoRetidoFonte(), 100.25);
    QCOMPARE(j.getCarneLince(), 7.0);
    QCOMPARE(j.getRendIsentos(), 0.01);
    QCOMPARE(j.getRendTribExclusiva(), 999999.99);
    QCOMPARE(j.getBensComunsInformados(), kFlagSim);
    QCOMPARE(j.getEhSimplificada(), kFlagNao);
}

void TestRepositorioContribuinteXML::element_is_written_with_children_in_the_order_of_the_ficha()
{
    RepositorioContribuinteXML repositorio(*store_);
    preencher(repositorio.recuperar(identidade()));
    repositorio.salvar(identidade());

    const QDomElement c = elementoContribuinte(*store_);
    QCOMPARE(c.namespaceURI(), RepositorioVAXOFalso::kNamespace);
    // Dates are written as dd/MM/yyyy.
    QCOMPARE(c.attribute("DataNascimento"), QStringLiteral("09/07/1965"));
    QCOMPARE(c.attribute("TituloEleitoral"), QStringLiteral("1234567890604"));
    QCOMPARE(nomesFilhos(c), (QStringList{"NaturezaOcupacao", "OcupacaoPrincipal", "Endereco", "Conjuge"}));
    QCOMPARE(DocumentoXML::filho(c, "NaturezaOcupacao").attribute("Codigo"), QStringLiteral("11"));
    QCOMPARE(DocumentoXML::filho(c, "OcupacaoPrincipal").attribute("Descricao"),
             QStringLiteral("Membro do Poder Executivo"));

    const QDomElement e = DocumentoXML::filho(c, "Endereco");
    // Within Endereco only UF is a child element; the rest, including the foreign code and the
    // email, are attributes.
    QCOMPARE(nomesFilhos(e), QStringList{"UF"});
    QCOMPARE(DocumentoXML::filho(e, "UF").attribute("Codigo"), QStringLiteral("PE"));
    QCOMPARE(DocumentoXML::filho(e, "UF").namespaceURI(), RepositorioVAXOFalso::kNamespace);
    QCOMPARE(e.attribute("ContactarViaEmail"), QStringLiteral("false"));
    // kNoExterior is written as "1", and the unset email flag as "false".
    QCOMPARE(e.attribute("TipoEndereco"), QStringLiteral("1"));
    QCOMPARE(e.attribute("CodigoExterior"), QStringLiteral("045"));
    QCOMPARE(e.attribute("Email"), QStringLiteral("fulano@exemplo.com"));

    const QDomElement j = DocumentoXML::filho(c, "Conjuge");
    // Amounts use a comma separator and drop trailing zeros: 1234.5 becomes "1234,5" and 7.0
    // becomes "7"; flags are written as S or N.
    QCOMPARE(j.attribute("BaseCalculo"), QStringLiteral("1234,5"));
    QCOMPARE(j.attribute("ImpostoRetidoFonte"), QStringLiteral("100,25"));
    QCOMPARE(j.attribute("CarneLince"), QStringLiteral("7"));
    QCOMPARE(j.attribute("BensComunsInformados"), QStringLiteral("S"));
    QCOMPARE(j.attribute("EhSimplificada"), QStringLiteral("N"));
}

void TestRepositorioContribuinteXML::spouse_cpf_is_written_only_when_there_is_one()
{
    RepositorioContribuinteXML repositorio(*store_);
    Contribuinte& c = repositorio.recuperar(identidade());
    repositorio.salvar(identidade());
    // With an empty spouse CPF the attribute is left out rather than written empty.
    QVERIFY(!DocumentoXML::filho(elementoContribuinte(*store_), "Conjuge").hasAttribute("CPF"));

    // The reference still points at the cached taxpayer, so changing it and saving again adds the
    // attribute.
    c.getConjuge().setCPF(kCPF);
    repositorio.salvar(identidade());
    QCOMPARE(DocumentoXML::filho(elementoContribuinte(*store_), "Conjuge").attribute("CPF"), kCPF);
}

void TestRepositorioContribuinteXML::new_taxpayer_is_written_with_empty_date_and_not_answered_spouse()
{
    QDomDocument documento;
    // The factory can be called on its own with a default Contribuinte and a bare document.
    const QDomElement c = FabricaContribuinte::escrever(Contribuinte(), documento, RepositorioVAXOFalso::kNamespace);
    // Even a default taxpayer gets a DataNascimento attribute, written as this fixed date.
    QCOMPARE(c.attribute("DataNascimento"), QStringLiteral("31/12/1870"));
    QCOMPARE(nomesFilhos(c), (QStringList{"NaturezaOcupacao", "OcupacaoPrincipal", "Endereco", "Conjuge"}));
    const QDomElement e = DocumentoXML::filho(c, "Endereco");
    QCOMPARE(e.attribute("TipoEndereco"), QStringLiteral("0"));
    // Empty text fields are still written as attributes.
    QVERIFY(e.hasAttribute("Logradouro"));
    const QDomElement j = DocumentoXML::filho(c, "Conjuge");
    QCOMPARE(j.attribute("BaseCalculo"), QStringLiteral("0"));
    // Unanswered flags are written as a single space.
    QCOMPARE(j.attribute("EhSimplificada"), QStringLiteral(" "));
    QCOMPARE(j.attribute("BensComunsInformados"), QStringLiteral(" "));
}

void TestRepositorioContribuinteXML::missing_element_is_created_after_the_identity_and_reads_as_a_fresh_taxpayer()
{
    // The document has IdDeclaracao and a later sibling but no Contribuinte.
    store_->definirDocumento(QStringLiteral("<Declaracao xmlns=\"%1\"><DadosDeclaracao/><IdDeclaracao/><RendsPJ/>"
                                            "</Declaracao>")
                                 .arg(RepositorioVAXOFalso::kNamespace));
    RepositorioContribuinteXML repositorio(*store_);
    const Contribuinte& c = repositorio.recuperar(identidade());

    // Retrieving alone inserts the new element right after IdDeclaracao, ahead of the later
    // siblings.
    QCOMPARE(nomesFilhos(store_->getDocDeclaracao().documentElement()),
             (QStringList{"DadosDeclaracao", "IdDeclaracao", "Contribuinte", "RendsPJ"}));
    // The missing element reads as a fresh taxpayer: empty date, empty UF and an unanswered spouse
    // flag.
    QCOMPARE(c.getDataNascimento(), Validador::dataVazia());
    QVERIFY(c.getEndereco().getUF().getCodigo().isEmpty());
    QCOMPARE(c.getConjuge().getEhSimplificada(), kFlagNaoRespondido);
}

void TestRepositorioContribuinteXML::missing_identity_puts_the_taxpayer_at_the_end()
{
    // No IdDeclaracao to place it after, so the element goes after the last child.
    store_->definirDocumento(QStringLiteral("<Declaracao xmlns=\"%1\"><DadosDeclaracao/><Bens/></Declaracao>")
                                 .arg(RepositorioVAXOFalso::kNamespace));
    RepositorioContribuinteXML repositorio(*store_);
    repositorio.recuperar(identidade());
    repositorio.salvar(identidade());
    QCOMPARE(nomesFilhos(store_->getDocDeclaracao().documentElement()),
             (QStringList{"DadosDeclaracao", "Bens", "Contribuinte"}));
}

void TestRepositorioContribuinteXML::unreadable_values_read_as_defaults_and_the_rest_normally()
{
    store_->definirDocumento(
        QStringLiteral("<Declaracao xmlns=\"%1\"><IdDeclaracao/>"
                       "<Contribuinte DataNascimento=\"abc\" TituloEleitoral=\"123\">"
                       "<Endereco TipoEndereco=\"x\" CEP=\"12345-6789\" Cidade=\"Olinda\" ContactarViaEmail=\"true\"/>"
                       "<Conjuge BaseCalculo=\"abc\" RendIsentos=\"200,5\" EhSimplificada=\"S\" "
                       "BensComunsInformados=\"?\"/>"
                       "</Contribuinte></Declaracao>")
            .arg(RepositorioVAXOFalso::kNamespace));
    RepositorioContribuinteXML repositorio(*store_);
    const Contribuinte& c = repositorio.recuperar(identidade());

    // An unparseable date falls back to Validador::dataVazia(), and the elector title is kept as
    // written.
    QCOMPARE(c.getDataNascimento(), Validador::dataVazia());
    QCOMPARE(c.getTituloEleitoral(), QStringLiteral("123"));
    QVERIFY(c.getNaturezaOcupacao().getCodigo().isEmpty());
    QVERIFY(c.getOcupacaoPrincipal().getCodigo().isEmpty());
    // A non-numeric TipoEndereco reads as kNoBrasil, and the domestic CEP is cut to eight
    // characters: "12345-6789" becomes "12345-67".
    QCOMPARE(c.getEndereco().getTipoEndereco(), Endereco::kNoBrasil);
    QCOMPARE(c.getEndereco().getCEP(), QStringLiteral("12345-67"));
    QCOMPARE(c.getEndereco().getCidade(), QStringLiteral("Olinda"));
    QCOMPARE(c.getEndereco().getContactarViaEmail(), false);
    // BaseCalculo "abc" reads as 0.0 while "200,5" reads as 200.5, and the unknown flag "?" reads
    // as kFlagNaoRespondido.
    QCOMPARE(c.getConjuge().getBaseCalculo(), 0.0);
    QCOMPARE(c.getConjuge().getRendIsentos(), 200.5);
    QCOMPARE(c.getConjuge().getEhSimplificada(), kFlagSim);
    QCOMPARE(c.getConjuge().getBensComunsInformados(), kFlagNaoRespondido);
    // With no CPF attribute in the element, the spouse CPF reads as empty.
    QVERIFY(c.getConjuge().getCPF().isEmpty());
}

void TestRepositorioContribuinteXML::foreign_postal_code_longer_than_eight_is_kept_whatever_the_attribute_order()
{
    // CEP comes before TipoEndereco here, so this checks that the eight-character cut follows the
    // type and not the order in which attributes appear.
    store_->definirDocumento(QStringLiteral("<Declaracao xmlns=\"%1\"><Contribuinte>"
                                            "<Endereco CEP=\"12345-6789\" TipoEndereco=\"1\"/>"
                                            "</Contribuinte></Declaracao>")
                                 .arg(RepositorioVAXOFalso::kNamespace));
    RepositorioContribuinteXML repositorio(*store_);
    QCOMPARE(repositorio.recuperar(identidade()).getEndereco().getCEP(), QStringLiteral("12345-6789"));
}

void TestRepositorioContribuinteXML::cached_taxpayer_is_served_without_reading_the_document_again()
{
    RepositorioContribuinteXML repositorio(*store_);
    Contribuinte& primeiro = repositorio.recuperar(identidade());
    primeiro.setTituloEleitoral(QStringLiteral("em memória"));
    // Removing the element from the document shows that the second call could not have read it
    // again.
    store_->getDocDeclaracao().documentElement().removeChild(elementoContribuinte(*store_));

    Contribuinte& segundo = repositorio.recuperar(identidade());
    // Same object, still holding the change made only in memory.
    QCOMPARE(&segundo, &primeiro);
    QCOMPARE(segundo.getTituloEleitoral(), QStringLiteral("em memória"));
    // The store records kCPF as the owner of this repository's cache code.
    QCOMPARE(store_->getDonoCache(RepositorioContribuinteXML::kCodigoCache), kCPF);
}

void TestRepositorioContribuinteXML::another_declaration_replaces_the_cache()
{
    RepositorioContribuinteXML repositorio(*store_);
    repositorio.recuperar(identidade()).setTituloEleitoral(QStringLiteral("primeira"));
    repositorio.salvar(identidade());

    const IdDeclaracao outra = identidade(QStringLiteral("52998224725"));
    // Retrieving another declaration replaces the cache with that declaration's taxpayer, which
    // has no title.
    QVERIFY(repositorio.recuperar(outra).getTituloEleitoral().isEmpty());
    QCOMPARE(store_->getDonoCache(RepositorioContribuinteXML::kCodigoCache), QStringLiteral("52998224725"));
    // The cache now belongs to the second declaration, so saving the first one fails.
    QCOMPARE(mensagemDe([&] { repositorio.salvar(identidade()); }),
             QStringLiteral("Repositório XML - Salvar Contribuinte antes de Recuperar Contribuinte"));
}

void TestRepositorioContribuinteXML::failure_texts_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("save before retrieve")
        << "salvar antes" << "Repositório XML - Salvar Contribuinte antes de Recuperar Contribuinte";
    QTest::newRow("opening fails") << "abertura"
                                   << "Repositório XML - Erro recuperando cache local de Contribuinte";
    // This row expects the store's own text, so the repository passes that error on unchanged.
    QTest::newRow("store failure passes through")
        << "inexistente" << "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!";
    QTest::newRow("writing the file fails") << "gravacao" << "Repositório XML - Erro salvando Contribuinte";
}

void TestRepositorioContribuinteXML::failure_texts()
{
    QFETCH(QString, caso);
    QFETCH(QString, mensagem);
    RepositorioContribuinteXML repositorio(*store_);
    QString obtida;
    if (caso == u"salvar antes") {
        obtida = mensagemDe([&] { repositorio.salvar(identidade()); });
    } else if (caso == u"abertura") {
        // The opening throws std::runtime_error; the repository reports it with its loading text
        // and leaves no cache owner behind.
        store_->falharAbertura = true;
        obtida = mensagemDe([&] { repositorio.recuperar(identidade()); });
        QVERIFY(store_->getDonoCache(RepositorioContribuinteXML::kCodigoCache).isEmpty());
    } else if (caso == u"inexistente") {
        // This CPF is not in existentes, so the fake store raises its own error.
        obtida = mensagemDe([&] { repositorio.recuperar(identidade(QStringLiteral("00000000191"))); });
    } else {
        // The write fails only after a successful retrieve, so salvar gets as far as the file
        // write.
        repositorio.recuperar(identidade());
        store_->falharGravacao = true;
        obtida = mensagemDe([&] { repositorio.salvar(identidade()); });
    }
    QCOMPARE(obtida, mensagem);
}

void TestRepositorioContribuinteXML::failed_opening_answers_false_to_loading()
{
    RepositorioContribuinteXML repositorio(*store_);
    // carregar reports failure as false instead of throwing.
    QVERIFY(!repositorio.carregar(identidade(QStringLiteral("00000000191"))));
    QVERIFY(repositorio.carregar(identidade()));
    // A successful load leaves this declaration open in the store.
    QVERIFY(store_->isDeclaracaoAtual(identidade()));
}

void TestRepositorioContribuinteXML::clearing_through_the_register_writes_a_fresh_taxpayer()
{
    RepositorioContribuinteXML repositorio(*store_);
    CadastroContribuintes cadastro(repositorio);
    preencher(cadastro.recuperar(identidade()));
    cadastro.salvar(identidade());
    // limpar writes the reset taxpayer, which is the second write counted below.
    cadastro.limpar(identidade());

    // A fresh repository reads back defaults, so the cleared values reached the document.
    RepositorioContribuinteXML outro(*store_);
    const Contribuinte& c = outro.recuperar(identidade());
    QCOMPARE(c.getDataNascimento(), Validador::dataVazia());
    QVERIFY(c.getEndereco().getLogradouro().isEmpty());
    QCOMPARE(c.getConjuge().getBaseCalculo(), 0.0);
    QCOMPARE(store_->gravacoesDeclaracao, 2);
}

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
VAXO_REGISTRAR_TESTE(TestRepositorioContribuinteXML)
#include "TestRepositorioContribuinteXML.moc"
