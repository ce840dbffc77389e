#pragma once

#include "model/ColecaoReceitasDespesasAR.h"

#include "ElementoTextoXML.h"

#include <QDomDocument>
#include <QDomElement>

// The twelve Brazil months as the Brazil side's "RDsAR" element, and back.
class FabricaColecaoReceitasDespesasAR {
public:
    static inline const QString kElemento = QStringLiteral("RDsAR");

    // Only the "RDAR" children count; the months follow the rules of the
    // collection (first record of each month, the missing ones zero).
    static ColecaoReceitasDespesasAR ler(const QDomElement& e, int lado = 0);
    // The same, from an element read straight from the ficha's text.
    static ColecaoReceitasDespesasAR lerTexto(const ElementoTextoXML& e, int lado = 0);
    static QDomElement escrever(const ColecaoReceitasDespesasAR& meses, QDomDocument& documento, const QString& ns);
    // The same element without a tree, to be written straight as text.
    static ElementoTextoXML escreverTexto(const ColecaoReceitasDespesasAR& meses);
    static ColecaoReceitasDespesasAR novo(int) { return ColecaoReceitasDespesasAR(); }

private:
    template <typename Elemento>
    static ColecaoReceitasDespesasAR lerDe(const Elemento& e);
};
