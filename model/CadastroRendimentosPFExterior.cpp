/*
 * Manages the twelve monthly items of income from individuals and from abroad through a shared
 * collection from the repository. Clearing zeroes each month in place and saves once; checking and
 * the any-value test walk the months in order. Every total goes through one helper that sums a
 * chosen getter, given as a member pointer, over all months.
 */
#include "CadastroRendimentosPFExterior.h"

std::shared_ptr<ColecaoRendimentosPF> CadastroRendimentosPFExterior::recuperar(const IdDeclaracao& id)
{
    return repositorio_.recuperar(id);
}

RendimentoPFExterior* CadastroRendimentosPFExterior::getMes(const IdDeclaracao& id, int mes)
{
    return repositorio_.recuperar(id)->getMes(mes);
}

void CadastroRendimentosPFExterior::salvar(const IdDeclaracao& id)
{
    repositorio_.salvar(id);
}

void CadastroRendimentosPFExterior::carregar(const IdDeclaracao& id)
{
    repositorio_.recuperar(id);
}

void CadastroRendimentosPFExterior::limpar(const IdDeclaracao& id)
{
    const auto meses = repositorio_.recuperar(id);
    // The items stay in the list and only their amounts are zeroed, so the list does not change
    // while it is walked and no copy is needed.
    for (RendimentoPFExterior* mes : meses->itens())
        mes->zerar();
    repositorio_.salvar(id);
}

void CadastroRendimentosPFExterior::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista)
{
    const auto meses = repositorio_.recuperar(id);
    for (const RendimentoPFExterior* mes : meses->itens())
        mes->verificarPendencias(lista);
}

bool CadastroRendimentosPFExterior::possuiValores(const IdDeclaracao& id)
{
    const auto meses = repositorio_.recuperar(id);
    for (const RendimentoPFExterior* mes : meses->itens()) {
        // Stops at the first month with a value; if every month is zero, or there are no months,
        // the answer is false.
        if (mes->possuiValores())
            return true;
    }
    return false;
}

double CadastroRendimentosPFExterior::somar(const IdDeclaracao& id, double (RendimentoPFExterior::*valor)() const)
{
    double total = 0;
    const auto meses = repositorio_.recuperar(id);
    for (const RendimentoPFExterior* mes : meses->itens())
        total += (mes->*valor)();
    return total;
}

double CadastroRendimentosPFExterior::totalRendPF(const IdDeclaracao& id)
{
    return somar(id, &RendimentoPFExterior::getRendPF);
}

double CadastroRendimentosPFExterior::totalRendExterior(const IdDeclaracao& id)
{
    return somar(id, &RendimentoPFExterior::getRendExterior);
}

double CadastroRendimentosPFExterior::totalPrevidenciaOficial(const IdDeclaracao& id)
{
    return somar(id, &RendimentoPFExterior::getPrevidenciaOficial);
}

double CadastroRendimentosPFExterior::totalDeducaoDependentes(const IdDeclaracao& id)
{
    return somar(id, &RendimentoPFExterior::getDeducaoDependentes);
}

double CadastroRendimentosPFExterior::totalPensaoAlimenticia(const IdDeclaracao& id)
{
    return somar(id, &RendimentoPFExterior::getPensaoAlimenticia);
}

double CadastroRendimentosPFExterior::totalLivroCaixa(const IdDeclaracao& id)
{
    return somar(id, &RendimentoPFExterior::getLivroCaixa);
}

double CadastroRendimentosPFExterior::totalCarneLince(const IdDeclaracao& id)
{
    return somar(id, &RendimentoPFExterior::getCarneLince);
}
