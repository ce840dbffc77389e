#pragma once

#include "FabricaInventariante.h"
#include "RepositorioObjetoXML.h"

#include "model/IRepositorioInventariante.h"

// The estate administrator ficha of the open declaration.
class RepositorioInventarianteXML : public RepositorioObjetoXML<Inventariante, FabricaInventariante> {
public:
    static constexpr int kCodigoCache = 8;

    explicit RepositorioInventarianteXML(IRepositorioVAXOXML& repositorio);
};
