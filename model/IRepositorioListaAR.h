#pragma once

#include "IRepositorioLista.h"

#include <memory>

// What a rural register asks of the repository of a list ficha (properties,
// assets, debts). The repository keeps both sides of the open declaration;
// side 0 is Brazil and 1 abroad. It owns the items; the collection it hands
// out for a side looks at them. The order (OrdemLista) is the repository's,
// the same for both sides.
template <typename Item, typename Colecao>
class IRepositorioListaAR {
public:
    virtual ~IRepositorioListaAR() = default;

    virtual std::shared_ptr<Colecao> recuperar(const IdDeclaracao& id, int lado, int ordem) = 0;
    // Opens the declaration in the store; false instead of a failure.
    virtual bool carregar(const IdDeclaracao& id) = 0;
    // Takes the item and returns it, so the caller may go on filling it.
    virtual Item* incluir(const IdDeclaracao& id, std::unique_ptr<Item> item, int lado) = 0;
    virtual void excluir(const IdDeclaracao& id, Item* item, int lado) = 0;
    virtual void salvar(const IdDeclaracao& id, int lado) = 0;
    // An item of the side was changed in place.
    virtual bool atualizar(const IdDeclaracao& id, int lado) = 0;
    virtual void ordenar(const IdDeclaracao& id, int lado, int ordem) = 0;
};
