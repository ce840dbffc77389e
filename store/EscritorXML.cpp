/*
 * Writes QDom trees and ElementoTextoXML trees through one QXmlStreamWriter in the same form:
 * elements by local name, attributes sorted by name, and every attribute value and text passed
 * through legivel. bytes frames the root with the XML declaration and a final line break. The tree
 * writer declares the default namespace only when called for the root. inicioRaiz and fimElemento
 * take their tags from a throwaway writer, so they match what bytes writes around the fichas.
 */
#include "EscritorXML.h"

#include "DocumentoXML.h"

#include <QDomNamedNodeMap>

#include <algorithm>
#include <tuple>

namespace {

// A code unit is kept when it is tab, LF, CR, or at least U+0020 other than U+FFFE and U+FFFF. A
// surrogate is kept only as half of a complete pair, so a high surrogate at the end of the text is
// dropped.
bool carregavel(const QString& texto, qsizetype i)
{
    const char16_t c = texto.at(i).unicode();
    if (c == u'\t' || c == u'\n' || c == u'\r')
        return true;
    if (c < 0x20 || c == 0xFFFE || c == 0xFFFF)
        return false;
    if (QChar::isHighSurrogate(c))
        return i + 1 < texto.size() && texto.at(i + 1).isLowSurrogate();
    if (QChar::isLowSurrogate(c))
        return i > 0 && texto.at(i - 1).isHighSurrogate();
    return true;
}

} // namespace

QString EscritorXML::legivel(const QString& texto)
{
    qsizetype i = 0;
    // The first pass only scans. A text with nothing to drop is returned as it came, and a new
    // string is built only from the first bad unit onward.
    while (i < texto.size() && carregavel(texto, i))
        ++i;
    if (i == texto.size())
        return texto;
    QString limpo = texto.left(i);
    for (; i < texto.size(); ++i) {
        if (carregavel(texto, i))
            limpo += texto.at(i);
    }
    return limpo;
}

void EscritorXML::abrirRaiz(const QString& nome, const QString& ns)
{
    escritor_.writeStartElement(nome);
    if (!ns.isEmpty())
        escritor_.writeDefaultNamespace(ns);
}

void EscritorXML::elemento(const QDomElement& elemento)
{
    escrever(elemento, false);
}

void EscritorXML::escrever(const QDomElement& elemento, bool raiz)
{
    escritor_.writeStartElement(DocumentoXML::nomeLocal(elemento));
    if (raiz && !elemento.namespaceURI().isEmpty())
        escritor_.writeDefaultNamespace(elemento.namespaceURI());
    struct Atributo {
        QString nome;
        bool prefixado;
        QString valor;
    };
    QList<Atributo> atributos;
    const QDomNamedNodeMap mapa = elemento.attributes();
    for (int i = 0; i < mapa.count(); ++i) {
        const QDomAttr atributo = mapa.item(i).toAttr();
        // The namespace is declared on the root alone.
        if (atributo.localName() == u"xmlns" || atributo.prefix() == u"xmlns" || atributo.nodeName() == u"xmlns")
            continue;
        // prefixado is kept only to order attributes in the sort; it is never written.
        atributos.append({DocumentoXML::nomeLocal(atributo), !atributo.prefix().isEmpty(), atributo.value()});
    }
    // By name, those without a prefix first, then by value, so the bytes
    // never depend on the order Qt keeps them in.
    std::sort(atributos.begin(), atributos.end(), [](const Atributo& a, const Atributo& b) {
        return std::tie(a.nome, a.prefixado, a.valor) < std::tie(b.nome, b.prefixado, b.valor);
    });
    for (qsizetype i = 0; i < atributos.size(); ++i) {
        // Attributes of one local name in different namespaces would all be
        // written under that name, and no parser reads an element that
        // repeats one: the one read by that name is kept.
        if (i == 0 || atributos[i].nome != atributos[i - 1].nome)
            escritor_.writeAttribute(atributos[i].nome, legivel(atributos[i].valor));
    }
    // Only element, text and CDATA children are written. CDATA comes out as ordinary escaped text,
    // and comments and processing instructions are left out.
    for (QDomNode filho = elemento.firstChild(); !filho.isNull(); filho = filho.nextSibling()) {
        if (filho.isElement())
            escrever(filho.toElement(), false);
        else if (filho.isText() || filho.isCDATASection())
            escritor_.writeCharacters(legivel(filho.nodeValue()));
    }
    escritor_.writeEndElement();
}

void EscritorXML::elemento(const ElementoTextoXML& elemento)
{
    escritor_.writeStartElement(elemento.nome());
    // By name, as the tree's attributes are written.
    QList<std::pair<QString, QString>> atributos = elemento.atributos();
    // stable_sort keeps attributes of equal name in the order the element holds them, so the
    // output depends only on that order.
    std::stable_sort(atributos.begin(), atributos.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [nome, valor] : atributos)
        escritor_.writeAttribute(nome, legivel(valor));
    for (const ElementoTextoXML& filho : elemento.filhos())
        this->elemento(filho);
    escritor_.writeEndElement();
}

QString EscritorXML::texto(const QDomElement& elemento)
{
    QString saida;
    EscritorXML(&saida).elemento(elemento);
    return saida;
}

QString EscritorXML::texto(const ElementoTextoXML& elemento)
{
    QString saida;
    EscritorXML(&saida).elemento(elemento);
    return saida;
}

QByteArray EscritorXML::bytes(const QDomDocument& documento)
{
    QByteArray saida;
    {
        EscritorXML escritor(&saida);
        escritor.declaracao();
        const QDomElement raiz = documento.documentElement();
        if (!raiz.isNull())
            escritor.escrever(raiz, true);
    }
    saida += '\n';
    return saida;
}

QString EscritorXML::declaracaoTexto()
{
    QByteArray saida;
    EscritorXML(&saida).declaracao();
    // The declaration is written to bytes and decoded back with fromUtf8, giving the file's
    // opening characters as text.
    return QString::fromUtf8(saida);
}

QString EscritorXML::inicioRaiz(const QString& nome, const QString& ns)
{
    QString saida;
    QXmlStreamWriter escritor(&saida);
    escritor.writeStartElement(nome);
    // Unlike abrirRaiz, the namespace is declared even when ns is empty.
    escritor.writeDefaultNamespace(ns);
    // Closes the start tag.
    escritor.writeCharacters(QString());
    return saida;
}

QString EscritorXML::fimElemento(const QString& nome)
{
    QString saida;
    QXmlStreamWriter escritor(&saida);
    escritor.writeStartElement(nome);
    escritor.writeCharacters(QString());
    // Closing the start tag first makes writeEndElement write a full end tag rather than a
    // self-closing one; only what follows inicio is kept, so for r the result is </r>.
    const qsizetype inicio = saida.size();
    escritor.writeEndElement();
    return saida.mid(inicio);
}
