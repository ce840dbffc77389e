/*
 * Holds one foreign currency kept in cash: the names of its country and currency, its computed
 * gain and tax, and the list of CustoAlienacaoEspecie entries. The exchange data comes from
 * VariacaoCambial.
 */
#pragma once

#include "CustoAlienacaoEspecie.h"
#include "VariacaoCambial.h"

#include <QList>
#include <QString>

// One foreign currency held in cash and sold: its gain, tax and sales.
class Especie : public VariacaoCambial {
public:
    const QString& getNomePais() const { return nomePais_; }
    void setNomePais(const QString& valor) { nomePais_ = valor; }
    const QString& getNomeMoeda() const { return nomeMoeda_; }
    void setNomeMoeda(const QString& valor) { nomeMoeda_ = valor; }
    double getGanhoCapital() const { return ganhoCapital_; }
    void setGanhoCapital(double valor) { ganhoCapital_ = valor; }
    double getImposto() const { return imposto_; }
    void setImposto(double valor) { imposto_ = valor; }
    const QList<CustoAlienacaoEspecie>& getColecaoCAE() const { return colecaoCAE_; }
    // This overload hands out the stored list itself, so changes made through it act on this
    // object; setColecaoCAE replaces the list whole.
    QList<CustoAlienacaoEspecie>& getColecaoCAE() { return colecaoCAE_; }
    void setColecaoCAE(const QList<CustoAlienacaoEspecie>& valor) { colecaoCAE_ = valor; }

private:
    QString nomePais_;
    QString nomeMoeda_;
    // Gain and tax start at zero, and their setters store values as given.
    double ganhoCapital_ = 0.0;
    double imposto_ = 0.0;
    QList<CustoAlienacaoEspecie> colecaoCAE_;
};
