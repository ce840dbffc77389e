#pragma once

#include <QString>

// What the notice on the incentive donations shows when they pass 6% of the
// tax by the table.
struct AvisoLimiteIncentivo {
    static inline const QString kTitulo = QStringLiteral("Limite de Dedução de Incentivo");
    // Filled with the total and the deduction, each formatted as money.
    static inline const QString kTexto =
        QStringLiteral("     De acordo com os dados de sua declaração, o total de deduções é R$ %s e o limite legal é "
                       "R$ %s, conforme o demonstrativo abaixo.");

    // The incentives are above their deduction: the notice is due.
    bool excedeLimite = false;
    // "1 - Estatuto da Criança"
    double estatutoCrianca = 0;
    // "2 - Incentivo à Cultura"
    double incentivoCultura = 0;
    // "3 -Incentivo à Atividade Audiovisual"
    double incentivoAudiovisual = 0;
    double totalIncentivos = 0;
    // The tax by the table on the base.
    double imposto = 0;
    // "6% do imposto": what is deducted.
    double deducao = 0;
};
