#pragma once

#include "ColecaoBens.h"
#include "IRepositorioLista.h"

using IRepositorioBem = IRepositorioLista<Bem, ColecaoBens>;
