#pragma once

#include "ColecaoBensAR.h"
#include "IRepositorioListaAR.h"

using IRepositorioBensAR = IRepositorioListaAR<BemAR, ColecaoBensAR>;
