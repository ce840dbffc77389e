#pragma once

#include "model/ResultadoAR.h"

#include "ElementoTextoXML.h"

#include <QDomDocument>
#include <QDomElement>

// A side's result record as its "ResultadoAR" element (the record is the
// element itself), and back. The record takes the side's `Pais`.
class FabricaResultadoAR {
public:
    static inline const QString kElemento = QStringLiteral("ResultadoAR");

    static ResultadoAR ler(const QDomElement& e, int lado);
    // The same, from an element read straight from the ficha's text.
    static ResultadoAR lerTexto(const ElementoTextoXML& e, int lado);
    static QDomElement escrever(const ResultadoAR& resultado, QDomDocument& documento, const QString& ns);
    // The same element without a tree, to be written straight as text.
    static ElementoTextoXML escreverTexto(const ResultadoAR& resultado);
    static ResultadoAR novo(int lado) { return ResultadoAR(LadoAR::pais(lado)); }

private:
    template <typename Elemento>
    static void preencher(const ResultadoAR& resultado, Elemento& e);
    template <typename Elemento>
    static ResultadoAR lerDe(const Elemento& e, int lado);
};
