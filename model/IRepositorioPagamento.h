#pragma once

#include "ColecaoPagamentos.h"
#include "IRepositorioLista.h"

using IRepositorioPagamento = IRepositorioLista<Pagamento, ColecaoPagamentos>;
