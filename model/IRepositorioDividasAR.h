#pragma once

#include "ColecaoDividasAR.h"
#include "IRepositorioListaAR.h"

using IRepositorioDividasAR = IRepositorioListaAR<DividaAR, ColecaoDividasAR>;
