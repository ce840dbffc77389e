#pragma once

#include "IRepositorioObjeto.h"
#include "Inventariante.h"

using IRepositorioInventariante = IRepositorioObjeto<Inventariante>;
