#pragma once

#include "ColecaoLista.h"
#include "RendPJ.h"

// The taxpayer's or the dependants' paying sources, as their repository hands them out.
class ColecaoRendPJ : public ColecaoLista<RendPJ> {
public:
    using ColecaoLista<RendPJ>::ColecaoLista;
};
