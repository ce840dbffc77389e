#pragma once

#include "IdDeclaracao.h"

// A walk over the declaration register's identities. Items are compared by
// object; the identities outlive the list.
class IIteratorIdDeclaracao {
public:
    virtual ~IIteratorIdDeclaracao() = default;

    virtual IdDeclaracaoPtr primeiro() const = 0;
    virtual IdDeclaracaoPtr ultimo() const = 0;
    // None when item is the last one or not in the list.
    virtual IdDeclaracaoPtr proximo(const IdDeclaracao* item) const = 0;
    virtual IdDeclaracaoPtr anterior(const IdDeclaracao* item) const = 0;
    virtual bool temProximo(const IdDeclaracao* item) const = 0;
    virtual bool temAnterior(const IdDeclaracao* item) const = 0;
    virtual int quantidade() const = 0;
};
