#pragma once

#include "Pendencia.h"

#include <QString>

// One paying company (or individual paying as one) of the taxpayer or of a
// dependant: the income, tax withheld, 13th salary and official social
// security it reported.
class RendPJ {
public:
    static inline const QString kFichaTitular = QStringLiteral("Rendimentos Tributáveis Recebidos de PJ pelo Titular");
    static inline const QString kFichaDependentes =
        QStringLiteral("Rendimentos Tributáveis Recebidos de PJ pelos Dependentes");

    const QString& getCGCCPF() const { return cgccpf_; }
    // Keeps the number without mask characters, at most 14 of them.
    void setCGCCPF(const QString& cgccpf);
    // CPF punctuation for 11 characters, CNPJ punctuation for 14.
    QString getCGCCPFFormatado() const;
    const QString& getNomeFontePagadora() const { return nomeFontePagadora_; }
    void setNomeFontePagadora(const QString& nome) { nomeFontePagadora_ = nome; }
    double getRedimentoPJ() const { return redimentoPJ_; }
    void setRedimentoPJ(double valor) { redimentoPJ_ = valor; }
    double getImpostoRetidoFonte() const { return impostoRetidoFonte_; }
    void setImpostoRetidoFonte(double valor) { impostoRetidoFonte_ = valor; }
    double getDecimoTerceiro() const { return decimoTerceiro_; }
    void setDecimoTerceiro(double valor) { decimoTerceiro_ = valor; }
    double getPrevidenciaOficial() const { return previdenciaOficial_; }
    void setPrevidenciaOficial(double valor) { previdenciaOficial_ = valor; }
    bool isEhDependente() const { return ehDependente_; }
    void setEhDependente(bool ehDependente) { ehDependente_ = ehDependente; }
    const QString& getCpfBeneficiario() const { return cpfBeneficiario_; }
    // Keeps the CPF without mask characters, at most 11 of them.
    void setCpfBeneficiario(const QString& cpf);

    // Appends this item's pending items under the given number and ficha
    // name (the list it belongs to). A full-model declaration misses values
    // on more amounts than a simplified one.
    void verificarPendencias(ListaPendencias& lista, int numero, bool completa, const QString& ficha) const;

private:
    QString cgccpf_;
    QString nomeFontePagadora_;
    double redimentoPJ_ = 0;
    double impostoRetidoFonte_ = 0;
    double decimoTerceiro_ = 0;
    double previdenciaOficial_ = 0;
    bool ehDependente_ = false;
    QString cpfBeneficiario_;
};
