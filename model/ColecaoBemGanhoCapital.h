#pragma once

#include "ColecaoLista.h"

// A cursor over the items of one kind of the capital-gains demonstrative,
// handed out by its repository, which owns the items.
template <typename Bem>
class ColecaoBemGanhoCapital : public ColecaoLista<Bem> {
public:
    using ColecaoLista<Bem>::ColecaoLista;

    // The first item with that number; none when there is no such item.
    Bem* obterPorNumero(int numeroItem) const
    {
        for (Bem* bem : this->itens()) {
            if (bem->getNumeroItem() == numeroItem)
                return bem;
        }
        return nullptr;
    }
};
