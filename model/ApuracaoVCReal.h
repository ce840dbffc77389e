/*
 * Holds the reais assessment of a sale in instalments as plain fields, each read and written
 * through an accessor pair, with nothing computed or checked here. It adds to ApuracaoVC the
 * final-instalment flag and date, the adjustment amounts, the flag of the adjustment page and the
 * list of instalments received.
 */
#pragma once

#include "ApuracaoVC.h"
#include "PrazoVC.h"
#include "tables/Validador.h"

#include <QDate>
#include <QList>

// The assessment in reais, with the final adjustment of a sale in
// instalments and the instalments received.
class ApuracaoVCReal : public ApuracaoVC {
public:
    bool getIndUltimaParcela() const { return indUltimaParcela_; }
    void setIndUltimaParcela(bool valor) { indUltimaParcela_ = valor; }
    // The date starts as Validador::dataVazia(), not a default QDate, so a date never set holds
    // that value.
    const QDate& getDataUltimaParcela() const { return dataUltimaParcela_; }
    void setDataUltimaParcela(const QDate& valor) { dataUltimaParcela_ = valor; }
    double getReducaoAjuste() const { return reducaoAjuste_; }
    void setReducaoAjuste(double valor) { reducaoAjuste_ = valor; }
    double getGanhoCapital4() const { return ganhoCapital4_; }
    void setGanhoCapital4(double valor) { ganhoCapital4_ = valor; }
    double getImpostoAjuste() const { return impostoAjuste_; }
    void setImpostoAjuste(double valor) { impostoAjuste_ = valor; }
    double getSaldoImpostoAjuste() const { return saldoImpostoAjuste_; }
    void setSaldoImpostoAjuste(double valor) { saldoImpostoAjuste_ = valor; }
    double getImpostoPagoAjuste() const { return impostoPagoAjuste_; }
    void setImpostoPagoAjuste(double valor) { impostoPagoAjuste_ = valor; }
    bool getIndFichaAjuste() const { return indFichaAjuste_; }
    void setIndFichaAjuste(bool valor) { indFichaAjuste_ = valor; }
    const QList<PrazoVC>& getColecaoPrazoVCReal() const { return colecaoPrazoVCReal_; }
    // The non-const overload hands out the list itself, so callers can append or edit instalments
    // in place. The setter replaces the whole list with the argument.
    QList<PrazoVC>& getColecaoPrazoVCReal() { return colecaoPrazoVCReal_; }
    void setColecaoPrazoVCReal(const QList<PrazoVC>& valor) { colecaoPrazoVCReal_ = valor; }

private:
    bool indUltimaParcela_ = false;
    QDate dataUltimaParcela_ = Validador::dataVazia();
    double reducaoAjuste_ = 0.0;
    double ganhoCapital4_ = 0.0;
    double impostoAjuste_ = 0.0;
    double saldoImpostoAjuste_ = 0.0;
    double impostoPagoAjuste_ = 0.0;
    bool indFichaAjuste_ = false;
    QList<PrazoVC> colecaoPrazoVCReal_;
};
