#pragma once

#include "Bem.h"
#include "ColecaoLista.h"

// The assets of a declaration as the repository's view shows them.
class ColecaoBens : public ColecaoLista<Bem> {
public:
    using ColecaoLista<Bem>::ColecaoLista;

    // The first asset with the code; none when the list is empty; an Evaxo
    // when no asset has it.
    Bem* buscarPorCodigo(const QString& codigo) const;
};
