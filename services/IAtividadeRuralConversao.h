#pragma once

#include "model/IdDeclaracao.h"

// What a change of model reads from, and changes in, the rural-activity
// results of a declaration. The rural-result repository holds one side at a
// time; whichever side it held before a call, it holds again afterwards.
class IAtividadeRuralConversao {
public:
    enum class Lado { Brasil, Exterior };

    virtual ~IAtividadeRuralConversao() = default;

    // The loss left to compensate in later years (full model only).
    virtual double getPrejuizoCompensar(const IdDeclaracao& id, Lado lado) = 0;
    // The loss of earlier years typed in the side's result.
    virtual double getPrejuizoExercicioAnterior(const IdDeclaracao& id, Lado lado) = 0;
    // Stores the loss of earlier years in the side's result and saves the side.
    virtual void setPrejuizoExercicioAnterior(const IdDeclaracao& id, Lado lado, double valor) = 0;
    // Brazil: 20% of the gross revenue; abroad: the typed amount.
    virtual double getArbitramento(const IdDeclaracao& id, Lado lado) = 0;
    // Result I less the loss of earlier years.
    virtual double getResultadoAposCompensacao(const IdDeclaracao& id, Lado lado) = 0;
};
