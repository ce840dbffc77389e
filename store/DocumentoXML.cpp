#include "DocumentoXML.h"

#include "core/Excecao.h"

#include <QXmlStreamWriter>

#include <algorithm>

QDomElement DocumentoXML::filho(const QDomElement& pai, const QString& nome)
{
    for (QDomElement e = pai.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (nomeLocal(e) == nome)
            return e;
    }
    return {};
}

void DocumentoXML::colocarApos(QDomElement pai, const QDomElement& novo, const QString& anterior)
{
    const QDomElement referencia = anterior.isEmpty() ? QDomElement() : filho(pai, anterior);
    if (referencia.isNull())
        pai.appendChild(novo);
    else
        pai.insertAfter(novo, referencia);
}

void DocumentoXML::substituirOuColocar(QDomElement pai, const QDomElement& novo, const QString& anterior)
{
    const QDomElement antigo = filho(pai, nomeLocal(novo));
    if (antigo.isNull())
        colocarApos(pai, novo, anterior);
    else
        pai.replaceChild(novo, antigo);
}

QDomElement DocumentoXML::obterOuCriar(QDomDocument& documento, const QString& ns, const QString& nome,
                                       const QString& anterior)
{
    QDomElement raiz = documento.documentElement();
    QDomElement elemento = filho(raiz, nome);
    if (elemento.isNull()) {
        elemento = documento.createElementNS(ns, nome);
        colocarApos(raiz, elemento, anterior);
    }
    return elemento;
}

QString DocumentoXML::esqueleto(const QString& raiz, const QString& ns)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 xmlns=\"%2\"/>").arg(raiz, ns);
}

namespace {

// The text without the characters XML cannot carry (control characters
// other than tab and line breaks, U+FFFE and U+FFFF, halves of surrogate
// pairs standing alone): the writer would otherwise stop and leave a file
// that no longer loads. Text that holds none of them is returned as it is.
QString textoXML(const QString& texto)
{
    const auto invalido = [&texto](qsizetype i) {
        const char16_t c = texto[i].unicode();
        if (c < 0x20)
            return c != u'\t' && c != u'\n' && c != u'\r';
        if (c == 0xFFFE || c == 0xFFFF)
            return true;
        if (QChar::isHighSurrogate(c))
            return i + 1 >= texto.size() || !QChar::isLowSurrogate(texto[i + 1].unicode());
        if (QChar::isLowSurrogate(c))
            return i == 0 || !QChar::isHighSurrogate(texto[i - 1].unicode());
        return false;
    };
    qsizetype i = 0;
    while (i < texto.size() && !invalido(i))
        ++i;
    if (i == texto.size())
        return texto;
    QString limpo = texto.left(i);
    for (; i < texto.size(); ++i)
        if (!invalido(i))
            limpo.append(texto[i]);
    return limpo;
}

} // namespace

void DocumentoXML::escreverInicio(QXmlStreamWriter& escritor, const QDomElement& elemento, bool raiz)
{
    escritor.writeStartElement(nomeLocal(elemento));
    if (raiz && !elemento.namespaceURI().isEmpty())
        escritor.writeDefaultNamespace(elemento.namespaceURI());
    // Qt's DOM keeps attributes in a hash, in no stable order; they are
    // written sorted by name, so the same data always give the same bytes.
    const QDomNamedNodeMap atributos = elemento.attributes();
    QList<QPair<QString, QString>> pares;
    pares.reserve(atributos.count());
    for (int i = 0; i < atributos.count(); ++i) {
        const QDomAttr atributo = atributos.item(i).toAttr();
        const QString nome = nomeLocal(atributo);
        if (nome != u"xmlns" && atributo.prefix() != u"xmlns")
            pares.append({nome, atributo.value()});
    }
    std::sort(pares.begin(), pares.end());
    for (const auto& [nome, valor] : pares)
        escritor.writeAttribute(nome, textoXML(valor));
}

void DocumentoXML::escrever(QXmlStreamWriter& escritor, const QDomElement& elemento, bool raiz)
{
    escreverInicio(escritor, elemento, raiz);
    for (QDomNode filho = elemento.firstChild(); !filho.isNull(); filho = filho.nextSibling()) {
        if (filho.isElement())
            escrever(escritor, filho.toElement(), false);
        else if (filho.isText() || filho.isCDATASection())
            escritor.writeCharacters(textoXML(filho.nodeValue()));
    }
    escritor.writeEndElement();
}

QByteArray DocumentoXML::bytes(const QDomDocument& documento)
{
    // Every element of the store is in its one namespace, declared once on
    // the root as the default; QDom would repeat it on every element.
    QByteArray saida;
    QXmlStreamWriter escritor(&saida);
    escritor.writeStartDocument();
    const QDomElement raiz = documento.documentElement();
    if (!raiz.isNull())
        escrever(escritor, raiz, true);
    escritor.writeEndDocument();
    return saida;
}

QString DocumentoXML::mensagemCorrompido(const QString& nome, int linha, int coluna)
{
    return QStringLiteral("Repositório XML - Erro Fatal, %1 está corrompido. Linha : %2 Coluna : %3")
        .arg(nome)
        .arg(linha)
        .arg(coluna);
}

QString DocumentoXML::nomeLocal(const QDomNode& no)
{
    return no.localName().isEmpty() ? no.nodeName() : no.localName();
}

void DocumentoXML::carregar(QDomDocument& documento, const QByteArray& bytes, const QString& nome)
{
    QString erro;
    int linha = 0;
    int coluna = 0;
    if (!documento.setContent(bytes, true, &erro, &linha, &coluna))
        throw ERepositorioXMLError(mensagemCorrompido(nome, linha, coluna));
}
