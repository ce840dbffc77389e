#pragma once

#include "BemAR.h"
#include "ColecaoLista.h"

// The assets of the rural activity of one side, as the repository's view shows them.
class ColecaoBensAR : public ColecaoLista<BemAR> {
public:
    using ColecaoLista<BemAR>::ColecaoLista;
};
