#pragma once

#include "CadastroRendPJ.h"
#include "IRepositorioRendTribExclusiva.h"
#include "ITotaisDemonstrativos.h"
#include "Pendencia.h"

// The register of income taxed exclusively at source: the ficha the user
// types and the totals that join it with the 13th salaries of the income
// from companies and the gains of the variable-income, capital-gains and
// foreign-currency demonstratives.
class CadastroRendTribExclusiva {
public:
    CadastroRendTribExclusiva(IRepositorioRendTribExclusiva& repositorio, CadastroRendPJ& rendPJ,
                              ITotaisDemonstrativos& demonstrativos)
        : repositorio_(repositorio), rendPJ_(rendPJ), demonstrativos_(demonstrativos)
    {
    }

    RendTribExclusiva& recuperar(const IdDeclaracao& id) { return repositorio_.recuperar(id); }
    void salvar(const IdDeclaracao& id) { repositorio_.salvar(id); }

    void carregar(const IdDeclaracao& id) { repositorio_.recuperar(id); }
    // Puts a fresh ficha in place and saves it.
    void limpar(const IdDeclaracao& id);
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista);

    // RendAplicacoesFinanceiras + Outros + the foreign-currency gains on
    // assets and on currency in cash; no 13th salaries, dependants' lines,
    // capital gains or variable income.
    double totalTribExclusiva(const IdDeclaracao& id);

    // The taxpayer's 13th salaries from companies.
    double totalDecimoTerceiroTitular(const IdDeclaracao& id);
    // The dependants' 13th salaries from companies + the dependants' lines.
    double totalDependentes(const IdDeclaracao& id);
    double totalGanhosCapital(const IdDeclaracao& id);
    double totalVariacaoCambialBens(const IdDeclaracao& id);
    double totalVariacaoCambialEspecie(const IdDeclaracao& id);
    double totalRendaVariavel(const IdDeclaracao& id);
    // All of the above + RendAplicacoesFinanceiras + Outros.
    double totalFicha(const IdDeclaracao& id);

private:
    IRepositorioRendTribExclusiva& repositorio_;
    CadastroRendPJ& rendPJ_;
    ITotaisDemonstrativos& demonstrativos_;
};
