#pragma once

#include "IRepositorioObjeto.h"
#include "RendImpostoPago.h"

using IRepositorioRendImpostoPago = IRepositorioObjeto<RendImpostoPago>;
