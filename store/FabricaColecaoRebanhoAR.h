#pragma once

#include "model/ColecaoRebanhoAR.h"

#include "ElementoTextoXML.h"

#include <QDomDocument>
#include <QDomElement>

// The five species of a side as its "RebanhosAR" element, and back.
class FabricaColecaoRebanhoAR {
public:
    static inline const QString kElemento = QStringLiteral("RebanhosAR");

    // Only the "RebanhoAR" children count; the species follow the rules of
    // the collection (first record of each code, the missing ones zero).
    static ColecaoRebanhoAR ler(const QDomElement& e, int lado);
    // The same, from an element read straight from the ficha's text.
    static ColecaoRebanhoAR lerTexto(const ElementoTextoXML& e, int lado);
    static QDomElement escrever(const ColecaoRebanhoAR& rebanhos, QDomDocument& documento, const QString& ns);
    // The same element without a tree, to be written straight as text.
    static ElementoTextoXML escreverTexto(const ColecaoRebanhoAR& rebanhos);
    static ColecaoRebanhoAR novo(int lado) { return ColecaoRebanhoAR(lado); }

private:
    template <typename Elemento>
    static ColecaoRebanhoAR lerDe(const Elemento& e, int lado);
};
