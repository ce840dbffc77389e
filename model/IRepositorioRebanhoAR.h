#pragma once

#include "ColecaoRebanhoAR.h"
#include "IdDeclaracao.h"

// The livestock of each side of the open declaration, changed in place and
// saved on request. Each side is its own object: retrieving one side never
// changes what a caller holds of the other.
class IRepositorioRebanhoAR {
public:
    virtual ~IRepositorioRebanhoAR() = default;

    virtual ColecaoRebanhoAR& recuperar(const IdDeclaracao& id, int lado) = 0;
    virtual void salvar(const IdDeclaracao& id, int lado) = 0;
};
