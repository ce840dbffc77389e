#pragma once

#include "Contribuinte.h"
#include "IRepositorioObjeto.h"

using IRepositorioContribuinte = IRepositorioObjeto<Contribuinte>;
