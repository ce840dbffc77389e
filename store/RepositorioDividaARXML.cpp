/*
 * Sets up the rural debts repository for its two sides, Brazil and abroad, cached under code 5.
 */
#include "RepositorioDividaARXML.h"

// Each brace pair follows the order of the sides list: first Brazil, then abroad. The texts mirror
// the rural assets repository, with debts in place of assets.
RepositorioDividaARXML::RepositorioDividaARXML(IRepositorioVAXOXML& repositorio)
    : RepositorioListaARXML(repositorio,
                            DefinicaoListaARXML::padrao(kCodigoCache, {LadoAR::kBrasil, LadoAR::kExterior},
                                                        {QStringLiteral("Dividas Rurais Brasil"), QStringLiteral("Dividas Rurais Exterior")},
                                                        {QStringLiteral("Divida Rural Brasil"), QStringLiteral("Divida Rural Exterior")},
                                                        {QStringLiteral("Dividas Rurais Brasil"), QStringLiteral("Dividas Rurais Exterior")}))
{
}
