#pragma once

#include "DeclaracaoCompleta.h"

#include "tables/ElementoTabela.h"

#include <QDate>

// The final declaration of an estate. The model, its document form and its
// checks exist, but no command creates one yet.
class DeclaracaoEspolio : public DeclaracaoCompleta {
public:
    explicit DeclaracaoEspolio(IdDeclaracaoPtr id);

    Tipo getTipo() const override { return kEspolio; }
    void verificarPendencias(ListaPendencias& lista) override;

    // The tax by the yearly table scaled to the months of 2003 the
    // declaration covers.
    double calcularImposto(double base) const override;
    int getQuantidadeMeses() const;

    const QString& getNumeroProcessoJudicial() const { return numeroProcessoJudicial_; }
    void setNumeroProcessoJudicial(const QString& v) { numeroProcessoJudicial_ = v; }
    const QString& getVaraCivel() const { return varaCivel_; }
    void setVaraCivel(const QString& v) { varaCivel_ = v; }
    const QString& getComarca() const { return comarca_; }
    void setComarca(const QString& v) { comarca_ = v; }
    const ElementoTabela& getUFEspolio() const { return ufEspolio_; }
    void setUFEspolio(const ElementoTabela& uf) { ufEspolio_ = uf; }
    const QDate& getDataPartilha() const { return dataPartilha_; }
    void setDataPartilha(const QDate& data) { dataPartilha_ = data; }
    const QDate& getDataTransitoJulgado() const { return dataTransitoJulgado_; }
    void setDataTransitoJulgado(const QDate& data) { dataTransitoJulgado_ = data; }

    static void verificarDataPartilha(const QString& data);

private:
    QString numeroProcessoJudicial_;
    QString varaCivel_;
    QString comarca_;
    ElementoTabela ufEspolio_;
    QDate dataPartilha_;
    QDate dataTransitoJulgado_;
};
