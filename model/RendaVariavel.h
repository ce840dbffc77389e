#pragma once

#include "GanhosLiquidosPerdas.h"
#include "Pendencia.h"

#include <QString>

// One month of the variable-income demonstrative: the results of common and
// of day-trade operations, the day-trade tax withheld and the tax paid in
// the month. The three values carried in from the previous year are kept on
// every month but only January's count.
class RendaVariavel {
public:
    static inline const QString kFicha = QStringLiteral("Demonstrativo de Renda Variável");
    static inline const QString kFichaComuns = QStringLiteral("Operações Comuns");
    static inline const QString kFichaDayTrade = QStringLiteral("Operações Day-Trade");
    static inline const QString kCampoIRFonteDayTradeMes = QStringLiteral("IR Fonte de Day-Trade no Mês");
    static inline const QString kCampoImpostoPago = QStringLiteral("Imposto Pago");
    static inline const QString kCampoResultNegComuns =
        QStringLiteral("Operações Comuns - Resultado Negativo até Mês Anterior");
    static inline const QString kCampoResultNegDayTrade =
        QStringLiteral("Operações Day-Trade - Resultado Negativo até Mês Anterior");
    static inline const QString kCampoIRFonteAnteriorJaneiro = QStringLiteral("IR Fonte de Day-Trade Meses Anteriores");

    // The month number is fixed for the record's life: the demonstrative
    // finds its months by it.
    explicit RendaVariavel(int mes = 1) : mes_(mes) {}

    int getMes() const { return mes_; }

    const GanhosLiquidosPerdas& getGCComuns() const { return gcComuns_; }
    GanhosLiquidosPerdas& getGCComuns() { return gcComuns_; }
    const GanhosLiquidosPerdas& getGCDayTrade() const { return gcDayTrade_; }
    GanhosLiquidosPerdas& getGCDayTrade() { return gcDayTrade_; }

    double getIRFonteDayTradeMes() const { return irFonteDayTradeMes_; }
    void setIRFonteDayTradeMes(double valor) { irFonteDayTradeMes_ = valor; }
    double getImpostoPago() const { return impostoPago_; }
    void setImpostoPago(double valor) { impostoPago_ = valor; }
    double getResultNegAteMesAnteriorOpComuns() const { return resultNegComuns_; }
    void setResultNegAteMesAnteriorOpComuns(double valor) { resultNegComuns_ = valor; }
    double getResultNegAteMesAnteriorOpDayTrade() const { return resultNegDayTrade_; }
    void setResultNegAteMesAnteriorOpDayTrade(double valor) { resultNegDayTrade_ = valor; }
    double getIRFonteDayTradeAnteriorJaneiro() const { return irFonteAnteriorJaneiro_; }
    void setIRFonteDayTradeAnteriorJaneiro(double valor) { irFonteAnteriorJaneiro_ = valor; }

    // The month has something typed: withholding, tax paid, a market result,
    // or (January only) a value carried in from the previous year.
    bool possuiDados() const;

    // Every value the money validator (negative values admitted) rejects is
    // an error numbered with the month. The values carried in are checked in
    // January only: the other months never read them and their fields
    // cannot be typed, so an error there could not be corrected.
    void verificarPendencias(ListaPendencias& lista) const;

private:
    int mes_;
    GanhosLiquidosPerdas gcComuns_;
    GanhosLiquidosPerdas gcDayTrade_;
    double irFonteDayTradeMes_ = 0;
    double impostoPago_ = 0;
    double resultNegComuns_ = 0;
    double resultNegDayTrade_ = 0;
    double irFonteAnteriorJaneiro_ = 0;
};
