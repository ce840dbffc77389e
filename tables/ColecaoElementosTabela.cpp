/*
 * Walks a shared list of table rows by an index that proximo advances; a null list is replaced by
 * an empty one, so no member checks lista_.
 */
#include "ColecaoElementosTabela.h"

ColecaoElementosTabela::ColecaoElementosTabela(std::shared_ptr<const ListaElementosTabela> lista)
    : lista_(lista ? std::move(lista) : std::make_shared<const ListaElementosTabela>())
{
}

ElementoTabela* ColecaoElementosTabela::proximo()
{
    if (!temProximo())
        return nullptr;
    // Returns the row at the old position: over three rows, calls give rows 0, 1, 2, then null.
    return (*lista_)[static_cast<std::size_t>(posicao_++)].get();
}

bool ColecaoElementosTabela::temProximo() const
{
    // A negative position is outside too, so a loop on temProximo always ends.
    return posicao_ >= 0 && posicao_ < getQuantidade();
}

void ColecaoElementosTabela::setPosicao(int posicao)
{
    posicao_ = posicao;
}

int ColecaoElementosTabela::getQuantidade() const
{
    return static_cast<int>(lista_->size());
}

std::shared_ptr<const ListaElementosTabela> ColecaoElementosTabela::getLista() const
{
    return lista_;
}
