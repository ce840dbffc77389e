#pragma once

#include "FabricaColecaoBensAR.h"
#include "RepositorioListaARXML.h"

#include "model/IRepositorioBensAR.h"

// The assets of the rural activity of both sides of the open declaration, in the side containers'
// "BensAR" lists, cached under code 1.
class RepositorioBensARXML : public RepositorioListaARXML<BemAR, ColecaoBensAR, FabricaColecaoBensAR> {
public:
    static constexpr int kCodigoCache = 1;

    explicit RepositorioBensARXML(IRepositorioVAXOXML& repositorio);
};
