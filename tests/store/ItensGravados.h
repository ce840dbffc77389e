#pragma once

#include "store/DocumentoXML.h"

#include <QDomDocument>
#include <QStringList>

// The items of a list ficha as written in a document text, one line per
// item element with its attributes as name="value" in name order. QDom keeps
// attributes unordered, so the lines compare what was written, not where.
inline QStringList itensGravados(const QString& xml, const QString& ficha)
{
    QDomDocument documento;
    documento.setContent(xml, true);
    const QDomElement elemento = DocumentoXML::filho(documento.documentElement(), ficha);
    QStringList itens;
    for (QDomElement item = elemento.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
        QStringList atributos;
        const QDomNamedNodeMap mapa = item.attributes();
        for (int i = 0; i < mapa.count(); ++i) {
            const QDomAttr atributo = mapa.item(i).toAttr();
            atributos << QStringLiteral("%1=\"%2\"").arg(atributo.name(), atributo.value());
        }
        atributos.sort();
        itens << item.localName() + u' ' + atributos.join(u' ');
    }
    return itens;
}
