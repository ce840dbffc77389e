/*
 * Holds one received instalment of a sale as plain values: receipt date, order number, amount
 * received, its cost, two gain figures with a reduction between them, and the tax due and paid.
 * Nothing is derived here, so consistency among the figures rests on whoever sets them.
 * PrazoVCEstrangeira extends it with a rate and a converted gain.
 */
#pragma once

#include "tables/Validador.h"

#include <QDate>

// One instalment received of a sale in instalments, in reais.
class PrazoVC {
public:
    const QDate& getDataRecebimentoParcela() const { return dataRecebimentoParcela_; }
    void setDataRecebimentoParcela(const QDate& valor) { dataRecebimentoParcela_ = valor; }
    // The order number is stored as given; nothing here keeps it unique or in sequence.
    int getNumeroOrdem() const { return numeroOrdem_; }
    void setNumeroOrdem(int valor) { numeroOrdem_ = valor; }
    double getRecebidoParcela() const { return recebidoParcela_; }
    void setRecebidoParcela(double valor) { recebidoParcela_ = valor; }
    double getCustoParcela() const { return custoParcela_; }
    void setCustoParcela(double valor) { custoParcela_ = valor; }
    double getGanhoCapital1Parcela() const { return ganhoCapital1Parcela_; }
    void setGanhoCapital1Parcela(double valor) { ganhoCapital1Parcela_ = valor; }
    double getReducaoParcela() const { return reducaoParcela_; }
    void setReducaoParcela(double valor) { reducaoParcela_ = valor; }
    double getGanhoCapital2Parcela() const { return ganhoCapital2Parcela_; }
    void setGanhoCapital2Parcela(double valor) { ganhoCapital2Parcela_ = valor; }
    double getImpostoDevidoParcela() const { return impostoDevidoParcela_; }
    void setImpostoDevidoParcela(double valor) { impostoDevidoParcela_ = valor; }
    double getImpostoPagoParcela() const { return impostoPagoParcela_; }
    void setImpostoPagoParcela(double valor) { impostoPagoParcela_ = valor; }

private:
    // An unset receipt date is Validador::dataVazia(), not a default-constructed QDate.
    QDate dataRecebimentoParcela_ = Validador::dataVazia();
    int numeroOrdem_ = 0;
    // All amounts start at zero, so an instalment never filled in reads as nothing received and no
    // tax.
    double recebidoParcela_ = 0.0;
    double custoParcela_ = 0.0;
    double ganhoCapital1Parcela_ = 0.0;
    double reducaoParcela_ = 0.0;
    double ganhoCapital2Parcela_ = 0.0;
    double impostoDevidoParcela_ = 0.0;
    double impostoPagoParcela_ = 0.0;
};
