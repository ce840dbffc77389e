#pragma once

#include "IIteratorTabela.h"

// The cursor handed out for every table of code and description, and for the
// occupation groups and their children.
class ColecaoElementosTabela : public IIteratorTabela {
public:
    // A null list walks as an empty one.
    explicit ColecaoElementosTabela(std::shared_ptr<const ListaElementosTabela> lista);

    ElementoTabela* proximo() override;
    bool temProximo() const override;
    void setPosicao(int posicao) override;
    int getPosicao() const override { return posicao_; }
    int getQuantidade() const override;
    std::shared_ptr<const ListaElementosTabela> getLista() const override;

private:
    std::shared_ptr<const ListaElementosTabela> lista_;
    int posicao_ = 0;
};
