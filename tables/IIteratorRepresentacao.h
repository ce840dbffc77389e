#pragma once

#include "Representacao.h"

#include <memory>
#include <vector>

// The rows of the representations table, in file order; the list owns them.
using ListaRepresentacoes = std::vector<std::unique_ptr<Representacao>>;

// A cursor over the representations, with the same rules as IIteratorTabela:
// a new one at the first row on each request, sharing the list it walks.
class IIteratorRepresentacao {
public:
    virtual ~IIteratorRepresentacao() = default;

    // The row at the position, after which the position moves on by one; a
    // null pointer, and no move, when the position is outside the list.
    virtual Representacao* proximo() = 0;
    virtual bool temProximo() const = 0;
    virtual void setPosicao(int posicao) = 0;
    virtual int getQuantidade() const = 0;
    virtual std::shared_ptr<const ListaRepresentacoes> getLista() const = 0;
};
