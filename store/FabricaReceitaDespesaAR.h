#pragma once

#include "model/ReceitaDespesaAR.h"

#include "ElementoTextoXML.h"

#include <QDomDocument>
#include <QDomElement>

// One Brazil month as an "RDAR" element, and back.
class FabricaReceitaDespesaAR {
public:
    static inline const QString kElemento = QStringLiteral("RDAR");

    // A missing month number reads as 0, which no month has.
    static ReceitaDespesaAR ler(const QDomElement& e);
    // The same, from an element read straight from the ficha's text.
    static ReceitaDespesaAR lerTexto(const ElementoTextoXML& e);
    static QDomElement escrever(const ReceitaDespesaAR& mes, QDomDocument& documento, const QString& ns);
    // The same element without a tree, to be written straight as text.
    static ElementoTextoXML escreverTexto(const ReceitaDespesaAR& mes);

private:
    template <typename Elemento>
    static void preencher(const ReceitaDespesaAR& mes, Elemento& e);
    template <typename Elemento>
    static ReceitaDespesaAR lerDe(const Elemento& e);
};
