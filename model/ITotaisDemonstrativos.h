#pragma once

#include "IdDeclaracao.h"

// The amounts that the exempt-income and exclusive-taxation fichas and the
// tax calculation take from the special demonstratives (rural activity,
// capital gains, foreign currency, variable income). TotaisDemonstrativos
// reads them from the registers; TotaisDemonstrativosVazios answers zero for
// every amount, for a calculation without demonstratives.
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

    // The taxable result of the rural activity in Brazil and abroad, each
    // signed: the calculation decides how a loss of one side counts.
    virtual double resultadoTributavelAtividadeRuralBrasil(const IdDeclaracao& id) = 0;
    virtual double resultadoTributavelAtividadeRuralExterior(const IdDeclaracao& id) = 0;
    // The taxes already paid on the gains of the demonstratives.
    virtual double ganhosCapitalImpostoPago(const IdDeclaracao& id) = 0;
    virtual double variacaoCambialImpostoPagoBens(const IdDeclaracao& id) = 0;
    virtual double variacaoCambialImpostoEspecie(const IdDeclaracao& id) = 0;
    virtual double rendaVariavelImpostoPago(const IdDeclaracao& id) = 0;
};
