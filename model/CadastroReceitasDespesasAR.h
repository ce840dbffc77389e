#pragma once

#include "IRepositorioReceitasDespesasAR.h"
#include "Pendencia.h"

// The register of the ficha "Receitas e Despesas - Brasil": the twelve
// months and their sums.
class CadastroReceitasDespesasAR {
public:
    explicit CadastroReceitasDespesasAR(IRepositorioReceitasDespesasAR& repositorio) : repositorio_(repositorio) {}

    ColecaoReceitasDespesasAR& getMeses(const IdDeclaracao& id) { return repositorio_.recuperar(id); }
    void salvar(const IdDeclaracao& id) { repositorio_.salvar(id); }
    void carregar(const IdDeclaracao& id) { repositorio_.recuperar(id); }
    // Puts twelve empty months in place and saves them.
    void limpar(const IdDeclaracao& id);

    double getReceitaBruta(const IdDeclaracao& id) { return repositorio_.recuperar(id).totalReceitaBruta(); }
    double getDespesas(const IdDeclaracao& id) { return repositorio_.recuperar(id).totalDespesas(); }

    bool possuiDados(const IdDeclaracao& id) { return repositorio_.recuperar(id).possuiDados(); }
    // The months in order, each numbered with its position.
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista);

private:
    IRepositorioReceitasDespesasAR& repositorio_;
};
