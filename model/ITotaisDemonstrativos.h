#pragma once

#include "IdDeclaracao.h"

// The amounts that the exempt-income and exclusive-taxation fichas carry over
// from the special demonstratives (rural activity, capital gains, foreign
// currency, variable income). Until those demonstratives exist the program
// uses TotaisDemonstrativosVazios, and every amount is zero.
class ITotaisDemonstrativos {
public:
    virtual ~ITotaisDemonstrativos() = default;

    virtual double isentoAtividadeRuralTitular(const IdDeclaracao& id) = 0;
    virtual double isentoAtividadeRuralDependentes(const IdDeclaracao& id) = 0;
    virtual double ganhosCapitalPequenoValor(const IdDeclaracao& id) = 0;
    virtual double ganhosCapitalUnicoImovel(const IdDeclaracao& id) = 0;
    virtual double ganhosCapitalReducao(const IdDeclaracao& id) = 0;
    virtual double ganhosCapitalExclusivo(const IdDeclaracao& id) = 0;
    virtual double variacaoCambialIsento(const IdDeclaracao& id) = 0;
    virtual double variacaoCambialExclusivoBens(const IdDeclaracao& id) = 0;
    virtual double variacaoCambialExclusivoEspecie(const IdDeclaracao& id) = 0;
    virtual double rendaVariavelGanhosLiquidos(const IdDeclaracao& id) = 0;
};
