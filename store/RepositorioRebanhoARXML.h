#pragma once

#include "FabricaColecaoRebanhoAR.h"
#include "RepositorioFixoARXML.h"

#include "model/IRepositorioRebanhoAR.h"

// The livestock of the open declaration: the "RebanhosAR" of each side's
// container, five species each, cached per side under codes 11 (Brazil)
// and 26 (abroad). Each side is its own object, so taking one side never
// changes what a screen holds of the other. No modified flag: it writes
// only when asked.
class RepositorioRebanhoARXML : public IRepositorioRebanhoAR {
public:
    static constexpr int kCodigoCacheBrasil = 11;
    static constexpr int kCodigoCacheExterior = 26;

    explicit RepositorioRebanhoARXML(IRepositorioVAXOXML& repositorio);

    ColecaoRebanhoAR& recuperar(const IdDeclaracao& id, int lado) override
    {
        return lados_[LadoAR::indice(lado)].recuperar(id);
    }
    void salvar(const IdDeclaracao& id, int lado) override { lados_[LadoAR::indice(lado)].salvar(id); }
    bool carregar(const IdDeclaracao& id) { return lados_[LadoAR::kBrasil].carregar(id); }

private:
    using Lado = RepositorioFixoARXML<ColecaoRebanhoAR, FabricaColecaoRebanhoAR>;
    Lado lados_[LadoAR::kQuantidade];
};
