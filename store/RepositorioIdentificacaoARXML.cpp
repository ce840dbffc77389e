/*
 * Sets up the rural-property identification repository on the generic rural list repository,
 * serving both the Brazil and abroad sides under cache code 7. The three pairs of names feed its
 * messages, Brazil first in each pair.
 */
#include "RepositorioIdentificacaoARXML.h"

RepositorioIdentificacaoARXML::RepositorioIdentificacaoARXML(IRepositorioVAXOXML& repositorio)
    : RepositorioListaARXML(repositorio,
                            DefinicaoListaARXML::padrao(kCodigoCache, {LadoAR::kBrasil, LadoAR::kExterior},
                                                        {QStringLiteral("Identificação de Imóveis Rurais Brasil"), QStringLiteral("Identificação de Imóveis Rurais Exterior")},
                                                        {QStringLiteral("Identificação de Imóvel Rural Brasil"), QStringLiteral("Identificação de Imóvel Rural Exterior")},
                                                        {QStringLiteral("Identificação de Imóvel Rural Brasil"), QStringLiteral("Identificação de Imóvel Rural Exterior")}))
{
}
