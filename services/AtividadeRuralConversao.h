#pragma once

#include "IAtividadeRuralConversao.h"

#include "model/CadastroAtividadeRural.h"

// The rural results a change of model reads and changes, taken from the
// rural-activity demonstrative. Each side's result is its own cached record,
// so nothing here changes what a screen holds of the other side.
class AtividadeRuralConversao : public IAtividadeRuralConversao {
public:
    explicit AtividadeRuralConversao(CadastroAtividadeRural& rural) : rural_(rural) {}

    double getPrejuizoCompensar(const IdDeclaracao& id, Lado lado) override
    {
        return rural_.getPrejuizoCompensar(id, indice(lado));
    }
    double getPrejuizoExercicioAnterior(const IdDeclaracao& id, Lado lado) override
    {
        return rural_.getPrejuizoExercicioAnterior(id, indice(lado));
    }
    void setPrejuizoExercicioAnterior(const IdDeclaracao& id, Lado lado, double valor) override
    {
        rural_.setPrejuizoExercicioAnterior(id, indice(lado), valor);
    }
    double getArbitramento(const IdDeclaracao& id, Lado lado) override
    {
        return rural_.getArbitramento(id, indice(lado));
    }
    double getResultadoAposCompensacao(const IdDeclaracao& id, Lado lado) override
    {
        return rural_.getResultadoAposCompensacao(id, indice(lado));
    }

private:
    static int indice(Lado lado) { return lado == Lado::Brasil ? LadoAR::kBrasil : LadoAR::kExterior; }

    CadastroAtividadeRural& rural_;
};
