#pragma once

#include "IRepositorioObjeto.h"
#include "RendTribExclusiva.h"

using IRepositorioRendTribExclusiva = IRepositorioObjeto<RendTribExclusiva>;
