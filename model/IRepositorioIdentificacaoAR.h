#pragma once

#include "ColecaoIdentificacaoAR.h"
#include "IRepositorioListaAR.h"

using IRepositorioIdentificacaoAR = IRepositorioListaAR<IdentificacaoAR, ColecaoIdentificacaoAR>;
