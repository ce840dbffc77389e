#pragma once

#include "Pendencia.h"

#include <QString>

// One month of the Brazil side of the rural activity: the gross revenue and
// the operating and investment expenses of the month.
class ReceitaDespesaAR {
public:
    static inline const QString kFicha = QStringLiteral("Receitas e Despesas - Brasil");
    static inline const QString kCampoMes = QStringLiteral("Mês");
    static inline const QString kCampoReceita = QStringLiteral("Receitas");
    static inline const QString kCampoDespesa = QStringLiteral("Despesas");

    explicit ReceitaDespesaAR(int mes = 0) : mes_(mes) {}

    int getMes() const { return mes_; }
    void setMes(int mes) { mes_ = mes; }
    double getReceitaBrutaMensal() const { return receitaBrutaMensal_; }
    void setReceitaBrutaMensal(double valor) { receitaBrutaMensal_ = valor; }
    double getDespesaCusteioInvestimento() const { return despesaCusteioInvestimento_; }
    void setDespesaCusteioInvestimento(double valor) { despesaCusteioInvestimento_ = valor; }

    bool possuiDados() const { return receitaBrutaMensal_ != 0.0 || despesaCusteioInvestimento_ != 0.0; }

    // Appends the month's pending items, numbered with its position.
    void verificarPendencias(ListaPendencias& lista, int numero) const;

private:
    int mes_;
    double receitaBrutaMensal_ = 0.0;
    double despesaCusteioInvestimento_ = 0.0;
};
