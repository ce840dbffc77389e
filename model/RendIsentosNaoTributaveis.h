/*
 * Holds the ficha's twelve amounts, eight Isento and four Aviso, a free-text description and the
 * dependants' exempt profits. The setters, defined in the .cpp, cut each amount to two decimals on
 * entry, so every stored value is already in the form it is written. Three totals add up the
 * stored groups on each call and are never stored. verificarPendencias checks each of the twelve
 * amounts and then the dependants' list, giving every item number 0.
 */
#pragma once

#include "Pendencia.h"
#include "RendimentoDependente.h"

#include <QString>

// The taxpayer's exempt and non-taxable income of the year, the exempt
// gains typed by the user, and the dependants' exempt profits. Every amount
// is kept in whole cents. The amounts carried over from the rural, capital-
// gains and foreign-currency demonstratives are added by its register.
class RendIsentosNaoTributaveis {
public:
    static inline const QString kFicha = QStringLiteral("Rendimentos Isentos e Não-Tributáveis");
    static inline const QString kCampoLucros = QStringLiteral("Lucros e Dividendos Recebidos");
    // A pending item carries this text so a form can find its control, so the labels are used
    // exactly as written, spaces included.
    static inline const QString kCampoIndenizacao = QStringLiteral(
        "Indenizações por Rescisão de Contrato de Trabalho, Inclusive a Título de PDV, e por Acidente de Trabalho; e FGTS ");
    static inline const QString kCampoPeculio = QStringLiteral(
        "Pecúlio Recebido de Entidades de Previdência Privada em Decorrência de Morte ou Invalidez Permanente");
    static inline const QString kCampoAposentadoria = QStringLiteral(
        "Parcela  Isenta de Proventos de Aposentadoria, Reserva Remunerada, Reforma e Pensão de Declarante com 65 Anos ou mais");
    static inline const QString kCampoPoupanca = QStringLiteral("Rendimentos de Cadernetas de Poupança e Letras Hipotecárias");
    static inline const QString kCampoPensao = QStringLiteral(
        "Pensão, Proventos de Aposentadoria ou Reforma por Moléstia Grave e Aposentadoria ou Reforma por Acidente em Serviço");
    static inline const QString kCampoPatrimonio = QStringLiteral(
        "Transferências Patrimoniais - Doações, Heranças, Meações, e Dissolução da Sociedade Conjugal ou da Unidade Familiar");
    static inline const QString kCampoOutros = QStringLiteral("Outros - Especifique");
    static inline const QString kCampoUnico = QStringLiteral("Único Imóvel");
    static inline const QString kCampoMoeda = QStringLiteral("Moeda Estrangeira em Espécie");
    static inline const QString kCampoPequeno = QStringLiteral("Bens de Pequeno Valor");
    static inline const QString kCampoAvisoOutros = QStringLiteral("Outros Bens Imóveis (Valor da Redução)");
    static inline const QString kCampoDependentes = QStringLiteral("Rendimento Isento Recebido por Dependente");

    const QString& getIsentoDescricao() const { return isentoDescricao_; }
    // Keeps the first 60 characters.
    void setIsentoDescricao(const QString& descricao) { isentoDescricao_ = descricao.left(60); }

    // Getters return the truncated value, never the exact one passed to the setter.
    double getIsentoLucros() const { return isentoLucros_; }
    // Each setter is defined out of line to cut the value to two decimals.
    void setIsentoLucros(double valor);
    double getIsentoIndenizacao() const { return isentoIndenizacao_; }
    void setIsentoIndenizacao(double valor);
    double getIsentoPeculio() const { return isentoPeculio_; }
    void setIsentoPeculio(double valor);
    double getIsentoAposentadoria() const { return isentoAposentadoria_; }
    void setIsentoAposentadoria(double valor);
    double getIsentoPoupanca() const { return isentoPoupanca_; }
    void setIsentoPoupanca(double valor);
    double getIsentoPensao() const { return isentoPensao_; }
    void setIsentoPensao(double valor);
    double getIsentoPatrimonio() const { return isentoPatrimonio_; }
    void setIsentoPatrimonio(double valor);
    double getIsentoOutros() const { return isentoOutros_; }
    void setIsentoOutros(double valor);
    double getAvisoUnico() const { return avisoUnico_; }
    void setAvisoUnico(double valor);
    double getAvisoMoeda() const { return avisoMoeda_; }
    void setAvisoMoeda(double valor);
    double getAvisoPequeno() const { return avisoPequeno_; }
    void setAvisoPequeno(double valor);
    double getAvisoOutros() const { return avisoOutros_; }
    void setAvisoOutros(double valor);

    // The dependants' exempt profits.
    const RendimentosDependentes& getLucrosDependentes() const { return lucrosDependentes_; }
    // The non-const overload lets callers add or change lines in place.
    RendimentosDependentes& getLucrosDependentes() { return lucrosDependentes_; }

    // The eight Isento... amounts.
    double totalIsentos() const;
    // The four Aviso... amounts typed by the user.
    double totalAvisos() const;
    // The dependants' exempt profits.
    double totalDependentes() const { return RendimentoDependente::total(lucrosDependentes_); }

    // Adds items numbered 0; only the field label tells them apart.
    void verificarPendencias(ListaPendencias& lista) const;

private:
    // Not part of any total or check; only its length is limited.
    QString isentoDescricao_;
    // All amounts start at zero, which needs no truncation.
    double isentoLucros_ = 0;
    double isentoIndenizacao_ = 0;
    double isentoPeculio_ = 0;
    double isentoAposentadoria_ = 0;
    double isentoPoupanca_ = 0;
    double isentoPensao_ = 0;
    double isentoPatrimonio_ = 0;
    double isentoOutros_ = 0;
    double avisoUnico_ = 0;
    double avisoMoeda_ = 0;
    double avisoPequeno_ = 0;
    double avisoOutros_ = 0;
    // Held by value, so each copy of this object carries its own list.
    RendimentosDependentes lucrosDependentes_;
};
