/*
 * Writes the three documents of one declaration into two temporary folders and opens each with its
 * own RepositorioVAXOXML. One store reads the capital-gains, foreign-currency and variable-income
 * lists straight from the file text. The other is first made to parse its documents as trees. Both
 * are then read by the same ficha repositories in lerDemonstrativos, and the two lists of lines
 * must match. The builders fill factory-written elements with preencherAtributos, so a value lost
 * or defaulted on either path changes the text.
 */
#include "RegistroTestes.h"
#include "store/ElementosPreenchidos.h"
#include "store/LeiturasAnotadas.h"
#include "store/MensagemArquivoInteiro.h"

#include "core/Excecao.h"
#include "model/BemImovelGanhoCapital.h"
#include "model/BemMovelGanhoCapital.h"
#include "model/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/Especie.h"
#include "model/VariacaoCambialMEstrangeira.h"
#include "model/VariacaoCambialMista.h"
#include "model/VariacaoCambialReais.h"
#include "store/EscritorXML.h"
#include "store/FabricaBemImovelGanhoCapital.h"
#include "store/FabricaBemMovelGanhoCapital.h"
#include "store/FabricaBemParticipacaoSocietariaGanhoCapital.h"
#include "store/FabricaColecaoRendaVariavel.h"
#include "store/FabricaTransportesGanhoCapital.h"
#include "store/FabricaTransportesVariacaoCambial.h"
#include "store/FabricaVariacaoCambial.h"
#include "store/RepositorioGanhosCapitalXML.h"
#include "store/RepositorioRendaVariavelXML.h"
#include "store/RepositorioVAXOXML.h"
#include "store/RepositorioVariacaoCambialXML.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The one declaration both stores open; gravarDocumentos also uses it as the folder name and the
// file-name suffix.
const QString kCPF = QStringLiteral("11144477735");
const QString& kNs = RepositorioVAXOXML::kNamespace;

IdDeclaracao identidade()
{
    IdDeclaracao id;
    id.setIdDeclaracao(kCPF);
    return id;
}

// An element as EscritorXML writes it, in UTF-8 bytes ready to be spliced into a file text.
QByteArray texto(const QDomElement& e)
{
    return EscritorXML::texto(e).toUtf8();
}

// The element the factory writes for the item, with every attribute moved
// off its initial value.
QByteArray cheio(QDomElement e)
{
    preencherAtributos(e);
    return texto(e);
}

// Wraps items in a bare element with no namespace declaration. The default xmlns that arquivo puts
// on the root gives the wrapper and its items the store's namespace: lista("BensMoveis", x) gives
// "<BensMoveis>x</BensMoveis>".
QByteArray lista(const QByteArray& nome, const QByteArray& itens)
{
    return '<' + nome + '>' + itens + "</" + nome + '>';
}

// Items of every kind, each with entries in its inner lists.
QByteArray bensImoveis()
{
    // The first item is filled and carries inner lists; the second is a default item left with the
    // factory's initial values, so both kinds are read back.
    QDomDocument d;
    BemImovelGanhoCapital bem;
    bem.getColecaoReducao() << ReducaoImovelGanhoCapital() << ReducaoImovelGanhoCapital();
    bem.getColecaoCPGC() << CalculoPrazoGanhoCapital();
    return lista("BensImoveis", cheio(FabricaBemImovelGanhoCapital::escrever(bem, d, kNs))
                                    + texto(FabricaBemImovelGanhoCapital::escrever(BemImovelGanhoCapital(), d, kNs)));
}

QByteArray bensMoveis()
{
    QDomDocument d;
    BemMovelGanhoCapital bem;
    bem.getColecaoCPGC() << CalculoPrazoGanhoCapital() << CalculoPrazoGanhoCapital();
    return lista("BensMoveis", cheio(FabricaBemMovelGanhoCapital::escrever(bem, d, kNs)));
}

QByteArray participacoes()
{
    QDomDocument d;
    BemParticipacaoSocietariaGanhoCapital bem;
    bem.getColecaoPACGC() << PlanilhaApuracaoCusto() << PlanilhaApuracaoCusto();
    bem.getColecaoCAGC() << CustoAquisicaoParticipacaoSocietaria();
    bem.getColecaoCPGC() << CalculoPrazoGanhoCapital();
    return lista("BensParticipacao", cheio(FabricaBemParticipacaoSocietariaGanhoCapital::escrever(bem, d, kNs)));
}

QByteArray transportesGC()
{
    QDomDocument d;
    return cheio(FabricaTransportesGanhoCapital::escrever(TransportesGanhoCapital(), d, kNs));
}

// The default branch builds an Especie, so kEspecie and any other tipo get the species list. The
// list element name comes from elementoLista, the name the repository looks for.
QByteArray variacoes(int tipo)
{
    QDomDocument d;
    std::unique_ptr<VariacaoCambial> item;
    switch (tipo) {
    case VariacaoCambial::kReais: {
        auto reais = std::make_unique<VariacaoCambialReais>();
        reais->getColecaoPrazoVCReal() << PrazoVC() << PrazoVC();
        item = std::move(reais);
        break;
    }
    case VariacaoCambial::kMEstrangeira: {
        auto estrangeira = std::make_unique<VariacaoCambialMEstrangeira>();
        estrangeira->getColecaoPrazoVCE() << PrazoVCEstrangeira();
        item = std::move(estrangeira);
        break;
    }
    case VariacaoCambial::kMista: {
        auto mista = std::make_unique<VariacaoCambialMista>();
        mista->getApuracaoReal().getColecaoPrazoVCReal() << PrazoVC();
        mista->getApuracaoEstrangeira().getColecaoPrazoVCE() << PrazoVCEstrangeira();
        mista->getColecaoICM() << ImpostoConsolidadoMistoVC() << ImpostoConsolidadoMistoVC();
        item = std::move(mista);
        break;
    }
    default: {
        auto especie = std::make_unique<Especie>();
        especie->getColecaoCAE() << CustoAlienacaoEspecie();
        item = std::move(especie);
        break;
    }
    }
    return lista(RepositorioVariacaoCambialXML::elementoLista(tipo).toUtf8(),
                 cheio(FabricaVariacaoCambial::escrever(*item, tipo, d, kNs)));
}

QByteArray transportesVC()
{
    QDomDocument d;
    return cheio(FabricaTransportesVariacaoCambial::escrever(TransportesVariacaoCambial(), d, kNs));
}

QByteArray rendaVariavel()
{
    QDomDocument d;
    return cheio(FabricaColecaoRendaVariavel::escrever(ColecaoRendaVariavel(), d, kNs));
}

// The XML declaration, then a root in the store's default namespace, with the fichas concatenated
// and no whitespace between them.
QByteArray arquivo(const QByteArray& raiz, const QByteArray& fichas)
{
    return EscritorXML::declaracaoTexto().toUtf8() + '<' + raiz + " xmlns=\"" + kNs.toUtf8() + "\">" + fichas
        + "</" + raiz + '>';
}

// The bytes of the declaration, capital-gains and foreign-currency files, written alike into both
// folders.
struct Documentos {
    QByteArray dec;
    QByteArray gc;
    QByteArray vc;
};

void gravar(const QString& pasta, const Documentos& documentos)
{
    QVERIFY(gravarDocumentos(pasta, kCPF, documentos.dec, documentos.gc, documentos.vc));
}

// Each recovered item is written again by its own factory into a throwaway document, so the lines
// compare every value the factory writes, not just how many items there are.
template <typename Fabrica, typename Colecao>
void descreverBens(QStringList& lido, const Colecao& colecao)
{
    QDomDocument d;
    for (const auto* bem : colecao.itens())
        lido << textoElemento(Fabrica::escrever(*bem, d, kNs));
}

// Every list and record of the capital-gains, foreign-currency and
// variable-income demonstratives as the repositories read them, with every
// value; one that does not load gives its message instead.
QStringList lerDemonstrativos(RepositorioVAXOXML& store)
{
    const IdDeclaracao id = identidade();
    QStringList lido;
    // Each read goes through anotarLeitura, so a read that throws ERepositorioXMLError adds its
    // message and the reads after it still run.
    const auto ler = [&lido](const QString& nome, const std::function<void()>& lerUm) { anotarLeitura(lido, nome, lerUm); };
    QDomDocument d;
    // Each repository works through the store it is given. Both stores are read by the same calls,
    // in the same order, so the two lists line up entry by entry.
    RepositorioGanhosCapitalXML gc(store);
    ler(QStringLiteral("imóveis"), [&] { descreverBens<FabricaBemImovelGanhoCapital>(lido, *gc.recuperarBensImoveis(id)); });
    ler(QStringLiteral("móveis"), [&] { descreverBens<FabricaBemMovelGanhoCapital>(lido, *gc.recuperarBensMoveis(id)); });
    ler(QStringLiteral("participações"), [&] {
        descreverBens<FabricaBemParticipacaoSocietariaGanhoCapital>(lido, *gc.recuperarBensParticipacoes(id));
    });
    ler(QStringLiteral("transportes GC"), [&] {
        lido << textoElemento(FabricaTransportesGanhoCapital::escrever(gc.recuperarTransportes(id), d, kNs));
    });
    RepositorioVariacaoCambialXML vc(store);
    // Each tipo from kReais through kEspecie is read under its list element name, each in its own
    // anotarLeitura.
    for (int tipo = VariacaoCambial::kReais; tipo <= VariacaoCambial::kEspecie; ++tipo) {
        ler(RepositorioVariacaoCambialXML::elementoLista(tipo), [&] {
            const auto colecao = vc.recuperar(id, tipo);
            for (int i = 0; i < colecao->quantidade(); ++i)
                lido << textoElemento(FabricaVariacaoCambial::escrever(*colecao->item(i), tipo, d, kNs));
        });
    }
    ler(QStringLiteral("transportes VC"), [&] {
        lido << textoElemento(FabricaTransportesVariacaoCambial::escrever(vc.recuperarTransportes(id), d, kNs));
    });
    // Written as 0 or 1, so a difference in whether the store finds foreign-currency data shows in
    // the comparison.
    ler(QStringLiteral("possui VC"), [&] { lido << QString::number(vc.possuiDados(id)); });
    RepositorioRendaVariavelXML rv(store);
    ler(QStringLiteral("renda variável"),
        [&] { lido << textoElemento(FabricaColecaoRendaVariavel::escrever(rv.recuperar(id), d, kNs)); });
    // The order of the lines is fixed by the calls above, so QCOMPARE also checks that each list
    // is read in the same place.
    return lido;
}

} // namespace

// The demonstratives' lists and records are read straight from their text
// while their documents wait as it; whatever the text holds, they must come
// out as the tree gives them, and damage is reported as the whole file
// reports it.
class TestDemonstrativosLidosDoTexto : public QObject {
    Q_OBJECT

private slots:
    void demonstratives_read_from_the_text_are_those_of_the_tree_data()
    {
        QTest::addColumn<QByteArray>("gc");
        QTest::addColumn<QByteArray>("vc");
        QTest::addColumn<QByteArray>("dec");
        // Every list and record found: none is made in a tree, so the
        // documents still wait as their text once all are read.
        QTest::addColumn<bool>("semArvore");
        // Foreign-currency transports plus one list of each tipo.
        const QByteArray todasVC = transportesVC() + variacoes(VariacaoCambial::kReais)
            + variacoes(VariacaoCambial::kMEstrangeira) + variacoes(VariacaoCambial::kMista)
            + variacoes(VariacaoCambial::kEspecie);
        // All lists present, each item filled, with an empty Bens ficha beside the variable income
        // in the declaration.
        QTest::newRow("as the store writes them")
            << transportesGC() + bensImoveis() + bensMoveis() + participacoes() << todasVC
            << "<Bens/>" + rendaVariavel() << true;
        // No transports or participations at all, an empty BensImoveis closing itself, and an
        // empty REAIS with separate open and end tags.
        QTest::newRow("lists missing, and empty ones")
            << bensMoveis() + "<BensImoveis/>" << variacoes(VariacaoCambial::kEspecie) + "<REAIS></REAIS>"
            << QByteArray("<Bens/>") << false;
        // Unrelated elements and a comment between the lists, and an item in another namespace
        // inside BensImoveis. ESPECIES also holds loose text and an unknown element inside
        // ColecaoCAE. The variable income has an attribute in another namespace. Every reader must
        // skip or keep these as the tree does.
        QTest::newRow("unknown elements, comments and prefixes")
            << "<Outro/><!-- nota -->" + bensImoveis().replace("</BensImoveis>", "<x:Bem xmlns:x=\"urn:x\" NumeroItem=\"9\"/></BensImoveis>") + participacoes()
            << "<ESPECIES><Variacao NumeroItem=\"3\"><ColecaoCAE><Outro/><CAE/></ColecaoCAE></Variacao>texto</ESPECIES>"
                   + variacoes(VariacaoCambial::kMista)
            << QByteArray("<RendaVariaveis><RendaVariavel Mes=\"2\"><GCComuns x:Mercado1=\"5\" xmlns:x=\"urn:x\"/>"
                          "</RendaVariavel><Outro/></RendaVariaveis>")
            << false;
        // The entity &nada; is never declared, so the capital-gains file fails to parse even
        // though the lists around BensMoveis are well formed.
        QTest::newRow("one list damaged")
            << bensImoveis() + "<BensMoveis><Bem DescricaoBem=\"a &nada;\"/></BensMoveis>" + participacoes()
            << todasVC << rendaVariavel() << false;
        // A control character in an attribute value, which XML 1.0 does not allow, makes the
        // declaration file fail to parse.
        QTest::newRow("the variable income damaged")
            << bensImoveis() << todasVC << QByteArray("<RendaVariaveis><RendaVariavel Mes=\"1\" ImpostoPago=\"\x01\"/>"
                                                     "</RendaVariaveis>")
            << false;
    }

    void demonstratives_read_from_the_text_are_those_of_the_tree()
    {
        QFETCH(QByteArray, gc);
        QFETCH(QByteArray, vc);
        QFETCH(QByteArray, dec);
        QFETCH(bool, semArvore);
        // Both folders get the same bytes, so any difference comes from how each store reads them.
        const Documentos documentos{arquivo("Declaracao", dec), arquivo("GanhosCapital", gc),
                                    arquivo("VariacaoCambial", vc)};
        // Separate folders keep the two stores from sharing files.
        QTemporaryDir pastaTexto;
        QTemporaryDir pastaArvore;
        gravar(pastaTexto.path(), documentos);
        gravar(pastaArvore.path(), documentos);

        RepositorioVAXOXML texto(pastaTexto.path());
        const QStringList doTexto = lerDemonstrativos(texto);
        // Each call must still find its ficha waiting as text. That proves the reads above built
        // no tree for BensImoveis, ESPECIES or the variable income.
        if (semArvore) {
            const auto nada = [](const ElementoTextoXML&) {};
            QVERIFY(texto.lerFichaTextoGanhosCapital(QStringLiteral("BensImoveis"), nada));
            QVERIFY(texto.lerFichaTextoVariacaoCambial(QStringLiteral("ESPECIES"), nada));
            QVERIFY(texto.lerFichaTextoDeclaracao(FabricaColecaoRendaVariavel::kElemento, nada));
        }

        // The tree store parses its documents whole before anything is read.
        RepositorioVAXOXML arvore(pastaArvore.path());
        arvore.abrirDeclaracao(identidade());
        // Loading errors are swallowed here on purpose. A damaged file must still leave the tree
        // store able to report the damage on each read in lerDemonstrativos.
        const std::function<void()> carregar[] = {
            [&] { arvore.getDocGanhosCapital(); },
            [&] { arvore.getDocVariacaoCambial(); },
            [&] { arvore.lerFichaDeclaracao(FabricaColecaoRendaVariavel::kElemento, QString(), [](const QDomElement&) {}); },
        };
        for (const auto& carregarUm : carregar) {
            try {
                carregarUm();
            } catch (const ERepositorioXMLError&) {
            }
        }
        const QStringList daArvore = lerDemonstrativos(arvore);

        // The expected message comes from QDom parsing the whole file, with the name each file is
        // reported under. Only the capital-gains and declaration files are checked.
        const QString erroGC = mensagemDoArquivoInteiro(documentos.gc, QStringLiteral("arquivo de Ganhos de Capital"));
        const QString erroDEC = mensagemDoArquivoInteiro(documentos.dec);
        // With both files parsing, every line must match, errors included.
        if (erroGC.isEmpty() && erroDEC.isEmpty()) {
            QCOMPARE(doTexto, daArvore);
        } else {
            // A damaged list or ficha is reported where the whole file
            // reports it; the others in the same file still read from the
            // text.
            const QString esperado = QStringLiteral("erro: ") + (erroGC.isEmpty() ? erroDEC : erroGC);
            // Every error from the text store must carry the whole file's line and column; a
            // damaged GC file takes precedence over the declaration's.
            const QStringList erros = doTexto.filter(QStringLiteral("erro: "));
            QVERIFY(!erros.isEmpty());
            for (const QString& erro : erros)
                QCOMPARE(erro, esperado);
            // The tree store must report the same damage at least once.
            QVERIFY(daArvore.contains(esperado));
            // Fewer than half the lines may be errors, so the damage must not spread to most
            // reads.
            QVERIFY(doTexto.filter(QStringLiteral("erro: ")).size() < doTexto.size() / 2);
        }
    }
};

VAXO_REGISTRAR_TESTE(TestDemonstrativosLidosDoTexto)

#include "TestDemonstrativosLidosDoTexto.moc"
