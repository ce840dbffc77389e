#pragma once

#include "model/IdDeclaracao.h"

#include <utility>

// The figures of a full-model declaration as its summary screens, the
// printed declaration and the delivery file read them: filled once by the
// facade, then only read. Each comment names the field of the delivery
// file's full-model summary record ("20") the value feeds.
class CalculosResumoCompleta {
public:
    explicit CalculosResumoCompleta(IdDeclaracaoPtr id) : id_(std::move(id)) {}

    const IdDeclaracao& getIdDeclaracao() const { return *id_; }

    // VR_BASECALC
    double getBaseCalculo() const { return baseCalculo_; }
    void setBaseCalculo(double valor) { baseCalculo_ = valor; }
    // VR_CARNELINCE: monthly tax paid ("Carnê-lince")
    double getCarneLince() const { return carneLince_; }
    void setCarneLince(double valor) { carneLince_ = valor; }
    // VR_DEPEN
    double getDeducaoDependentes() const { return deducaoDependentes_; }
    void setDeducaoDependentes(double valor) { deducaoDependentes_ = valor; }
    // VR_DESPINST: education, within its limits
    double getDespesasInstrucao() const { return despesasInstrucao_; }
    void setDespesasInstrucao(double valor) { despesasInstrucao_ = valor; }
    // VR_DESPMEDIC
    double getDespesasMedicas() const { return despesasMedicas_; }
    void setDespesasMedicas(double valor) { despesasMedicas_ = valor; }
    // VR_DEDIMPOSTO: incentives deducted from the tax
    double getDeducaoIncentivo() const { return deducaoIncentivo_; }
    void setDeducaoIncentivo(double valor) { deducaoIncentivo_ = valor; }
    // VR_LIVCAIX: book-keeping
    double getLivroCaixa() const { return livroCaixa_; }
    void setLivroCaixa(double valor) { livroCaixa_ = valor; }
    // VR_PENSAO: court-ordered alimony
    double getPensaoAlimenticia() const { return pensaoAlimenticia_; }
    void setPensaoAlimenticia(double valor) { pensaoAlimenticia_ = valor; }
    // VR_PREVOF: official social security
    double getPrevidenciaOficial() const { return previdenciaOficial_; }
    void setPrevidenciaOficial(double valor) { previdenciaOficial_ = valor; }
    // VR_TOTPRIVADA: private pension and FAPI, within the 12% limit
    double getPrevidenciaPrivadaFAPI() const { return previdenciaPrivadaFAPI_; }
    void setPrevidenciaPrivadaFAPI(double valor) { previdenciaPrivadaFAPI_ = valor; }
    // VR_DEDUC
    double getTotalDeducoes() const { return totalDeducoes_; }
    void setTotalDeducoes(double valor) { totalDeducoes_ = valor; }
    // VR_IMPPAGOVCBENS: tax paid on foreign-currency assets and applications
    double getImpostoPagoMoedaEstrangeiraBens() const { return impostoPagoMoedaEstrangeiraBens_; }
    void setImpostoPagoMoedaEstrangeiraBens(double valor) { impostoPagoMoedaEstrangeiraBens_ = valor; }
    // VR_IMPFONTE: withheld from the holder
    double getImpostoRetidoTitular() const { return impostoRetidoTitular_; }
    void setImpostoRetidoTitular(double valor) { impostoRetidoTitular_ = valor; }
    // VR_IMPOSTO: tax by the table on the base
    double getImposto() const { return imposto_; }
    void setImposto(double valor) { imposto_ = valor; }
    // VR_IMPCOMPL
    double getImpostoComplementar() const { return impostoComplementar_; }
    void setImpostoComplementar(double valor) { impostoComplementar_ = valor; }
    // VR_IMPDEV
    double getImpostoDevido() const { return impostoDevido_; }
    void setImpostoDevido(double valor) { impostoDevido_ = valor; }
    // VR_IMPPAGOVCESPECIE: tax on gains from foreign currency in cash
    double getImpostoMoedaEspecie() const { return impostoMoedaEspecie_; }
    void setImpostoMoedaEspecie(double valor) { impostoMoedaEspecie_ = valor; }
    // VR_IMPPAGAR: the balance when positive, else 0
    double getImpostoAPagar() const { return impostoAPagar_; }
    void setImpostoAPagar(double valor) { impostoAPagar_ = valor; }
    // VR_TOTIMPPAGO
    double getTotalImpostoPago() const { return totalImpostoPago_; }
    void setTotalImpostoPago(double valor) { totalImpostoPago_ = valor; }
    // VR_IMPEXT: tax paid abroad as credited, within its limit
    double getImpostoPagoExterior() const { return impostoPagoExterior_; }
    void setImpostoPagoExterior(double valor) { impostoPagoExterior_ = valor; }
    // VR_IMPGC: tax paid on capital gains
    double getImpostoGanhosCapital() const { return impostoGanhosCapital_; }
    void setImpostoGanhosCapital(double valor) { impostoGanhosCapital_ = valor; }
    // VR_IMPRV: tax paid on variable income
    double getImpostoRendaVariavel() const { return impostoRendaVariavel_; }
    void setImpostoRendaVariavel(double valor) { impostoRendaVariavel_ = valor; }
    // VR_IMPREST: minus the balance when negative, else 0
    double getImpostoARestituir() const { return impostoARestituir_; }
    void setImpostoARestituir(double valor) { impostoARestituir_ = valor; }
    // VR_CONJUGE
    double getTotalConjuge() const { return totalConjuge_; }
    void setTotalConjuge(double valor) { totalConjuge_ = valor; }
    // Rural result, 0 for a loss. VR_RESAR carries the signed value:
    // the declaration's getResultadoAtividadeRural.
    double getResultadoAtividadeRural() const { return resultadoAtividadeRural_; }
    void setResultadoAtividadeRural(double valor) { resultadoAtividadeRural_ = valor; }
    // VR_RECEX: income from abroad
    double getRendimentosExterior() const { return rendimentosExterior_; }
    void setRendimentosExterior(double valor) { rendimentosExterior_ = valor; }
    // VR_TOTISENTOS
    double getTotalIsentos() const { return totalIsentos_; }
    void setTotalIsentos(double valor) { totalIsentos_ = valor; }
    // VR_RENDFISIC: income from individuals
    double getRendimentosPF() const { return rendimentosPF_; }
    void setRendimentosPF(double valor) { rendimentosPF_ = valor; }
    // VR_TOTEXCLUS
    double getTotalExclusivos() const { return totalExclusivos_; }
    void setTotalExclusivos(double valor) { totalExclusivos_ = valor; }
    // VR_TOTTRIB
    double getTotalRendimentosTributaveis() const { return totalRendimentosTributaveis_; }
    void setTotalRendimentosTributaveis(double valor) { totalRendimentosTributaveis_ = valor; }
    // VR_BENSANT: assets at 31/12/2001
    double getBensAnterior() const { return bensAnterior_; }
    void setBensAnterior(double valor) { bensAnterior_ = valor; }
    // VR_DIVIDAANT: debts at 31/12/2001
    double getDividasAnterior() const { return dividasAnterior_; }
    void setDividasAnterior(double valor) { dividasAnterior_ = valor; }
    // VR_BENSATUAL: assets at 31/12/2002
    double getBensAtual() const { return bensAtual_; }
    void setBensAtual(double valor) { bensAtual_ = valor; }
    // VR_DIVIDAATUAL: debts at 31/12/2002
    double getDividasAtual() const { return dividasAtual_; }
    void setDividasAtual(double valor) { dividasAtual_ = valor; }
    // VR_RENDJURDEPENDENTE: dependants' income from companies
    double getRendimentosPJDependentes() const { return rendimentosPJDependentes_; }
    void setRendimentosPJDependentes(double valor) { rendimentosPJDependentes_ = valor; }
    // VR_IMPFONTEDEPENDENTE: withheld from the dependants
    double getImpostoRetidoDependentes() const { return impostoRetidoDependentes_; }
    void setImpostoRetidoDependentes(double valor) { impostoRetidoDependentes_ = valor; }
    // VR_RENDJUR: holder's income from companies
    double getRendimentosPJTitular() const { return rendimentosPJTitular_; }
    void setRendimentosPJTitular(double valor) { rendimentosPJTitular_ = valor; }

private:
    IdDeclaracaoPtr id_;
    double baseCalculo_ = 0;
    double carneLince_ = 0;
    double deducaoDependentes_ = 0;
    double despesasInstrucao_ = 0;
    double despesasMedicas_ = 0;
    double deducaoIncentivo_ = 0;
    double livroCaixa_ = 0;
    double pensaoAlimenticia_ = 0;
    double previdenciaOficial_ = 0;
    double previdenciaPrivadaFAPI_ = 0;
    double totalDeducoes_ = 0;
    double impostoPagoMoedaEstrangeiraBens_ = 0;
    double impostoRetidoTitular_ = 0;
    double imposto_ = 0;
    double impostoComplementar_ = 0;
    double impostoDevido_ = 0;
    double impostoMoedaEspecie_ = 0;
    double impostoAPagar_ = 0;
    double totalImpostoPago_ = 0;
    double impostoPagoExterior_ = 0;
    double impostoGanhosCapital_ = 0;
    double impostoRendaVariavel_ = 0;
    double impostoARestituir_ = 0;
    double totalConjuge_ = 0;
    double resultadoAtividadeRural_ = 0;
    double rendimentosExterior_ = 0;
    double totalIsentos_ = 0;
    double rendimentosPF_ = 0;
    double totalExclusivos_ = 0;
    double totalRendimentosTributaveis_ = 0;
    double bensAnterior_ = 0;
    double dividasAnterior_ = 0;
    double bensAtual_ = 0;
    double dividasAtual_ = 0;
    double rendimentosPJDependentes_ = 0;
    double impostoRetidoDependentes_ = 0;
    double rendimentosPJTitular_ = 0;
};
