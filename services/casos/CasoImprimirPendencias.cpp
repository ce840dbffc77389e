/*
 * Draws the pending-items report to a print destination. One overload takes items a window already
 * holds; the other checks the declaration through the façade and then delegates to the first.
 */
#include "CasoImprimirPendencias.h"

#include "DestinoImpressao.h"

#include "printing/TfrImpressaoPendencias.h"
#include "services/IFachadaVAXO.h"

CasoImprimirPendencias::CasoImprimirPendencias(IFachadaVAXO& fachada) : fachada_(fachada) {}

QString CasoImprimirPendencias::imprimir(const ListaPendencias& pendencias, const QString& cpf,
                                         DestinoImpressao& destino)
{
    TfrImpressaoPendencias(destino.saida()).imprimir(pendencias, cpf);
    return TfrImpressaoPendencias::nomeDocumento(cpf);
}

QString CasoImprimirPendencias::imprimir(const IdDeclaracao& id, DestinoImpressao& destino)
{
    // The items are checked again at print time, and the CPF is printed in its formatted form.
    return imprimir(fachada_.verificarPendencias(id), id.getCPFFormatado(), destino);
}
