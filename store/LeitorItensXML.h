#pragma once

#include "ElementoTextoXML.h"

#include <QXmlStreamReader>

// Reads the store's elements into ElementoTextoXML with QXmlStreamReader:
// each element by its local name, its attributes under the names
// QDomElement::attribute finds them by (the whole name of one in no
// namespace, the local name of one in a namespace, the later of two alike),
// and the elements inside it. Text is left alone: the store keeps its data
// in attributes.
class LeitorItensXML {
public:
    // The element the reader stands on (its start), whole; the reader is
    // left on its end. A fault of the text is left in the reader.
    static ElementoTextoXML elemento(QXmlStreamReader& leitor);
};
