/*
 * Adds to the common capital-gains item the company's identification, a flag for the cost page,
 * and two lists: the cost sheets and the acquisition cost per kind of share. All members are
 * accessor pairs, with no derivation or checks.
 */
#pragma once

#include "BemGanhoCapital.h"
#include "CustoAquisicaoParticipacaoSocietaria.h"
#include "PlanilhaApuracaoCusto.h"

#include <QList>
#include <QString>

// A shareholding sold: the company, the cost sheets and the acquisition cost
// per kind of share.
class BemParticipacaoSocietariaGanhoCapital : public BemGanhoCapital {
public:
    // The CNPJ is kept as text exactly as set. No format or check digit is verified here.
    const QString& getCNPJSociedade() const { return cnpjSociedade_; }
    void setCNPJSociedade(const QString& valor) { cnpjSociedade_ = valor; }
    const QString& getNomeSociedade() const { return nomeSociedade_; }
    void setNomeSociedade(const QString& valor) { nomeSociedade_ = valor; }
    const QString& getCidadeSociedade() const { return cidadeSociedade_; }
    void setCidadeSociedade(const QString& valor) { cidadeSociedade_ = valor; }
    const QString& getSiglaUF() const { return siglaUF_; }
    void setSiglaUF(const QString& valor) { siglaUF_ = valor; }
    // indFichaCusto_ is not tied to the lists: it can be true with both lists empty, or false with
    // entries.
    bool getIndFichaCusto() const { return indFichaCusto_; }
    void setIndFichaCusto(bool valor) { indFichaCusto_ = valor; }
    const QList<PlanilhaApuracaoCusto>& getColecaoPACGC() const { return colecaoPACGC_; }
    QList<PlanilhaApuracaoCusto>& getColecaoPACGC() { return colecaoPACGC_; }
    void setColecaoPACGC(const QList<PlanilhaApuracaoCusto>& valor) { colecaoPACGC_ = valor; }
    const QList<CustoAquisicaoParticipacaoSocietaria>& getColecaoCAGC() const { return colecaoCAGC_; }
    QList<CustoAquisicaoParticipacaoSocietaria>& getColecaoCAGC() { return colecaoCAGC_; }
    void setColecaoCAGC(const QList<CustoAquisicaoParticipacaoSocietaria>& valor) { colecaoCAGC_ = valor; }

private:
    QString cnpjSociedade_;
    QString nomeSociedade_;
    QString cidadeSociedade_;
    QString siglaUF_;
    bool indFichaCusto_ = false;
    QList<PlanilhaApuracaoCusto> colecaoPACGC_;
    QList<CustoAquisicaoParticipacaoSocietaria> colecaoCAGC_;
};
