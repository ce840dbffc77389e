#pragma once

#include "ElementoTextoXML.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <QXmlStreamReader>

#include <vector>

// Reads the store's elements into ElementoTextoXML with QXmlStreamReader:
// each element by its local name, its attributes under the names
// QDomElement::attribute finds them by (the whole name of one in no
// namespace, the local name of one in a namespace, the later of two alike),
// and the elements inside it. Text is left alone: the store keeps its data
// in attributes.
//
// Every item of a list repeats the same few names: a reader keeps each name
// once and hands the same text to every element that bears it.
class LeitorItensXML {
public:
    // The element the reader stands on (its start), whole; the reader is
    // left on its end. A fault of the text is left in the reader.
    ElementoTextoXML elemento(QXmlStreamReader& leitor);

private:
    // The name kept for that text; `posicao` is where it stands in its
    // element (0: the element's own name, then its attributes in order).
    const QString& nome(QStringView lido, qsizetype posicao);

    // Keyed by a view of the name kept as its value, whose text never moves.
    QHash<QStringView, QString> nomes_;
    // The name last met at each position: the items of a list bear the same
    // names in the same order, so it is compared first, before hashing.
    std::vector<QString> recentes_;
};
