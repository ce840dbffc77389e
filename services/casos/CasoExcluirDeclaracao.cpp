/*
 * Hands the deletion straight to the facade, with no check or confirmation of its own.
 */
#include "CasoExcluirDeclaracao.h"

#include "services/IFachadaVAXO.h"

CasoExcluirDeclaracao::CasoExcluirDeclaracao(IFachadaVAXO& fachada) : fachada_(fachada) {}

void CasoExcluirDeclaracao::excluir(const IdDeclaracao& id)
{
    fachada_.excluirDeclaracao(id);
}
