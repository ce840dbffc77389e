#pragma once

#include "IdDeclaracao.h"
#include "ResultadoAR.h"

// The result record of each side of the open declaration, changed in place
// and saved on request. Each side is its own object: retrieving one side
// never changes what a caller holds of the other.
class IRepositorioResultadoAR {
public:
    virtual ~IRepositorioResultadoAR() = default;

    virtual ResultadoAR& recuperar(const IdDeclaracao& id, int lado) = 0;
    virtual void salvar(const IdDeclaracao& id, int lado) = 0;
};
