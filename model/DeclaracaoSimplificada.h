#pragma once

#include "Declaracao.h"

// The simplified model, with the standard discount.
class DeclaracaoSimplificada : public Declaracao {
public:
    using Declaracao::Declaracao;

    Tipo getTipo() const override { return kSimplificada; }
    void verificarPendencias(ListaPendencias& lista) override;
    void limparFichas() override;
    void carregarFichas() override;
};
