#pragma once

#include "ElementoTextoXML.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Reads the items of a list ficha straight from its bytes, without a tree:
// each child element of the ficha by its local name, with its attributes
// under the names QDomElement::attribute finds them by. Text and anything
// deeper are left alone, as the items carry their data in attributes.
class LeitorItensXML {
public:
    // inicioRaiz: the file's bytes up to the end of the root's start tag,
    // and fimRaiz the root's end tag, so that the ficha reads as it does
    // inside the file. False, with the items left empty, when the bytes do
    // not read: the tree reads them then, and says where the damage is.
    static bool ler(QByteArrayView inicioRaiz, QByteArrayView ficha, QByteArrayView fimRaiz,
                    QList<ElementoTextoXML>& itens);
};
