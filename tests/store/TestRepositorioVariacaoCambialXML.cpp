/*
 * Tests the XML storage of foreign-currency variation items of four kinds (reais, foreign
 * currency, mixed and cash), from single elements up to whole files on disk.
 * FabricaVariacaoCambial turns an item into a DOM element and back. RepositorioVariacaoCambialXML
 * keeps each declaration's items and transports in the document of a RepositorioVAXOXML store, and
 * CadastroVariacaoCambial works on top of that repository. Each test gets a fresh temporary
 * directory in which init has already recovered and saved a declaration. Writes go through the
 * repository only after a recovery, since the failure rows show that saving, updating or excluding
 * earlier throws.
 */
#include "RegistroTestes.h"

#include "ElementosPreenchidos.h"
#include "RepositorioVAXOFalso.h"

#include "core/Excecao.h"
#include "model/CadastroVariacaoCambial.h"
#include "store/FabricaVariacaoCambial.h"
#include "store/RepositorioVAXOXML.h"
#include "store/RepositorioVariacaoCambialXML.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Serves as both the declaration id and the CPF, and names both the folder and the VC file that
// caminhoVC builds.
const QString kCpf = QStringLiteral("11144477735");

// An item of the kind whose every attribute, in the item, its assessments
// and one entry of each of its lists, is off its initial value.
std::unique_ptr<VariacaoCambial> preenchido(const VariacaoCambial& vazio, int tipo)
{
    QDomDocument documento;
    QDomElement e = FabricaVariacaoCambial::escrever(vazio, tipo, documento, RepositorioVAXOFalso::kNamespace);
    // Filling only reaches attributes present in the written element; callers first append one
    // entry to each list so that list entries have attributes to fill.
    preencherAtributos(e);
    return FabricaVariacaoCambial::ler(e, tipo);
}

// Lets two items be compared by the text of the elements they write, so a difference in any
// written attribute shows up.
QString texto(const VariacaoCambial& item, int tipo)
{
    QDomDocument documento;
    return textoElemento(FabricaVariacaoCambial::escrever(item, tipo, documento, RepositorioVAXOFalso::kNamespace));
}

// Numbered so that two reais items in one declaration stay distinct and can be found by
// obterPorNumero.
std::unique_ptr<VariacaoCambialReais> reaisCompleta(int numero)
{
    VariacaoCambialReais vazio;
    vazio.getColecaoPrazoVCReal().append(PrazoVC());
    auto item = preenchido(vazio, VariacaoCambial::kReais);
    // The cast holds because ler with kReais builds a reais item, as the later tests read it back
    // through itensComo<VariacaoCambialReais>.
    auto reais = std::unique_ptr<VariacaoCambialReais>(static_cast<VariacaoCambialReais*>(item.release()));
    reais->setNumeroItem(numero);
    // Set after filling: an empty date is not written as an attribute, as the last-instalment test
    // shows, so the filling step cannot reach it.
    reais->setDataUltimaParcela(QDate(2002, 11, 10));
    return reais;
}

std::unique_ptr<VariacaoCambialMEstrangeira> estrangeiraCompleta()
{
    VariacaoCambialMEstrangeira vazio;
    vazio.getColecaoPrazoVCE().append(PrazoVCEstrangeira());
    auto item = preenchido(vazio, VariacaoCambial::kMEstrangeira);
    return std::unique_ptr<VariacaoCambialMEstrangeira>(static_cast<VariacaoCambialMEstrangeira*>(item.release()));
}

// Fills the three lists of a mixed item: real assessment terms, foreign assessment terms and
// consolidated taxes.
std::unique_ptr<VariacaoCambialMista> mistaCompleta()
{
    VariacaoCambialMista vazio;
    vazio.getApuracaoReal().getColecaoPrazoVCReal().append(PrazoVC());
    vazio.getApuracaoEstrangeira().getColecaoPrazoVCE().append(PrazoVCEstrangeira());
    vazio.getColecaoICM().append(ImpostoConsolidadoMistoVC());
    auto item = preenchido(vazio, VariacaoCambial::kMista);
    auto mista = std::unique_ptr<VariacaoCambialMista>(static_cast<VariacaoCambialMista*>(item.release()));
    // The real assessment's date is empty before this line, so it is not written and filling
    // cannot set it; it is set here instead.
    mista->getApuracaoReal().setDataUltimaParcela(QDate(2002, 12, 1));
    return mista;
}

std::unique_ptr<Especie> especieCompleta()
{
    Especie vazio;
    vazio.getColecaoCAE().append(CustoAlienacaoEspecie());
    auto item = preenchido(vazio, VariacaoCambial::kEspecie);
    return std::unique_ptr<Especie>(static_cast<Especie*>(item.release()));
}

// Five different values, one per field, so that each totals row would fail if its total read
// another field.
TransportesVariacaoCambial transportes()
{
    TransportesVariacaoCambial t;
    t.setIsentoBens(11.5);
    t.setImpostoBens(22.25);
    t.setExclusivoBens(33.0);
    t.setImpostoEspecie(44.75);
    t.setExclusivoEspecie(55.01);
    return t;
}

// Returns the local names of the direct child elements in document order; the tests use it to
// check which lists a file holds and in what order.
QStringList filhos(const QDomElement& pai)
{
    QStringList nomes;
    for (QDomElement e = pai.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        nomes << e.localName();
    return nomes;
}

} // namespace

// The element of an empty item of the kind, with one entry in each list, once
// filled off its initial values; and the same element written again from the
// item read from it. They differ when an attribute is not read back.
using IdaVoltaVC = std::function<QStringList()>;
// Registered so that a std::function can travel through a QTest data column.
Q_DECLARE_METATYPE(IdaVoltaVC)

template <typename Item>
QStringList idaVolta(Item vazio, int tipo)
{
    QDomDocument documento;
    QDomElement e = FabricaVariacaoCambial::escrever(vazio, tipo, documento, RepositorioVAXOFalso::kNamespace);
    preencherAtributos(e);
    // Taking the item by value leaves the caller's item as it was; the first string holds what was
    // written, the second what survives one read.
    return {textoElemento(e), texto(*FabricaVariacaoCambial::ler(e, tipo), tipo)};
}

using TotalVC = std::function<double(CadastroVariacaoCambial&, const IdDeclaracao&)>;
using OperacaoVC = std::function<void(RepositorioVariacaoCambialXML&, const IdDeclaracao&)>;
// TotalVC is bound to CadastroVariacaoCambial member functions, and OperacaoVC lets each failure
// row choose which repository call to make.
Q_DECLARE_METATYPE(TotalVC)
Q_DECLARE_METATYPE(OperacaoVC)

class TestRepositorioVariacaoCambialXML : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void the_factory_reads_back_every_attribute_it_writes_data();
    void the_factory_reads_back_every_attribute_it_writes();
    void every_attribute_of_the_four_kinds_survives_the_files();
    void replacing_the_demonstrative_whole_writes_what_the_tree_would_data();
    void replacing_the_demonstrative_whole_writes_what_the_tree_would();
    void the_last_instalment_date_is_written_only_when_filled_data();
    void the_last_instalment_date_is_written_only_when_filled();
    void a_declaration_without_foreign_currency_gains_has_four_empty_lists_and_zero_transports();
    void excluding_the_demonstrative_empties_lists_and_puts_empty_transports_first();
    void totals_come_from_the_transports_data();
    void totals_come_from_the_transports();
    void unreadable_or_missing_attributes_keep_initial_values();
    void failures_carry_their_messages_and_write_nothing_data();
    void failures_carry_their_messages_and_write_nothing();
    void an_item_goes_into_the_document_of_its_declaration();

private:
    // Layout is <dir>/<kCpf>/VC<kCpf>.xml; the replacement test builds the same path under another
    // directory.
    QString caminhoVC() const { return dir_->path() + u'/' + kCpf + QStringLiteral("/VC") + kCpf + QStringLiteral(".xml"); }
    // Reads the whole file as bytes, so files are compared byte for byte.
    QByteArray arquivoVC() const;

    // Held by pointer so cleanup can delete the directory and its files with reset.
    std::unique_ptr<QTemporaryDir> dir_;
    IdDeclaracao id_;
};

void TestRepositorioVariacaoCambialXML::init()
{
    // A new directory per test keeps files from leaking between tests.
    dir_ = std::make_unique<QTemporaryDir>();
    id_ = IdDeclaracao();
    id_.setIdDeclaracao(kCpf);
    id_.setCPF(kCpf);
    id_.setNome(QStringLiteral("FULANO"));
    id_.setCompleta(true);
    // Recovering and then saving the declaration leaves its folder and files on disk; later stores
    // open them, and the hand-written file test needs the folder to exist.
    RepositorioVAXOXML store(dir_->path());
    store.recuperarDeclaracao(id_);
    store.salvarDeclaracao(id_);
}

void TestRepositorioVariacaoCambialXML::cleanup()
{
    // Deletes the temporary directory together with every file the test wrote.
    dir_.reset();
}

QByteArray TestRepositorioVariacaoCambialXML::arquivoVC() const
{
    QFile arquivo(caminhoVC());
    arquivo.open(QIODevice::ReadOnly);
    return arquivo.readAll();
}

// One row per kind. Each row appends one entry to every list so list attributes are tested too,
// and sets the dates that would otherwise not be written.
void TestRepositorioVariacaoCambialXML::the_factory_reads_back_every_attribute_it_writes_data()
{
    QTest::addColumn<IdaVoltaVC>("idaVolta");
    QTest::newRow("acquired in reais") << IdaVoltaVC([] {
        VariacaoCambialReais item;
        item.getColecaoPrazoVCReal().append(PrazoVC());
        item.setDataUltimaParcela(QDate(2002, 11, 10));
        return idaVolta(item, VariacaoCambial::kReais);
    });
    QTest::newRow("acquired in foreign currency") << IdaVoltaVC([] {
        VariacaoCambialMEstrangeira item;
        item.getColecaoPrazoVCE().append(PrazoVCEstrangeira());
        return idaVolta(item, VariacaoCambial::kMEstrangeira);
    });
    QTest::newRow("mixed") << IdaVoltaVC([] {
        VariacaoCambialMista item;
        item.getApuracaoReal().getColecaoPrazoVCReal().append(PrazoVC());
        item.getApuracaoReal().setDataUltimaParcela(QDate(2002, 12, 1));
        item.getApuracaoEstrangeira().getColecaoPrazoVCE().append(PrazoVCEstrangeira());
        item.getColecaoICM().append(ImpostoConsolidadoMistoVC());
        return idaVolta(item, VariacaoCambial::kMista);
    });
    QTest::newRow("currency in cash") << IdaVoltaVC([] {
        Especie item;
        item.getColecaoCAE().append(CustoAlienacaoEspecie());
        return idaVolta(item, VariacaoCambial::kEspecie);
    });
}

void TestRepositorioVariacaoCambialXML::the_factory_reads_back_every_attribute_it_writes()
{
    QFETCH(IdaVoltaVC, idaVolta);
    const QStringList textos = idaVolta();
    // An attribute still at "0" would compare equal after the round trip even if it were never
    // read, so the test first checks that filling changed every attribute.
    QVERIFY(!textos.first().contains(QStringLiteral("=\"0\"")));
    // Equal text means every written attribute was read back into the item and written again the
    // same way.
    QCOMPARE(textos.last(), textos.first());
}

void TestRepositorioVariacaoCambialXML::every_attribute_of_the_four_kinds_survives_the_files()
{
    const auto reais1 = reaisCompleta(1);
    const auto reais2 = reaisCompleta(2);
    const auto estrangeira = estrangeiraCompleta();
    const auto mista = mistaCompleta();
    const auto especie = especieCompleta();
    {
        RepositorioVAXOXML store(dir_->path());
        RepositorioVariacaoCambialXML repositorio(store);
        CadastroVariacaoCambial cadastro(repositorio);
        // As the import does: clear, fill, write.
        cadastro.getTransportes(id_);
        cadastro.excluirDemonstrativo(id_);
        cadastro.incluirVariacaoReais(id_, *reais1);
        cadastro.incluirVariacaoReais(id_, *reais2);
        cadastro.incluirVariacaoMEstrangeira(id_, *estrangeira);
        cadastro.incluirVariacaoMista(id_, *mista);
        cadastro.incluirEspecie(id_, *especie);
        cadastro.gravarTransportes(id_, transportes());
        // The block ends so this store is gone before the file is read; what follows must come
        // from disk.
        cadastro.gravar(id_);
    }
    QDomDocument documento;
    QVERIFY(documento.setContent(arquivoVC(), true));
    // The transports come first, then the lists of the four kinds.
    QCOMPARE(filhos(documento.documentElement()), QStringList({"TransportesVC", "REAIS", "ESTRANGEIRAS", "MISTAS", "ESPECIES"}));

    // A new store and repository over the same directory, so every value below is read from the
    // file.
    RepositorioVAXOXML store(dir_->path());
    RepositorioVariacaoCambialXML repositorio(store);
    CadastroVariacaoCambial cadastro(repositorio);
    const auto lidosReais = cadastro.getVariacoesReais(id_);
    QCOMPARE(lidosReais->quantidade(), 2);
    // Reais items keep their inclusion order: the first is number 1, the last number 2.
    QCOMPARE(texto(*lidosReais->primeiro(), VariacaoCambial::kReais), texto(*reais1, VariacaoCambial::kReais));
    QCOMPARE(texto(*lidosReais->ultimo(), VariacaoCambial::kReais), texto(*reais2, VariacaoCambial::kReais));
    // Lookup by number must return the same object as ultimo, not a copy.
    QCOMPARE(lidosReais->obterPorNumero(2), lidosReais->ultimo());
    const auto lidasEstrangeiras = cadastro.getVariacoesMEstrangeira(id_);
    QCOMPARE(lidasEstrangeiras->quantidade(), 1);
    QCOMPARE(texto(*lidasEstrangeiras->primeiro(), VariacaoCambial::kMEstrangeira),
             texto(*estrangeira, VariacaoCambial::kMEstrangeira));
    const auto lidasMistas = cadastro.getVariacoesMistas(id_);
    QCOMPARE(lidasMistas->quantidade(), 1);
    QCOMPARE(texto(*lidasMistas->primeiro(), VariacaoCambial::kMista), texto(*mista, VariacaoCambial::kMista));
    const auto lidasEspecies = cadastro.getEspecies(id_);
    QCOMPARE(lidasEspecies->quantidade(), 1);
    QCOMPARE(texto(*lidasEspecies->primeiro(), VariacaoCambial::kEspecie), texto(*especie, VariacaoCambial::kEspecie));

    // A few values read through the model, not only through the factory.
    const VariacaoCambialReais* reais = lidosReais->itensComo<VariacaoCambialReais>().first();
    // The expected values are the ones the filling helper writes into the element before it is
    // read back.
    QCOMPARE(reais->getDataUltimaParcela(), QDate(2002, 11, 10));
    QCOMPARE(reais->getIdentificacaoVC().getDescricaoBem(), QStringLiteral("TDescricaoBem"));
    QCOMPARE(reais->getColecaoPrazoVCReal().first().getNumeroOrdem(), 7);
    const VariacaoCambialMista* lidaMista = lidasMistas->itensComo<VariacaoCambialMista>().first();
    QCOMPARE(lidaMista->getApuracaoReal().getDataUltimaParcela(), QDate(2002, 12, 1));
    QCOMPARE(lidaMista->getApuracaoEstrangeira().getColecaoPrazoVCE().first().getCotacaoDolar(), 7.0);
    QCOMPARE(lidaMista->getColecaoICM().first().getData(), QDate(2002, 3, 15));
    QCOMPARE(lidasEspecies->itensComo<Especie>().first()->getColecaoCAE().first().getAdquirente(), QStringLiteral("TAdquirente"));
    // True once any list holds an item.
    QVERIFY(cadastro.possuiDados(id_));
}

void TestRepositorioVariacaoCambialXML::replacing_the_demonstrative_whole_writes_what_the_tree_would_data()
{
    // With comTransportes false the transports are never written; tipos lists the kinds in the
    // order they are included.
    QTest::addColumn<bool>("comTransportes");
    QTest::addColumn<QList<int>>("tipos");
    QTest::newRow("transports and every kind")
        << true
        << QList<int>{VariacaoCambial::kReais, VariacaoCambial::kReais, VariacaoCambial::kMEstrangeira,
                      VariacaoCambial::kMista, VariacaoCambial::kEspecie};
    // The cash list is started before the reais list, and the second cash item joins the list that
    // already exists.
    QTest::newRow("no transports, a kind's list where its first item comes")
        << false << QList<int>{VariacaoCambial::kEspecie, VariacaoCambial::kReais, VariacaoCambial::kEspecie};
    // Only the exclusion happens, which leaves just the empty transports.
    QTest::newRow("nothing at all") << false << QList<int>{};
}

// A restore replaces the demonstrative whole and writes it as text, item by
// item; the file must be the one inclusions one by one, through the tree,
// write.
void TestRepositorioVariacaoCambialXML::replacing_the_demonstrative_whole_writes_what_the_tree_would()
{
    QFETCH(bool, comTransportes);
    QFETCH(QList<int>, tipos);
    std::vector<std::unique_ptr<VariacaoCambial>> itens;
    for (const int tipo : tipos) {
        switch (tipo) {
        // Reais items are numbered by position, so in the second row the single reais item is
        // number 2.
        case VariacaoCambial::kReais: itens.push_back(reaisCompleta(static_cast<int>(itens.size()) + 1)); break;
        case VariacaoCambial::kMEstrangeira: itens.push_back(estrangeiraCompleta()); break;
        case VariacaoCambial::kMista: itens.push_back(mistaCompleta()); break;
        // The rows use only the four kinds, so everything else here is a cash item.
        default: itens.push_back(especieCompleta()); break;
        }
    }
    {
        RepositorioVAXOXML store(dir_->path());
        RepositorioVariacaoCambialXML repositorio(store);
        CadastroVariacaoCambial cadastro(repositorio);
        cadastro.getTransportes(id_);
        cadastro.excluirDemonstrativo(id_);
        if (comTransportes)
            cadastro.gravarTransportes(id_, transportes());
        // Included through the repository by kind, the same call the replacement must match.
        for (qsizetype i = 0; i < tipos.size(); ++i)
            repositorio.incluir(id_, tipos[i], *itens[static_cast<size_t>(i)]);
        cadastro.gravar(id_);
    }
    // The file written item by item through the document tree is the expected result.
    const QByteArray esperado = arquivoVC();

    // Over another declaration's store, whose demonstrative it replaces.
    QTemporaryDir outra;
    {
        // Prepares the second directory the same way init does, so its declaration files exist.
        RepositorioVAXOXML store(outra.path());
        store.recuperarDeclaracao(id_);
        store.salvarDeclaracao(id_);
    }
    RepositorioVAXOXML store(outra.path());
    RepositorioVariacaoCambialXML repositorio(store);
    std::vector<std::pair<int, const VariacaoCambial*>> pares;
    for (qsizetype i = 0; i < tipos.size(); ++i)
        pares.emplace_back(tipos[i], itens[static_cast<size_t>(i)].get());
    const TransportesVariacaoCambial t = transportes();
    // Called without any earlier recovery on this repository. A null transports pointer must give
    // the same file as an exclusion with no transports written afterwards.
    repositorio.substituirDemonstrativo(id_, comTransportes ? &t : nullptr, pares);

    QFile texto(outra.path() + u'/' + kCpf + QStringLiteral("/VC") + kCpf + QStringLiteral(".xml"));
    QVERIFY(texto.open(QIODevice::ReadOnly));
    // Byte equality means the text writer must match the tree's output exactly, including
    // attribute order and formatting.
    QCOMPARE(texto.readAll(), esperado);
    // After the replacement, the repository's view of the data must agree with the file; here the
    // count of cash items is checked.
    QCOMPARE(repositorio.recuperar(id_, VariacaoCambial::kEspecie)->quantidade(),
             static_cast<int>(tipos.count(VariacaoCambial::kEspecie)));
}

void TestRepositorioVariacaoCambialXML::the_last_instalment_date_is_written_only_when_filled_data()
{
    QTest::addColumn<QDate>("data");
    QTest::addColumn<bool>("escrita");
    // The row calls this date empty; the check below requires that it is not written and that
    // reading yields it again.
    QTest::newRow("empty date") << QDate(1870, 12, 31) << false;
    QTest::newRow("filled") << QDate(2002, 10, 5) << true;
}

void TestRepositorioVariacaoCambialXML::the_last_instalment_date_is_written_only_when_filled()
{
    QFETCH(QDate, data);
    QFETCH(bool, escrita);
    VariacaoCambialReais item;
    item.setDataUltimaParcela(data);
    QDomDocument documento;
    const QDomElement e = FabricaVariacaoCambial::escrever(item, VariacaoCambial::kReais, documento, RepositorioVAXOFalso::kNamespace);
    QCOMPARE(e.hasAttribute(QStringLiteral("DataUltimaParcela")), escrita);
    const auto lido = FabricaVariacaoCambial::ler(e, VariacaoCambial::kReais);
    // With no attribute, the read item keeps its initial date, so this passes only when that
    // initial date equals the one set.
    QCOMPARE(static_cast<VariacaoCambialReais&>(*lido).getDataUltimaParcela(), data);
}

// After init alone, every list is empty, primeiro gives null on an empty list, and each total is
// zero.
void TestRepositorioVariacaoCambialXML::a_declaration_without_foreign_currency_gains_has_four_empty_lists_and_zero_transports()
{
    RepositorioVAXOXML store(dir_->path());
    RepositorioVariacaoCambialXML repositorio(store);
    CadastroVariacaoCambial cadastro(repositorio);
    QVERIFY(!cadastro.possuiDados(id_));
    QCOMPARE(cadastro.getVariacoesReais(id_)->quantidade(), 0);
    QCOMPARE(cadastro.getVariacoesMEstrangeira(id_)->quantidade(), 0);
    QCOMPARE(cadastro.getVariacoesMistas(id_)->quantidade(), 0);
    QCOMPARE(cadastro.getEspecies(id_)->quantidade(), 0);
    QVERIFY(cadastro.getEspecies(id_)->primeiro() == nullptr);
    QCOMPARE(cadastro.variacaoCambialIsento(id_), 0.0);
    QCOMPARE(cadastro.variacaoCambialExclusivoBens(id_), 0.0);
    QCOMPARE(cadastro.variacaoCambialImpostoEspecie(id_), 0.0);
}

void TestRepositorioVariacaoCambialXML::excluding_the_demonstrative_empties_lists_and_puts_empty_transports_first()
{
    {
        RepositorioVAXOXML store(dir_->path());
        RepositorioVariacaoCambialXML repositorio(store);
        CadastroVariacaoCambial cadastro(repositorio);
        // Writes a mixed item, a cash item and the transports, then saves, so the exclusion below
        // starts from a file with data.
        cadastro.incluirVariacaoMista(id_, *mistaCompleta());
        cadastro.incluirEspecie(id_, *especieCompleta());
        cadastro.gravarTransportes(id_, transportes());
        cadastro.gravar(id_);
    }
    RepositorioVAXOXML store(dir_->path());
    RepositorioVariacaoCambialXML repositorio(store);
    CadastroVariacaoCambial cadastro(repositorio);
    QVERIFY(cadastro.possuiDados(id_));
    // Exclusion empties every list and zeroes the transports in memory before anything is saved.
    cadastro.excluirDemonstrativo(id_);
    QVERIFY(!cadastro.possuiDados(id_));
    QCOMPARE(cadastro.getTransportes(id_).getExclusivoEspecie(), 0.0);
    // Only the empty transports remain in the document; the lists of the four kinds are gone.
    QCOMPARE(filhos(store.getDocVariacaoCambial().documentElement()), QStringList({"TransportesVC"}));
    cadastro.gravar(id_);

    // A new store confirms that the saved file holds no data.
    RepositorioVAXOXML outro(dir_->path());
    RepositorioVariacaoCambialXML relido(outro);
    QVERIFY(!relido.possuiDados(id_));
}

void TestRepositorioVariacaoCambialXML::totals_come_from_the_transports_data()
{
    QTest::addColumn<TotalVC>("total");
    QTest::addColumn<double>("esperado");
    // Each row pairs one total with the transports field that holds its value in transportes().
    QTest::newRow("exempt") << TotalVC(&CadastroVariacaoCambial::variacaoCambialIsento) << 11.5;
    QTest::newRow("tax paid on assets") << TotalVC(&CadastroVariacaoCambial::variacaoCambialImpostoPagoBens) << 22.25;
    QTest::newRow("exclusive, assets") << TotalVC(&CadastroVariacaoCambial::variacaoCambialExclusivoBens) << 33.0;
    QTest::newRow("tax, cash") << TotalVC(&CadastroVariacaoCambial::variacaoCambialImpostoEspecie) << 44.75;
    QTest::newRow("exclusive, cash") << TotalVC(&CadastroVariacaoCambial::variacaoCambialExclusivoEspecie) << 55.01;
}

void TestRepositorioVariacaoCambialXML::totals_come_from_the_transports()
{
    QFETCH(TotalVC, total);
    QFETCH(double, esperado);
    {
        RepositorioVAXOXML store(dir_->path());
        RepositorioVariacaoCambialXML repositorio(store);
        CadastroVariacaoCambial cadastro(repositorio);
        // Recovers first, because updating the transports before a recovery throws.
        cadastro.getTransportes(id_);
        // No gravar follows: the second store reads these values from disk, so gravarTransportes
        // writes the file by itself.
        cadastro.gravarTransportes(id_, transportes());
    }
    RepositorioVAXOXML store(dir_->path());
    RepositorioVariacaoCambialXML repositorio(store);
    CadastroVariacaoCambial cadastro(repositorio);
    QCOMPARE(total(cadastro, id_), esperado);
}

void TestRepositorioVariacaoCambialXML::unreadable_or_missing_attributes_keep_initial_values()
{
    QFile arquivo(caminhoVC());
    QVERIFY(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Each attribute is unreadable, empty, comma-decimal or missing, and some elements are
    // unknown; the checks below give the value each one yields.
    arquivo.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<VariacaoCambial xmlns=\"http://www.vaxo2003.org/declaracao\">"
                  "<TransportesVC IsentoBens=\"x\" ImpostoBens=\"2,5\"/>"
                  "<REAIS>"
                  "<Variacao NumeroItem=\"3\" Aquisicao=\"1e\" Alienacao=\"100,25\" DataUltimaParcela=\"\" IndFichaAjuste=\"sim\">"
                  "<ColecaoPrazoVCReal><PRAZOVC DataRecebimentoParcela=\"32/01/2002\" RecebidoParcela=\"5\"/><Nada/></ColecaoPrazoVCReal>"
                  "</Variacao>"
                  "<Outro NumeroItem=\"4\"/>"
                  "</REAIS>"
                  "<ESPECIES><Variacao NumeroItem=\"y\" NomeMoeda=\"IENE\"/></ESPECIES>"
                  "</VariacaoCambial>");
    arquivo.close();

    RepositorioVAXOXML store(dir_->path());
    RepositorioVariacaoCambialXML repositorio(store);
    CadastroVariacaoCambial cadastro(repositorio);
    // The unknown element under REAIS is skipped, so only one reais item is read.
    const auto reais = cadastro.getVariacoesReais(id_);
    QCOMPARE(reais->quantidade(), 1);
    const VariacaoCambialReais& item = *reais->itensComo<VariacaoCambialReais>().first();
    // A new item supplies the initial values that unreadable or missing attributes must keep.
    const VariacaoCambialReais novo;
    QCOMPARE(item.getNumeroItem(), 3);
    // An unreadable number gives zero.
    QCOMPARE(item.getAquisicao(), 0.0);
    // A comma decimal separator is accepted.
    QCOMPARE(item.getAlienacao(), 100.25);
    QCOMPARE(item.getDataUltimaParcela(), novo.getDataUltimaParcela());
    // A value other than the accepted true form reads as false.
    QVERIFY(!item.getIndFichaAjuste());
    QCOMPARE(item.getIdentificacaoVC().getDataAlienacao(), novo.getIdentificacaoVC().getDataAlienacao());
    // The unknown child element in the terms list is skipped.
    QCOMPARE(item.getColecaoPrazoVCReal().size(), 1);
    // An impossible date keeps the term's initial date.
    QCOMPARE(item.getColecaoPrazoVCReal().first().getDataRecebimentoParcela(), PrazoVC().getDataRecebimentoParcela());
    QCOMPARE(item.getColecaoPrazoVCReal().first().getRecebidoParcela(), 5.0);

    const auto especies = cadastro.getEspecies(id_);
    QCOMPARE(especies->quantidade(), 1);
    // An unreadable item number gives zero, while the rest of the element is still read.
    QCOMPARE(especies->primeiro()->getNumeroItem(), 0);
    QCOMPARE(especies->itensComo<Especie>().first()->getNomeMoeda(), QStringLiteral("IENE"));
    // An unreadable transports value gives zero, and the comma decimal beside it reads as 2.5.
    QCOMPARE(cadastro.variacaoCambialIsento(id_), 0.0);
    QCOMPARE(cadastro.variacaoCambialImpostoPagoBens(id_), 2.5);
}

void TestRepositorioVariacaoCambialXML::failures_carry_their_messages_and_write_nothing_data()
{
    QTest::addColumn<OperacaoVC>("operacao");
    QTest::addColumn<QString>("mensagem");
    // The first three rows call the repository before any recovery; each call must throw, naming
    // the call and the recovery it needs.
    QTest::newRow("save before opening")
        << OperacaoVC([](auto& r, const auto& id) { r.salvar(id); })
        << "Repositório XML - Salvar Variação Cambial antes de Recuperar Variação Cambial";
    QTest::newRow("update transports before opening")
        << OperacaoVC([](auto& r, const auto& id) { r.atualizarTransportes(id, TransportesVariacaoCambial()); })
        << "Repositório XML - Atualizar Transportes Variação Cambial antes de Recuperar Transportes Variação Cambial";
    QTest::newRow("clear before opening")
        << OperacaoVC([](auto& r, const auto& id) { r.excluirRepositorio(id); })
        << "Repositório XML - Excluir Repositório Variação Cambial antes de Recuperar Repositório Variação Cambial";
    // Including a cash item under the reais kind must fail.
    QTest::newRow("item of another kind")
        << OperacaoVC([](auto& r, const auto& id) { r.incluir(id, VariacaoCambial::kReais, Especie()); })
        << "Repositório XML - Erro ao Incluir Variação Cambial no repositório";
    // A kind number the repository does not know must fail on recovery.
    QTest::newRow("unknown kind")
        << OperacaoVC([](auto& r, const auto& id) { r.recuperar(id, 4); })
        << "Repositório XML - Erro recuperando Variação Cambial";
    // A declaration with no files in the directory; recovering it throws the fatal file-not-found
    // message.
    QTest::newRow("missing declaration")
        << OperacaoVC([](auto& r, const auto&) {
               IdDeclaracao outra;
               outra.setIdDeclaracao(QStringLiteral("52998224725"));
               r.recuperar(outra, VariacaoCambial::kReais);
           })
        << "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!";
}

void TestRepositorioVariacaoCambialXML::failures_carry_their_messages_and_write_nothing()
{
    QFETCH(OperacaoVC, operacao);
    QFETCH(QString, mensagem);
    // Read before the call so the test can prove a failing call leaves the file untouched.
    const QByteArray antes = arquivoVC();
    RepositorioVAXOXML store(dir_->path());
    RepositorioVariacaoCambialXML repositorio(store);
    try {
        operacao(repositorio, id_);
        // Reached only if the call returned normally.
        QFAIL("no failure");
    } catch (const ERepositorioXMLError& erro) {
        // The message must match exactly, accents included.
        QCOMPARE(erro.mensagem(), mensagem);
    }
    // A failed call must not have changed a single byte of the file.
    QCOMPARE(arquivoVC(), antes);
}

void TestRepositorioVariacaoCambialXML::an_item_goes_into_the_document_of_its_declaration()
{
    // A fake store holding two declarations, with the other one opened as current.
    RepositorioVAXOFalso store;
    store.existentes << kCpf << QStringLiteral("52998224725");
    IdDeclaracao outra;
    outra.setIdDeclaracao(QStringLiteral("52998224725"));
    store.abrirDeclaracao(outra);
    RepositorioVariacaoCambialXML repositorio(store);

    // Including for id_ while another declaration is current must switch the store to id_ first.
    repositorio.incluir(id_, VariacaoCambial::kEspecie, *especieCompleta());

    // The store's current declaration is now id_, so the item went into id_'s document.
    QVERIFY(store.isDeclaracaoAtual(id_));
    QVERIFY(repositorio.possuiDados(id_));
}

// Registers the test class with the project's test runner; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
VAXO_REGISTRAR_TESTE(TestRepositorioVariacaoCambialXML)
#include "TestRepositorioVariacaoCambialXML.moc"
