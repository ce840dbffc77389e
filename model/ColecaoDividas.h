#pragma once

#include "ColecaoLista.h"
#include "Divida.h"

// The debts of a declaration as the repository's view shows them.
class ColecaoDividas : public ColecaoLista<Divida> {
public:
    using ColecaoLista<Divida>::ColecaoLista;

    // The first debt with the code; none when the list is empty; an Evaxo
    // when no debt has it.
    Divida* buscarPorCodigo(const QString& codigo) const;
};
