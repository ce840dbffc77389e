#pragma once

#include "model/IdDeclaracao.h"

#include <utility>

// The figures of a simplified-model declaration as its summary screen, the
// printed declaration and the delivery file read them: filled once by the
// facade, then only read. Each comment names the field of the delivery
// file's simplified-model tax record ("18") the value feeds, where it feeds
// one.
class CalculosResumoSimples {
public:
    explicit CalculosResumoSimples(IdDeclaracaoPtr id) : id_(std::move(id)) {}

    const IdDeclaracao& getIdDeclaracao() const { return *id_; }

    // VR_BASECALC
    double getBaseCalculo() const { return baseCalculo_; }
    void setBaseCalculo(double valor) { baseCalculo_ = valor; }
    // VR_LINCE: monthly and complementary tax paid ("Carnê-lince e Imposto
    // Complementar (Mensalão)")
    double getCarneLinceComplementar() const { return carneLinceComplementar_; }
    void setCarneLinceComplementar(double valor) { carneLinceComplementar_ = valor; }
    // VR_DESCSIMP
    double getDescontoSimplificado() const { return descontoSimplificado_; }
    void setDescontoSimplificado(double valor) { descontoSimplificado_ = valor; }
    // VR_IMPDEVIDO
    double getImpostoDevido() const { return impostoDevido_; }
    void setImpostoDevido(double valor) { impostoDevido_ = valor; }
    // VR_IMPPAGAR: the balance when positive, else 0
    double getImpostoAPagar() const { return impostoAPagar_; }
    void setImpostoAPagar(double valor) { impostoAPagar_ = valor; }
    // VR_IMPPAGOESPECIE: tax on gains from foreign currency in cash
    double getImpostoMoedaEspecie() const { return impostoMoedaEspecie_; }
    void setImpostoMoedaEspecie(double valor) { impostoMoedaEspecie_ = valor; }
    // Withheld from the holder. VR_IMPOSTO is this plus the dependants'
    // (the declaration's getImpostoRetidoFonte).
    double getImpostoRetidoTitular() const { return impostoRetidoTitular_; }
    void setImpostoRetidoTitular(double valor) { impostoRetidoTitular_ = valor; }
    // VR_TOTISENTO
    double getTotalIsentos() const { return totalIsentos_; }
    void setTotalIsentos(double valor) { totalIsentos_ = valor; }
    // VR_TOTEXCLUSIVO
    double getTotalExclusivos() const { return totalExclusivos_; }
    void setTotalExclusivos(double valor) { totalExclusivos_ = valor; }
    // VR_RENDTRIB
    double getTotalRendimentosTributaveis() const { return totalRendimentosTributaveis_; }
    void setTotalRendimentosTributaveis(double valor) { totalRendimentosTributaveis_ = valor; }
    // VR_IMPRESTIT: minus the balance when negative, else 0
    double getImpostoARestituir() const { return impostoARestituir_; }
    void setImpostoARestituir(double valor) { impostoARestituir_ = valor; }
    // VR_IMPOSTODEPENDENTE: withheld from the dependants
    double getImpostoRetidoDependentes() const { return impostoRetidoDependentes_; }
    void setImpostoRetidoDependentes(double valor) { impostoRetidoDependentes_ = valor; }
    // VR_RENDTRIBDEPENDENTE: dependants' income from companies
    double getRendimentosPJDependentes() const { return rendimentosPJDependentes_; }
    void setRendimentosPJDependentes(double valor) { rendimentosPJDependentes_ = valor; }
    // Rural result, never negative; no field of its own.
    double getResultadoAtividadeRural() const { return resultadoAtividadeRural_; }
    void setResultadoAtividadeRural(double valor) { resultadoAtividadeRural_ = valor; }
    // Income from individuals and abroad; the record "17" field VR_RENDPFEXT.
    double getRendimentosPFExterior() const { return rendimentosPFExterior_; }
    void setRendimentosPFExterior(double valor) { rendimentosPFExterior_ = valor; }
    // Holder's income from companies; no field of its own.
    double getRendimentosPJTitular() const { return rendimentosPJTitular_; }
    void setRendimentosPJTitular(double valor) { rendimentosPJTitular_ = valor; }

private:
    IdDeclaracaoPtr id_;
    double baseCalculo_ = 0;
    double carneLinceComplementar_ = 0;
    double descontoSimplificado_ = 0;
    double impostoDevido_ = 0;
    double impostoAPagar_ = 0;
    double impostoMoedaEspecie_ = 0;
    double impostoRetidoTitular_ = 0;
    double totalIsentos_ = 0;
    double totalExclusivos_ = 0;
    double totalRendimentosTributaveis_ = 0;
    double impostoARestituir_ = 0;
    double impostoRetidoDependentes_ = 0;
    double rendimentosPJDependentes_ = 0;
    double resultadoAtividadeRural_ = 0;
    double rendimentosPFExterior_ = 0;
    double rendimentosPJTitular_ = 0;
};
