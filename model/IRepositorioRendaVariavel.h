#pragma once

#include "ColecaoRendaVariavel.h"
#include "IRepositorioObjeto.h"

// The store of the variable-income demonstrative: the twelve months of the
// open declaration, changed in place and saved on request.
using IRepositorioRendaVariavel = IRepositorioObjeto<ColecaoRendaVariavel>;
