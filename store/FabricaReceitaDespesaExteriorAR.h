#pragma once

#include "model/ReceitaDespesaExteriorAR.h"

#include "ElementoTextoXML.h"

#include <QDomDocument>
#include <QDomElement>
#include <memory>

// A country of the abroad side as an "RDAR" element of the abroad "RDsAR", and back.
class FabricaReceitaDespesaExteriorAR {
public:
    using Item = ReceitaDespesaExteriorAR;
    static inline const QString kElemento = QStringLiteral("RDAR");

    static std::unique_ptr<ReceitaDespesaExteriorAR> ler(const QDomElement& e);
    // The same, from an element read straight from the ficha's text.
    static std::unique_ptr<ReceitaDespesaExteriorAR> lerTexto(const ElementoTextoXML& e);
    static QDomElement escrever(const ReceitaDespesaExteriorAR& pais, QDomDocument& documento, const QString& ns);
    // The same element without a tree, to be written straight as text.
    static ElementoTextoXML escreverTexto(const ReceitaDespesaExteriorAR& pais);
    // Country code 0 (or none) and the three amounts 0: not written.
    static bool vazio(const ReceitaDespesaExteriorAR& pais);
    static QString codigo(const ReceitaDespesaExteriorAR&) { return QString(); }
    static void marcarLado(ReceitaDespesaExteriorAR&, int) {}

private:
    template <typename Elemento>
    static void preencher(const ReceitaDespesaExteriorAR& pais, Elemento& e);
    template <typename Elemento>
    static std::unique_ptr<ReceitaDespesaExteriorAR> lerDe(const Elemento& e);
};
