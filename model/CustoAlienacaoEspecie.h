/*
 * Holds the figures of one sale as plain values. Each setter stores what it is given without
 * checking it, and nothing here works out the cost total or the gain from the other fields, so
 * whoever fills the object must keep them consistent.
 */
#pragma once

#include "tables/Validador.h"

#include <QDate>
#include <QString>

// One sale of foreign currency held in cash.
class CustoAlienacaoEspecie {
public:
    int getNumeroItem() const { return numeroItem_; }
    void setNumeroItem(int valor) { numeroItem_ = valor; }
    const QString& getNomeAdquirente() const { return nomeAdquirente_; }
    void setNomeAdquirente(const QString& valor) { nomeAdquirente_ = valor; }
    const QString& getAdquirente() const { return adquirente_; }
    void setAdquirente(const QString& valor) { adquirente_ = valor; }
    const QDate& getDataAlienacao() const { return dataAlienacao_; }
    void setDataAlienacao(const QDate& valor) { dataAlienacao_ = valor; }
    double getAlienacao() const { return alienacao_; }
    void setAlienacao(double valor) { alienacao_ = valor; }
    double getQuantidadeAlienada() const { return quantidadeAlienada_; }
    void setQuantidadeAlienada(double valor) { quantidadeAlienada_ = valor; }
    double getCusto() const { return custo_; }
    void setCusto(double valor) { custo_ = valor; }
    double getCustoTotal() const { return custoTotal_; }
    void setCustoTotal(double valor) { custoTotal_ = valor; }
    double getGanhoCapital() const { return ganhoCapital_; }
    void setGanhoCapital(double valor) { ganhoCapital_ = valor; }

private:
    int numeroItem_ = 0;
    QString nomeAdquirente_;
    QString adquirente_;
    // Starts as Validador::dataVazia(), the same empty date a new Contribuinte starts with, rather
    // than a default-constructed QDate.
    QDate dataAlienacao_ = Validador::dataVazia();
    double alienacao_ = 0.0;
    // A double, so a fractional amount can be kept, unlike the whole-number quantity of
    // CustoAquisicaoParticipacaoSocietaria.
    double quantidadeAlienada_ = 0.0;
    double custo_ = 0.0;
    double custoTotal_ = 0.0;
    double ganhoCapital_ = 0.0;
};
