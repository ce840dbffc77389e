#pragma once

#include "model/BemAR.h"

#include "ElementoTextoXML.h"

#include <QDomDocument>
#include <QDomElement>
#include <memory>

// An asset of the rural activity as a "BemAR" element of a side's "BensAR", and back.
class FabricaBemAR {
public:
    using Item = BemAR;
    static inline const QString kElemento = QStringLiteral("BemAR");

    static std::unique_ptr<BemAR> ler(const QDomElement& e);
    // The same, from an element read straight from the ficha's text.
    static std::unique_ptr<BemAR> lerTexto(const ElementoTextoXML& e);
    static QDomElement escrever(const BemAR& bem, QDomDocument& documento, const QString& ns);
    // The same element without a tree, to be written straight as text.
    static ElementoTextoXML escreverTexto(const BemAR& bem);
    // Code and description blank after trimming and value 0: not written.
    static bool vazio(const BemAR& bem);
    static QString codigo(const BemAR& bem) { return bem.getCodigo(); }
    static void marcarLado(BemAR& bem, int lado) { bem.setPais(LadoAR::pais(lado)); }

private:
    template <typename Elemento>
    static void preencher(const BemAR& bem, Elemento& e);
    template <typename Elemento>
    static std::unique_ptr<BemAR> lerDe(const Elemento& e);
};
