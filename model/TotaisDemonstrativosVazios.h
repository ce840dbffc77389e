/*
 * Gives zero for every demonstrative total, so a declaration without demonstratives can be
 * computed through the same interface as one with them, with no registers to build.
 */
#pragma once

#include "ITotaisDemonstrativos.h"

// The demonstratives' amounts of a declaration that has none of them.
class TotaisDemonstrativosVazios : public ITotaisDemonstrativos {
public:
    // The id is ignored: every declaration gets the same zero answers.
    double isentoAtividadeRuralTitular(const IdDeclaracao&) override { return 0; }
    double isentoAtividadeRuralDependentes(const IdDeclaracao&) override { return 0; }
    double ganhosCapitalPequenoValor(const IdDeclaracao&) override { return 0; }
    double ganhosCapitalUnicoImovel(const IdDeclaracao&) override { return 0; }
    double ganhosCapitalReducao(const IdDeclaracao&) override { return 0; }
    double ganhosCapitalExclusivo(const IdDeclaracao&) override { return 0; }
    double variacaoCambialIsento(const IdDeclaracao&) override { return 0; }
    double variacaoCambialExclusivoBens(const IdDeclaracao&) override { return 0; }
    double variacaoCambialExclusivoEspecie(const IdDeclaracao&) override { return 0; }
    double rendaVariavelGanhosLiquidos(const IdDeclaracao&) override { return 0; }
    double resultadoTributavelAtividadeRuralBrasil(const IdDeclaracao&) override { return 0; }
    double resultadoTributavelAtividadeRuralExterior(const IdDeclaracao&) override { return 0; }
    // The tax-paid overrides give zero too, like the amounts they go with.
    double ganhosCapitalImpostoPago(const IdDeclaracao&) override { return 0; }
    double variacaoCambialImpostoPagoBens(const IdDeclaracao&) override { return 0; }
    double variacaoCambialImpostoEspecie(const IdDeclaracao&) override { return 0; }
    double rendaVariavelImpostoPago(const IdDeclaracao&) override { return 0; }
};
