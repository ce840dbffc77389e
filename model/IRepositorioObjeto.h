#pragma once

#include "IdDeclaracao.h"

// What a register asks of the repository of a single-object ficha (taxpayer,
// estate administrator, exempt income ...). The repository owns the cached
// object; callers change it in place and save.
template <typename Objeto>
class IRepositorioObjeto {
public:
    virtual ~IRepositorioObjeto() = default;

    virtual Objeto& recuperar(const IdDeclaracao& id) = 0;
    virtual void salvar(const IdDeclaracao& id) = 0;
    // Opens the declaration in the store; false instead of a failure.
    virtual bool carregar(const IdDeclaracao& id) = 0;
};
