/*
 * Holds the figures for one kind of share as plain values, with no checks or derivations. The kind
 * is kept both as a code and as a description, and nothing here keeps the two in step.
 */
#pragma once

#include <QString>

// The acquisition cost of the shares of one kind sold from a shareholding.
class CustoAquisicaoParticipacaoSocietaria {
public:
    int getCodigoEspecie() const { return codigoEspecie_; }
    void setCodigoEspecie(int valor) { codigoEspecie_ = valor; }
    const QString& getDescricaoEspecie() const { return descricaoEspecie_; }
    void setDescricaoEspecie(const QString& valor) { descricaoEspecie_ = valor; }
    // A whole number of shares, unlike the double quantity of the currency sale.
    int getQuantidadeAlienada() const { return quantidadeAlienada_; }
    void setQuantidadeAlienada(int valor) { quantidadeAlienada_ = valor; }
    double getValorPonderado() const { return valorPonderado_; }
    void setValorPonderado(double valor) { valorPonderado_ = valor; }
    double getValorCusto() const { return valorCusto_; }
    void setValorCusto(double valor) { valorCusto_ = valor; }

private:
    int codigoEspecie_ = 0;
    QString descricaoEspecie_;
    int quantidadeAlienada_ = 0;
    double valorPonderado_ = 0.0;
    double valorCusto_ = 0.0;
};
