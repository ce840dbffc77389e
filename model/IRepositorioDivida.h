#pragma once

#include "ColecaoDividas.h"
#include "IRepositorioLista.h"

using IRepositorioDivida = IRepositorioLista<Divida, ColecaoDividas>;
