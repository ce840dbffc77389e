/*
 * Implements the shared element helpers. Lookup by local name (filho, nomeLocal) underlies all
 * placement (colocarApos, substituirOuColocar, obterOuCriar). Every load passes through
 * lerDocumento, which reads a QXmlStreamReader into a QDomDocument with namespace processing on
 * and turns any failure into ERepositorioXMLError carrying mensagemCorrompido's line and column.
 * Writing goes to EscritorXML, so esqueleto and bytes have the same form as a full save.
 */
#include "DocumentoXML.h"

#include "EscritorXML.h"

#include "core/Excecao.h"

#include <QXmlStreamReader>

QDomElement DocumentoXML::filho(const QDomElement& pai, const QString& nome)
{
    for (QDomElement e = pai.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // Matching goes by nomeLocal, so a child is found by the same name whether it was read in
        // a namespace or created without one.
        if (nomeLocal(e) == nome)
            return e;
    }
    return {};
}

void DocumentoXML::colocarApos(QDomElement pai, const QDomElement& novo, const QString& anterior)
{
    // An empty anterior skips the lookup. A named anterior that is missing also leaves referencia
    // null, so in both cases the element goes to the end.
    const QDomElement referencia = anterior.isEmpty() ? QDomElement() : filho(pai, anterior);
    if (referencia.isNull())
        pai.appendChild(novo);
    else
        pai.insertAfter(novo, referencia);
}

void DocumentoXML::substituirOuColocar(QDomElement pai, const QDomElement& novo, const QString& anterior)
{
    // The old element is looked up by the new one's own local name, so only the first child of
    // that name is replaced and any later one of the same name stays.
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

QByteArray DocumentoXML::esqueleto(const QString& raiz, const QString& ns)
{
    QDomDocument documento;
    vazio(documento, raiz, ns);
    return bytes(documento);
}

void DocumentoXML::vazio(QDomDocument& documento, const QString& raiz, const QString& ns)
{
    // firstChild is read again on each pass because removing shifts the list. Every top-level node
    // goes, not only the root, until the document is empty.
    for (QDomNode no = documento.firstChild(); !no.isNull(); no = documento.firstChild())
        documento.removeChild(no);
    documento.appendChild(documento.createElementNS(ns, raiz));
}

QByteArray DocumentoXML::bytes(const QDomDocument& documento)
{
    return EscritorXML::bytes(documento);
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
    // Nodes created without a namespace have an empty localName in QDom, which is why nodeName is
    // used as the fallback.
    return no.localName().isEmpty() ? no.nodeName() : no.localName();
}

namespace {

void lerDocumento(QDomDocument& documento, QXmlStreamReader& leitor, const QString& nome)
{
    QString erro;
    int linha = 0;
    int coluna = 0;
    // The second argument turns namespace processing on. On failure, linha and coluna are those
    // the reader stopped at.
    if (!documento.setContent(&leitor, true, &erro, &linha, &coluna))
        throw ERepositorioXMLError(DocumentoXML::mensagemCorrompido(nome, linha, coluna));
}

} // namespace

void DocumentoXML::carregar(QDomDocument& documento, const QByteArray& bytes, const QString& nome)
{
    QXmlStreamReader leitor(bytes);
    lerDocumento(documento, leitor, nome);
}

void DocumentoXML::carregar(QDomDocument& documento, const QString& texto, const QString& nome)
{
    QXmlStreamReader leitor(texto);
    lerDocumento(documento, leitor, nome);
}

QDomElement DocumentoXML::lerElemento(QDomDocument& documento, const QString& ns, const QString& texto,
                                      const QString& nome)
{
    QDomDocument apartado;
    // The temporary root r declares ns as the default, so unprefixed names in texto are read in
    // ns. Positions in errors count from the start of this wrapped text, so on the first line they
    // include the root's start tag. Only the first child element is imported, deep.
    carregar(apartado, EscritorXML::inicioRaiz(QStringLiteral("r"), ns) + texto + EscritorXML::fimElemento(QStringLiteral("r")),
             nome);
    return documento.importNode(apartado.documentElement().firstChildElement(), true).toElement();
}

bool DocumentoXML::bemFormado(const QByteArray& bytes)
{
    QXmlStreamReader leitor(bytes);
    // atEnd also turns true once an error is raised, so the loop stops at the first error.
    while (!leitor.atEnd())
        leitor.readNext();
    return !leitor.hasError();
}
