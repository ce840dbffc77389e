#pragma once

#include "ColecaoReceitasDespesasAR.h"
#include "IRepositorioObjeto.h"

// The twelve Brazil months of the open declaration, changed in place and
// saved on request.
using IRepositorioReceitasDespesasAR = IRepositorioObjeto<ColecaoReceitasDespesasAR>;
