#pragma once

#include "Conjuge.h"
#include "IdDeclaracao.h"

// The spouse has no element of its own: it is kept and saved with the
// taxpayer of the declaration.
class IRepositorioConjuge {
public:
    virtual ~IRepositorioConjuge() = default;

    virtual Conjuge& recuperar(const IdDeclaracao& id) = 0;
    virtual void salvar(const IdDeclaracao& id) = 0;
};
