/*
 * Resets, checks and totals the exempt-income ficha. The totals mix the typed ficha from the
 * repository with exempt amounts read from the demonstratives' totals interface, so a change there
 * moves totalFicha without any save here.
 */
#include "CadastroRendIsentosNaoTributaveis.h"

void CadastroRendIsentosNaoTributaveis::limpar(const IdDeclaracao& id)
{
    // Assigning through the returned reference replaces the stored ficha in place; the save then
    // writes the empty one.
    repositorio_.recuperar(id) = RendIsentosNaoTributaveis();
    repositorio_.salvar(id);
}

void CadastroRendIsentosNaoTributaveis::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista)
{
    repositorio_.recuperar(id).verificarPendencias(lista);
}

double CadastroRendIsentosNaoTributaveis::totalAvisos(const IdDeclaracao& id)
{
    return repositorio_.recuperar(id).totalAvisos();
}

double CadastroRendIsentosNaoTributaveis::totalAtividadeRural(const IdDeclaracao& id)
{
    return demonstrativos_.isentoAtividadeRuralTitular(id) + demonstrativos_.isentoAtividadeRuralDependentes(id);
}

double CadastroRendIsentosNaoTributaveis::totalGanhosTransportados(const IdDeclaracao& id)
{
    return demonstrativos_.ganhosCapitalPequenoValor(id) + demonstrativos_.ganhosCapitalUnicoImovel(id)
        + demonstrativos_.ganhosCapitalReducao(id) + demonstrativos_.variacaoCambialIsento(id);
}

double CadastroRendIsentosNaoTributaveis::totalDependentes(const IdDeclaracao& id)
{
    return repositorio_.recuperar(id).totalDependentes();
}

double CadastroRendIsentosNaoTributaveis::totalFicha(const IdDeclaracao& id)
{
    const RendIsentosNaoTributaveis& ficha = repositorio_.recuperar(id);
    // The rural and carried-over parts come from the helper sums because those amounts live in the
    // demonstratives, not in the ficha.
    return totalAtividadeRural(id) + ficha.totalIsentos() + ficha.totalAvisos() + totalGanhosTransportados(id)
        + ficha.totalDependentes();
}
