#pragma once

#include "Declaracao.h"

// The full model, with itemised deductions.
class DeclaracaoCompleta : public Declaracao {
public:
    // What the deductions are measured against.
    static constexpr double kLimiteInstrucao = 1998.00;
    static constexpr double kLimitePrevidenciaPrivada = 0.12;
    static constexpr double kLimiteIncentivos = 0.06;
    // An excess over a limit of a thousandth or less still deducts in full.
    static constexpr double kFolgaLimite = 0.001;

    using Declaracao::Declaracao;

    Tipo getTipo() const override { return kCompleta; }
    void verificarPendencias(ListaPendencias& lista) override;
    void limparFichas() override;
    void carregarFichas() override;

    double getTotalRendimentosTributaveis() const override;
    // Nothing asks the full model for it; it answers the plain sum of the
    // withheld taxes, as the simplified model does.
    double getImpostoRetidoFonte() const override;
    double getTotalDeducoes() const override;
    double getTotalIsentos() const override;
    double getTotalExclusivos() const override;
    double getImpostoDevido() const override;
    double getTotalImpostoPago() const override;

    double getRendimentosPF() const;
    double getRendimentosExterior() const;
    double getPrevidenciaOficial() const;
    double getDeducaoDependentes() const;
    double getInstrucaoTitular() const;
    double getInstrucaoDependentes() const;
    double getDespesasInstrucao() const;
    double getDespesasMedicas() const;
    double getPensaoAlimenticia() const;
    double getLivroCaixa() const;
    double getPrevidenciaPrivada() const;
    double getFAPI() const;
    // Limited to 12% of the total taxable income.
    double getPrevidenciaPrivadaFAPI() const;
    double getEstatutoCrianca() const;
    double getIncentivoCultura() const;
    double getIncentivoAudiovisual() const;
    double getTotalIncentivos() const;
    // Limited to 6% of the tax by the table.
    double getDeducaoIncentivo() const;
    double getCarneLince() const;
    // The tax due as it is, and as it would be without the income from
    // abroad: their difference is the most the tax paid abroad may offset.
    double getImpostoComExterior() const;
    double getImpostoSemExterior() const;
    double getLimiteImpostoExterior() const;
    double getImpostoPagoExteriorCompensado() const;

    int getQtdeDependentesInstrucao() const { return qtdeDependentesInstrucao_; }
    void setQtdeDependentesInstrucao(int qtde) { qtdeDependentesInstrucao_ = qtde; }
    int getQtdeAlimentandosInstrucao() const { return qtdeAlimentandosInstrucao_; }
    void setQtdeAlimentandosInstrucao(int qtde) { qtdeAlimentandosInstrucao_ = qtde; }
    double getImpostoPagoExterior() const { return impostoPagoExterior_; }
    void setImpostoPagoExterior(double valor) { impostoPagoExterior_ = valor; }
    double getImpostoComplementar() const { return impostoComplementar_; }
    void setImpostoComplementar(double valor) { impostoComplementar_ = valor; }

protected:
    // The monthly table taken over a number of months: the yearly table of a
    // declaration that covers only part of 2003.
    static double calcularImpostoMensalProporcional(double base, int meses);

private:
    // The deductible total of a payment code (the medical group for "03").
    double totalPagamentos(const QString& codigo) const;
    void verificarPendenciasCalculo(ListaPendencias& lista) const;
    void verificarPendenciasInstrucao(ListaPendencias& lista) const;

    int qtdeDependentesInstrucao_ = 0;
    int qtdeAlimentandosInstrucao_ = 0;
    double impostoPagoExterior_ = 0;
    double impostoComplementar_ = 0;
};
