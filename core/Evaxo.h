#pragma once

#include "Excecao.h"

// Business errors of the declaration model. The pending-item check turns an
// EErroVaxo into an error and an EAvisoVaxo into a warning.
VAXO_EXCECAO(Evaxo, Excecao)
VAXO_EXCECAO(EErroVaxo, Evaxo)
VAXO_EXCECAO(EAvisoVaxo, Evaxo)

// Date rules of the declaration kinds.
VAXO_EXCECAO(EDataNaoResidente, EErroVaxo)
VAXO_EXCECAO(EDataResidente, EErroVaxo)
VAXO_EXCECAO(EDataPosteriorSaida, EErroVaxo)
VAXO_EXCECAO(EDataDiferenteExercicio, EErroVaxo)
VAXO_EXCECAO(ErDataPartilha, EErroVaxo)
