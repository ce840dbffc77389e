#pragma once

#include "model/IdDeclaracao.h"
#include "model/RendPJ.h"

#include "ElementoTextoXML.h"

#include <QDomDocument>
#include <QDomElement>
#include <memory>

// An income from a company as the "RendPJ" element of "Titular" or
// "Dependente" in "RendsPJ".
class FabricaRendPJ {
public:
    static std::unique_ptr<RendPJ> ler(const QDomElement& e, const IdDeclaracao& aberta);
    // The same, from an element read straight from the ficha's text.
    static std::unique_ptr<RendPJ> lerTexto(const ElementoTextoXML& e, const IdDeclaracao& aberta);
    static QDomElement escrever(const RendPJ& item, QDomDocument& documento, const QString& ns);
    // The same element without a tree, to be written straight as text.
    static ElementoTextoXML escreverTexto(const RendPJ& item);
    // Number, name and beneficiary's CPF empty and the four amounts 0.
    static bool vazio(const RendPJ& item);
    // The sources have no code order.
    static QString codigo(const RendPJ&) { return QString(); }

private:
    template <typename Elemento>
    static void preencher(const RendPJ& item, Elemento& e);
    template <typename Elemento>
    static std::unique_ptr<RendPJ> lerDe(const Elemento& e);
};
