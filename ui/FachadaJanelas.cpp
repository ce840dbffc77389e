/*
 * Holds one facade for the windows: the one given to definir, else FabricaVAXO::getFachada(),
 * fetched at first use and kept.
 */
#include "FachadaJanelas.h"

#include "services/FabricaVAXO.h"

namespace {

std::shared_ptr<IFachadaVAXO>& atual()
{
    static std::shared_ptr<IFachadaVAXO> fachada;
    return fachada;
}

} // namespace

void FachadaJanelas::definir(std::shared_ptr<IFachadaVAXO> fachada)
{
    atual() = std::move(fachada);
}

std::shared_ptr<IFachadaVAXO> FachadaJanelas::compartilhada()
{
    if (!atual())
        atual() = FabricaVAXO::getFachada();
    return atual();
}
