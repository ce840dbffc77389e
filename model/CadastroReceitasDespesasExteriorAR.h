#pragma once

#include "IRepositorioReceitasDespesasExteriorAR.h"
#include "Pendencia.h"

// The register of the ficha "Receitas e Despesas - Exterior": one line per
// country, and the yearly totals of the abroad side.
class CadastroReceitasDespesasExteriorAR {
public:
    explicit CadastroReceitasDespesasExteriorAR(IRepositorioReceitasDespesasExteriorAR& repositorio)
        : repositorio_(repositorio)
    {
    }

    std::shared_ptr<ColecaoReceitasDespesasExteriorAR> recuperar(const IdDeclaracao& id)
    {
        return repositorio_.recuperar(id);
    }
    ReceitaDespesaExteriorAR* incluir(const IdDeclaracao& id, std::unique_ptr<ReceitaDespesaExteriorAR> item)
    {
        return repositorio_.incluir(id, std::move(item));
    }
    void excluir(const IdDeclaracao& id, ReceitaDespesaExteriorAR* item) { repositorio_.excluir(id, item); }
    void salvar(const IdDeclaracao& id) { repositorio_.salvar(id); }
    bool atualizar(const IdDeclaracao& id) { return repositorio_.atualizar(id); }
    void carregar(const IdDeclaracao& id) { repositorio_.recuperar(id); }
    // Excludes every country and saves the empty list.
    void limpar(const IdDeclaracao& id);

    // The sums over the countries, in the original currencies (shown as
    // totals only), and of the dollar results.
    double getReceitaBruta(const IdDeclaracao& id) { return repositorio_.recuperar(id)->totalReceitaBruta(); }
    double getDespesas(const IdDeclaracao& id) { return repositorio_.recuperar(id)->totalDespesas(); }
    double getResultadoDolar(const IdDeclaracao& id) { return repositorio_.recuperar(id)->totalResultadoDolar(); }

    bool possuiDados(const IdDeclaracao& id) { return repositorio_.recuperar(id)->quantidade() > 0; }
    // The countries in order, numbered from 1.
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista);

    static void validarPais(const QString& codigo) { ReceitaDespesaExteriorAR::validarPais(codigo); }

private:
    IRepositorioReceitasDespesasExteriorAR& repositorio_;
};
