#pragma once

#include "IIteratorRepresentacao.h"

// The cursor handed out for the representations table.
class ColecaoRepresentacao : public IIteratorRepresentacao {
public:
    // A null list walks as an empty one.
    explicit ColecaoRepresentacao(std::shared_ptr<const ListaRepresentacoes> lista);

    Representacao* proximo() override;
    bool temProximo() const override;
    void setPosicao(int posicao) override;
    int getQuantidade() const override;
    std::shared_ptr<const ListaRepresentacoes> getLista() const override;

private:
    std::shared_ptr<const ListaRepresentacoes> lista_;
    int posicao_ = 0;
};
