/*
 * Forwards a statement document to its JSON reader, and its transfer to the statement itself,
 * which adds it to the declaration through this facade.
 */
#include "CasoComprovante.h"

#include "services/ComprovanteRendimentosJSON.h"

CasoComprovante::CasoComprovante(IFachadaVAXO& fachada) : fachada_(fachada) {}

ComprovanteRendimentos CasoComprovante::ler(const QByteArray& documento)
{
    return ComprovanteRendimentosJSON::ler(documento);
}

TransporteComprovante CasoComprovante::transportar(const IdDeclaracao& id, const ComprovanteRendimentos& comprovante)
{
    return comprovante.transportar(fachada_, id);
}
