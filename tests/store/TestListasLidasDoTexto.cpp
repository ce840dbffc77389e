/*
 * Checks that RepositorioVAXOXML, which reads the income-from-companies and rural-activity lists
 * straight from the saved file's text, returns the same lists as a RepositorioVAXOFalso that holds
 * the whole document as a tree. It also checks that changes saved through RepositorioVAXOXML write
 * the same file the tree does. gravar puts a declaration and two empty companion documents in a
 * temporary folder. lerListas renders every list through its factory's escrever, or records the
 * list's error through anotarLeitura. mudarListas applies one fixed series of includes and saves
 * to either store, taking snapshots along the way. The test also checks, through
 * lerNomesFilhosFichaDeclaracao, which fichas were never turned into a tree.
 */
#include "RegistroTestes.h"
#include "store/ElementosPreenchidos.h"
#include "store/LeiturasAnotadas.h"
#include "store/MensagemArquivoInteiro.h"

#include "core/Excecao.h"
#include "model/LadoAR.h"
#include "store/FabricaAtividadeRural.h"
#include "store/FabricaBemAR.h"
#include "store/FabricaColecaoRebanhoAR.h"
#include "store/FabricaColecaoReceitasDespesasAR.h"
#include "store/FabricaDividaAR.h"
#include "store/FabricaIdentificacaoAR.h"
#include "store/FabricaReceitaDespesaExteriorAR.h"
#include "store/FabricaRendPJ.h"
#include "store/FabricaResultadoAR.h"
#include "store/RepositorioBemXML.h"
#include "store/RepositorioBensARXML.h"
#include "store/RepositorioDividaARXML.h"
#include "store/RepositorioIdentificacaoARXML.h"
#include "store/RepositorioRebanhoARXML.h"
#include "store/RepositorioReceitasDespesasARXML.h"
#include "store/RepositorioReceitasDespesasExteriorARXML.h"
#include "store/RepositorioRendPJXML.h"
#include "store/RepositorioResultadoARXML.h"
#include "store/RepositorioVAXOFalso.h"
#include "store/RepositorioVAXOXML.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Used as the declaration's identifier and in the folder and file names the store writes.
const QString kCPF = QStringLiteral("11144477735");
const QString kRendsPJ = QStringLiteral("RendsPJ");

// The store knows a declaration by its identifier alone.
IdDeclaracao identidade()
{
    IdDeclaracao id;
    id.setIdDeclaracao(kCPF);
    return id;
}

QByteArray arquivo(const QByteArray& fichas)
{
    // Wraps the fichas in a root carrying the store's namespace, after a UTF-8 declaration.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Declaracao xmlns=\"" + RepositorioVAXOXML::kNamespace.toUtf8()
        + "\">" + fichas + "</Declaracao>";
}

void gravar(const QString& pasta, const QByteArray& dec)
{
    // The two companion files are the empty root with every occurrence of Declaracao replaced,
    // which renames its start and end tags.
    QVERIFY(gravarDocumentos(pasta, kCPF, dec, arquivo(QByteArray()).replace("Declaracao", "GanhosCapital"),
                             arquivo(QByteArray()).replace("Declaracao", "VariacaoCambial")));
}

// Mixes named entities, character references, literal UTF-8, a non-numeric value, an empty item
// and a dependants' list.
const QByteArray kRends = "<RendsPJ><Titular>"
                          "<RendPJ CGCCPF=\"11222333000181\" NomeFontePagadora=\"A &amp; B &lt;Ltda&gt; S&#227;o Jos&#xE9;\""
                          " RedimentoPJ=\"1234,56\" ImpostoRetidoFonte=\"10,5\" DecimoTerceiro=\"800\""
                          " PrevidenciaOficial=\"x\" CpfBeneficiario=\"99999999999\"/>"
                          "<RendPJ NomeFontePagadora=\"Conceição&#10;Araújo\"/>"
                          "</Titular><Dependente>"
                          "<RendPJ EhDependente=\"true\" CpfBeneficiario=\"11144477735\" RedimentoPJ=\"1,00\"/>"
                          "</Dependente></RendsPJ>";

QByteArray lado(const QByteArray& nome, const QByteArray& filhos)
{
    // Wraps filhos in an element named nome; used for each rural side's ficha.
    return '<' + nome + '>' + filhos + "</" + nome + '>';
}

const QByteArray kIds = "<IdsAR><IdAR Codigo=\"12\" NomeImovel=\"Sítio &quot;Boa Vista&quot;\" Area=\"12,75\""
                        " Participacao=\"33,33\" CondicaoExploracao=\"3\" NumeroWJB=\"123\" LocalizacaoImovel=\"Km 5\"/>"
                        "<IdAR/></IdsAR>";
// Species code 3 appears twice and the codes are out of order, so the rebanho collection must
// settle both.
const QByteArray kRebanhos = "<RebanhosAR><RebanhoAR Codigo=\"3\" Nascidos=\"10,0\" Vendas=\"2\"/>"
                             "<RebanhoAR Codigo=\"1\" EstoqueInicial=\"5\"/><RebanhoAR Codigo=\"3\" Nascidos=\"99\"/></RebanhosAR>";
const QByteArray kBens = "<BensAR><BemAR Codigo=\"13\" Discriminacao=\"Trator &amp; grade\" ValorAnoAtual=\"1000,5\""
                         " PaisBem=\"249\"/><BemAR Codigo=\"x\"/></BensAR>";
const QByteArray kDividas = "<DividasAR><DividaAR Discriminacao=\"Banco\" ContraidaAnoAnterior=\"1\""
                            " ContraidaAnoAtual=\"2,5\" PagaAnoAtual=\"3\"/></DividasAR>";
// Month 13 lies outside any year, and only month 6 carries values.
const QByteArray kMeses = "<RDsAR><RDAR Mes=\"6\" ReceitaBrutaMensal=\"600,6\" DespesaCusteioInvestimento=\"60,06\"/>"
                          "<RDAR Mes=\"13\" ReceitaBrutaMensal=\"1\"/></RDsAR>";
const QByteArray kPaises = "<RDsAR><RDAR CodigoPais=\"249\" ReceitaBrutaTotal=\"10\" ResultadoDolar=\"1,5\"/>"
                           "<RDAR CodigoPais=\"105\"/></RDsAR>";
const QByteArray kResultado = "<ResultadoAR PrejuizoExercicioAnterior=\"100,25\" OpcaoArbitramento=\"50\""
                              " Pais=\"outro\"/>";

// Both sides share the same identification, herd, asset, debt and result children, but Brazil
// holds the monthly records and abroad holds the per-country ones, both under RDsAR.
const QByteArray kBrasil = lado("ATIVIDADERURAL_BRASIL", kIds + kRebanhos + kBens + kDividas + kMeses + kResultado);
const QByteArray kExterior = lado("ATIVIDADERURAL_EXTERIOR", kIds + kRebanhos + kBens + kDividas + kPaises + kResultado);

template <typename Fabrica, typename Item>
QString descrito(const Item& item)
{
    // A fresh document per item, so each item is compared as the factory would write it with every
    // value.
    QDomDocument documento;
    return textoElemento(Fabrica::escrever(item, documento, RepositorioVAXOXML::kNamespace));
}

template <typename Fabrica, typename Colecao>
void descreverItens(QStringList& lido, const Colecao& colecao)
{
    for (const auto* item : colecao.itens())
        lido << descrito<Fabrica>(*item);
}

// Every list of income from companies and of the rural activity, as the
// repositories read them, item by item with every value; a list that does
// not load gives its message instead.
QStringList lerListas(IRepositorioVAXOXML& store)
{
    const IdDeclaracao id = identidade();
    QStringList lido;
    // Each list is read inside anotarLeitura, which records under its name either the item lines
    // or, per the test below, a line beginning "erro: ".
    const auto ler = [&lido](const QString& lista, const std::function<void()>& lerLista) {
        anotarLeitura(lido, lista, lerLista);
    };
    RepositorioRendPJXML rends(store);
    // Reads the holder's list (false) and then the dependants' list (true).
    for (const bool dependentes : {false, true}) {
        ler(QStringLiteral("RendPJ %1").arg(dependentes),
            [&] { descreverItens<FabricaRendPJ>(lido, *rends.recuperar(id, dependentes)); });
    }
    RepositorioIdentificacaoARXML imoveis(store);
    RepositorioBensARXML bens(store);
    RepositorioDividaARXML dividas(store);
    RepositorioRebanhoARXML rebanho(store);
    RepositorioResultadoARXML resultado(store);
    // Rebanho and resultado return one object per side rather than an item list, so they are
    // described whole.
    for (const int l : {LadoAR::kBrasil, LadoAR::kExterior}) {
        ler(QStringLiteral("IdsAR %1").arg(l),
            [&] { descreverItens<FabricaIdentificacaoAR>(lido, *imoveis.recuperar(id, l, kOrdemAtual)); });
        ler(QStringLiteral("BensAR %1").arg(l), [&] { descreverItens<FabricaBemAR>(lido, *bens.recuperar(id, l, kOrdemAtual)); });
        ler(QStringLiteral("DividasAR %1").arg(l),
            [&] { descreverItens<FabricaDividaAR>(lido, *dividas.recuperar(id, l, kOrdemAtual)); });
        ler(QStringLiteral("RebanhosAR %1").arg(l),
            [&] { lido << descrito<FabricaColecaoRebanhoAR>(rebanho.recuperar(id, l)); });
        ler(QStringLiteral("ResultadoAR %1").arg(l),
            [&] { lido << descrito<FabricaResultadoAR>(resultado.recuperar(id, l)); });
    }
    RepositorioReceitasDespesasARXML meses(store);
    // The monthly and per-country records take no side argument; each has its own repository.
    ler(QStringLiteral("RDsAR"), [&] { lido << descrito<FabricaColecaoReceitasDespesasAR>(meses.recuperar(id)); });
    RepositorioReceitasDespesasExteriorARXML paises(store);
    ler(QStringLiteral("RDsAR exterior"),
        [&] { descreverItens<FabricaReceitaDespesaExteriorAR>(lido, *paises.recuperar(id)); });
    return lido;
}

// The three fichas whose lists these repositories can read from text.
const QStringList kFichas = {kRendsPJ, FabricaAtividadeRural::kBrasil, FabricaAtividadeRural::kExterior};

// A filled item and an empty one included in every list of income from
// companies and of the rural activity, and each list saved, with the fixed
// records of each side (which change the side's tree) saved between the
// lists, and the Brazil months before them. An asset is included first and never saved: the file written with
// the first list holds it. Gives the document as retrato finds it then, and
// at the end.
QList<QByteArray> mudarListas(IRepositorioVAXOXML& store, const std::function<QByteArray()>& retrato)
{
    const IdDeclaracao id = identidade();
    QList<QByteArray> retratos;
    RepositorioBemXML bensGerais(store);
    auto bemGeral = std::make_unique<Bem>();
    bemGeral->setCodigo(QStringLiteral("21"));
    bemGeral->setDiscriminacao(QStringLiteral("Apartamento"));
    // Passed to incluir but never saved; the test below still expects it in the first snapshot.
    bensGerais.incluir(id, std::move(bemGeral));
    RepositorioRendPJXML rends(store);
    // Dependants first; the first snapshot is taken right after their save, before the holder's
    // list changes.
    for (const bool dependentes : {true, false}) {
        auto rend = std::make_unique<RendPJ>();
        rend->setCGCCPF(QStringLiteral("33000167000101"));
        rend->setNomeFontePagadora(QStringLiteral("Nova & <Ltda> São José"));
        rend->setRedimentoPJ(1234.5);
        rends.incluir(id, std::move(rend), dependentes);
        // An item with only default values, so empty attributes are written too.
        rends.incluir(id, std::make_unique<RendPJ>(), dependentes);
        rends.salvar(id, dependentes);
        if (dependentes)
            retratos << retrato();
    }
    RepositorioIdentificacaoARXML imoveis(store);
    RepositorioBensARXML bens(store);
    RepositorioDividaARXML dividas(store);
    RepositorioResultadoARXML resultado(store);
    RepositorioRebanhoARXML rebanho(store);
    RepositorioReceitasDespesasARXML meses(store);
    RepositorioReceitasDespesasExteriorARXML paises(store);
    // getMes may return null when month 6 is absent, in which case the months are saved unchanged.
    if (ReceitaDespesaAR* junho = meses.recuperar(id).getMes(6))
        junho->setReceitaBrutaMensal(66.6);
    meses.salvar(id);
    for (const int l : {LadoAR::kBrasil, LadoAR::kExterior}) {
        auto imovel = std::make_unique<IdentificacaoAR>();
        imovel->setCodigo(QStringLiteral("77"));
        imovel->setNomeImovel(QStringLiteral("Fazenda \"Nova\""));
        imoveis.incluir(id, std::move(imovel), l);
        imoveis.incluir(id, std::make_unique<IdentificacaoAR>(), l);
        imoveis.salvar(id, l);
        // The side's result and herd are changed and saved between the property list and the asset
        // list, so those lists are saved into a side whose tree has already changed.
        resultado.recuperar(id, l).setPrejuizoExercicioAnterior(7.25);
        resultado.salvar(id, l);
        // getRebanho may return null when species 1 is absent; the herd is saved either way.
        if (RebanhoAR* especie = rebanho.recuperar(id, l).getRebanho(1))
            especie->setEstoqueInicial(12);
        rebanho.salvar(id, l);
        auto bem = std::make_unique<BemAR>();
        bem->setCodigo(QStringLiteral("14"));
        bem->setValorAnoAtual(99.9);
        bens.incluir(id, std::move(bem), l);
        bens.salvar(id, l);
    }
    // Both sides included before either is saved, as a restore does.
    for (const int l : {LadoAR::kBrasil, LadoAR::kExterior}) {
        auto divida = std::make_unique<DividaAR>();
        divida->setDiscriminacao(QStringLiteral("Banco & Cia"));
        divida->setPagaAnoAtual(3.0);
        dividas.incluir(id, std::move(divida), l);
    }
    // Saving only after both sides are included checks that one side's pending debt survives the
    // other side's save.
    for (const int l : {LadoAR::kBrasil, LadoAR::kExterior})
        dividas.salvar(id, l);
    auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
    pais->setCodigoPais(QStringLiteral("249"));
    pais->setResultadoDolar(2.5);
    paises.incluir(id, std::move(pais));
    paises.salvar(id);
    // The final snapshot, after every list has been saved.
    retratos << retrato();
    return retratos;
}

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    // An unreadable file yields an empty array, which then fails the comparisons.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file as the whole tree writes it.
QByteArray inteiro(const QByteArray& bytes)
{
    // Parsing with namespace processing and writing again with DocumentoXML::bytes makes files
    // that differ only in layout compare equal. An unparseable file becomes the fixed text "não
    // carrega".
    QDomDocument documento;
    if (!documento.setContent(bytes, true))
        return "não carrega";
    return DocumentoXML::bytes(documento);
}

} // namespace

// The lists of income from companies and of the rural activity are read
// straight from their fichas' text while the fichas wait as it, and changed
// in it; whatever the text holds, they must come out as the tree gives them.
class TestListasLidasDoTexto : public QObject {
    Q_OBJECT

private slots:
    void lists_read_from_the_text_are_those_of_the_tree_data()
    {
        // semArvore lists the fichas that lerNomesFilhosFichaDeclaracao must still report as text
        // after both readings.
        QTest::addColumn<QByteArray>("fichas");
        // The fichas still waiting as text, unparsed, once every list is read.
        QTest::addColumn<QStringList>("semArvore");
        QTest::newRow("as the store writes them")
            << "<Bens><Bem Codigo=\"11\" Discriminacao=\"Casa\"/></Bens>" + kRends + kBrasil + kExterior << kFichas;
        QTest::newRow("unknown elements, comments and text around the items")
            << "<RendsPJ><Outro/><Titular><!-- nota --><RendPJ CGCCPF=\"1\"><Dentro CGCCPF=\"2\"/></RendPJ>texto"
               "<Titular><RendPJ CGCCPF=\"3\"/></Titular></Titular><Dependente/><Titular><RendPJ CGCCPF=\"4\"/>"
               "</Titular></RendsPJ>"
                   + lado("ATIVIDADERURAL_BRASIL", "<Nada/>" + kIds + "<BensAR><Bem/><BemAR Codigo=\"1\"/>"
                                                   "<![CDATA[<BemAR/>]]></BensAR><RebanhosAR><Outro Codigo=\"3\"/>"
                                                   "</RebanhosAR>" + kResultado
                                                   + "<ResultadoAR PrejuizoExercicioAnterior=\"1\"/>")
                   + kExterior
            << kFichas;
        // Only the Brazil ficha is expected to stay unparsed here.
        QTest::newRow("missing children, and the abroad side missing")
            << "<RendsPJ><Titular><RendPJ CGCCPF=\"1\"/></Titular></RendsPJ>"
                   + lado("ATIVIDADERURAL_BRASIL", kIds + kDividas)
            << QStringList{FabricaAtividadeRural::kBrasil};
        QTest::newRow("the dependants' list first, and the rural fichas empty")
            << QByteArray("<RendsPJ><Dependente><RendPJ EhDependente=\"true\"/></Dependente>"
                          "<Titular><RendPJ/></Titular></RendsPJ><ATIVIDADERURAL_BRASIL/>"
                          "<ATIVIDADERURAL_EXTERIOR></ATIVIDADERURAL_EXTERIOR>")
            << QStringList{FabricaAtividadeRural::kBrasil, FabricaAtividadeRural::kExterior};
        QTest::newRow("prefixes and namespaced attributes")
            << "<RendsPJ xmlns:x=\"urn:x\" xmlns:d=\"" + RepositorioVAXOXML::kNamespace.toUtf8()
                   + "\"><d:Titular><x:RendPJ CGCCPF=\"1\"/><RendPJ CGCCPF=\"2\" x:CGCCPF=\"3\"/>"
                     "<RendPJ x:NomeFontePagadora=\"n\"/></d:Titular><Dependente/></RendsPJ>"
                   + lado("ATIVIDADERURAL_BRASIL", "<x:IdsAR xmlns:x=\"urn:x\"><x:IdAR Codigo=\"7\"/></x:IdsAR>"
                                                   "<IdsAR><IdAR Codigo=\"8\" x:Codigo=\"9\" xmlns:x=\"urn:x\"/></IdsAR>")
                   + kExterior
            << kFichas;
        // The fichas after the damage are not read either.
        QTest::newRow("the income ficha damaged")
            << "<RendsPJ><Titular><RendPJ NomeFontePagadora=\"ação &nada;\"/></Titular><Dependente/></RendsPJ>"
                   + kBrasil + kExterior
            << QStringList{};
        // The abroad side repeats an attribute in a child no list reads, yet the expected result
        // leaves that ficha out of semArvore.
        QTest::newRow("a rural side damaged in a child no list reads")
            << kRends + kBrasil
                   + lado("ATIVIDADERURAL_EXTERIOR", kIds + "<Outro Valor=\"ç\" Valor=\"x\"/>" + kPaises)
            << QStringList{kRendsPJ, FabricaAtividadeRural::kBrasil};
    }

    void lists_read_from_the_text_are_those_of_the_tree()
    {
        QFETCH(QByteArray, fichas);
        QFETCH(QStringList, semArvore);
        const QByteArray dec = arquivo(fichas);
        QTemporaryDir pastaTexto;
        // Writes the declaration under the temporary folder, laid out as the store expects.
        gravar(pastaTexto.path(), dec);

        RepositorioVAXOXML texto(pastaTexto.path());
        const QStringList doTexto = lerListas(texto);
        // Read again, as after another declaration's lists took the caches:
        // each child is then read alone, not taken from the first reading of
        // its ficha, and it is the same.
        for (int codigo = 0; codigo < 30; ++codigo)
            texto.setDonoCache(nullptr, codigo);
        QCOMPARE(lerListas(texto), doTexto);

        // A store that holds the document as a tree alone reads the same
        // lists from it.
        const QString erro = mensagemDoArquivoInteiro(dec);
        // The tree store is only compared when the whole document loads, since it must hold the
        // document as a parsed tree.
        if (erro.isEmpty()) {
            RepositorioVAXOFalso arvore;
            arvore.existentes.insert(kCPF);
            arvore.abrirDeclaracao(identidade());
            arvore.definirDocumento(QString::fromUtf8(dec));
            QCOMPARE(doTexto, lerListas(arvore));
        }

        // A damaged ficha is reported where the whole file reports it.
        QCOMPARE(doTexto.filter(QStringLiteral("erro: ")).isEmpty(), erro.isEmpty());
        for (const QString& linha : doTexto.filter(QStringLiteral("erro: ")))
            QCOMPARE(linha, QStringLiteral("erro: ") + erro);

        // No tree was built for the fichas the lists were read from.
        for (const QString& ficha : kFichas) {
            QStringList nomes;
            bool comoTexto = false;
            try {
                // A damaged ficha may throw ERepositorioXMLError here; comoTexto then stays false,
                // as for a ficha already made a tree.
                comoTexto = texto.lerNomesFilhosFichaDeclaracao(ficha, nomes);
            } catch (const ERepositorioXMLError&) {
            }
            QCOMPARE(comoTexto, semArvore.contains(ficha));
        }
    }

    // Reuses the reading test's rows; rows whose file does not load are skipped below.
    void lists_changed_in_the_text_are_those_of_the_tree_data() { lists_read_from_the_text_are_those_of_the_tree_data(); }

    // Items included and lists saved straight in the fichas' text give the
    // file that the same changes give made to the whole tree.
    void lists_changed_in_the_text_are_those_of_the_tree()
    {
        QFETCH(QByteArray, fichas);
        const QByteArray dec = arquivo(fichas);
        if (!mensagemDoArquivoInteiro(dec).isEmpty())
            QSKIP("a damaged ficha takes no changes");
        QTemporaryDir pasta;
        gravar(pasta.path(), dec);
        // For example pasta/11144477735/DEC11144477735.xml, the file the retrato lambda reads back
        // from disk.
        const QString caminho = pasta.path() + u'/' + kCPF + QStringLiteral("/DEC") + kCPF + QStringLiteral(".xml");
        QList<QByteArray> escritos;
        {
            RepositorioVAXOXML texto(pasta.path());
            escritos = mudarListas(texto, [&caminho] { return conteudo(caminho); });
        }

        RepositorioVAXOFalso arvore;
        arvore.existentes.insert(kCPF);
        arvore.abrirDeclaracao(identidade());
        arvore.definirDocumento(QString::fromUtf8(dec));
        const QList<QByteArray> daArvore =
            mudarListas(arvore, [&arvore] { return DocumentoXML::bytes(arvore.getDocDeclaracao()); });

        QCOMPARE(escritos.size(), daArvore.size());
        for (qsizetype i = 0; i < escritos.size(); ++i) {
            // Snapshots are compared after normalizing through inteiro. They must match byte for
            // byte only when the input already had the form the store writes.
            QCOMPARE(inteiro(escritos.at(i)), inteiro(daArvore.at(i)));
            // A file the store wrote itself is changed byte for byte as the tree is.
            if (inteiro(dec) == dec)
                QCOMPARE(escritos.at(i), daArvore.at(i));
        }
        // The unsaved asset appears in the first snapshot, written out with the dependants' income
        // list.
        QVERIFY(escritos.first().contains("Apartamento"));

        // And every list reads back as the tree's file gives it.
        QTemporaryDir pastaArvore;
        // The tree's final file goes to a fresh folder, and fresh stores read both folders, so
        // nothing cached from the changes takes part.
        gravar(pastaArvore.path(), daArvore.last());
        RepositorioVAXOXML relido(pasta.path());
        RepositorioVAXOXML relidoArvore(pastaArvore.path());
        QCOMPARE(lerListas(relido), lerListas(relidoArvore));
    }
};

VAXO_REGISTRAR_TESTE(TestListasLidasDoTexto)

#include "TestListasLidasDoTexto.moc"
