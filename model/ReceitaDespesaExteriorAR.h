#pragma once

#include "Pendencia.h"

#include <QString>

// One country of the abroad side of the rural activity: the year's revenue
// and expenses in the original currency, and the year's result the taxpayer
// converted to US dollars.
class ReceitaDespesaExteriorAR {
public:
    static inline const QString kFicha = QStringLiteral("Receitas e Despesas - Exterior");
    static inline const QString kCampoPais = QStringLiteral("Pais");
    static inline const QString kCampoReceita = QStringLiteral("Receita bruta anual - moeda estrangeira");
    static inline const QString kCampoDespesa = QStringLiteral("Despesas custeio/investimento - moeda estrangeira");
    static inline const QString kCampoResultadoDolar = QStringLiteral("Resultado I - US$");

    const QString& getCodigoPais() const { return codigoPais_; }
    void setCodigoPais(const QString& codigo) { codigoPais_ = codigo; }
    double getReceitaBrutaTotal() const { return receitaBrutaTotal_; }
    void setReceitaBrutaTotal(double valor) { receitaBrutaTotal_ = valor; }
    double getDespesaCusteioInvestimento() const { return despesaCusteioInvestimento_; }
    void setDespesaCusteioInvestimento(double valor) { despesaCusteioInvestimento_ = valor; }
    double getResultadoDolar() const { return resultadoDolar_; }
    void setResultadoDolar(double valor) { resultadoDolar_ = valor; }

    // "Resultado I - Moeda Original": shown, never stored.
    double getResultadoMoedaOriginal() const { return receitaBrutaTotal_ - despesaCusteioInvestimento_; }

    // The country screen's check: "Código de pais inválido" (EErroVaxo).
    static void validarPais(const QString& codigo);
    // The code as the countries table writes it: three digits, leading zeros.
    static QString codigoTabela(const QString& codigo);

    // Appends the country's pending items, numbered with its position.
    void verificarPendencias(ListaPendencias& lista, int numero) const;

private:
    QString codigoPais_;
    double receitaBrutaTotal_ = 0.0;
    double despesaCusteioInvestimento_ = 0.0;
    double resultadoDolar_ = 0.0;
};
