#pragma once

#include "SrVisible.h"

// The parts of one declaration to print, as the parts page sets them: the
// sections of the declaration report and the three demonstratives. Nothing
// is set when created.
struct SelecaoImpressao {
    SrVisible quadros = SrVisible::nenhum();
    bool rendaVariavel = false;
    bool atividadeRuralBrasil = false;
    bool atividadeRuralExterior = false;

    bool algum(bool completa) const
    {
        return quadros.algum(completa) || rendaVariavel || atividadeRuralBrasil || atividadeRuralExterior;
    }
};
