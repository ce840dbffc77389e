/*
 * Tests RepositorioGanhosCapitalXML against real files in a QTemporaryDir, mostly through
 * CadastroGanhosCapital, with RepositorioVAXOXML opened on that directory. Helpers in the
 * anonymous namespace build items with every attribute set off its initial value: each helper
 * writes an empty item through its factory, fills the element with preencherAtributos, and reads a
 * new item back. Cases usually write with one store, repository and cadastro inside a scope. A
 * fresh trio on the same directory then reads the GC file back. init creates the declaration
 * before each case and cleanup deletes the directory. The cases cover factory round trips,
 * byte-equal files from substituirDemonstrativo and from the screens' path, attribute names,
 * defaults, totals, rebuilding a rootless document, clearing, errors for calls made out of order,
 * and writing on destruction.
 */
#include "RegistroTestes.h"

#include "ElementosPreenchidos.h"
#include "RepositorioVAXOFalso.h"

#include "core/Excecao.h"
#include "model/CadastroGanhosCapital.h"
#include "store/FabricaTransportesGanhoCapital.h"
#include "store/RepositorioGanhosCapitalXML.h"
#include "store/RepositorioVAXOXML.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Used as the declaration id, as its CPF and in the GC file's path.
const QString kCpf = QStringLiteral("11144477735");

// An item whose every attribute, in the item and in one entry of each of its
// lists, is off its initial value.
template <typename Fabrica, typename Bem>
std::unique_ptr<Bem> preenchido(const Bem& vazio)
{
    // The item's lists must already hold one entry each, so that their elements exist in the
    // written element and preencherAtributos can fill them too.
    QDomDocument documento;
    QDomElement e = Fabrica::escrever(vazio, documento, RepositorioVAXOFalso::kNamespace);
    preencherAtributos(e);
    return Fabrica::ler(e);
}

template <typename Fabrica, typename Bem>
QString texto(const Bem& bem)
{
    // Items are compared by this written text rather than field by field, so any attribute a
    // factory writes takes part in the comparison.
    QDomDocument documento;
    return textoElemento(Fabrica::escrever(bem, documento, RepositorioVAXOFalso::kNamespace));
}

// The number is set after filling, so two items from this helper differ, and obterPorNumero can
// find each of them.
std::unique_ptr<BemImovelGanhoCapital> imovelCompleto(int numero)
{
    BemImovelGanhoCapital vazio;
    vazio.getColecaoCPGC().append(CalculoPrazoGanhoCapital());
    vazio.getColecaoReducao().append(ReducaoImovelGanhoCapital());
    auto bem = preenchido<FabricaBemImovelGanhoCapital>(vazio);
    bem->setNumeroItem(numero);
    return bem;
}

std::unique_ptr<BemMovelGanhoCapital> movelCompleto()
{
    BemMovelGanhoCapital vazio;
    vazio.getColecaoCPGC().append(CalculoPrazoGanhoCapital());
    return preenchido<FabricaBemMovelGanhoCapital>(vazio);
}

std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> participacaoCompleta()
{
    BemParticipacaoSocietariaGanhoCapital vazio;
    vazio.getColecaoCPGC().append(CalculoPrazoGanhoCapital());
    vazio.getColecaoPACGC().append(PlanilhaApuracaoCusto());
    vazio.getColecaoCAGC().append(CustoAquisicaoParticipacaoSocietaria());
    return preenchido<FabricaBemParticipacaoSocietariaGanhoCapital>(vazio);
}

// Fixed transports checked by the totals cases. The three exempt parts add up as 20.25 + 300.0 +
// 4.75 = 325.0.
TransportesGanhoCapital transportes()
{
    TransportesGanhoCapital t;
    t.setTotalExclusivo(1000.5);
    t.setTotalPequenoValor(20.25);
    t.setTotalUnicoImovel(300.0);
    t.setTotalReducao(4.75);
    t.setTotalImpostoPago(150.07);
    return t;
}

// Local names of the direct child elements in document order, used to check which sections the
// root holds and in what sequence.
QStringList filhos(const QDomElement& pai)
{
    QStringList nomes;
    for (QDomElement e = pai.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        nomes << e.localName();
    return nomes;
}

// Sorted, so the comparison does not depend on the order in which the attribute map lists the
// names.
QStringList nomesAtributos(const QDomElement& e)
{
    QStringList nomes;
    const QDomNamedNodeMap mapa = e.attributes();
    for (int i = 0; i < mapa.count(); ++i)
        nomes << mapa.item(i).toAttr().name();
    nomes.sort();
    return nomes;
}

} // namespace

// The element of an empty item with one entry in each list, once filled off
// its initial values; and the same element written again from the item read
// from it. They differ when an attribute is not read back.
using IdaVolta = std::function<QStringList()>;
// Needed so a std::function can be the type of a QTest data column.
Q_DECLARE_METATYPE(IdaVolta)

template <typename Fabrica, typename Bem>
QStringList idaVolta(const Bem& vazio)
{
    // Returns two texts: the filled element, and the element written again from the item read out
    // of it. An attribute that ler skips comes back at its initial value, so the two texts differ.
    QDomDocument documento;
    QDomElement e = Fabrica::escrever(vazio, documento, RepositorioVAXOFalso::kNamespace);
    preencherAtributos(e);
    return {textoElemento(e), texto<Fabrica>(*Fabrica::ler(e))};
}

using Total = std::function<double(CadastroGanhosCapital&, const IdDeclaracao&)>;
using Operacao = std::function<void(RepositorioGanhosCapitalXML&, const IdDeclaracao&)>;
// Registers the two callable types used as data columns: one reads a total from a cadastro, the
// other runs a repository call.
Q_DECLARE_METATYPE(Total)
Q_DECLARE_METATYPE(Operacao)

class TestRepositorioGanhosCapitalXML : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void the_factories_read_back_every_attribute_they_write_data();
    void the_factories_read_back_every_attribute_they_write();
    void every_attribute_of_the_three_kinds_survives_the_files();
    void replacing_the_demonstrative_whole_writes_what_the_tree_would_data();
    void replacing_the_demonstrative_whole_writes_what_the_tree_would();
    void items_are_written_with_the_attribute_names_of_the_document_data();
    void items_are_written_with_the_attribute_names_of_the_document();
    void a_declaration_without_capital_gains_has_empty_lists_and_zero_transports();
    void any_kind_holding_an_item_means_the_demonstrative_has_data_data();
    void any_kind_holding_an_item_means_the_demonstrative_has_data();
    void totals_come_from_the_transports_data();
    void totals_come_from_the_transports();
    void unreadable_or_missing_attributes_keep_initial_values();
    void a_document_without_root_is_rebuilt_with_the_three_lists();
    void excluding_the_demonstrative_empties_lists_and_transports();
    void operations_out_of_order_fail_with_their_messages_data();
    void operations_out_of_order_fail_with_their_messages();
    void unsaved_changes_are_written_when_the_repository_goes();

private:
    // The GC file path: <dir>/<cpf>/GC<cpf>.xml.
    QString caminhoGC() const { return dir_->path() + u'/' + kCpf + QStringLiteral("/GC") + kCpf + QStringLiteral(".xml"); }
    QDomDocument documentoGC() const;
    // The demonstrative filled as the screens do it, through the tree: the
    // declaration open, the demonstrative cleared, then each kind included
    // and saved.
    void preencherPelaArvore(const QList<const BemImovelGanhoCapital*>& imoveis,
                             const QList<const BemMovelGanhoCapital*>& moveis,
                             const QList<const BemParticipacaoSocietariaGanhoCapital*>& participacoes);

    std::unique_ptr<QTemporaryDir> dir_;
    IdDeclaracao id_;
};

void TestRepositorioGanhosCapitalXML::init()
{
    // A new temporary directory per case. The declaration is retrieved and saved through a store
    // on it, so later stores opened on the same path find its files.
    dir_ = std::make_unique<QTemporaryDir>();
    id_ = IdDeclaracao();
    id_.setIdDeclaracao(kCpf);
    id_.setCPF(kCpf);
    id_.setNome(QStringLiteral("FULANO"));
    id_.setCompleta(true);
    RepositorioVAXOXML store(dir_->path());
    store.recuperarDeclaracao(id_);
    store.salvarDeclaracao(id_);
}

void TestRepositorioGanhosCapitalXML::cleanup()
{
    // Resetting the pointer deletes the temporary directory and everything written into it.
    dir_.reset();
}

QDomDocument TestRepositorioGanhosCapitalXML::documentoGC() const
{
    // Parsed with namespace processing on, so localName and namespaceURI are set. If the file
    // cannot be opened, the result is an empty document.
    QFile arquivo(caminhoGC());
    arquivo.open(QIODevice::ReadOnly);
    QDomDocument documento;
    documento.setContent(arquivo.readAll(), true);
    return documento;
}

void TestRepositorioGanhosCapitalXML::the_factories_read_back_every_attribute_they_write_data()
{
    QTest::addColumn<IdaVolta>("idaVolta");
    QTest::newRow("immovable asset") << IdaVolta([] {
        BemImovelGanhoCapital bem;
        bem.getColecaoCPGC().append(CalculoPrazoGanhoCapital());
        bem.getColecaoReducao().append(ReducaoImovelGanhoCapital());
        return idaVolta<FabricaBemImovelGanhoCapital>(bem);
    });
    QTest::newRow("movable asset") << IdaVolta([] {
        BemMovelGanhoCapital bem;
        bem.getColecaoCPGC().append(CalculoPrazoGanhoCapital());
        return idaVolta<FabricaBemMovelGanhoCapital>(bem);
    });
    QTest::newRow("shareholding") << IdaVolta([] {
        BemParticipacaoSocietariaGanhoCapital bem;
        bem.getColecaoCPGC().append(CalculoPrazoGanhoCapital());
        bem.getColecaoPACGC().append(PlanilhaApuracaoCusto());
        bem.getColecaoCAGC().append(CustoAquisicaoParticipacaoSocietaria());
        return idaVolta<FabricaBemParticipacaoSocietariaGanhoCapital>(bem);
    });
    QTest::newRow("transports") << IdaVolta([] {
        QDomDocument documento;
        QDomElement e = FabricaTransportesGanhoCapital::escrever(TransportesGanhoCapital(), documento,
                                                                 RepositorioVAXOFalso::kNamespace);
        preencherAtributos(e);
        return QStringList{textoElemento(e),
                           textoElemento(FabricaTransportesGanhoCapital::escrever(
                               FabricaTransportesGanhoCapital::ler(e), documento, RepositorioVAXOFalso::kNamespace))};
    });
}

void TestRepositorioGanhosCapitalXML::the_factories_read_back_every_attribute_they_write()
{
    QFETCH(IdaVolta, idaVolta);
    const QStringList textos = idaVolta();
    // No attribute may be left at "0" after filling. Otherwise an attribute that ler ignores could
    // still read back as 0 and match by chance.
    QVERIFY(!textos.first().contains(QStringLiteral("=\"0\"")));
    // Equal texts mean every attribute the factory writes is read back by its ler.
    QCOMPARE(textos.last(), textos.first());
}

void TestRepositorioGanhosCapitalXML::preencherPelaArvore(
    const QList<const BemImovelGanhoCapital*>& imoveis, const QList<const BemMovelGanhoCapital*>& moveis,
    const QList<const BemParticipacaoSocietariaGanhoCapital*>& participacoes)
{
    // Each list is fetched with its get call before items are included and saved. The out-of-order
    // case shows that saving a list that was never retrieved throws. The transports are retrieved
    // first so that excluirDemonstrativo is allowed.
    RepositorioVAXOXML store(dir_->path());
    RepositorioGanhosCapitalXML repositorio(store);
    CadastroGanhosCapital cadastro(repositorio);
    cadastro.getTransportes(id_);
    cadastro.excluirDemonstrativo(id_);
    cadastro.gravarTransportes(id_, transportes());
    cadastro.getBensImoveis(id_);
    for (const BemImovelGanhoCapital* bem : imoveis)
        cadastro.incluirBemImovel(id_, std::make_unique<BemImovelGanhoCapital>(*bem));
    cadastro.gravarBensImoveis(id_);
    cadastro.getBensMoveis(id_);
    for (const BemMovelGanhoCapital* bem : moveis)
        cadastro.incluirBemMovel(id_, std::make_unique<BemMovelGanhoCapital>(*bem));
    cadastro.gravarBensMoveis(id_);
    cadastro.getBensParticipacoes(id_);
    for (const BemParticipacaoSocietariaGanhoCapital* bem : participacoes)
        cadastro.incluirBemParticipacao(id_, std::make_unique<BemParticipacaoSocietariaGanhoCapital>(*bem));
    cadastro.gravarBensParticipacoes(id_);
}

void TestRepositorioGanhosCapitalXML::every_attribute_of_the_three_kinds_survives_the_files()
{
    const auto imovel1 = imovelCompleto(1);
    const auto imovel2 = imovelCompleto(2);
    const auto movel = movelCompleto();
    const auto participacao = participacaoCompleta();
    // Two immovable items numbered 1 and 2, plus one movable item and one shareholding, all with
    // every attribute filled.
    preencherPelaArvore({imovel1.get(), imovel2.get()}, {movel.get()}, {participacao.get()});
    // The root must hold the transports first, then the three lists in this order.
    QCOMPARE(filhos(documentoGC().documentElement()),
             QStringList({"TransportesMovo", "BensImoveis", "BensMoveis", "BensParticipacao"}));

    RepositorioVAXOXML store(dir_->path());
    RepositorioGanhosCapitalXML repositorio(store);
    CadastroGanhosCapital cadastro(repositorio);
    const auto imoveis = cadastro.getBensImoveis(id_);
    QCOMPARE(imoveis->quantidade(), 2);
    QCOMPARE(texto<FabricaBemImovelGanhoCapital>(*imoveis->primeiro()), texto<FabricaBemImovelGanhoCapital>(*imovel1));
    QCOMPARE(texto<FabricaBemImovelGanhoCapital>(*imoveis->ultimo()), texto<FabricaBemImovelGanhoCapital>(*imovel2));
    // The item looked up by number 2 must be the same object as the last one in the list.
    QCOMPARE(imoveis->obterPorNumero(2), imoveis->ultimo());
    const auto moveis = cadastro.getBensMoveis(id_);
    QCOMPARE(moveis->quantidade(), 1);
    QCOMPARE(texto<FabricaBemMovelGanhoCapital>(*moveis->primeiro()), texto<FabricaBemMovelGanhoCapital>(*movel));
    const auto participacoes = cadastro.getBensParticipacoes(id_);
    QCOMPARE(participacoes->quantidade(), 1);
    QCOMPARE(texto<FabricaBemParticipacaoSocietariaGanhoCapital>(*participacoes->primeiro()),
             texto<FabricaBemParticipacaoSocietariaGanhoCapital>(*participacao));

    // A few values read through the model, not only through the factory.
    const BemImovelGanhoCapital& lido = *imoveis->primeiro();
    // Expected values from preencherAtributos. The string attributes hold T followed by the
    // attribute's name, as TEnderecoCEP shows.
    QCOMPARE(lido.getDataAlienacao(), QDate(2002, 3, 15));
    QCOMPARE(lido.getAlienacao(), 7.0);
    QVERIFY(lido.getIndUnicoImovel());
    QCOMPARE(lido.getEnderecoCEP(), QStringLiteral("TEnderecoCEP"));
    QCOMPARE(lido.getColecaoReducao().size(), 1);
    QCOMPARE(lido.getColecaoReducao().first().getAno(), 7);
    QCOMPARE(participacoes->primeiro()->getColecaoCAGC().first().getDescricaoEspecie(), QStringLiteral("TDescricaoEspecie"));

    const TransportesGanhoCapital lidos = cadastro.getTransportes(id_);
    QCOMPARE(lidos.getTotalExclusivo(), 1000.5);
    QCOMPARE(lidos.getTotalImpostoPago(), 150.07);
}

void TestRepositorioGanhosCapitalXML::replacing_the_demonstrative_whole_writes_what_the_tree_would_data()
{
    QTest::addColumn<bool>("todos");
    QTest::newRow("every kind") << true;
    QTest::newRow("immovable assets only, the other lists empty") << false;
}

// A restore replaces the demonstrative whole and writes it as text, item by
// item; the file must be the one the screens' way, through the tree, writes.
void TestRepositorioGanhosCapitalXML::replacing_the_demonstrative_whole_writes_what_the_tree_would()
{
    QFETCH(bool, todos);
    const auto imovel1 = imovelCompleto(1);
    const auto imovel2 = imovelCompleto(2);
    const auto movel = movelCompleto();
    const auto participacao = participacaoCompleta();
    if (todos)
        preencherPelaArvore({imovel1.get(), imovel2.get()}, {movel.get()}, {participacao.get()});
    else
        preencherPelaArvore({imovel1.get(), imovel2.get()}, {}, {});
    // The bytes written through the tree become the expected content for the replacement below.
    QFile arvore(caminhoGC());
    QVERIFY(arvore.open(QIODevice::ReadOnly));
    const QByteArray esperado = arvore.readAll();

    // Over another declaration's store, whose demonstrative it replaces.
    QTemporaryDir outra;
    {
        RepositorioVAXOXML store(outra.path());
        store.recuperarDeclaracao(id_);
        store.salvarDeclaracao(id_);
    }
    RepositorioVAXOXML store(outra.path());
    RepositorioGanhosCapitalXML repositorio(store);
    CadastroGanhosCapital cadastro(repositorio);
    std::vector<std::unique_ptr<BemImovelGanhoCapital>> imoveis;
    imoveis.push_back(std::make_unique<BemImovelGanhoCapital>(*imovel1));
    imoveis.push_back(std::make_unique<BemImovelGanhoCapital>(*imovel2));
    std::vector<std::unique_ptr<BemMovelGanhoCapital>> moveis;
    std::vector<std::unique_ptr<BemParticipacaoSocietariaGanhoCapital>> participacoes;
    if (todos) {
        moveis.push_back(std::make_unique<BemMovelGanhoCapital>(*movel));
        participacoes.push_back(std::make_unique<BemParticipacaoSocietariaGanhoCapital>(*participacao));
    }
    // The vectors are moved in, so the cadastro takes ownership of the copies. In the second row
    // the movable and shareholding lists are passed empty.
    cadastro.substituirDemonstrativo(id_, transportes(), std::move(imoveis), std::move(moveis), std::move(participacoes));

    QFile texto(outra.path() + u'/' + kCpf + QStringLiteral("/GC") + kCpf + QStringLiteral(".xml"));
    QVERIFY(texto.open(QIODevice::ReadOnly));
    // Compared byte for byte: order of sections, attributes and formatting must all match the file
    // written through the tree.
    QCOMPARE(texto.readAll(), esperado);
    // The lists hold the items given, and read them from the text just put.
    QCOMPARE(cadastro.getBensImoveis(id_)->quantidade(), 2);
    QCOMPARE(cadastro.getBensMoveis(id_)->quantidade(), todos ? 1 : 0);
    QCOMPARE(cadastro.getTransportes(id_).getTotalImpostoPago(), 150.07);
}

void TestRepositorioGanhosCapitalXML::items_are_written_with_the_attribute_names_of_the_document_data()
{
    QTest::addColumn<QString>("elemento");
    QTest::addColumn<QStringList>("atributos");

    // Attribute names that all three kinds of item carry. Each row below lists the complete
    // expected set for one element.
    const QStringList comuns{"NumeroItem", "DescricaoBem", "NomeAdquirente", "CGCCPFAdquirente", "DataAlienacao",
                             "Alienacao", "Custo", "Resultado1", "Resultado2", "GanhoCapital", "ImpostoDevido",
                             "Isento", "Exclusivo", "ImpostoPago", "TotalRecebidoPrazo", "IndAlienacaoPrazo",
                             "IndConjuntoBensBaixoVlr", "IndBemIsentoPeqValor", "IndFichaIdentif",
                             "IndFichaApuracao", "IndFichaCalculo", "IndFichaPrazo"};
    const QStringList comumImovelMovel{"DataAquisicao", "DescricaoOperacao"};
    // An immovable item carries the common names, the names it shares with movable items, and its
    // address, reduction and indicator attributes.
    QTest::newRow("immovable") << "BensImoveis"
                               << comuns + comumImovelMovel
            + QStringList{"EnderecoLogradouro", "EnderecoNumero", "EnderecoComplemento", "EnderecoBairro",
                          "EnderecoCEP", "EnderecoMunicipio", "EnderecoUF", "IndRedAmpliacaoReforma",
                          "IndRedAquisParcelada", "IndPropriedadeOutroImov", "IndOutraAlienacao", "IndUnicoImovel",
                          "IndFichaReducao", "IndReducaoUnica", "CustoPermuta", "TotalReducaoDiferida", "Resultado3"};
    QTest::newRow("movable") << "BensMoveis" << comuns + comumImovelMovel;
    QTest::newRow("shareholding") << "BensParticipacao"
                                  << comuns
            + QStringList{"CNPJSociedade", "NomeSociedade", "CidadeSociedade", "SiglaUF", "IndFichaCusto"};
    // The rows below check list entries rather than items: each entry's element is located inside
    // the item element written further down.
    QTest::newRow("instalment month") << "CPGC"
                                      << QStringList{"MesRecebimento", "Recebido", "PercentDiferimento",
                                                     "GanhoCapital", "ImpostoDevido", "ImpostoPago"};
    QTest::newRow("reduction line") << "Reducao"
                                    << QStringList{"Ano", "Parcela", "CoeficienteCusto", "PassivelReducao",
                                                   "PercentualReducao", "Reducao"};
    QTest::newRow("cost sheet line") << "PAC"
                                     << QStringList{"NumeroItem", "CodigoEspecie", "DataAquisicao", "CodigoHistorico",
                                                    "QuantidadeEntrada", "CustoEntrada", "CoeficienteCusto",
                                                    "CustoAtualizado", "QuantidadeSaida", "CustoSaida",
                                                    "QuantidadeSaldo", "Saldo", "SaldoCustoMedioPonderado"};
    QTest::newRow("acquisition cost") << "CAPS"
                                      << QStringList{"CodigoEspecie", "DescricaoEspecie", "QuantidadeAlienada",
                                                     "ValorPonderado", "ValorCusto"};
    QTest::newRow("transports") << "TransportesMovo"
                                << QStringList{"TotalExclusivo", "TotalPequenoValor", "TotalUnicoImovel",
                                               "TotalReducao", "TotalImpostoPago"};
}

void TestRepositorioGanhosCapitalXML::items_are_written_with_the_attribute_names_of_the_document()
{
    QFETCH(QString, elemento);
    QFETCH(QStringList, atributos);

    QDomDocument documento;
    const QString& ns = RepositorioVAXOFalso::kNamespace;
    BemImovelGanhoCapital imovel;
    imovel.getColecaoCPGC().append(CalculoPrazoGanhoCapital());
    imovel.getColecaoReducao().append(ReducaoImovelGanhoCapital());
    BemParticipacaoSocietariaGanhoCapital participacao;
    participacao.getColecaoPACGC().append(PlanilhaApuracaoCusto());
    participacao.getColecaoCAGC().append(CustoAquisicaoParticipacaoSocietaria());
    // Each item is written with one entry per list, so the entry elements exist to be checked.
    const QDomElement eImovel = FabricaBemImovelGanhoCapital::escrever(imovel, documento, ns);
    const QDomElement eParticipacao = FabricaBemParticipacaoSocietariaGanhoCapital::escrever(participacao, documento, ns);
    // Returns the first entry element of the named list element under an item.
    const auto entrada = [](const QDomElement& bem, const QString& lista) {
        return DocumentoXML::filho(bem, lista).firstChildElement();
    };

    QDomElement escrito;
    // Picks the element matching the row's name; any name not listed here falls to the transports.
    if (elemento == u"BensImoveis")
        escrito = eImovel;
    else if (elemento == u"BensMoveis")
        escrito = FabricaBemMovelGanhoCapital::escrever(BemMovelGanhoCapital(), documento, ns);
    else if (elemento == u"BensParticipacao")
        escrito = eParticipacao;
    else if (elemento == u"CPGC")
        escrito = entrada(eImovel, QStringLiteral("ColecaoCPGC"));
    else if (elemento == u"Reducao")
        escrito = entrada(eImovel, QStringLiteral("ColecaoReducao"));
    else if (elemento == u"PAC")
        escrito = entrada(eParticipacao, QStringLiteral("ColecaoPACGC"));
    else if (elemento == u"CAPS")
        escrito = entrada(eParticipacao, QStringLiteral("ColecaoCAGC"));
    else
        escrito = FabricaTransportesGanhoCapital::escrever(TransportesGanhoCapital(), documento, ns);

    // A null element means the list or entry was not written at all.
    QVERIFY(!escrito.isNull());
    atributos.sort();
    QCOMPARE(nomesAtributos(escrito), atributos);
}

void TestRepositorioGanhosCapitalXML::a_declaration_without_capital_gains_has_empty_lists_and_zero_transports()
{
    RepositorioVAXOXML store(dir_->path());
    RepositorioGanhosCapitalXML repositorio(store);
    CadastroGanhosCapital cadastro(repositorio);

    // A declaration whose capital-gains lists were never filled must report no data, empty lists
    // and zero totals.
    QVERIFY(!cadastro.possuiDados(id_));
    QCOMPARE(cadastro.getBensImoveis(id_)->quantidade(), 0);
    QCOMPARE(cadastro.getBensMoveis(id_)->quantidade(), 0);
    QCOMPARE(cadastro.getBensParticipacoes(id_)->quantidade(), 0);
    QCOMPARE(cadastro.ganhosCapitalExclusivo(id_), 0.0);
    QCOMPARE(cadastro.ganhosCapitalIsento(id_), 0.0);
    QCOMPARE(cadastro.ganhosCapitalImpostoPago(id_), 0.0);
    // Reading the transports of a document without them puts empty ones first.
    QCOMPARE(filhos(store.getDocGanhosCapital().documentElement()).first(), QStringLiteral("TransportesMovo"));
}

void TestRepositorioGanhosCapitalXML::any_kind_holding_an_item_means_the_demonstrative_has_data_data()
{
    QTest::addColumn<int>("tipo");
    QTest::newRow("immovable asset") << 0;
    QTest::newRow("movable asset") << 1;
    QTest::newRow("shareholding") << 2;
}

void TestRepositorioGanhosCapitalXML::any_kind_holding_an_item_means_the_demonstrative_has_data()
{
    QFETCH(int, tipo);
    {
        RepositorioVAXOXML store(dir_->path());
        RepositorioGanhosCapitalXML repositorio(store);
        CadastroGanhosCapital cadastro(repositorio);
        // Tipo 0 adds an immovable item, 1 a movable item, 2 a shareholding; each default item is
        // saved with its own list.
        if (tipo == 0) {
            cadastro.incluirBemImovel(id_, std::make_unique<BemImovelGanhoCapital>());
            cadastro.gravarBensImoveis(id_);
        } else if (tipo == 1) {
            cadastro.incluirBemMovel(id_, std::make_unique<BemMovelGanhoCapital>());
            cadastro.gravarBensMoveis(id_);
        } else {
            cadastro.incluirBemParticipacao(id_, std::make_unique<BemParticipacaoSocietariaGanhoCapital>());
            cadastro.gravarBensParticipacoes(id_);
        }
    }
    // A new store reads the saved file, so possuiDados is judged from the file and not from
    // objects still in memory.
    RepositorioVAXOXML store(dir_->path());
    RepositorioGanhosCapitalXML repositorio(store);
    QVERIFY(CadastroGanhosCapital(repositorio).possuiDados(id_));
}

void TestRepositorioGanhosCapitalXML::totals_come_from_the_transports_data()
{
    QTest::addColumn<Total>("total");
    QTest::addColumn<double>("esperado");
    QTest::newRow("exclusive") << Total(&CadastroGanhosCapital::ganhosCapitalExclusivo) << 1000.5;
    QTest::newRow("small value") << Total(&CadastroGanhosCapital::ganhosCapitalPequenoValor) << 20.25;
    QTest::newRow("single property") << Total(&CadastroGanhosCapital::ganhosCapitalUnicoImovel) << 300.0;
    QTest::newRow("reduction") << Total(&CadastroGanhosCapital::ganhosCapitalReducao) << 4.75;
    // The exempt total is expected to add small value, single property and reduction: 20.25 +
    // 300.0 + 4.75 = 325.0.
    QTest::newRow("exempt: the three together") << Total(&CadastroGanhosCapital::ganhosCapitalIsento) << 325.0;
    QTest::newRow("tax paid") << Total(&CadastroGanhosCapital::ganhosCapitalImpostoPago) << 150.07;
}

void TestRepositorioGanhosCapitalXML::totals_come_from_the_transports()
{
    QFETCH(Total, total);
    QFETCH(double, esperado);
    {
        RepositorioVAXOXML store(dir_->path());
        RepositorioGanhosCapitalXML repositorio(store);
        CadastroGanhosCapital cadastro(repositorio);
        // The transports are retrieved before gravarTransportes; saving transports that were never
        // retrieved throws.
        cadastro.getTransportes(id_);
        cadastro.gravarTransportes(id_, transportes());
    }
    RepositorioVAXOXML store(dir_->path());
    RepositorioGanhosCapitalXML repositorio(store);
    CadastroGanhosCapital cadastro(repositorio);
    // The column holds a member function pointer wrapped in a std::function, called with the
    // cadastro and the id.
    QCOMPARE(total(cadastro, id_), esperado);
}

void TestRepositorioGanhosCapitalXML::unreadable_or_missing_attributes_keep_initial_values()
{
    // Writes a GC file by hand with values that cannot be read. As the checks below expect:
    // "1.000,00" with a grouping dot reads as 0; "12,5" reads as 12.5; "x1" and the date
    // "31/02/2002" keep their initial values; an empty Ano reads as 0. The Outro and Comentario
    // elements are skipped, so one reduction line and one item remain.
    QFile arquivo(caminhoGC());
    QVERIFY(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<GanhosCapital xmlns=\"http://www.vaxo2003.org/declaracao\">"
                  "<TransportesMovo TotalExclusivo=\"1.000,00\" TotalImpostoPago=\"12,5\"/>"
                  "<BensImoveis>"
                  "<Bem NumeroItem=\"x1\" Alienacao=\"abc\" Custo=\"10,5\" DataAlienacao=\"31/02/2002\""
                  " DataAquisicao=\"01/02/1999\" IndUnicoImovel=\"true\" DescricaoBem=\"CASA\">"
                  "<ColecaoReducao><Reducao Ano=\"\" Reducao=\"3,25\"/><Outro Ano=\"5\"/></ColecaoReducao>"
                  "</Bem>"
                  "<Comentario NumeroItem=\"9\"/>"
                  "</BensImoveis>"
                  "</GanhosCapital>");
    arquivo.close();

    RepositorioVAXOXML store(dir_->path());
    RepositorioGanhosCapitalXML repositorio(store);
    CadastroGanhosCapital cadastro(repositorio);
    const auto imoveis = cadastro.getBensImoveis(id_);
    QCOMPARE(imoveis->quantidade(), 1);
    const BemImovelGanhoCapital& bem = *imoveis->primeiro();
    const BemImovelGanhoCapital novo;
    // A default-constructed item supplies the initial values, so the test does not depend on what
    // they are.
    QCOMPARE(bem.getNumeroItem(), novo.getNumeroItem());
    QCOMPARE(bem.getAlienacao(), 0.0);
    QCOMPARE(bem.getCusto(), 10.5);
    QCOMPARE(bem.getDataAlienacao(), novo.getDataAlienacao());
    QCOMPARE(bem.getDataAquisicao(), QDate(1999, 2, 1));
    QVERIFY(bem.getIndUnicoImovel());
    // Attributes absent from the element, such as IndFichaPrazo and NomeAdquirente, are expected
    // at their initial values.
    QVERIFY(!bem.getIndFichaPrazo());
    QCOMPARE(bem.getDescricaoBem(), QStringLiteral("CASA"));
    QCOMPARE(bem.getNomeAdquirente(), QString());
    QCOMPARE(bem.getColecaoCPGC().size(), 0);
    QCOMPARE(bem.getColecaoReducao().size(), 1);
    QCOMPARE(bem.getColecaoReducao().first().getAno(), 0);
    QCOMPARE(bem.getColecaoReducao().first().getReducao(), 3.25);
    // The file has no BensMoveis element, yet reading the movable list is expected to give an
    // empty list rather than fail.
    QCOMPARE(cadastro.getBensMoveis(id_)->quantidade(), 0);

    const TransportesGanhoCapital lidos = cadastro.getTransportes(id_);
    QCOMPARE(lidos.getTotalExclusivo(), 0.0);
    QCOMPARE(lidos.getTotalImpostoPago(), 12.5);
}

void TestRepositorioGanhosCapitalXML::a_document_without_root_is_rebuilt_with_the_three_lists()
{
    RepositorioVAXOFalso store;
    store.existentes << kCpf;
    store.abrirDeclaracao(id_);
    // Clearing leaves the document with no root element at all.
    store.getDocGanhosCapital().clear();
    RepositorioGanhosCapitalXML repositorio(store);

    // Retrieving one list is expected to rebuild the root, in the store's namespace, with exactly
    // the three lists and no transports.
    QCOMPARE(repositorio.recuperarBensMoveis(id_)->quantidade(), 0);
    const QDomElement raiz = store.getDocGanhosCapital().documentElement();
    QCOMPARE(raiz.localName(), QStringLiteral("GanhosCapital"));
    QCOMPARE(raiz.namespaceURI(), RepositorioVAXOFalso::kNamespace);
    QCOMPARE(filhos(raiz), QStringList({"BensImoveis", "BensMoveis", "BensParticipacao"}));
}

void TestRepositorioGanhosCapitalXML::excluding_the_demonstrative_empties_lists_and_transports()
{
    {
        // First session: transports, one immovable item and one shareholding are saved to the
        // file.
        RepositorioVAXOXML store(dir_->path());
        RepositorioGanhosCapitalXML repositorio(store);
        CadastroGanhosCapital cadastro(repositorio);
        cadastro.getTransportes(id_);
        cadastro.gravarTransportes(id_, transportes());
        cadastro.incluirBemImovel(id_, imovelCompleto(1));
        cadastro.gravarBensImoveis(id_);
        cadastro.incluirBemParticipacao(id_, participacaoCompleta());
        cadastro.gravarBensParticipacoes(id_);
    }
    {
        RepositorioVAXOXML store(dir_->path());
        RepositorioGanhosCapitalXML repositorio(store);
        CadastroGanhosCapital cadastro(repositorio);
        const auto imoveis = cadastro.getBensImoveis(id_);
        QCOMPARE(imoveis->quantidade(), 1);
        // The immovable list was retrieved just above; excluirDemonstrativo before any retrieval
        // throws, as the out-of-order case checks.
        cadastro.excluirDemonstrativo(id_);
        // A cursor handed out before looks at the emptied list.
        QCOMPARE(imoveis->quantidade(), 0);
        QVERIFY(!cadastro.possuiDados(id_));
        QCOMPARE(cadastro.ganhosCapitalExclusivo(id_), 0.0);
        // Saves the transports as excluirDemonstrativo left them, so the next session reads them
        // back empty.
        cadastro.gravarTransportes(id_);
    }
    // Third session: after reopening, nothing may remain of the data saved in the first session.
    RepositorioVAXOXML store(dir_->path());
    RepositorioGanhosCapitalXML repositorio(store);
    CadastroGanhosCapital cadastro(repositorio);
    QVERIFY(!cadastro.possuiDados(id_));
    QCOMPARE(cadastro.ganhosCapitalImpostoPago(id_), 0.0);
}

void TestRepositorioGanhosCapitalXML::operations_out_of_order_fail_with_their_messages_data()
{
    QTest::addColumn<Operacao>("operacao");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("save immovable") << Operacao([](auto& r, const auto& id) { r.salvarBensImoveis(id); })
                                    << "Repositório XML - Salvar Bens Imóveis antes de Recuperar Bens Imóveis";
    QTest::newRow("save movable") << Operacao([](auto& r, const auto& id) { r.salvarBensMoveis(id); })
                                  << "Repositório XML - Salvar Bens Móveis antes de Recuperar Bens Móveis";
    QTest::newRow("save shareholdings")
        << Operacao([](auto& r, const auto& id) { r.salvarBensParticipacoes(id); })
        << "Repositório XML - Salvar Bens Participações Societária antes de Recuperar Bens Participações Societária";
    // The null pointer is never used, because the call is expected to throw before it reaches the
    // item.
    QTest::newRow("exclude movable") << Operacao([](auto& r, const auto& id) { r.excluirBemMovel(id, nullptr); })
                                     << "Repositório XML - Excluir Bens Móveis antes de Recuperar Bens Móveis";
    QTest::newRow("clear demonstrative")
        << Operacao([](auto& r, const auto& id) { r.excluirRepositorio(id); })
        << "Repositório XML - Excluir Repositório Ganhos de Capital antes de Recuperar Repositório";
    QTest::newRow("update transports")
        << Operacao([](auto& r, const auto& id) { r.atualizarTransportes(id, TransportesGanhoCapital()); })
        << "Repositório XML - Atualizar Transportes Ganho de Capital antes de Recuperar Transportes Ganho de Capital";
    QTest::newRow("save transports")
        << Operacao([](auto& r, const auto& id) { r.salvarTransportes(id); })
        << "Repositório XML - Salvar Transportes Ganho de Capital antes de Recuperar Transportes Ganho de Capital";
    // Uses an id whose declaration was never created in the directory, so its files cannot be
    // found.
    QTest::newRow("missing declaration")
        << Operacao([](auto& r, const auto&) {
               IdDeclaracao outra;
               outra.setIdDeclaracao(QStringLiteral("52998224725"));
               r.recuperarBensImoveis(outra);
           })
        << "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!";
}

void TestRepositorioGanhosCapitalXML::operations_out_of_order_fail_with_their_messages()
{
    QFETCH(Operacao, operacao);
    QFETCH(QString, mensagem);
    RepositorioVAXOXML store(dir_->path());
    RepositorioGanhosCapitalXML repositorio(store);
    // The file's content before the call; a failed call must leave it unchanged.
    const QByteArray antes = documentoGC().toByteArray();
    try {
        operacao(repositorio, id_);
        QFAIL("no failure");
    } catch (const ERepositorioXMLError& erro) {
        QCOMPARE(erro.mensagem(), mensagem);
    }
    // Compares the re-read file with the copy taken before the call: a failing call must not write
    // anything.
    QCOMPARE(documentoGC().toByteArray(), antes);
}

void TestRepositorioGanhosCapitalXML::unsaved_changes_are_written_when_the_repository_goes()
{
    {
        RepositorioVAXOXML store(dir_->path());
        RepositorioGanhosCapitalXML repositorio(store);
        // Items are included without any salvar. Destroying the repository at the end of the scope
        // must write them.
        repositorio.incluirBemMovel(id_, movelCompleto());
        repositorio.incluirBemParticipacao(id_, participacaoCompleta());
    }
    RepositorioVAXOXML store(dir_->path());
    RepositorioGanhosCapitalXML repositorio(store);
    QCOMPARE(repositorio.recuperarBensMoveis(id_)->quantidade(), 1);
    QCOMPARE(repositorio.recuperarBensParticipacoes(id_)->quantidade(), 1);
    // The immovable list was never touched, so it is expected empty after reopening.
    QCOMPARE(repositorio.recuperarBensImoveis(id_)->quantidade(), 0);
}

VAXO_REGISTRAR_TESTE(TestRepositorioGanhosCapitalXML)
#include "TestRepositorioGanhosCapitalXML.moc"
