/*
 * The same cursor as for table rows, over the representations: an index that proximo advances
 * through a shared list that is never null after construction.
 */
#include "ColecaoRepresentacao.h"

ColecaoRepresentacao::ColecaoRepresentacao(std::shared_ptr<const ListaRepresentacoes> lista)
    : lista_(lista ? std::move(lista) : std::make_shared<const ListaRepresentacoes>())
{
}

Representacao* ColecaoRepresentacao::proximo()
{
    if (!temProximo())
        return nullptr;
    return (*lista_)[static_cast<std::size_t>(posicao_++)].get();
}

bool ColecaoRepresentacao::temProximo() const
{
    // A negative position is outside too, so a loop on temProximo always ends.
    return posicao_ >= 0 && posicao_ < getQuantidade();
}

void ColecaoRepresentacao::setPosicao(int posicao)
{
    // Stored unchecked; a value outside the list just makes temProximo false and proximo return
    // null.
    posicao_ = posicao;
}

int ColecaoRepresentacao::getQuantidade() const
{
    return static_cast<int>(lista_->size());
}

std::shared_ptr<const ListaRepresentacoes> ColecaoRepresentacao::getLista() const
{
    return lista_;
}
