#pragma once

#include "Pendencia.h"

#include <QString>

// One asset or right of the ficha "Bens e Direitos": what it is, where it
// is, and its value at the end of the previous year and of the base year.
class Bem {
public:
    static constexpr int kBrasil = 0;
    static constexpr int kExterior = 1;

    static inline const QString kFicha = QStringLiteral("Bens e Direitos");
    static inline const QString kCampoCodigo = QStringLiteral("Tipo do Bem ou Direito");
    static inline const QString kCampoPais = QStringLiteral("Código do país onde se localiza o bem");
    static inline const QString kCampoDiscriminacao = QStringLiteral("Descricao do bem ou direito");
    static inline const QString kCampoValorAnoAnterior = QStringLiteral("Valor do Bem ou Direito no ano anterior");
    static inline const QString kCampoValorAnoAtual = QStringLiteral("Valor do Bem ou Direito no ano atual");

    const QString& getCodigo() const { return codigo_; }
    void setCodigo(const QString& codigo) { codigo_ = codigo; }
    const QString& getDiscriminacao() const { return discriminacao_; }
    void setDiscriminacao(const QString& discriminacao) { discriminacao_ = discriminacao; }
    int getLocalizacao() const { return localizacao_; }
    void setLocalizacao(int localizacao) { localizacao_ = localizacao; }
    int getCodigoPais() const { return codigoPais_; }
    void setCodigoPais(int codigoPais) { codigoPais_ = codigoPais; }
    double getValorAnoAnterior() const { return valorAnoAnterior_; }
    void setValorAnoAnterior(double valor) { valorAnoAnterior_ = valor; }
    double getValorAnoAtual() const { return valorAnoAtual_; }
    void setValorAnoAtual(double valor) { valorAnoAtual_ = valor; }

    bool isExterior() const { return localizacao_ == kExterior; }
    bool isBrasil() const { return localizacao_ == kBrasil; }

    // The forms' checks, each raising EErroVaxo.
    static void validarCodigo(const QString& codigo);
    static void validarDiscriminacao(const QString& discriminacao);
    // The country code, padded to three digits, must be in the table of countries.
    static void validarPais(int codigoPais);

    // Appends this asset's pending items, numbered with its position.
    void verificarPendencias(ListaPendencias& lista, int numero) const;

private:
    QString codigo_;
    QString discriminacao_;
    int localizacao_ = kBrasil;
    int codigoPais_ = 0;
    double valorAnoAnterior_ = 0.0;
    double valorAnoAtual_ = 0.0;
};
