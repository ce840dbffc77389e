#pragma once

#include "model/IdDeclaracao.h"

class IFachadaVAXO;

// The bottom line of a declaration under both models, side by side, so the
// taxpayer sees which one pays less: the tax to pay or to refund of the
// declaration's own model (the summary's figures), and what the other model
// would give with the same data. For a full-model declaration the simplified
// figures are those the favourability check at saving time works out; for a
// simplified one the full-model figures are those of the same fichas under
// the full model's rules, without the deductions only that model's fichas
// hold. Worked out when built; nothing is saved or changed.
class ResultadoModelos {
public:
    struct Resultado {
        double pagar = 0;
        double restituir = 0;
        // Positive to pay, negative to refund.
        double saldo() const { return pagar - restituir; }
    };

    ResultadoModelos(IFachadaVAXO& fachada, const IdDeclaracao& id);

    bool isCompleta() const { return completa_; }
    const Resultado& completa() const { return resultadoCompleta_; }
    const Resultado& simplificada() const { return resultadoSimplificada_; }
    // The model of the smaller balance; none when both are equal.
    enum class Melhor { kNenhum, kCompleta, kSimplificada };
    Melhor melhor() const;

private:
    bool completa_ = false;
    Resultado resultadoCompleta_;
    Resultado resultadoSimplificada_;
};
