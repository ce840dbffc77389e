#pragma once

#include "Pendencia.h"
#include "RendimentoDependente.h"

#include <QString>

// The income taxed exclusively at source that the user types: financial
// applications, other income and the dependants' lines. The 13th salaries
// and the demonstratives' gains are added by its register.
class RendTribExclusiva {
public:
    static inline const QString kFicha = QStringLiteral("Rendimentos Sujeitos à Tributação Exclusiva/Definitiva");
    static inline const QString kCampoAplicacoes = QStringLiteral("Rendimentos de Aplicações Financeiras");
    static inline const QString kCampoOutros = QStringLiteral("Outros (Especifique):");
    static inline const QString kCampoDependentes =
        QStringLiteral("Rendimento Tributação Exclusiva Recebido por Dependente");

    double getRendAplicacoesFinanceiras() const { return rendAplicacoesFinanceiras_; }
    void setRendAplicacoesFinanceiras(double valor) { rendAplicacoesFinanceiras_ = valor; }
    double getOutros() const { return outros_; }
    void setOutros(double valor) { outros_ = valor; }
    const QString& getDescricaoOutros() const { return descricaoOutros_; }
    // Keeps the first 60 characters.
    void setDescricaoOutros(const QString& descricao) { descricaoOutros_ = descricao.left(60); }

    const RendimentosDependentes& getRendimentosDependentes() const { return rendimentosDependentes_; }
    RendimentosDependentes& getRendimentosDependentes() { return rendimentosDependentes_; }

    double totalDependentes() const { return RendimentoDependente::total(rendimentosDependentes_); }

    void verificarPendencias(ListaPendencias& lista) const;

private:
    double rendAplicacoesFinanceiras_ = 0;
    double outros_ = 0;
    QString descricaoOutros_;
    RendimentosDependentes rendimentosDependentes_;
};
