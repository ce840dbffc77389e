/*
 * Holds the declaration identities as IdDeclaracaoPtr handles, in the order they were added, and
 * offers the IIteratorIdDeclaracao walk over them. adicionar checks neither duplicates nor null.
 * When an identity appears twice, navigation from it starts at its first copy.
 */
#pragma once

#include "IIteratorIdDeclaracao.h"

#include <QList>

// The identities of the declaration register, in register order.
class ColecaoIdDeclaracoes : public IIteratorIdDeclaracao {
public:
    void adicionar(IdDeclaracaoPtr id) { itens_.append(std::move(id)); }
    const QList<IdDeclaracaoPtr>& itens() const { return itens_; }

    IdDeclaracaoPtr primeiro() const override;
    IdDeclaracaoPtr ultimo() const override;
    IdDeclaracaoPtr proximo(const IdDeclaracao* item) const override;
    IdDeclaracaoPtr anterior(const IdDeclaracao* item) const override;
    bool temProximo(const IdDeclaracao* item) const override;
    bool temAnterior(const IdDeclaracao* item) const override;
    int quantidade() const override;

private:
    qsizetype indice(const IdDeclaracao* item) const;

    QList<IdDeclaracaoPtr> itens_;
};
