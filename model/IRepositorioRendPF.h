#pragma once

#include "ColecaoRendimentosPF.h"
#include "IdDeclaracao.h"

#include <memory>

// The repository of the monthly income from individuals and from abroad: a
// fixed list of twelve months, changed in place and saved.
class IRepositorioRendPF {
public:
    virtual ~IRepositorioRendPF() = default;

    // The twelve months, in month order.
    virtual std::shared_ptr<ColecaoRendimentosPF> recuperar(const IdDeclaracao& id) = 0;
    virtual void salvar(const IdDeclaracao& id) = 0;
    // Opens the declaration in the store; false instead of a failure.
    virtual bool carregar(const IdDeclaracao& id) = 0;
};
