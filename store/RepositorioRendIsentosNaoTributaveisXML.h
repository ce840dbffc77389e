#pragma once

#include "FabricaRendIsentosNaoTributaveis.h"
#include "RepositorioObjetoXML.h"

#include "model/IRepositorioRendIsentosNaoTributaveis.h"

// The repository of the exempt-income ficha: the "RendimentosIsento" element of the
// declaration document, cached for the open declaration under code 15.
class RepositorioRendIsentosNaoTributaveisXML
    : public RepositorioObjetoXML<RendIsentosNaoTributaveis, FabricaRendIsentosNaoTributaveis> {
public:
    static constexpr int kCodigoCache = 15;

    explicit RepositorioRendIsentosNaoTributaveisXML(IRepositorioVAXOXML& repositorio);
};
