#pragma once

#include "ColecaoDependentes.h"
#include "IRepositorioLista.h"

using IRepositorioDependente = IRepositorioLista<Dependente, ColecaoDependentes>;
