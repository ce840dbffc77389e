/*
 * Holds one side's typed result-computation values and its country, reports whether any amount was
 * typed, and declares the check whose entries use the field names below.
 */
#pragma once

#include "LadoAR.h"
#include "Pendencia.h"

#include <QString>

// The typed values of one side's result computation (ficha "Apuração do
// Resultado"); the computed figures come from CadastroResultadoAR.
class ResultadoAR {
public:
    // verificarPendencias passes this to LadoAR::fichaDe with the side to get the ficha name it
    // reports under.
    static inline const QString kFicha = QStringLiteral("Apuração do Resultado");
    // These field names label the entries verificarPendencias adds, one per amount.
    static inline const QString kCampoPrejuizo = QStringLiteral("Prejuízo de Exercício Anterior");
    static inline const QString kCampoReceitaEntregaFutura =
        QStringLiteral("Receita Recebida em 2002 por Conta de Venda para Entrega Futura");
    static inline const QString kCampoAdiantamento =
        QStringLiteral("Valor do Adiantamento até 2001 Referente a Produtos Entregues em 2002 (Linha 9 do "
                       "Demonstrativo de Atividade Rural do Exercício de 2002)");

    // Without an argument the side is Brazil's: the country is taken from LadoAR for kBrasil.
    explicit ResultadoAR(const QString& pais = LadoAR::pais(LadoAR::kBrasil)) : pais_(pais) {}

    double getPrejuizoExercicioAnterior() const { return prejuizoExercicioAnterior_; }
    void setPrejuizoExercicioAnterior(double valor) { prejuizoExercicioAnterior_ = valor; }
    double getValorAdiantamentoAteAnoAnterior() const { return valorAdiantamentoAteAnoAnterior_; }
    void setValorAdiantamentoAteAnoAnterior(double valor) { valorAdiantamentoAteAnoAnterior_ = valor; }
    double getReceitaRecebidaAnoAtualVendaEntregaFutura() const { return receitaRecebidaVendaEntregaFutura_; }
    void setReceitaRecebidaAnoAtualVendaEntregaFutura(double valor) { receitaRecebidaVendaEntregaFutura_ = valor; }
    // Abroad only: the amount of the option for arbitration, in reais.
    double getOpcaoArbitramento() const { return opcaoArbitramento_; }
    void setOpcaoArbitramento(double valor) { opcaoArbitramento_ = valor; }
    const QString& getPais() const { return pais_; }
    void setPais(const QString& pais) { pais_ = pais; }

    // The country does not count: a side with only pais_ set reports no data, while the
    // arbitration amount, which the pending-item check does not read, does count.
    bool possuiDados() const
    {
        return prejuizoExercicioAnterior_ != 0.0 || valorAdiantamentoAteAnoAnterior_ != 0.0
            || receitaRecebidaVendaEntregaFutura_ != 0.0 || opcaoArbitramento_ != 0.0;
    }

    // Appends the side's pending items (number 0: a single ficha).
    void verificarPendencias(ListaPendencias& lista, int lado) const;

private:
    double prejuizoExercicioAnterior_ = 0.0;
    double valorAdiantamentoAteAnoAnterior_ = 0.0;
    double receitaRecebidaVendaEntregaFutura_ = 0.0;
    double opcaoArbitramento_ = 0.0;
    QString pais_;
};
