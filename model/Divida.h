#pragma once

#include "Pendencia.h"

#include <QString>

// One debt or real encumbrance of the ficha "Dívidas e Ônus Reais": its kind,
// the creditor and nature in the description, and the amount owed at the end
// of the previous year and of the base year.
class Divida {
public:
    static inline const QString kFicha = QStringLiteral("Dívidas e Ônus Reais");
    static inline const QString kCampoCodigo = QStringLiteral("Código do Dívida");
    static inline const QString kCampoDiscriminacao = QStringLiteral("Descrição da dívida");
    static inline const QString kCampoValorAnoAnterior = QStringLiteral("Valor da Dívida no ano anterior");
    static inline const QString kCampoValorAnoAtual = QStringLiteral("Valor da Dívida no ano atual");

    const QString& getCodigo() const { return codigo_; }
    void setCodigo(const QString& codigo) { codigo_ = codigo; }
    const QString& getDiscriminacao() const { return discriminacao_; }
    void setDiscriminacao(const QString& discriminacao) { discriminacao_ = discriminacao; }
    double getValorAnoAnterior() const { return valorAnoAnterior_; }
    void setValorAnoAnterior(double valor) { valorAnoAnterior_ = valor; }
    double getValorAnoAtual() const { return valorAnoAtual_; }
    void setValorAnoAtual(double valor) { valorAnoAtual_ = valor; }

    // The forms' checks, each raising EErroVaxo.
    static void validarCodigo(const QString& codigo);
    static void validarDiscriminacao(const QString& discriminacao);

    // Appends this debt's pending items, numbered with its position.
    void verificarPendencias(ListaPendencias& lista, int numero) const;

private:
    QString codigo_;
    QString discriminacao_;
    double valorAnoAnterior_ = 0.0;
    double valorAnoAtual_ = 0.0;
};
