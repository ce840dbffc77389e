/*
 * Resets and checks the exclusively-taxed ficha and builds its totals from three sources: the
 * typed ficha, the 13th-salary sums of the company-income register and the demonstratives' totals
 * interface. The 13th-salary parts are 0 in the simplified model, because the company-income
 * register returns 0 there.
 */
#include "CadastroRendTribExclusiva.h"

void CadastroRendTribExclusiva::limpar(const IdDeclaracao& id)
{
    repositorio_.recuperar(id) = RendTribExclusiva();
    repositorio_.salvar(id);
}

void CadastroRendTribExclusiva::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista)
{
    repositorio_.recuperar(id).verificarPendencias(lista);
}

double CadastroRendTribExclusiva::totalTribExclusiva(const IdDeclaracao& id)
{
    const RendTribExclusiva& ficha = repositorio_.recuperar(id);
    return ficha.getRendAplicacoesFinanceiras() + ficha.getOutros() + totalVariacaoCambialBens(id)
        + totalVariacaoCambialEspecie(id);
}

double CadastroRendTribExclusiva::totalDecimoTerceiroTitular(const IdDeclaracao& id)
{
    return rendPJ_.totalDecimoTerceiroTitular(id);
}

double CadastroRendTribExclusiva::totalDependentes(const IdDeclaracao& id)
{
    // The dependants' part joins a company-income sum with the ficha's own dependants' lines, so
    // both registers must be current.
    return rendPJ_.totalDecimoTerceiroDependentes(id) + repositorio_.recuperar(id).totalDependentes();
}

double CadastroRendTribExclusiva::totalGanhosCapital(const IdDeclaracao& id)
{
    return demonstrativos_.ganhosCapitalExclusivo(id);
}

double CadastroRendTribExclusiva::totalVariacaoCambialBens(const IdDeclaracao& id)
{
    return demonstrativos_.variacaoCambialExclusivoBens(id);
}

double CadastroRendTribExclusiva::totalVariacaoCambialEspecie(const IdDeclaracao& id)
{
    return demonstrativos_.variacaoCambialExclusivoEspecie(id);
}

double CadastroRendTribExclusiva::totalRendaVariavel(const IdDeclaracao& id)
{
    return demonstrativos_.rendaVariavelGanhosLiquidos(id);
}

double CadastroRendTribExclusiva::totalFicha(const IdDeclaracao& id)
{
    const RendTribExclusiva& ficha = repositorio_.recuperar(id);
    // The foreign-currency gains come from the same calls that totalTribExclusiva uses, so
    // totalFicha equals totalTribExclusiva plus the 13th salaries, dependants, capital gains and
    // variable income.
    return totalDecimoTerceiroTitular(id) + totalDependentes(id) + totalGanhosCapital(id)
        + totalVariacaoCambialBens(id) + totalVariacaoCambialEspecie(id) + totalRendaVariavel(id)
        + ficha.getRendAplicacoesFinanceiras() + ficha.getOutros();
}
