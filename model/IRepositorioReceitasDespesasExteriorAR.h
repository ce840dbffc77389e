#pragma once

#include "ColecaoReceitasDespesasExteriorAR.h"
#include "IdDeclaracao.h"

#include <memory>

// What the register of the countries of the abroad side asks of its
// repository: a list without order, of the abroad side only.
class IRepositorioReceitasDespesasExteriorAR {
public:
    virtual ~IRepositorioReceitasDespesasExteriorAR() = default;

    virtual std::shared_ptr<ColecaoReceitasDespesasExteriorAR> recuperar(const IdDeclaracao& id) = 0;
    virtual bool carregar(const IdDeclaracao& id) = 0;
    virtual ReceitaDespesaExteriorAR* incluir(const IdDeclaracao& id, std::unique_ptr<ReceitaDespesaExteriorAR> item) = 0;
    virtual void excluir(const IdDeclaracao& id, ReceitaDespesaExteriorAR* item) = 0;
    virtual void salvar(const IdDeclaracao& id) = 0;
    virtual bool atualizar(const IdDeclaracao& id) = 0;
};
