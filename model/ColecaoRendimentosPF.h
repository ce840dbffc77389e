#pragma once

#include "ColecaoLista.h"
#include "RendimentoPFExterior.h"

// The twelve months of income from individuals and from abroad.
class ColecaoRendimentosPF : public ColecaoLista<RendimentoPFExterior> {
public:
    using ColecaoLista<RendimentoPFExterior>::ColecaoLista;

    // The item of the month (1 to 12); none for another number.
    RendimentoPFExterior* getMes(int mes) const
    {
        for (RendimentoPFExterior* item : itens()) {
            if (item->getMes() == mes)
                return item;
        }
        return nullptr;
    }
};
