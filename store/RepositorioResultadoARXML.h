#pragma once

#include "FabricaResultadoAR.h"
#include "RepositorioFixoARXML.h"

#include "model/IRepositorioResultadoAR.h"

// The result records of the open declaration: the "ResultadoAR" of each
// side's container, cached per side under codes 20 (Brazil) and 27
// (abroad). Each side is its own object, so a computation that reads one
// side never changes what a screen holds of the other, and nothing has to
// be put back afterwards. No modified flag: it writes only when asked.
class RepositorioResultadoARXML : public IRepositorioResultadoAR {
public:
    static constexpr int kCodigoCacheBrasil = 20;
    static constexpr int kCodigoCacheExterior = 27;

    explicit RepositorioResultadoARXML(IRepositorioVAXOXML& repositorio);

    ResultadoAR& recuperar(const IdDeclaracao& id, int lado) override
    {
        return lados_[LadoAR::indice(lado)].recuperar(id);
    }
    void salvar(const IdDeclaracao& id, int lado) override { lados_[LadoAR::indice(lado)].salvar(id); }
    bool carregar(const IdDeclaracao& id) { return lados_[LadoAR::kBrasil].carregar(id); }

private:
    using Lado = RepositorioFixoARXML<ResultadoAR, FabricaResultadoAR>;
    Lado lados_[LadoAR::kQuantidade];
};
