#pragma once

// The result of a full-model declaration under both models, as the
// favourability window shows it: the simplified model's refund and balance
// to pay, worked out at saving time, beside the full model's own.
struct ComparacaoModelos {
    double restituirSimplificada = 0;
    double pagarSimplificada = 0;
    double restituirCompleta = 0;
    double pagarCompleta = 0;

    // Strictly better: equal results offer nothing.
    bool simplificadaMaisFavoravel() const
    {
        return restituirSimplificada - pagarSimplificada > restituirCompleta - pagarCompleta;
    }
};
