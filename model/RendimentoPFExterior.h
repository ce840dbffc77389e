#pragma once

#include "Pendencia.h"

#include <QString>

// One month of taxable income from individuals and from abroad, with the
// month's deductions and the self-assessed tax paid.
class RendimentoPFExterior {
public:
    static inline const QString kFicha =
        QStringLiteral("Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior");
    // The deduction per dependant per month; the monthly deduction must be a
    // whole multiple of it.
    static constexpr int kDeducaoMensalDependente = 106;

    explicit RendimentoPFExterior(int mes = 0) : mes_(mes) {}

    int getMes() const { return mes_; }
    void setMes(int mes) { mes_ = mes; }
    double getRendPF() const { return rendPF_; }
    void setRendPF(double valor) { rendPF_ = valor; }
    double getRendExterior() const { return rendExterior_; }
    void setRendExterior(double valor) { rendExterior_ = valor; }
    double getPrevidenciaOficial() const { return previdenciaOficial_; }
    void setPrevidenciaOficial(double valor) { previdenciaOficial_ = valor; }
    double getDeducaoDependentes() const { return deducaoDependentes_; }
    void setDeducaoDependentes(double valor) { deducaoDependentes_ = valor; }
    double getPensaoAlimenticia() const { return pensaoAlimenticia_; }
    void setPensaoAlimenticia(double valor) { pensaoAlimenticia_ = valor; }
    double getLivroCaixa() const { return livroCaixa_; }
    void setLivroCaixa(double valor) { livroCaixa_ = valor; }
    double getCarneLince() const { return carneLince_; }
    void setCarneLince(double valor) { carneLince_ = valor; }

    // Any of the seven amounts is not zero.
    bool possuiValores() const;
    // Sets the seven amounts to zero; the month stays.
    void zerar();

    // Raises EErroVaxo unless the deduction is a whole number of reais
    // divisible by the monthly deduction per dependant.
    static void validarDeducaoDependentes(double valor);

    // Appends the month's pending items, numbered by the month.
    void verificarPendencias(ListaPendencias& lista) const;

private:
    int mes_;
    double rendPF_ = 0;
    double rendExterior_ = 0;
    double previdenciaOficial_ = 0;
    double deducaoDependentes_ = 0;
    double pensaoAlimenticia_ = 0;
    double livroCaixa_ = 0;
    double carneLince_ = 0;
};
