#pragma once

#include "IdDeclaracao.h"

#include <memory>

// The list repositories' orders of the view: document (inclusion) order, the
// current one, and ascending numeric code.
enum OrdemLista { kOrdemInclusao = 0, kOrdemAtual = 1, kOrdemCodigo = 2 };

// What a register asks of the repository of a list ficha (assets, debts,
// dependants, payments). The repository owns the items; the collection it
// hands out looks at them.
template <typename Item, typename Colecao>
class IRepositorioLista {
public:
    virtual ~IRepositorioLista() = default;

    virtual std::shared_ptr<Colecao> recuperar(const IdDeclaracao& id, int ordem) = 0;
    // Opens the declaration in the store; false instead of a failure.
    virtual bool carregar(const IdDeclaracao& id) = 0;
    // Takes the item and returns it, so the caller may go on filling it.
    virtual Item* incluir(const IdDeclaracao& id, std::unique_ptr<Item> item) = 0;
    virtual void excluir(const IdDeclaracao& id, Item* item) = 0;
    virtual void salvar(const IdDeclaracao& id) = 0;
    // An item of the list was changed in place.
    virtual void atualizar(const IdDeclaracao& id) = 0;
    virtual void ordenar(const IdDeclaracao& id, int ordem) = 0;
};
