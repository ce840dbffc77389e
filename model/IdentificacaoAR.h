#pragma once

#include "LadoAR.h"
#include "Pendencia.h"

#include <QString>

// A rural property explored by the taxpayer (ficha "Dados e Identificação do
// Imóvel Explorado"): the activity, the property, the taxpayer's share and
// how it is explored, and, in Brazil, its number in the rural register.
class IdentificacaoAR {
public:
    static inline const QString kFicha = QStringLiteral("Dados e Identificação do Imóvel Explorado");
    static inline const QString kCampoCodigo = QStringLiteral("Código da Atividade");
    static inline const QString kCampoNome = QStringLiteral("Nome do Imóvel");
    static inline const QString kCampoLocalizacao = QStringLiteral("Localização do Imóvel");
    static inline const QString kCampoArea = QStringLiteral("Área do Imóvel");
    static inline const QString kCampoParticipacao = QStringLiteral("Percentual de Participação");
    static inline const QString kCampoCondicao = QStringLiteral("Condição de Exploração");
    static inline const QString kCampoWJB = QStringLiteral("Número do Imóvel na WJB");

    const QString& getPais() const { return pais_; }
    void setPais(const QString& pais) { pais_ = pais; }
    const QString& getCodigo() const { return codigo_; }
    void setCodigo(const QString& codigo) { codigo_ = codigo; }
    const QString& getNomeImovel() const { return nomeImovel_; }
    void setNomeImovel(const QString& nome) { nomeImovel_ = nome; }
    const QString& getLocalizacaoImovel() const { return localizacaoImovel_; }
    void setLocalizacaoImovel(const QString& localizacao) { localizacaoImovel_ = localizacao; }
    double getArea() const { return area_; }
    void setArea(double area) { area_ = area; }
    double getParticipacao() const { return participacao_; }
    void setParticipacao(double participacao) { participacao_ = participacao; }
    const QString& getCondicaoExploracao() const { return condicaoExploracao_; }
    void setCondicaoExploracao(const QString& condicao) { condicaoExploracao_ = condicao; }
    const QString& getNumeroWJB() const { return numeroWJB_; }
    void setNumeroWJB(const QString& numero) { numeroWJB_ = numero; }

    // Eight characters after trimming whose last is the check digit of the
    // first seven (weights 8 down to 2; 11 - remainder, 0 for remainders 0 and 1).
    static bool numeroWJBValido(const QString& numero);

    // The identification screen's checks, each raising EErroVaxo.
    static void validarCodigo(const QString& codigo);
    static void validarCondicaoExploracao(const QString& condicao);
    // Activities 10, 11 and 12 cannot go without the property's name.
    static void validarNomeImovel(const QString& codigo, const QString& nome);

    // Appends this property's pending items, numbered with its position.
    void verificarPendencias(ListaPendencias& lista, int numero, int lado) const;

private:
    QString pais_ = LadoAR::pais(LadoAR::kBrasil);
    QString codigo_;
    QString nomeImovel_;
    QString localizacaoImovel_;
    double area_ = 0.0;
    double participacao_ = 0.0;
    QString condicaoExploracao_;
    QString numeroWJB_;
};
