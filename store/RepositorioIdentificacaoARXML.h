#pragma once

#include "FabricaColecaoIdentificacaoAR.h"
#include "RepositorioListaARXML.h"

#include "model/IRepositorioIdentificacaoAR.h"

// The rural properties of both sides of the open declaration, in the side containers'
// "IdsAR" lists, cached under code 7.
class RepositorioIdentificacaoARXML : public RepositorioListaARXML<IdentificacaoAR, ColecaoIdentificacaoAR, FabricaColecaoIdentificacaoAR> {
public:
    static constexpr int kCodigoCache = 7;

    explicit RepositorioIdentificacaoARXML(IRepositorioVAXOXML& repositorio);
};
