#pragma once

#include "IAtividadeRuralConversao.h"

// The rural results of a declaration without rural activity: every amount
// is zero and nothing is stored.
class AtividadeRuralConversaoVazia : public IAtividadeRuralConversao {
public:
    double getPrejuizoCompensar(const IdDeclaracao&, Lado) override { return 0; }
    double getPrejuizoExercicioAnterior(const IdDeclaracao&, Lado) override { return 0; }
    void setPrejuizoExercicioAnterior(const IdDeclaracao&, Lado, double) override {}
    double getArbitramento(const IdDeclaracao&, Lado) override { return 0; }
    double getResultadoAposCompensacao(const IdDeclaracao&, Lado) override { return 0; }
};
