/*
 * Holds one line of the cost sheet as plain values with getters and setters. No method here
 * computes the balance, the average cost or the updated cost from the entry and exit figures, so
 * keeping quantities, costs and balances consistent from line to line rests on whoever sets them.
 */
#pragma once

#include "tables/Validador.h"

#include <QDate>

// One line of the cost sheet of a shareholding: an entry or exit of shares
// and the running balance at the weighted average cost.
class PlanilhaApuracaoCusto {
public:
    // The item number is stored as given; nothing here keeps it unique or in sequence.
    int getNumeroItem() const { return numeroItem_; }
    void setNumeroItem(int valor) { numeroItem_ = valor; }
    int getCodigoEspecie() const { return codigoEspecie_; }
    void setCodigoEspecie(int valor) { codigoEspecie_ = valor; }
    const QDate& getDataAquisicao() const { return dataAquisicao_; }
    void setDataAquisicao(const QDate& valor) { dataAquisicao_ = valor; }
    int getCodigoHistorico() const { return codigoHistorico_; }
    void setCodigoHistorico(int valor) { codigoHistorico_ = valor; }
    double getQuantidadeEntrada() const { return quantidadeEntrada_; }
    void setQuantidadeEntrada(double valor) { quantidadeEntrada_ = valor; }
    double getCustoEntrada() const { return custoEntrada_; }
    void setCustoEntrada(double valor) { custoEntrada_ = valor; }
    double getCoeficienteCusto() const { return coeficienteCusto_; }
    void setCoeficienteCusto(double valor) { coeficienteCusto_ = valor; }
    double getCustoAtualizado() const { return custoAtualizado_; }
    void setCustoAtualizado(double valor) { custoAtualizado_ = valor; }
    double getQuantidadeSaida() const { return quantidadeSaida_; }
    void setQuantidadeSaida(double valor) { quantidadeSaida_ = valor; }
    double getCustoSaida() const { return custoSaida_; }
    void setCustoSaida(double valor) { custoSaida_ = valor; }
    double getQuantidadeSaldo() const { return quantidadeSaldo_; }
    void setQuantidadeSaldo(double valor) { quantidadeSaldo_ = valor; }
    double getSaldo() const { return saldo_; }
    void setSaldo(double valor) { saldo_ = valor; }
    // Stored as set; no method here derives it from saldo_ and quantidadeSaldo_.
    double getSaldoCustoMedioPonderado() const { return saldoCustoMedioPonderado_; }
    void setSaldoCustoMedioPonderado(double valor) { saldoCustoMedioPonderado_ = valor; }

private:
    // Every number starts at zero, so a line never filled in reads as no entry, no exit and a zero
    // balance.
    int numeroItem_ = 0;
    int codigoEspecie_ = 0;
    // An untouched line carries Validador::dataVazia() as its acquisition date rather than a
    // default-constructed QDate.
    QDate dataAquisicao_ = Validador::dataVazia();
    int codigoHistorico_ = 0;
    double quantidadeEntrada_ = 0.0;
    double custoEntrada_ = 0.0;
    double coeficienteCusto_ = 0.0;
    double custoAtualizado_ = 0.0;
    double quantidadeSaida_ = 0.0;
    double custoSaida_ = 0.0;
    double quantidadeSaldo_ = 0.0;
    double saldo_ = 0.0;
    double saldoCustoMedioPonderado_ = 0.0;
};
