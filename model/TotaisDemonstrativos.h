#pragma once

#include "CadastroRendaVariavel.h"
#include "TotaisDemonstrativosVazios.h"

// The demonstratives' amounts read from their registers. The demonstratives
// not built yet (rural activity, capital gains, foreign currency) still count
// zero.
class TotaisDemonstrativos : public TotaisDemonstrativosVazios {
public:
    explicit TotaisDemonstrativos(CadastroRendaVariavel& rendaVariavel) : rendaVariavel_(rendaVariavel) {}

    double rendaVariavelGanhosLiquidos(const IdDeclaracao& id) override
    {
        return rendaVariavel_.getGanhosLiquidos(id);
    }
    double rendaVariavelImpostoPago(const IdDeclaracao& id) override { return rendaVariavel_.getTotalImpostoPago(id); }

private:
    CadastroRendaVariavel& rendaVariavel_;
};
