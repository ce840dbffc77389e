#pragma once

#include "LadoAR.h"
#include "Pendencia.h"

#include <QString>

// A debt of the rural activity: the creditor, its CNPJ or CPF and the nature
// of the debt in the description, and the amounts contracted and paid.
class DividaAR {
public:
    static inline const QString kFicha = QStringLiteral("Dívidas Vinculadas à Atividade Rural");
    static inline const QString kCampoDiscriminacao = QStringLiteral("Descricao da Dívida");
    static inline const QString kCampoContraidaAnoAnterior = QStringLiteral("Contraídas até 2001 R$:");
    static inline const QString kCampoContraidaAnoAtual = QStringLiteral("Contraídas em 2002 R$:");
    static inline const QString kCampoPagaAnoAtual = QStringLiteral("Efetivamente Pagas em  2002 R$:");

    const QString& getDiscriminacao() const { return discriminacao_; }
    void setDiscriminacao(const QString& discriminacao) { discriminacao_ = discriminacao; }
    const QString& getPais() const { return pais_; }
    void setPais(const QString& pais) { pais_ = pais; }
    double getContraidaAnoAnterior() const { return contraidaAnoAnterior_; }
    void setContraidaAnoAnterior(double valor) { contraidaAnoAnterior_ = valor; }
    double getContraidaAnoAtual() const { return contraidaAnoAtual_; }
    void setContraidaAnoAtual(double valor) { contraidaAnoAtual_ = valor; }
    double getPagaAnoAtual() const { return pagaAnoAtual_; }
    void setPagaAnoAtual(double valor) { pagaAnoAtual_ = valor; }

    // Appends the debt's pending items, numbered with its position.
    void verificarPendencias(ListaPendencias& lista, int numero, int lado) const;

private:
    QString discriminacao_;
    QString pais_ = LadoAR::pais(LadoAR::kBrasil);
    double contraidaAnoAnterior_ = 0.0;
    double contraidaAnoAtual_ = 0.0;
    double pagaAnoAtual_ = 0.0;
};
