#pragma once

#include "VariacaoCambial.h"

#include <QList>
#include <memory>
#include <vector>

// The items of one kind of the foreign-currency demonstrative, in import
// order. The list owns its items; whoever asked the repository for it owns
// the list.
class ColecaoVariacaoCambial {
public:
    void adicionar(std::unique_ptr<VariacaoCambial> item);

    VariacaoCambial* primeiro() const;
    VariacaoCambial* ultimo() const;
    // None at the ends or for an item not in the list.
    VariacaoCambial* proximo(const VariacaoCambial* item) const;
    VariacaoCambial* anterior(const VariacaoCambial* item) const;
    bool temProximo(const VariacaoCambial* item) const { return proximo(item) != nullptr; }
    bool temAnterior(const VariacaoCambial* item) const { return anterior(item) != nullptr; }
    int quantidade() const { return static_cast<int>(itens_.size()); }
    // None outside the list.
    VariacaoCambial* item(int indice) const;
    // The first item with that number, or none.
    VariacaoCambial* obterPorNumero(int numeroItem) const;

    // The items as the class of their kind; an item of another class is left out.
    template <typename T>
    QList<T*> itensComo() const
    {
        QList<T*> lista;
        for (const auto& item : itens_) {
            if (T* convertido = dynamic_cast<T*>(item.get()))
                lista.append(convertido);
        }
        return lista;
    }

private:
    int indice(const VariacaoCambial* item) const;

    std::vector<std::unique_ptr<VariacaoCambial>> itens_;
};
