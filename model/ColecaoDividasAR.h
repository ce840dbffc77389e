#pragma once

#include "ColecaoLista.h"
#include "DividaAR.h"

// The debts of the rural activity of one side, as the repository's view shows them.
class ColecaoDividasAR : public ColecaoLista<DividaAR> {
public:
    using ColecaoLista<DividaAR>::ColecaoLista;
};
