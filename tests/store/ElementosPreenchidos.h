#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QStringList>

// Helpers for the demonstratives' round trips: an element as one text with
// its attributes in name order and its children nested, so two elements
// compare by content; and an element whose every attribute is moved off its
// initial value, so a field that is written but not read back (or read under
// another name) shows up as a difference.

inline QString textoElemento(const QDomElement& e)
{
    QStringList atributos;
    const QDomNamedNodeMap mapa = e.attributes();
    for (int i = 0; i < mapa.count(); ++i) {
        const QDomAttr atributo = mapa.item(i).toAttr();
        const QString nome = atributo.localName().isEmpty() ? atributo.name() : atributo.localName();
        if (nome != u"xmlns")
            atributos << QStringLiteral("%1=\"%2\"").arg(nome, atributo.value());
    }
    atributos.sort();
    QString texto = (e.localName().isEmpty() ? e.tagName() : e.localName()) + u'(' + atributos.join(u' ');
    for (QDomElement filho = e.firstChildElement(); !filho.isNull(); filho = filho.nextSiblingElement())
        texto += u' ' + textoElemento(filho);
    return texto + u')';
}

// Initial values become others of the same kind: 0 -> 7, false -> true, the
// empty date -> 15/03/2002, an empty text -> the attribute's name.
inline void preencherAtributos(QDomElement e)
{
    const QDomNamedNodeMap mapa = e.attributes();
    QStringList nomes;
    for (int i = 0; i < mapa.count(); ++i)
        nomes << mapa.item(i).toAttr().name();
    for (const QString& nome : nomes) {
        const QString valor = e.attribute(nome);
        if (valor == u"0")
            e.setAttribute(nome, QStringLiteral("7"));
        else if (valor == u"false")
            e.setAttribute(nome, QStringLiteral("true"));
        else if (valor == u"31/12/1870")
            e.setAttribute(nome, QStringLiteral("15/03/2002"));
        else if (valor.isEmpty())
            e.setAttribute(nome, QStringLiteral("T") + nome);
    }
    for (QDomElement filho = e.firstChildElement(); !filho.isNull(); filho = filho.nextSiblingElement())
        preencherAtributos(filho);
}
