#pragma once

#include "ColecaoVariacaoCambial.h"
#include "IdDeclaracao.h"
#include "TransportesVariacaoCambial.h"

#include <memory>
#include <utility>
#include <vector>

// What the foreign-currency register asks of its repository. The kind is
// one of the codes of VariacaoCambial (kReais ... kEspecie). The repository
// keeps no objects: every list it hands out is new and belongs to the caller.
class IRepositorioVariacaoCambial {
public:
    virtual ~IRepositorioVariacaoCambial() = default;

    // An empty list when the kind has no item.
    virtual std::unique_ptr<ColecaoVariacaoCambial> recuperar(const IdDeclaracao& id, int tipo) = 0;
    // Adds the item's copy at the end of the kind's list; the item must be of
    // the kind's class.
    virtual void incluir(const IdDeclaracao& id, int tipo, const VariacaoCambial& item) = 0;
    // Writes the demonstrative's file.
    virtual void salvar(const IdDeclaracao& id) = 0;
    // All zero when none are stored.
    virtual TransportesVariacaoCambial recuperarTransportes(const IdDeclaracao& id) = 0;
    // Stores the transports and writes the file.
    virtual void atualizarTransportes(const IdDeclaracao& id, const TransportesVariacaoCambial& transportes) = 0;
    // Empties every list and the transports.
    virtual void excluirRepositorio(const IdDeclaracao& id) = 0;
    // Any of the four lists holds an item.
    virtual bool possuiDados(const IdDeclaracao& id) = 0;
    // Every list and the transports replaced whole: the transports when
    // given, then the items with their kinds, each kind's list where its
    // first item comes, as inclusions one by one would put them; the file
    // is written.
    virtual void substituirDemonstrativo(const IdDeclaracao& id, const TransportesVariacaoCambial* transportes,
                                         const std::vector<std::pair<int, const VariacaoCambial*>>& itens) = 0;
};
