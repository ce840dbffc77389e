/*
 * Wraps the facade in a FonteResumo that builds the ResumoDeclaracao rows of each identity. The
 * facade is captured by reference, so it must outlive the returned function.
 */
#include "FonteResumo.h"

#include "services/ResumoDeclaracao.h"

FonteResumo resumoDaDeclaracao(IFachadaVAXO& fachada)
{
    return [&fachada](const IdDeclaracao& id) { return ResumoDeclaracao(fachada, id).linhas(); };
}
