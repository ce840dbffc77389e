/*
 * Answers the declaration's questions about demonstrative totals by forwarding each one, with the
 * declaration's id, to the register that owns the figures. It keeps no totals of its own, so each
 * call reads the register's state at that moment.
 */
#pragma once

#include "CadastroAtividadeRural.h"
#include "CadastroGanhosCapital.h"
#include "CadastroRendaVariavel.h"
#include "CadastroVariacaoCambial.h"
#include "ITotaisDemonstrativos.h"

// The demonstratives' amounts read from their registers.
class TotaisDemonstrativos : public ITotaisDemonstrativos {
public:
    // Only references are kept: the four registers must outlive this object, and it cannot be
    // pointed at other registers later.
    TotaisDemonstrativos(CadastroRendaVariavel& rendaVariavel, CadastroGanhosCapital& ganhosCapital,
                         CadastroVariacaoCambial& variacaoCambial, CadastroAtividadeRural& atividadeRural)
        : rendaVariavel_(rendaVariavel), ganhosCapital_(ganhosCapital), variacaoCambial_(variacaoCambial),
          atividadeRural_(atividadeRural)
    {
    }

    // The exempt part of the rural activity: the non-taxable result of the
    // activity in Brazil and of the activity abroad.
    double isentoAtividadeRuralTitular(const IdDeclaracao& id) override
    {
        // Titular reads the Brazil side and dependants read the abroad side, by the pairing of
        // these two overrides.
        return atividadeRural_.getResultadoNaoTributavel(id, LadoAR::kBrasil);
    }
    double isentoAtividadeRuralDependentes(const IdDeclaracao& id) override
    {
        return atividadeRural_.getResultadoNaoTributavel(id, LadoAR::kExterior);
    }
    double resultadoTributavelAtividadeRuralBrasil(const IdDeclaracao& id) override
    {
        // The taxable results use the same two sides, through the taxable getter instead of the
        // non-taxable one.
        return atividadeRural_.getResultadoTributavel(id, LadoAR::kBrasil);
    }
    double resultadoTributavelAtividadeRuralExterior(const IdDeclaracao& id) override
    {
        return atividadeRural_.getResultadoTributavel(id, LadoAR::kExterior);
    }

    // Both variable-income amounts come from its register for the given id: net gains here, total
    // tax paid on the next line.
    double rendaVariavelGanhosLiquidos(const IdDeclaracao& id) override
    {
        return rendaVariavel_.getGanhosLiquidos(id);
    }
    double rendaVariavelImpostoPago(const IdDeclaracao& id) override { return rendaVariavel_.getTotalImpostoPago(id); }

    // The capital-gains overrides map one to one onto the register's methods of the same names.
    double ganhosCapitalPequenoValor(const IdDeclaracao& id) override
    {
        return ganhosCapital_.ganhosCapitalPequenoValor(id);
    }
    double ganhosCapitalUnicoImovel(const IdDeclaracao& id) override
    {
        return ganhosCapital_.ganhosCapitalUnicoImovel(id);
    }
    double ganhosCapitalReducao(const IdDeclaracao& id) override { return ganhosCapital_.ganhosCapitalReducao(id); }
    double ganhosCapitalExclusivo(const IdDeclaracao& id) override { return ganhosCapital_.ganhosCapitalExclusivo(id); }
    double ganhosCapitalImpostoPago(const IdDeclaracao& id) override
    {
        return ganhosCapital_.ganhosCapitalImpostoPago(id);
    }

    // The exchange-variation amounts forward likewise, each override to the register method of its
    // own name.
    double variacaoCambialIsento(const IdDeclaracao& id) override { return variacaoCambial_.variacaoCambialIsento(id); }
    double variacaoCambialExclusivoBens(const IdDeclaracao& id) override
    {
        return variacaoCambial_.variacaoCambialExclusivoBens(id);
    }
    double variacaoCambialExclusivoEspecie(const IdDeclaracao& id) override
    {
        return variacaoCambial_.variacaoCambialExclusivoEspecie(id);
    }
    double variacaoCambialImpostoPagoBens(const IdDeclaracao& id) override
    {
        return variacaoCambial_.variacaoCambialImpostoPagoBens(id);
    }
    double variacaoCambialImpostoEspecie(const IdDeclaracao& id) override
    {
        return variacaoCambial_.variacaoCambialImpostoEspecie(id);
    }

private:
    // Reference members also make the class non-assignable; copies share the same registers.
    CadastroRendaVariavel& rendaVariavel_;
    CadastroGanhosCapital& ganhosCapital_;
    CadastroVariacaoCambial& variacaoCambial_;
    CadastroAtividadeRural& atividadeRural_;
};
