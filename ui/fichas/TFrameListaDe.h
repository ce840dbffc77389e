#pragma once

#include "TFrameLista.h"

#include <memory>

// A list-ficha frame over the ficha's collection (ColecaoBens,
// ColecaoDividas ...): the collection obtained from the facade and the
// current item, which is the collection's item at the base's position.
template <typename Item, typename Colecao>
class TFrameListaDe : public TFrameLista {
public:
    using TFrameLista::TFrameLista;

protected:
    // None while the ficha has no item.
    Item* item() const { return colecao_ ? colecao_->item(indiceAtual()) : nullptr; }
    Item* item(int indice) const { return colecao_ ? colecao_->item(indice) : nullptr; }
    int quantidadeItens() const override { return colecao_ ? colecao_->quantidade() : 0; }
    int posicao(const Item* i) const { return colecao_ ? colecao_->indiceDe(i) : -1; }

    // The facade's order of the ficha's view; the same item stays current.
    virtual void ordenar(int) {}
    int ordenarColecao(int ordem, int indiceAtual) override
    {
        const Item* atual = item(indiceAtual);
        ordenar(ordem);
        return atual ? posicao(atual) : indiceAtual;
    }

    std::shared_ptr<Colecao> colecao_;
};
