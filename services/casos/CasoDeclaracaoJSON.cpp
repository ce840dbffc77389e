/*
 * Forwards exports and imports to the JSON exporter and importer. Each import builds a new
 * importer with the tables folder given at construction.
 */
#include "CasoDeclaracaoJSON.h"

#include "services/ExportadorDeclaracaoJSON.h"
#include "services/ImportadorDeclaracaoJSON.h"

CasoDeclaracaoJSON::CasoDeclaracaoJSON(IFachadaVAXO& fachada, QString dirTabelas)
    : fachada_(fachada), dirTabelas_(std::move(dirTabelas))
{
}

QByteArray CasoDeclaracaoJSON::exportar(const IdDeclaracao& id)
{
    return ExportadorDeclaracaoJSON::exportar(fachada_, id);
}

IdDeclaracaoPtr CasoDeclaracaoJSON::importar(const QByteArray& documento, bool substituir)
{
    return ImportadorDeclaracaoJSON(fachada_, dirTabelas_).importar(documento, substituir);
}
