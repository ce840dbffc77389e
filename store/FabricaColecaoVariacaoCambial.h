#pragma once

#include "model/ColecaoVariacaoCambial.h"

#include <QDomElement>
#include <memory>

// The "Variacao" elements of one kind's list element as a new list of new
// items; other elements are ignored.
class FabricaColecaoVariacaoCambial {
public:
    static std::unique_ptr<ColecaoVariacaoCambial> ler(const QDomElement& lista, int tipo);
};
