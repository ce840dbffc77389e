#pragma once

#include "Conjuge.h"
#include "Endereco.h"
#include "Pendencia.h"

#include "tables/ElementoTabela.h"

#include <QDate>
#include <QString>

// The taxpayer's personal data (ficha "Identificação do Contribuinte"). The
// name and CPF belong to the declaration identity, not here. The taxpayer
// owns its address and the spouse's data, so a fresh one is complete:
// empty date, empty table elements, an address in Brazil, an unanswered spouse.
class Contribuinte {
public:
    static inline const QString kFicha = QStringLiteral("Identificação do Contribuinte");

    // The nature of occupation of an estate.
    static inline const QString kNaturezaEspolio = QStringLiteral("81");

    Contribuinte();

    const QDate& getDataNascimento() const { return dataNascimento_; }
    void setDataNascimento(const QDate& data) { dataNascimento_ = data; }
    // Digits only, up to 13.
    const QString& getTituloEleitoral() const { return tituloEleitoral_; }
    void setTituloEleitoral(const QString& titulo) { tituloEleitoral_ = titulo; }

    const ElementoTabela& getNaturezaOcupacao() const { return naturezaOcupacao_; }
    ElementoTabela& getNaturezaOcupacao() { return naturezaOcupacao_; }
    void setNaturezaOcupacao(const ElementoTabela& natureza) { naturezaOcupacao_ = natureza; }
    const ElementoTabela& getOcupacaoPrincipal() const { return ocupacaoPrincipal_; }
    ElementoTabela& getOcupacaoPrincipal() { return ocupacaoPrincipal_; }
    void setOcupacaoPrincipal(const ElementoTabela& ocupacao) { ocupacaoPrincipal_ = ocupacao; }

    const Endereco& getEndereco() const { return endereco_; }
    Endereco& getEndereco() { return endereco_; }
    void setEndereco(const Endereco& endereco) { endereco_ = endereco; }
    const Conjuge& getConjuge() const { return conjuge_; }
    Conjuge& getConjuge() { return conjuge_; }
    void setConjuge(const Conjuge& conjuge) { conjuge_ = conjuge; }

    // Checks of a value the form is about to store; each raises EErroVaxo or
    // EAvisoVaxo with the text the user reads. The stored value is untouched.
    static void validarDataNascimento(const QString& data);
    static void validarTituloEleitoral(const QString& titulo);
    // "81" (estate) raises ENaturezaOcupacaoEspolio, which is no error: the
    // form clears and locks the occupation.
    static void validarNaturezaOcupacao(const QString& codigo);
    static void validarOcupacaoPrincipal(const QString& ocupacao, const QString& natureza);
    static void validarCPFConjuge(const QString& cpf);

    // Appends the items of the ficha, the address's included.
    void verificarPendencias(ListaPendencias& lista) const;

private:
    QDate dataNascimento_;
    QString tituloEleitoral_;
    ElementoTabela naturezaOcupacao_;
    ElementoTabela ocupacaoPrincipal_;
    Endereco endereco_;
    Conjuge conjuge_;
};
