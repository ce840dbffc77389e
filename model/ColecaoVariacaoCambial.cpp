/*
 * Owns the items of one kind through unique_ptr, in the order they were added. indice finds an
 * item by pointer comparison. proximo and anterior step through item(), whose bounds check gives
 * null at both ends and for an item the list does not hold.
 */
#include "ColecaoVariacaoCambial.h"

void ColecaoVariacaoCambial::adicionar(std::unique_ptr<VariacaoCambial> item)
{
    // A null item is dropped, so quantidade counts only real items.
    if (item)
        itens_.push_back(std::move(item));
}

VariacaoCambial* ColecaoVariacaoCambial::primeiro() const
{
    return itens_.empty() ? nullptr : itens_.front().get();
}

VariacaoCambial* ColecaoVariacaoCambial::ultimo() const
{
    return itens_.empty() ? nullptr : itens_.back().get();
}

VariacaoCambial* ColecaoVariacaoCambial::proximo(const VariacaoCambial* item) const
{
    const int i = indice(item);
    // For the last item, i + 1 equals quantidade, and item() returns null.
    return i >= 0 ? this->item(i + 1) : nullptr;
}

VariacaoCambial* ColecaoVariacaoCambial::anterior(const VariacaoCambial* item) const
{
    const int i = indice(item);
    return i > 0 ? this->item(i - 1) : nullptr;
}

VariacaoCambial* ColecaoVariacaoCambial::item(int indice) const
{
    return indice >= 0 && indice < quantidade() ? itens_[static_cast<size_t>(indice)].get() : nullptr;
}

VariacaoCambial* ColecaoVariacaoCambial::obterPorNumero(int numeroItem) const
{
    // A linear scan that returns the first match, so a repeated number hides the later items that
    // share it.
    for (const auto& item : itens_) {
        if (item->getNumeroItem() == numeroItem)
            return item.get();
    }
    return nullptr;
}

int ColecaoVariacaoCambial::indice(const VariacaoCambial* item) const
{
    for (size_t i = 0; i < itens_.size(); ++i) {
        if (itens_[i].get() == item)
            return static_cast<int>(i);
    }
    return -1;
}
