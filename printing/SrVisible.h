#pragma once

#include <QString>
#include <QStringList>

// Which sections the declaration report prints: one flag per section, all
// set when created. The spouse's two layouts share one flag.
struct SrVisible {
    // Both models.
    bool identificacao = true;
    bool outrasInformacoes = true;
    bool bens = true;
    bool dividas = true;
    bool conjuge = true;
    bool inventariante = true;
    // Full model.
    bool rendPJTitular = true;
    bool rendPJDependentes = true;
    bool rendPFExterior = true;
    bool isentos = true;
    bool exclusivos = true;
    bool impostoPago = true;
    bool dependentes = true;
    bool pagamentos = true;
    bool resumo = true;
    // Simplified model.
    bool rendPJTitularSimples = true;
    bool rendPJDependentesSimples = true;
    bool demaisRendimentos = true;
    bool transportes = true;
    bool resumoSimples = true;

    // Every flag cleared, for a selection that sets only what it names.
    static SrVisible nenhum();
    // Whether any section of the model's report is set.
    bool algum(bool completa) const;

    // The names of the sections of a model, as a selection lists them
    // ("identificacao", "bens", "resumo" ...), in the report's order.
    static QStringList nomes(bool completa);
    // Sets the section of that name for the model; false for a name the
    // model does not have.
    bool marcar(const QString& nome, bool completa);
};
