#pragma once

#include "DeclaracaoCompleta.h"

#include <QDate>

// The declaration of final departure from the country. The model, its
// document form and its checks exist, but no command creates one yet.
class DeclaracaoSaida : public DeclaracaoCompleta {
public:
    explicit DeclaracaoSaida(IdDeclaracaoPtr id);

    Tipo getTipo() const override { return kSaida; }
    void verificarPendencias(ListaPendencias& lista) override;

    // The tax by the yearly table scaled to the months of 2003 the
    // declaration covers.
    double calcularImposto(double base) const override;
    int getQuantidadeMeses() const;

    const QDate& getDataNaoResidente() const { return dataNaoResidente_; }
    void setDataNaoResidente(const QDate& data) { dataNaoResidente_ = data; }
    const QDate& getDataResidente() const { return dataResidente_; }
    void setDataResidente(const QDate& data) { dataResidente_ = data; }

    static void verificarAnoSaida(const QString& data);
    void verificarOrdemDatas() const;
    void verificarDataResidente(const QString& data) const;
    void verificarDataNaoResidente(const QString& data) const;

private:
    QDate dataNaoResidente_;
    QDate dataResidente_;
};
