#pragma once

#include "Pendencia.h"

#include <QString>
#include <optional>

// One payment or donation of the ficha "Pagamentos e Doações Efetuados": the
// kind, the beneficiary, the amount paid and the part of it that was
// reimbursed or is not deductible. It knows the declarant's CPF, which a
// beneficiary may not share.
class Pagamento {
public:
    static inline const QString kFicha = QStringLiteral("Pagamentos e Doações Efetuados");
    static inline const QString kCampoCodigo = QStringLiteral("Código do Pagamento");
    static inline const QString kCampoNome = QStringLiteral("Nome do Beneficiário");
    static inline const QString kCampoNI = QStringLiteral("CPF/CNPJ do Beneficiário");
    static inline const QString kCampoValorPago = QStringLiteral("Valor do Pagamento ou Doação");
    static inline const QString kCampoValorDedutivel = QStringLiteral("Valor da parcela não dedutível ou reemboldada");

    explicit Pagamento(QString cpfDeclarante);

    const QString& getCodigo() const { return codigo_; }
    void setCodigo(const QString& codigo) { codigo_ = codigo; }
    const QString& getNome() const { return nome_; }
    void setNome(const QString& nome) { nome_ = nome; }
    const QString& getNIBeneficiario() const { return niBeneficiario_; }
    // Keeps the number without the mask characters.
    void setNIBeneficiario(const QString& ni);
    double getValorPago() const { return valorPago_; }
    void setValorPago(double valor) { valorPago_ = valor; }
    double getValorDedutivel() const { return valorDedutivel_; }
    void setValorDedutivel(double valor) { valorDedutivel_ = valor; }
    const QString& getCPFDeclarante() const { return cpfDeclarante_; }

    // Nothing typed: name, code and number empty and both amounts 0. Such a
    // line is not written to the document.
    bool isVazio() const;

    // Raises EErroVaxo when the code is not in the table of kinds of payment.
    static void validarCodigo(const QString& codigo);
    // For the kinds whose deduction is limited by what was paid, a
    // reimbursed or non-deductible part above the amount paid raises EErroVaxo.
    static void validarValorDedutivel(const QString& codigo, double valorPago, double valorDedutivel);

    // Appends this payment's pending items, numbered with its position.
    void verificarPendencias(ListaPendencias& lista, int numero) const;

private:
    // What the beneficiary's number alone reports, if anything.
    std::optional<Pendencia> pendenciaNI(int numero) const;

    QString cpfDeclarante_;
    QString codigo_;
    QString nome_;
    QString niBeneficiario_;
    double valorPago_ = 0.0;
    double valorDedutivel_ = 0.0;
};
