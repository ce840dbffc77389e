#pragma once

#include "ElementoTextoXML.h"

#include <QByteArray>
#include <QList>

// Reads the items of a list ficha from bytes in the plain form the store
// writes, without QXmlStreamReader, which spends most of a large
// declaration's reading building texts a character at a time. It takes only
// what it is sure reads as QXmlStreamReader reads it: the store's XML
// declaration, ASCII names without prefixes, attributes in quotes with the
// five entities and character references, valid UTF-8, whitespace between
// elements. Anything else (comments, text, a namespace declaration on an
// item, a control character, a name in another script) it declines, and
// LeitorItensXML reads the bytes with QXmlStreamReader instead, which also
// judges any damage. What it gives is what LeitorItensXML gives.
class LeitorItensSimplesXML {
public:
    // True with the items read; false, with the items left empty, when the
    // bytes are not in that form.
    static bool ler(const QByteArray& documento, QList<ElementoTextoXML>& itens);
};
