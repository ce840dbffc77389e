#pragma once

#include "model/DividaAR.h"

#include "ElementoTextoXML.h"

#include <QDomDocument>
#include <QDomElement>
#include <memory>

// A debt of the rural activity as a "DividaAR" element of a side's "DividasAR", and back.
class FabricaDividaAR {
public:
    using Item = DividaAR;
    static inline const QString kElemento = QStringLiteral("DividaAR");

    static std::unique_ptr<DividaAR> ler(const QDomElement& e);
    // The same, from an element read straight from the ficha's text.
    static std::unique_ptr<DividaAR> lerTexto(const ElementoTextoXML& e);
    static QDomElement escrever(const DividaAR& divida, QDomDocument& documento, const QString& ns);
    // The same element without a tree, to be written straight as text.
    static ElementoTextoXML escreverTexto(const DividaAR& divida);
    // Description blank after trimming and the three amounts 0: not written.
    static bool vazio(const DividaAR& divida);
    // Debts have no code: the numeric order leaves them as they are.
    static QString codigo(const DividaAR&) { return QString(); }
    static void marcarLado(DividaAR& divida, int lado) { divida.setPais(LadoAR::pais(lado)); }

private:
    template <typename Elemento>
    static void preencher(const DividaAR& divida, Elemento& e);
    template <typename Elemento>
    static std::unique_ptr<DividaAR> lerDe(const Elemento& e);
};
