#pragma once

#include "ColecaoRendPJ.h"
#include "IdDeclaracao.h"

#include <memory>

// The repository of income from companies: two lists per declaration, the
// taxpayer's sources and the dependants' sources, chosen by the flag.
class IRepositorioRendPJ {
public:
    virtual ~IRepositorioRendPJ() = default;

    virtual std::shared_ptr<ColecaoRendPJ> recuperar(const IdDeclaracao& id, bool dependentes) = 0;
    // Takes the item and returns it, so the caller may go on filling it.
    virtual RendPJ* incluir(const IdDeclaracao& id, std::unique_ptr<RendPJ> item, bool dependentes) = 0;
    virtual void excluir(const IdDeclaracao& id, RendPJ* item, bool dependentes) = 0;
    virtual void salvar(const IdDeclaracao& id, bool dependentes) = 0;
    // Opens the declaration in the store; false instead of a failure.
    virtual bool carregar(const IdDeclaracao& id) = 0;
};
