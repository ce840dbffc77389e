#pragma once

#include "IRepositorioObjeto.h"
#include "RendIsentosNaoTributaveis.h"

using IRepositorioRendIsentosNaoTributaveis = IRepositorioObjeto<RendIsentosNaoTributaveis>;
