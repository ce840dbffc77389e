#pragma once

#include "ElementoTextoXML.h"

#include "model/ColecaoVariacaoCambial.h"

#include <QDomElement>
#include <memory>

// The "Variacao" elements of one kind's list element as a new list of new
// items; other elements are ignored. The list is a tree's element or one
// read straight from the text.
class FabricaColecaoVariacaoCambial {
public:
    static std::unique_ptr<ColecaoVariacaoCambial> ler(const QDomElement& lista, int tipo);
    static std::unique_ptr<ColecaoVariacaoCambial> ler(const ElementoTextoXML& lista, int tipo);

private:
    template <typename Elemento>
    static std::unique_ptr<ColecaoVariacaoCambial> lerDe(const Elemento& lista, int tipo);
};
