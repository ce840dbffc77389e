#pragma once

#include "ElementoTabela.h"

#include <memory>
#include <vector>

// The rows of one table, in file order; the list owns them.
using ListaElementosTabela = std::vector<std::unique_ptr<ElementoTabela>>;

// A cursor over a table. Each request for a table hands out a new one at the
// first row, so callers never disturb each other; the cursor shares the list
// it walks, which therefore outlives the repository if need be.
class IIteratorTabela {
public:
    virtual ~IIteratorTabela() = default;

    // The row at the position, after which the position moves on by one; a
    // null pointer, and no move, when the position is outside the list. The
    // row belongs to the list: look, never free.
    virtual ElementoTabela* proximo() = 0;
    virtual bool temProximo() const = 0;
    virtual void setPosicao(int posicao) = 0;
    virtual int getPosicao() const = 0;
    virtual int getQuantidade() const = 0;
    virtual std::shared_ptr<const ListaElementosTabela> getLista() const = 0;
};
