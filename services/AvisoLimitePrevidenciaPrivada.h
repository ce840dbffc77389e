#pragma once

#include <QString>

// What the notice on private pension and FAPI contributions shows when they
// pass 12% of the total taxable income.
struct AvisoLimitePrevidenciaPrivada {
    static inline const QString kTitulo = QStringLiteral("Limite de Contribuição à Previdência Privada e FAPI");
    // Filled with the total and the deduction, each formatted as money.
    static inline const QString kTexto =
        QStringLiteral("     De acordo com os dados de sua declaração, o total de deduções é R$ %s e o limite legal é "
                       "R$ %s, conforme o demonstrativo abaixo.");

    // The contributions are above their deduction: the notice is due.
    bool excedeLimite = false;
    double previdenciaPrivada = 0;
    double fapi = 0;
    // Private pension plus FAPI.
    double total = 0;
    // What is deducted: the total within the limit.
    double deducao = 0;
    double totalRendimentosTributaveis = 0;
    // 12% of the total taxable income, not cut to cents.
    double limite = 0;
};
