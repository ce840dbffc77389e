#pragma once

#include "ElementoTextoXML.h"

#include <QByteArray>
#include <QList>

// Reads the items of a list ficha straight from its bytes, without a tree:
// each child element of the ficha, and the elements inside it, by their
// local names, with their attributes under the names QDomElement::attribute
// finds them by. Text is left alone, as the items carry their data in
// attributes.
class LeitorItensXML {
public:
    // documento: the ficha inside the file's root, so that it reads as it
    // does inside the file. False, with the items left empty, when the bytes
    // do not read: the tree reads them then, and says where the damage is.
    static bool ler(const QByteArray& documento, QList<ElementoTextoXML>& itens);
    // The same with QXmlStreamReader alone: what ler does with bytes that
    // LeitorItensSimplesXML declines, and what it gives for any other.
    static bool lerComStream(const QByteArray& documento, QList<ElementoTextoXML>& itens);
};
