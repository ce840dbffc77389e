/*
 * Sets up the rural assets repository for its two sides, Brazil and abroad, cached under code 1.
 */
#include "RepositorioBensARXML.h"

// Each brace pair lines up by position with the sides list: the first string is for Brazil, the
// second for abroad.
RepositorioBensARXML::RepositorioBensARXML(IRepositorioVAXOXML& repositorio)
    : RepositorioListaARXML(repositorio,
                            DefinicaoListaARXML::padrao(kCodigoCache, {LadoAR::kBrasil, LadoAR::kExterior},
                                                        {QStringLiteral("Bens Rurais Brasil"), QStringLiteral("Bens Rurais Exterior")},
                                                        {QStringLiteral("Bem Rural Brasil"), QStringLiteral("Bem Rural Exterior")},
                                                        {QStringLiteral("Bens Rurais Brasil"), QStringLiteral("Bens Rurais Exterior")}))
{
}
