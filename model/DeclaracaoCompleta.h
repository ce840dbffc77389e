#pragma once

#include "Declaracao.h"

// The full model, with itemised deductions.
class DeclaracaoCompleta : public Declaracao {
public:
    using Declaracao::Declaracao;

    Tipo getTipo() const override { return kCompleta; }
    void verificarPendencias(ListaPendencias& lista) override;
    void limparFichas() override;
    void carregarFichas() override;

    int getQtdeDependentesInstrucao() const { return qtdeDependentesInstrucao_; }
    void setQtdeDependentesInstrucao(int qtde) { qtdeDependentesInstrucao_ = qtde; }
    int getQtdeAlimentandosInstrucao() const { return qtdeAlimentandosInstrucao_; }
    void setQtdeAlimentandosInstrucao(int qtde) { qtdeAlimentandosInstrucao_ = qtde; }
    double getImpostoPagoExterior() const { return impostoPagoExterior_; }
    void setImpostoPagoExterior(double valor) { impostoPagoExterior_ = valor; }
    double getImpostoComplementar() const { return impostoComplementar_; }
    void setImpostoComplementar(double valor) { impostoComplementar_ = valor; }

private:
    int qtdeDependentesInstrucao_ = 0;
    int qtdeAlimentandosInstrucao_ = 0;
    double impostoPagoExterior_ = 0;
    double impostoComplementar_ = 0;
};
