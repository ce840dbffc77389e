#include "RegistroTestes.h"

#include "store/DocumentoXML.h"
#include "store/ElementoTextoXML.h"
#include "store/EscritorXML.h"

#include <QDomDocument>
#include <QRandomGenerator>
#include <QTest>
#include <QXmlStreamWriter>

#include <algorithm>
#include <tuple>

namespace {

const QString kNs = QStringLiteral("http://www.vaxo2003.org/declaracao");

// QXmlStreamWriter used the plain way, element by element: the form the
// store's files have always had.
void escreverComQt(QXmlStreamWriter& escritor, const QDomElement& elemento, bool raiz)
{
    escritor.writeStartElement(DocumentoXML::nomeLocal(elemento));
    if (raiz)
        escritor.writeDefaultNamespace(elemento.namespaceURI());
    struct Par {
        QString nome;
        QString valor;
        bool prefixado;
    };
    QList<Par> pares;
    const QDomNamedNodeMap atributos = elemento.attributes();
    for (int i = 0; i < atributos.count(); ++i) {
        const QDomAttr atributo = atributos.item(i).toAttr();
        pares.append({DocumentoXML::nomeLocal(atributo), atributo.value(), !atributo.prefix().isEmpty()});
    }
    // By name, those without a prefix first, then by value.
    std::sort(pares.begin(), pares.end(), [](const Par& a, const Par& b) {
        return std::tie(a.nome, a.prefixado, a.valor) < std::tie(b.nome, b.prefixado, b.valor);
    });
    for (qsizetype i = 0; i < pares.size(); ++i) {
        // It wrote a local name twice when two attributes shared it, which
        // no parser reads; one is written now: one without a prefix, the one
        // read by that name, else the first.
        if (i == 0 || pares[i].nome != pares[i - 1].nome)
            escritor.writeAttribute(pares[i].nome, pares[i].valor);
    }
    for (QDomNode filho = elemento.firstChild(); !filho.isNull(); filho = filho.nextSibling()) {
        if (filho.isElement())
            escreverComQt(escritor, filho.toElement(), false);
        else if (filho.isText() || filho.isCDATASection())
            escritor.writeCharacters(filho.nodeValue());
    }
    escritor.writeEndElement();
}

QByteArray bytesComQt(const QDomDocument& documento)
{
    QByteArray saida;
    QXmlStreamWriter escritor(&saida);
    escritor.writeStartDocument();
    escreverComQt(escritor, documento.documentElement(), true);
    escritor.writeEndDocument();
    return saida;
}

// Text of every kind XML can carry: markup, quotes, line breaks and tabs,
// accents, a character beyond the basic plane.
QString textoAleatorio(QRandomGenerator& sorte)
{
    static const QString pedacos[] = {QStringLiteral("a"), QStringLiteral("Z9"), QStringLiteral(" "),
        QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("&"), QStringLiteral("\""), QStringLiteral("'"),
        QStringLiteral("\t"), QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("São"), QStringLiteral("€"),
        QStringLiteral("🏠"), QStringLiteral("]]>"), QStringLiteral("&amp;"), QStringLiteral("1.234,56")};
    QString texto;
    const int quantos = sorte.bounded(6);
    for (int i = 0; i < quantos; ++i)
        texto += pedacos[sorte.bounded(static_cast<int>(std::size(pedacos)))];
    return texto;
}

QDomElement elementoAleatorio(QDomDocument& documento, QRandomGenerator& sorte, int profundidade)
{
    // Few names, so that elements of one name come with the same attributes,
    // with fewer, or with others in the same number.
    static const QString nomes[] = {QStringLiteral("Item"), QStringLiteral("Bem"), QStringLiteral("Lista")};
    static const QString atributos[] = {QStringLiteral("Valor"), QStringLiteral("Nome"), QStringLiteral("A"),
        QStringLiteral("b"), QStringLiteral("Codigo"), QStringLiteral("Data")};
    QDomElement elemento = documento.createElementNS(kNs, nomes[sorte.bounded(3)]);
    const int quantos = sorte.bounded(7);
    for (int i = 0; i < quantos; ++i) {
        // Now and then one in a namespace, as a foreign file may bring.
        const QString nome = atributos[sorte.bounded(6)];
        if (sorte.bounded(8) == 0)
            elemento.setAttributeNS(QStringLiteral("urn:x"), QStringLiteral("x:") + nome, textoAleatorio(sorte));
        else
            elemento.setAttribute(nome, textoAleatorio(sorte));
    }
    const int filhos = profundidade > 0 ? sorte.bounded(5) : 0;
    for (int i = 0; i < filhos; ++i) {
        switch (sorte.bounded(4)) {
        case 0: elemento.appendChild(documento.createTextNode(textoAleatorio(sorte))); break;
        case 1: elemento.appendChild(documento.createCDATASection(QStringLiteral("x<y"))); break;
        default: elemento.appendChild(elementoAleatorio(documento, sorte, profundidade - 1)); break;
        }
    }
    return elemento;
}

// The same element built twice, as a tree's and as text; the texts may
// also hold what XML cannot carry (control characters, halves of surrogate
// pairs standing alone), which both leave out.
void elementosGemeos(QDomDocument& documento, QRandomGenerator& sorte, int profundidade, QDomElement& arvore,
                     ElementoTextoXML& texto)
{
    static const QString nomes[] = {QStringLiteral("Item"), QStringLiteral("Bem"), QStringLiteral("Lista")};
    static const QString atributos[] = {QStringLiteral("Valor"), QStringLiteral("Nome"), QStringLiteral("A"),
        QStringLiteral("b"), QStringLiteral("Codigo"), QStringLiteral("Data")};
    static const QString estranhos[] = {QString(QChar(0x01)), QString(QChar(0xD800)), QString(QChar(0xDC00)),
        QString(QChar(0xFFFE)), QStringLiteral("\u00e7\u00e3o"), QStringLiteral("\U0001F3E0x")};
    const QString nome = nomes[sorte.bounded(3)];
    arvore = documento.createElementNS(kNs, nome);
    texto = ElementoTextoXML(nome);
    const int quantos = sorte.bounded(7);
    for (int i = 0; i < quantos; ++i) {
        QString valor = textoAleatorio(sorte);
        if (sorte.bounded(3) == 0)
            valor.insert(sorte.bounded(static_cast<int>(valor.size()) + 1), estranhos[sorte.bounded(6)]);
        const QString atributo = atributos[sorte.bounded(6)];
        arvore.setAttribute(atributo, valor);
        texto.setAttribute(atributo, valor);
    }
    const int filhos = profundidade > 0 ? sorte.bounded(4) : 0;
    for (int i = 0; i < filhos; ++i) {
        QDomElement filhoArvore;
        ElementoTextoXML filhoTexto(QString{});
        elementosGemeos(documento, sorte, profundidade - 1, filhoArvore, filhoTexto);
        arvore.appendChild(filhoArvore);
        texto.appendChild(filhoTexto);
    }
}

} // namespace

class TestEscritorXML : public QObject {
    Q_OBJECT

private slots:
    void writes_the_bytes_qxmlstreamwriter_wrote()
    {
        QRandomGenerator sorte(20261213);
        for (int caso = 0; caso < 400; ++caso) {
            QDomDocument documento;
            DocumentoXML::vazio(documento, QStringLiteral("Declaracao"), kNs);
            const int fichas = sorte.bounded(8);
            for (int i = 0; i < fichas; ++i)
                documento.documentElement().appendChild(elementoAleatorio(documento, sorte, 3));
            QCOMPARE(DocumentoXML::bytes(documento), bytesComQt(documento));
        }
    }

    // An item built without a tree, as each save of a list ficha writes
    // it, is the text its tree would be written as.
    void an_element_built_as_text_is_written_as_its_tree()
    {
        QRandomGenerator sorte(20261214);
        for (int caso = 0; caso < 400; ++caso) {
            QDomDocument documento;
            QDomElement arvore;
            ElementoTextoXML texto(QString{});
            elementosGemeos(documento, sorte, 3, arvore, texto);
            QCOMPARE(EscritorXML::texto(texto), EscritorXML::texto(arvore));
        }
    }

    // Parsed attributes carry their namespace and prefix: each is written by
    // its local name, and the namespace declarations stay off the elements.
    void a_parsed_document_is_written_as_qt_wrote_it()
    {
        const QByteArray lido = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                "<Declaracao xmlns=\"http://www.vaxo2003.org/declaracao\" xmlns:x=\"urn:x\" z=\"1\">"
                                "<Bens><Bem b=\"2\" a=\"1&#10;\"/><Bem a=\"3\" b=\"&lt;\"/><Bem x:c=\"4\" a=\"5\"/>"
                                "<Bem a=\"6\" c=\"7\"/></Bens>texto &amp; mais<Vazio></Vazio></Declaracao>";
        QDomDocument documento;
        QVERIFY(documento.setContent(lido, true));
        const QByteArray esperado = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                    "<Declaracao xmlns=\"http://www.vaxo2003.org/declaracao\" z=\"1\">"
                                    "<Bens><Bem a=\"1&#10;\" b=\"2\"/><Bem a=\"3\" b=\"&lt;\"/><Bem a=\"5\" c=\"4\"/>"
                                    "<Bem a=\"6\" c=\"7\"/></Bens>texto &amp; mais<Vazio/></Declaracao>\n";
        QCOMPARE(DocumentoXML::bytes(documento), esperado);
    }

    // Written by local name, two attributes in different namespaces would
    // come out as one name repeated, and the file would not open again.
    void attributes_sharing_a_local_name_are_written_once()
    {
        const QByteArray lido = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                "<Declaracao xmlns=\"http://www.vaxo2003.org/declaracao\" xmlns:x=\"urn:x\" xmlns:y=\"urn:y\">"
                                "<Bem x:a=\"1\" a=\"2\" y:a=\"0\"/><Bem y:b=\"4\" x:b=\"3\"/></Declaracao>";
        QDomDocument documento;
        QVERIFY(documento.setContent(lido, true));
        const QByteArray escrito = DocumentoXML::bytes(documento);
        QCOMPARE(escrito, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<Declaracao xmlns=\"http://www.vaxo2003.org/declaracao\"><Bem a=\"2\"/><Bem b=\"3\"/></Declaracao>\n");
        QDomDocument relido;
        QVERIFY(relido.setContent(escrito, true));
    }
};

VAXO_REGISTRAR_TESTE(TestEscritorXML)

#include "TestEscritorXML.moc"
