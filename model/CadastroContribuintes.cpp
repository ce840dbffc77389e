/*
 * Forwards the taxpayer ficha to its repository, one taxpayer per declaration; callers change the
 * returned reference in place and then call salvar.
 */
#include "CadastroContribuintes.h"

#include "core/Excecao.h"

CadastroContribuintes::CadastroContribuintes(IRepositorioContribuinte& repositorio) : repositorio_(repositorio) {}

Contribuinte& CadastroContribuintes::recuperar(const IdDeclaracao& id)
{
    return repositorio_.recuperar(id);
}

void CadastroContribuintes::salvar(const IdDeclaracao& id)
{
    repositorio_.salvar(id);
}

bool CadastroContribuintes::carregar(const IdDeclaracao& id)
{
    if (!repositorio_.carregar(id))
        return false;
    // A read that throws Excecao is turned into false like a failed load, so callers of carregar
    // never see the exception.
    try {
        repositorio_.recuperar(id);
    } catch (const Excecao&) {
        return false;
    }
    return true;
}

void CadastroContribuintes::verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista)
{
    repositorio_.recuperar(id).verificarPendencias(lista);
}

void CadastroContribuintes::limpar(const IdDeclaracao& id)
{
    // Assigned in place, so references to the spouse and address stay good.
    repositorio_.recuperar(id) = Contribuinte();
    repositorio_.salvar(id);
}
