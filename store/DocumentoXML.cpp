#include "DocumentoXML.h"

#include "EscritorXML.h"

#include "core/Excecao.h"

#include <QXmlStreamReader>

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

QByteArray DocumentoXML::bytes(const QDomDocument& documento)
{
    // Every element of the store is in its one namespace, declared once on
    // the root as the default; QDom would repeat it on every element.
    QString texto;
    EscritorXML escritor(texto);
    escritor.declaracao();
    const QDomElement raiz = documento.documentElement();
    if (!raiz.isNull())
        escritor.elemento(raiz, true);
    texto += u'\n';
    return texto.toUtf8();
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

QDomElement DocumentoXML::lerElemento(QDomDocument& documento, const QString& ns, const QByteArray& texto,
                                      const QString& nome)
{
    QDomDocument apartado;
    const QByteArray envolto = QByteArrayLiteral("<r xmlns=\"") + ns.toUtf8() + QByteArrayLiteral("\">") + texto
        + QByteArrayLiteral("</r>");
    carregar(apartado, envolto, nome);
    return documento.importNode(apartado.documentElement().firstChildElement(), true).toElement();
}

bool DocumentoXML::bemFormado(const QByteArray& bytes)
{
    QXmlStreamReader leitor(bytes);
    while (!leitor.atEnd())
        leitor.readNext();
    return !leitor.hasError();
}
