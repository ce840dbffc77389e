#pragma once

#include "ElementoTextoXML.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <QXmlStreamReader>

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
    const QString& nome(QStringView lido);

    // Keyed by a view of the name kept as its value, whose text never moves.
    QHash<QStringView, QString> nomes_;
};
