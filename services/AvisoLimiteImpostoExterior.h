#pragma once

#include <QString>

// What the notice on the tax paid abroad shows: the typed value is kept, but
// only the share of the tax that the income from abroad causes is credited.
struct AvisoLimiteImpostoExterior {
    static inline const QString kTitulo = QStringLiteral("Limite de imposto pago no exterior");

    // The typed tax paid abroad is above the limit: the notice is due.
    bool excedeLimite = false;
    // "Imposto devido com os rendimentos no exterior"
    double impostoComExterior = 0;
    // "Imposto devido sem os rendimentos no exterior"
    double impostoSemExterior = 0;
    // "Diferença a ser considerada para o cálculo do imposto (limite legal)":
    // with minus without, as computed.
    double diferenca = 0;
};
