#pragma once

#include "ColecaoLista.h"
#include "IdentificacaoAR.h"

// The rural properties of one side, as the repository's view shows them.
class ColecaoIdentificacaoAR : public ColecaoLista<IdentificacaoAR> {
public:
    using ColecaoLista<IdentificacaoAR>::ColecaoLista;

    // The first property with the activity code; Evaxo "Não foi informado
    // imóvel com código " + code when none has it.
    IdentificacaoAR* buscarPorCodigo(const QString& codigo) const;
};
