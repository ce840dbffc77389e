/*
 * Tests that the repository for income from legal entities keeps two lists per declaration, the
 * taxpayer's (Titular) and the dependants' (Dependente), inside a RendsPJ element of a fake
 * declaration store. A boolean argument picks the list on every call: recuperar loads it, incluir
 * adds a source and hands back a pointer to it, salvar writes that one list. Destroying the
 * repository after an inclusion also writes. Sources with no field filled are left out of the file
 * but stay in the cache. Each failure scenario expects a fixed message that names the list.
 */
#include "RegistroTestes.h"
#include "store/RepositorioVAXOFalhoRend.h"

#include "model/CadastroRendPJ.h"
#include "store/RepositorioRendPJXML.h"

#include <QTest>

namespace {

const QString kCPF = QStringLiteral("11144477735");

IdDeclaracao identidade()
{
    IdDeclaracao id;
    id.setIdDeclaracao(kCPF);
    id.setCPF(kCPF);
    // Unlike the helpers in the other repository tests, this one also marks the declaration as
    // complete.
    id.setCompleta(true);
    return id;
}

QString documento(const QString& filhos)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Declaracao xmlns=\"%1\">%2</Declaracao>")
        .arg(RepositorioVAXOFalso::kNamespace, filhos);
}

// Builds a source with every field set. The beneficiary's CPF is set only for a dependant's
// source, which is what the round trip below expects to read back.
std::unique_ptr<RendPJ> fonteCompleta(bool dependente)
{
    auto item = std::make_unique<RendPJ>();
    item->setCGCCPF(QStringLiteral("11222333000181"));
    item->setNomeFontePagadora(QStringLiteral("ACME S/A"));
    item->setRedimentoPJ(1234.5);
    item->setImpostoRetidoFonte(100.25);
    item->setDecimoTerceiro(800);
    item->setPrevidenciaOficial(0.01);
    item->setEhDependente(dependente);
    if (dependente)
        item->setCpfBeneficiario(kCPF);
    return item;
}

// Scenarios travel through the data table as plain ints and are switched on in the test.
enum Cenario { kExcluirInativa, kSalvarInativa, kInexistente, kAberturaFalha, kDocumentoFalha, kInclusaoFalha,
               kGravacaoFalha, kDocumentoFalhaAoSalvar };

} // namespace

class TestRepositorioRendPJXML : public QObject {
    Q_OBJECT

private slots:
    void init();

    void missing_element_is_created_in_its_place_with_both_lists_data();
    void missing_element_is_created_in_its_place_with_both_lists();
    void a_lone_dependants_list_gets_the_taxpayers_list_before_it();
    void round_trip_keeps_every_member_of_both_lists();
    void dependants_source_writes_all_eight_attributes();
    void taxpayers_source_writes_no_dependant_flag_nor_beneficiary();
    void absent_dependant_flag_reads_as_taxpayers_own_and_ignores_the_beneficiary();
    void unreadable_amount_reads_as_zero_and_the_rest_normally();
    void empty_sources_are_not_written_on_save_data();
    void empty_sources_are_not_written_on_save();
    void destroying_after_an_inclusion_writes_the_list();
    void clearing_through_the_register_empties_both_lists();
    void failures_raise_the_repositorys_messages_data();
    void failures_raise_the_repositorys_messages();

private:
    std::unique_ptr<RepositorioVAXOFalhoRend> store_;
};

// Qt runs init before every test function, so each test starts with a new store that knows only
// kCPF.
void TestRepositorioRendPJXML::init()
{
    store_ = std::make_unique<RepositorioVAXOFalhoRend>();
    store_->existentes = {kCPF};
}

void TestRepositorioRendPJXML::missing_element_is_created_in_its_place_with_both_lists_data()
{
    QTest::addColumn<QString>("filhos");
    QTest::addColumn<bool>("dependentes");
    QTest::addColumn<QStringList>("esperados");
    const QString comContribuinte = QStringLiteral("<IdDeclaracao/><Contribuinte/><RendsPF/>");
    // RendsPJ goes right after Contribuinte, whichever list was asked for.
    const QStringList aposContribuinte{"IdDeclaracao", "Contribuinte", "RendsPJ", "RendsPF"};
    QTest::newRow("taxpayer's list asked") << comContribuinte << false << aposContribuinte;
    QTest::newRow("dependants' list asked") << comContribuinte << true << aposContribuinte;
    // Without Contribuinte the element is appended after the last child.
    QTest::newRow("no taxpayer element: at the end")
        << QStringLiteral("<IdDeclaracao/><RendsPF/>") << true << QStringList{"IdDeclaracao", "RendsPF", "RendsPJ"};
}

void TestRepositorioRendPJXML::missing_element_is_created_in_its_place_with_both_lists()
{
    QFETCH(QString, filhos);
    QFETCH(bool, dependentes);
    QFETCH(QStringList, esperados);
    store_->definirDocumento(documento(filhos));
    RepositorioRendPJXML repositorio(*store_);

    QCOMPARE(repositorio.recuperar(identidade(), dependentes)->quantidade(), 0);
    QCOMPARE(store_->filhos(), esperados);
    // Asking for one list creates both child lists, always Titular first.
    QCOMPARE(store_->filhos(QStringLiteral("RendsPJ")), (QStringList{"Titular", "Dependente"}));
}

void TestRepositorioRendPJXML::a_lone_dependants_list_gets_the_taxpayers_list_before_it()
{
    store_->definirDocumento(documento(QStringLiteral(
        "<RendsPJ><Dependente><RendPJ CGCCPF=\"11222333000181\" EhDependente=\"true\"/></Dependente></RendsPJ>")));
    RepositorioRendPJXML repositorio(*store_);

    // The missing Titular list is inserted ahead of the existing Dependente list, and that list
    // keeps its one source.
    QCOMPARE(repositorio.recuperar(identidade(), false)->quantidade(), 0);
    QCOMPARE(store_->filhos(QStringLiteral("RendsPJ")), (QStringList{"Titular", "Dependente"}));
    QCOMPARE(repositorio.recuperar(identidade(), true)->quantidade(), 1);
}

void TestRepositorioRendPJXML::round_trip_keeps_every_member_of_both_lists()
{
    const IdDeclaracao id = identidade();
    {
        RepositorioRendPJXML repositorio(*store_);
        repositorio.incluir(id, fonteCompleta(false), false);
        repositorio.incluir(id, fonteCompleta(true), true);
        // Each list is saved on its own, so two salvar calls give two writes.
        repositorio.salvar(id, false);
        repositorio.salvar(id, true);
    }
    QCOMPARE(store_->gravacoesDeclaracao, 2);
    // Amounts use a decimal comma in the file: 1234.5 is written "1234,5".
    QVERIFY(store_->texto().contains(QStringLiteral("RedimentoPJ=\"1234,5\"")));

    // A second repository then has to read both lists back from the store rather than from the
    // first one's cache.
    store_->fechar();
    RepositorioRendPJXML repositorio(*store_);
    for (const bool dependentes : {false, true}) {
        const auto colecao = repositorio.recuperar(id, dependentes);
        QCOMPARE(colecao->quantidade(), 1);
        const RendPJ& lido = *colecao->primeiro();
        QCOMPARE(lido.getCGCCPF(), QStringLiteral("11222333000181"));
        QCOMPARE(lido.getNomeFontePagadora(), QStringLiteral("ACME S/A"));
        QCOMPARE(lido.getRedimentoPJ(), 1234.5);
        QCOMPARE(lido.getImpostoRetidoFonte(), 100.25);
        QCOMPARE(lido.getDecimoTerceiro(), 800.0);
        QCOMPARE(lido.getPrevidenciaOficial(), 0.01);
        QCOMPARE(lido.isEhDependente(), dependentes);
        // A taxpayer's source reads back with an empty beneficiary, matching fonteCompleta(false).
        QCOMPARE(lido.getCpfBeneficiario(), dependentes ? kCPF : QString());
    }
}

void TestRepositorioRendPJXML::dependants_source_writes_all_eight_attributes()
{
    const IdDeclaracao id = identidade();
    RepositorioRendPJXML repositorio(*store_);
    repositorio.incluir(id, fonteCompleta(true), true);
    repositorio.salvar(id, true);

    // The source is found by going from RendsPJ into the Dependente list and taking its first
    // RendPJ.
    QDomElement item = store_->elemento(QStringLiteral("RendsPJ"))
                           .firstChildElement(QStringLiteral("Dependente"))
                           .firstChildElement(QStringLiteral("RendPJ"));
    // QDom keeps attributes in no particular order: compare the sets.
    QStringList nomes;
    const QDomNamedNodeMap atributos = item.attributes();
    for (int i = 0; i < atributos.count(); ++i)
        nomes << atributos.item(i).nodeName();
    nomes.sort();
    // A dependant's source writes the six data fields plus EhDependente and CpfBeneficiario.
    QStringList esperados{"CGCCPF",         "NomeFontePagadora", "RedimentoPJ",  "ImpostoRetidoFonte",
                          "DecimoTerceiro", "PrevidenciaOficial", "EhDependente", "CpfBeneficiario"};
    esperados.sort();
    QCOMPARE(nomes, esperados);
}

void TestRepositorioRendPJXML::taxpayers_source_writes_no_dependant_flag_nor_beneficiary()
{
    const IdDeclaracao id = identidade();
    RepositorioRendPJXML repositorio(*store_);
    // A beneficiary typed on the taxpayer's own source stays out of the file.
    RendPJ* item = repositorio.incluir(id, fonteCompleta(false), false);
    item->setCpfBeneficiario(kCPF);
    repositorio.salvar(id, false);

    const QDomElement escrito = store_->elemento(QStringLiteral("RendsPJ"))
                                    .firstChildElement(QStringLiteral("Titular"))
                                    .firstChildElement(QStringLiteral("RendPJ"));
    QVERIFY(!escrito.isNull());
    QVERIFY(!escrito.hasAttribute(QStringLiteral("EhDependente")));
    QVERIFY(!escrito.hasAttribute(QStringLiteral("CpfBeneficiario")));
}

void TestRepositorioRendPJXML::absent_dependant_flag_reads_as_taxpayers_own_and_ignores_the_beneficiary()
{
    // Both sources sit in the Dependente list, but one has no EhDependente and the other says
    // false. Each reads as the taxpayer's own source with no beneficiary, whatever CpfBeneficiario
    // holds.
    store_->definirDocumento(documento(QStringLiteral(
        "<RendsPJ><Titular/><Dependente>"
        "<RendPJ CGCCPF=\"11222333000181\" RedimentoPJ=\"10\" CpfBeneficiario=\"11144477735\"/>"
        "<RendPJ CGCCPF=\"11222333000181\" EhDependente=\"false\" CpfBeneficiario=\"11144477735\"/>"
        "</Dependente></RendsPJ>")));
    RepositorioRendPJXML repositorio(*store_);

    const auto colecao = repositorio.recuperar(identidade(), true);
    QCOMPARE(colecao->quantidade(), 2);
    for (const RendPJ* item : colecao->itens()) {
        QVERIFY(!item->isEhDependente());
        QVERIFY(item->getCpfBeneficiario().isEmpty());
    }
    // The first item read is the first in the file, the one with RedimentoPJ 10.
    QCOMPARE(colecao->primeiro()->getRedimentoPJ(), 10.0);
}

void TestRepositorioRendPJXML::unreadable_amount_reads_as_zero_and_the_rest_normally()
{
    // The unknown Outro child is skipped. The CGCCPF is given with punctuation and reads back as
    // bare digits, equal to kCPF.
    store_->definirDocumento(documento(QStringLiteral(
        "<RendsPJ><Titular><Outro/><RendPJ CGCCPF=\"111.444.777-35\" NomeFontePagadora=\"JOAO\" RedimentoPJ=\"abc\" "
        "ImpostoRetidoFonte=\"12,5\"/></Titular><Dependente/></RendsPJ>")));
    RepositorioRendPJXML repositorio(*store_);

    const auto colecao = repositorio.recuperar(identidade(), false);
    QCOMPARE(colecao->quantidade(), 1);
    const RendPJ& item = *colecao->primeiro();
    // "abc" reads as 0 and a missing DecimoTerceiro also reads as 0, while "12,5" reads as 12.5.
    QCOMPARE(item.getRedimentoPJ(), 0.0);
    QCOMPARE(item.getImpostoRetidoFonte(), 12.5);
    QCOMPARE(item.getDecimoTerceiro(), 0.0);
    QCOMPARE(item.getCGCCPF(), kCPF);
    QCOMPARE(item.getNomeFontePagadora(), QStringLiteral("JOAO"));
}

void TestRepositorioRendPJXML::empty_sources_are_not_written_on_save_data()
{
    QTest::addColumn<int>("preenchido"); // -1: nothing
    QTest::addColumn<int>("escritos");
    QTest::newRow("all empty") << -1 << 0;
    // The row names follow the switch cases 0 to 6 in order, each filling just one field.
    const char* nomes[] = {"number", "name", "beneficiary", "income", "tax withheld", "13th salary", "social security"};
    for (int i = 0; i < 7; ++i)
        QTest::newRow(nomes[i]) << i << 1;
}

void TestRepositorioRendPJXML::empty_sources_are_not_written_on_save()
{
    QFETCH(int, preenchido);
    QFETCH(int, escritos);
    auto item = std::make_unique<RendPJ>();
    // Marking the source as a dependant's lets case 2, the beneficiary, be a field that is
    // written. Row -1 shows that the flag alone does not make a source count as filled.
    item->setEhDependente(true);
    switch (preenchido) {
    case 0: item->setCGCCPF(QStringLiteral("1")); break;
    case 1: item->setNomeFontePagadora(QStringLiteral("X")); break;
    case 2: item->setCpfBeneficiario(kCPF); break;
    case 3: item->setRedimentoPJ(1); break;
    case 4: item->setImpostoRetidoFonte(1); break;
    case 5: item->setDecimoTerceiro(1); break;
    case 6: item->setPrevidenciaOficial(1); break;
    default: break;
    }
    const IdDeclaracao id = identidade();
    RepositorioRendPJXML repositorio(*store_);
    repositorio.incluir(id, std::move(item), true);
    repositorio.salvar(id, true);

    const QDomElement lista = store_->elemento(QStringLiteral("RendsPJ")).firstChildElement(QStringLiteral("Dependente"));
    // Counts only the RendPJ elements in the Dependente list: 0 when nothing was filled, 1 when
    // any one field was.
    QCOMPARE(lista.elementsByTagNameNS(RepositorioVAXOFalso::kNamespace, QStringLiteral("RendPJ")).count(), escritos);
    // The cache keeps the item whatever was written.
    QCOMPARE(repositorio.recuperar(id, true)->quantidade(), 1);
}

void TestRepositorioRendPJXML::destroying_after_an_inclusion_writes_the_list()
{
    const IdDeclaracao id = identidade();
    {
        RepositorioRendPJXML repositorio(*store_);
        repositorio.incluir(id, fonteCompleta(false), false);
    }
    // No salvar was called; the one write comes from the destructor, because of the inclusion.
    QCOMPARE(store_->gravacoesDeclaracao, 1);
    store_->fechar();
    RepositorioRendPJXML repositorio(*store_);
    QCOMPARE(repositorio.recuperar(id, false)->quantidade(), 1);
}

void TestRepositorioRendPJXML::clearing_through_the_register_empties_both_lists()
{
    const IdDeclaracao id = identidade();
    RepositorioRendPJXML repositorio(*store_);
    // The register works through the repository, so its clearing reaches the same store.
    CadastroRendPJ cadastro(repositorio);
    cadastro.incluir(id, fonteCompleta(false), false);
    cadastro.incluir(id, fonteCompleta(true), true);
    // Two sources in the dependants' list check that clearing removes every item, not only the
    // first.
    cadastro.incluir(id, fonteCompleta(true), true);

    cadastro.limpar(id);

    // Two writes are expected, for the two lists that held sources.
    QCOMPARE(store_->gravacoesDeclaracao, 2);
    QCOMPARE(store_->elemento(QStringLiteral("RendsPJ"))
                 .elementsByTagNameNS(RepositorioVAXOFalso::kNamespace, QStringLiteral("RendPJ"))
                 .count(),
             0);
    // After clearing, the dependants' total also reads 0.
    QCOMPARE(cadastro.totalRendimentos(id, true), 0.0);
}

void TestRepositorioRendPJXML::failures_raise_the_repositorys_messages_data()
{
    QTest::addColumn<int>("cenario");
    QTest::addColumn<bool>("dependentes");
    QTest::addColumn<QString>("mensagem");
    const QString p = QStringLiteral("Repositório XML - ");
    // Every scenario runs once per list, since each message ends with the list's name.
    for (const bool d : {false, true}) {
        const QString lista = d ? QStringLiteral("Dependente") : QStringLiteral("Titular");
        // Prefixes each row name with the list name so the two passes make distinct rows; the
        // qPrintable buffer lasts through the newRow call that copies it.
        const auto linha = [&](const char* nome) -> QTestData& {
            return QTest::newRow(qPrintable(lista + u' ' + QLatin1String(nome)));
        };
        linha("exclude with inactive declaration")
            << int(kExcluirInativa) << d << p + "Erro ao Excluir Rendimento PJ com Declaração inativa";
        linha("save with inactive declaration")
            << int(kSalvarInativa) << d << p + "Erro ao Salvar Rendimento PJ com Declaração inativa";
        linha("store's own failure goes through")
            << int(kInexistente) << d
            << p + "Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!";
        // Opening the list and reading its document raise different messages, which separates the
        // two failure points in recuperar.
        linha("opening fails") << int(kAberturaFalha) << d
                               << p + "Erro recuperando cache local de Rendimentos PJ " + lista;
        linha("reading fails") << int(kDocumentoFalha) << d
                               << p + "Erro carregando cache local de Rendimentos PJ " + lista;
        linha("including fails") << int(kInclusaoFalha) << d
                                 << p + "Erro ao Incluir Rendimento PJ " + lista + " no repositório";
        linha("writing fails") << int(kGravacaoFalha) << d << p + "Erro salvando Rendimentos PJ " + lista;
        // A document failure during a save gives the same message as a write failure.
        linha("document fails on save") << int(kDocumentoFalhaAoSalvar) << d
                                        << p + "Erro salvando Rendimentos PJ " + lista;
    }
}

void TestRepositorioRendPJXML::failures_raise_the_repositorys_messages()
{
    QFETCH(int, cenario);
    QFETCH(bool, dependentes);
    QFETCH(QString, mensagem);
    IdDeclaracao id = identidade();
    RepositorioRendPJXML repositorio(*store_);
    try {
        switch (cenario) {
        case kExcluirInativa:
            // Nothing was retrieved, so the list is inactive; the test passes a null item and
            // expects the inactive-declaration message.
            repositorio.excluir(id, nullptr, dependentes);
            break;
        case kSalvarInativa:
            // Saving a list never retrieved raises the inactive-declaration message rather than
            // writing.
            repositorio.salvar(id, dependentes);
            break;
        case kInexistente:
            id.setIdDeclaracao(QStringLiteral("22233344405"));
            repositorio.recuperar(id, dependentes);
            break;
        case kAberturaFalha:
            store_->falharAbertura = true;
            repositorio.recuperar(id, dependentes);
            break;
        case kDocumentoFalha:
            store_->falharDocumento = true;
            repositorio.recuperar(id, dependentes);
            break;
        case kInclusaoFalha:
            // Retrieving first keeps recuperar's own messages out of the way, so the document
            // failure is met by incluir.
            repositorio.recuperar(id, dependentes);
            store_->falharDocumento = true;
            repositorio.incluir(id, fonteCompleta(dependentes), dependentes);
            break;
        case kGravacaoFalha:
            // Including first loads the list and gives the save something to write before the
            // write is made to fail.
            repositorio.incluir(id, fonteCompleta(dependentes), dependentes);
            store_->falharGravacao = true;
            repositorio.salvar(id, dependentes);
            break;
        case kDocumentoFalhaAoSalvar:
            repositorio.incluir(id, fonteCompleta(dependentes), dependentes);
            store_->falharDocumento = true;
            repositorio.salvar(id, dependentes);
            break;
        }
        QFAIL("no failure");
    } catch (const ERepositorioXMLError& e) {
        QCOMPARE(e.mensagem(), mensagem);
    }
    // The repository's destructor must not fail on what is left.
    store_->falharAbertura = store_->falharDocumento = store_->falharGravacao = false;
}

VAXO_REGISTRAR_TESTE(TestRepositorioRendPJXML)
#include "TestRepositorioRendPJXML.moc"
