#pragma once

#include "model/ColecaoVariacaoCambial.h"

#include <memory>

// The "Variacao" elements of one kind's list element as a new list of new
// items; other elements are ignored. The list is a tree's element or one
// read straight from the text.
class FabricaColecaoVariacaoCambial {
public:
    template <typename Elemento>
    static std::unique_ptr<ColecaoVariacaoCambial> ler(const Elemento& lista, int tipo);
};
