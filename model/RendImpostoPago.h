/*
 * Keeps the simplified model's other income as six amounts and two lists of dependants' income,
 * and derives three totals from them on each call. The totals read the stored fields directly, so
 * any setter or edit through a non-const list accessor changes them at once. verificarPendencias
 * checks the six amounts in whole cents and then both lists.
 */
#pragma once

#include "Pendencia.h"
#include "RendimentoDependente.h"

#include <QString>

// The simplified model's other income and tax paid: income from
// individuals and abroad with the tax paid on it, exempt and exclusive
// income, the 13th salaries, and the dependants' exempt and exclusive lines.
class RendImpostoPago {
public:
    static inline const QString kFicha = QStringLiteral("Demais Rendimentos e Imposto Pago");
    static inline const QString kCampoRendimentos =
        QStringLiteral("Total dos Rendimentos Tributáveis Recebidos de Pessoa Física/Exterior");
    static inline const QString kCampoDecimoTerceiro = QStringLiteral("13o. salário recebido por dependentes");
    static inline const QString kCampoExclusivosDependentes =
        QStringLiteral("Rendimento Tributação Exclusiva Recebido por Dependente");
    static inline const QString kCampoIsentosDependentes = QStringLiteral("Rendimento Isento Recebido por Dependente");

    double getRendTribPFImpPago() const { return rendTribPFImpPago_; }
    void setRendTribPFImpPago(double valor) { rendTribPFImpPago_ = valor; }
    double getImpComplementarPFImpPago() const { return impComplementarPFImpPago_; }
    void setImpComplementarPFImpPago(double valor) { impComplementarPFImpPago_ = valor; }
    double getRendTribIsenNTribPFImpPago() const { return rendTribIsenNTribPFImpPago_; }
    void setRendTribIsenNTribPFImpPago(double valor) { rendTribIsenNTribPFImpPago_ = valor; }
    double getRendTribExclPFImpPago() const { return rendTribExclPFImpPago_; }
    void setRendTribExclPFImpPago(double valor) { rendTribExclPFImpPago_ = valor; }
    double getRendTribExcl13Titular() const { return rendTribExcl13Titular_; }
    void setRendTribExcl13Titular(double valor) { rendTribExcl13Titular_ = valor; }
    double getRendTribExcl13Dependentes() const { return rendTribExcl13Dependentes_; }
    void setRendTribExcl13Dependentes(double valor) { rendTribExcl13Dependentes_ = valor; }

    const RendimentosDependentes& getIsentosDependentes() const { return isentosDependentes_; }
    // The non-const overload lets callers edit the list in place; nothing checks such edits until
    // verificarPendencias runs.
    RendimentosDependentes& getIsentosDependentes() { return isentosDependentes_; }
    const RendimentosDependentes& getExclusivosDependentes() const { return exclusivosDependentes_; }
    RendimentosDependentes& getExclusivosDependentes() { return exclusivosDependentes_; }

    // The taxpayer's exclusive income: RendTribExclPFImpPago + RendTribExcl13Titular.
    double totalExclusivosTitular() const { return rendTribExclPFImpPago_ + rendTribExcl13Titular_; }
    // The dependants' exclusive income: their 13th salary + their exclusive lines.
    double totalExclusivosDependentes() const
    {
        // Example: a dependants' 13th salary of 1000.00 plus exclusive lines totalling 500.00
        // gives 1500.00.
        return rendTribExcl13Dependentes_ + RendimentoDependente::total(exclusivosDependentes_);
    }
    // Only the list counts here; no amount field is added, unlike the exclusive total.
    double totalIsentosDependentes() const { return RendimentoDependente::total(isentosDependentes_); }

    void verificarPendencias(ListaPendencias& lista) const;

private:
    // Amounts are stored as given; unlike RendIsentosNaoTributaveis, the setters do not truncate,
    // so truncation happens only in the checks.
    double rendTribPFImpPago_ = 0;
    double impComplementarPFImpPago_ = 0;
    double rendTribIsenNTribPFImpPago_ = 0;
    double rendTribExclPFImpPago_ = 0;
    double rendTribExcl13Titular_ = 0;
    double rendTribExcl13Dependentes_ = 0;
    // Each list is held by value, so copying this object copies the dependants' lines too.
    RendimentosDependentes isentosDependentes_;
    RendimentosDependentes exclusivosDependentes_;
};
