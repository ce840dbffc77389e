#pragma once

#include "model/IdDeclaracao.h"

#include <utility>

// What the special demonstratives carry into a simplified-model declaration,
// numbered as the transports screen numbers them. Filled once by the facade,
// then only read; nobody types these values.
class CalculosTransporte {
public:
    explicit CalculosTransporte(IdDeclaracaoPtr id) : id_(std::move(id)) {}

    const IdDeclaracao& getIdDeclaracao() const { return *id_; }

    // 01: rural-activity taxable result, never negative
    double getResultadoAtividadeRural() const { return resultadoAtividadeRural_; }
    void setResultadoAtividadeRural(double valor) { resultadoAtividadeRural_ = valor; }
    // 02: exempt part of the rural activity, Brazil plus abroad
    double getIsentoAtividadeRural() const { return isentoAtividadeRural_; }
    void setIsentoAtividadeRural(double valor) { isentoAtividadeRural_ = valor; }
    // 03: exempt part of capital gains
    double getIsentoGanhosCapital() const { return isentoGanhosCapital_; }
    void setIsentoGanhosCapital(double valor) { isentoGanhosCapital_ = valor; }
    // 04: exempt part of foreign-currency gains
    double getIsentoMoedaEstrangeira() const { return isentoMoedaEstrangeira_; }
    void setIsentoMoedaEstrangeira(double valor) { isentoMoedaEstrangeira_ = valor; }
    // 02 + 03 + 04
    double getSubtotalIsentos() const { return subtotalIsentos_; }
    void setSubtotalIsentos(double valor) { subtotalIsentos_ = valor; }
    // 05: capital gains on assets and rights
    double getGanhosCapital() const { return ganhosCapital_; }
    void setGanhosCapital(double valor) { ganhosCapital_ = valor; }
    // 06: foreign-currency gains on assets, rights and financial applications
    double getMoedaEstrangeiraBens() const { return moedaEstrangeiraBens_; }
    void setMoedaEstrangeiraBens(double valor) { moedaEstrangeiraBens_ = valor; }
    // 07: foreign-currency gains on currency in cash
    double getMoedaEstrangeiraEspecie() const { return moedaEstrangeiraEspecie_; }
    void setMoedaEstrangeiraEspecie(double valor) { moedaEstrangeiraEspecie_ = valor; }
    // 08: net gains in variable income
    double getRendaVariavel() const { return rendaVariavel_; }
    void setRendaVariavel(double valor) { rendaVariavel_ = valor; }
    // 05 + 06 + 07 + 08
    double getSubtotalExclusivos() const { return subtotalExclusivos_; }
    void setSubtotalExclusivos(double valor) { subtotalExclusivos_ = valor; }

private:
    IdDeclaracaoPtr id_;
    double resultadoAtividadeRural_ = 0;
    double isentoAtividadeRural_ = 0;
    double isentoGanhosCapital_ = 0;
    double isentoMoedaEstrangeira_ = 0;
    double subtotalIsentos_ = 0;
    double ganhosCapital_ = 0;
    double moedaEstrangeiraBens_ = 0;
    double moedaEstrangeiraEspecie_ = 0;
    double rendaVariavel_ = 0;
    double subtotalExclusivos_ = 0;
};
