#pragma once

#include "LadoAR.h"
#include "Pendencia.h"

#include <QString>

// An asset of the rural activity: its kind from the rural-assets table, its
// description, its value at the end of the year and, abroad, its country.
class BemAR {
public:
    static inline const QString kFicha = QStringLiteral("Bens da Atividade Rural");
    static inline const QString kCampoCodigo = QStringLiteral("Tipo do Bem");
    static inline const QString kCampoPais = QStringLiteral("Pais do Bem");
    static inline const QString kCampoDiscriminacao = QStringLiteral("Descricao do Bem");
    static inline const QString kCampoValor = QStringLiteral("Valor do Bem");

    const QString& getPais() const { return pais_; }
    void setPais(const QString& pais) { pais_ = pais; }
    int getPaisBem() const { return paisBem_; }
    void setPaisBem(int pais) { paisBem_ = pais; }
    const QString& getDiscriminacao() const { return discriminacao_; }
    void setDiscriminacao(const QString& discriminacao) { discriminacao_ = discriminacao; }
    const QString& getCodigo() const { return codigo_; }
    void setCodigo(const QString& codigo) { codigo_ = codigo; }
    double getValorAnoAtual() const { return valorAnoAtual_; }
    void setValorAnoAtual(double valor) { valorAnoAtual_ = valor; }

    // The asset screen's checks, each raising EErroVaxo.
    static void validarCodigo(const QString& codigo);
    static void validarPais(int pais);

    // Appends the asset's pending items, numbered with its position.
    void verificarPendencias(ListaPendencias& lista, int numero, int lado) const;

private:
    QString pais_ = LadoAR::pais(LadoAR::kBrasil);
    int paisBem_ = 0;
    QString discriminacao_;
    QString codigo_;
    double valorAnoAtual_ = 0.0;
};
