#pragma once

#include "model/RebanhoAR.h"

#include "ElementoTextoXML.h"

#include <QDomDocument>
#include <QDomElement>

// One livestock species as a "RebanhoAR" element, and back. Quantities are
// whole numbers; an unreadable one reads as 0.
class FabricaRebanhoAR {
public:
    static inline const QString kElemento = QStringLiteral("RebanhoAR");

    static RebanhoAR ler(const QDomElement& e);
    // The same, from an element read straight from the ficha's text.
    static RebanhoAR lerTexto(const ElementoTextoXML& e);
    static QDomElement escrever(const RebanhoAR& rebanho, QDomDocument& documento, const QString& ns);
    // The same element without a tree, to be written straight as text.
    static ElementoTextoXML escreverTexto(const RebanhoAR& rebanho);

private:
    template <typename Elemento>
    static void preencher(const RebanhoAR& rebanho, Elemento& e);
    template <typename Elemento>
    static RebanhoAR lerDe(const Elemento& e);
};
