#pragma once

#include "core/TClasseStr.h"

#include <QString>

// The figures of the spouse's own declaration, copied by the user. Stored
// inside the taxpayer.
class Conjuge {
public:
    const QString& getCPF() const { return cpf_; }
    void setCPF(const QString& cpf) { cpf_ = cpf; }
    // 999.999.999-99 for a complete CPF; anything else unchanged.
    QString getCPFFormatado() const;

    double getBaseCalculo() const { return baseCalculo_; }
    void setBaseCalculo(double valor) { baseCalculo_ = valor; }
    // Tax withheld when the spouse filed the simplified model, tax due otherwise.
    double getImpostoRetidoFonte() const { return impostoRetidoFonte_; }
    void setImpostoRetidoFonte(double valor) { impostoRetidoFonte_ = valor; }
    // Monthly and complementary tax; counts only for the simplified model.
    double getCarneLince() const { return carneLince_; }
    void setCarneLince(double valor) { carneLince_ = valor; }
    double getRendIsentos() const { return rendIsentos_; }
    void setRendIsentos(double valor) { rendIsentos_ = valor; }
    double getRendTribExclusiva() const { return rendTribExclusiva_; }
    void setRendTribExclusiva(double valor) { rendTribExclusiva_ = valor; }

    Flag getBensComunsInformados() const { return bensComunsInformados_; }
    void setBensComunsInformados(Flag flag) { bensComunsInformados_ = flag; }
    Flag getEhSimplificada() const { return ehSimplificada_; }
    void setEhSimplificada(Flag flag) { ehSimplificada_ = flag; }

    // What the spouse has left after tax, never below zero.
    double getTotalConjuge() const;

private:
    QString cpf_;
    double baseCalculo_ = 0.0;
    double impostoRetidoFonte_ = 0.0;
    double carneLince_ = 0.0;
    double rendIsentos_ = 0.0;
    double rendTribExclusiva_ = 0.0;
    Flag bensComunsInformados_ = kFlagNaoRespondido;
    Flag ehSimplificada_ = kFlagNaoRespondido;
};
