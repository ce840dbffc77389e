#pragma once

#include <QList>

// A cursor over the view of a list ficha, handed out by its repository: the
// navigation every list ficha offers. It looks at the items, which belong to
// the repository; items are compared by object.
template <typename T>
class ColecaoLista {
public:
    explicit ColecaoLista(const QList<T*>& itens) : itens_(&itens) {}
    virtual ~ColecaoLista() = default;

    T* primeiro() const { return itens_->isEmpty() ? nullptr : itens_->first(); }
    T* ultimo() const { return itens_->isEmpty() ? nullptr : itens_->last(); }
    // None when the item is the last one or not in the list.
    T* proximo(const T* item) const
    {
        const qsizetype i = indice(item);
        return i >= 0 && i + 1 < itens_->size() ? itens_->at(i + 1) : nullptr;
    }
    T* anterior(const T* item) const
    {
        const qsizetype i = indice(item);
        return i > 0 ? itens_->at(i - 1) : nullptr;
    }
    bool temProximo(const T* item) const { return proximo(item) != nullptr; }
    bool temAnterior(const T* item) const { return anterior(item) != nullptr; }
    int indiceDe(const T* item) const { return static_cast<int>(indice(item)); }
    int quantidade() const { return static_cast<int>(itens_->size()); }
    // None outside the list.
    T* item(int indice) const { return indice >= 0 && indice < itens_->size() ? itens_->at(indice) : nullptr; }
    const QList<T*>& itens() const { return *itens_; }

private:
    qsizetype indice(const T* item) const { return itens_->indexOf(const_cast<T*>(item)); }

    const QList<T*>* itens_;
};
