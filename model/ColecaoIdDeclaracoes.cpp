/*
 * Walks the register's identities by object identity. indice compares raw pointers to find a
 * position, and proximo and anterior step from that position. Both return null at either end or
 * for an identity the list does not hold. temProximo and temAnterior only test those results.
 */
#include "ColecaoIdDeclaracoes.h"

IdDeclaracaoPtr ColecaoIdDeclaracoes::primeiro() const
{
    return itens_.isEmpty() ? nullptr : itens_.first();
}

IdDeclaracaoPtr ColecaoIdDeclaracoes::ultimo() const
{
    return itens_.isEmpty() ? nullptr : itens_.last();
}

qsizetype ColecaoIdDeclaracoes::indice(const IdDeclaracao* item) const
{
    for (qsizetype i = 0; i < itens_.size(); ++i) {
        if (itens_[i].get() == item)
            return i;
    }
    return -1;
}

IdDeclaracaoPtr ColecaoIdDeclaracoes::proximo(const IdDeclaracao* item) const
{
    const qsizetype i = indice(item);
    // With three items, the item at index 2 gives null, and so does an absent item, whose index is
    // -1.
    return i >= 0 && i + 1 < itens_.size() ? itens_[i + 1] : nullptr;
}

IdDeclaracaoPtr ColecaoIdDeclaracoes::anterior(const IdDeclaracao* item) const
{
    const qsizetype i = indice(item);
    // The test i > 0 rules out both the first item and an absent one.
    return i > 0 ? itens_[i - 1] : nullptr;
}

bool ColecaoIdDeclaracoes::temProximo(const IdDeclaracao* item) const
{
    return proximo(item) != nullptr;
}

bool ColecaoIdDeclaracoes::temAnterior(const IdDeclaracao* item) const
{
    return anterior(item) != nullptr;
}

int ColecaoIdDeclaracoes::quantidade() const
{
    return static_cast<int>(itens_.size());
}
