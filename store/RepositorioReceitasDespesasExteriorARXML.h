#pragma once

#include "FabricaColecaoReceitasDespesasExteriorAR.h"
#include "RepositorioListaARXML.h"

#include "model/IRepositorioReceitasDespesasExteriorAR.h"

// The countries of the abroad side of the open declaration: the "RDAR"
// items of the abroad container's "RDsAR", cached under code 29. A list
// like the other rural lists, of one side and without order; changes not
// saved are saved when it is destroyed, like theirs.
class RepositorioReceitasDespesasExteriorARXML : public IRepositorioReceitasDespesasExteriorAR {
public:
    static constexpr int kCodigoCache = 29;

    explicit RepositorioReceitasDespesasExteriorARXML(IRepositorioVAXOXML& repositorio);

    std::shared_ptr<ColecaoReceitasDespesasExteriorAR> recuperar(const IdDeclaracao& id) override
    {
        return lista_.recuperar(id, LadoAR::kExterior, kOrdemAtual);
    }
    bool carregar(const IdDeclaracao& id) override { return lista_.carregar(id); }
    ReceitaDespesaExteriorAR* incluir(const IdDeclaracao& id, std::unique_ptr<ReceitaDespesaExteriorAR> item) override
    {
        return lista_.incluir(id, std::move(item), LadoAR::kExterior);
    }
    void excluir(const IdDeclaracao& id, ReceitaDespesaExteriorAR* item) override
    {
        lista_.excluir(id, item, LadoAR::kExterior);
    }
    void salvar(const IdDeclaracao& id) override { lista_.salvar(id, LadoAR::kExterior); }
    bool atualizar(const IdDeclaracao& id) override { return lista_.atualizar(id, LadoAR::kExterior); }

    bool isModificado() const { return lista_.isModificado(LadoAR::kExterior); }

private:
    RepositorioListaARXML<ReceitaDespesaExteriorAR, ColecaoReceitasDespesasExteriorAR,
                          FabricaColecaoReceitasDespesasExteriorAR>
        lista_;
};
