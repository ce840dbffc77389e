#pragma once

#include "ColecaoLista.h"
#include "Dependente.h"

// The dependants of a declaration as the repository's view shows them.
class ColecaoDependentes : public ColecaoLista<Dependente> {
public:
    using ColecaoLista<Dependente>::ColecaoLista;
};
