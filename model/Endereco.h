#pragma once

#include "Pendencia.h"

#include "tables/ElementoTabela.h"

#include <QString>

// The taxpayer's address, in Brazil or abroad. Which fields matter depends on
// the kind: UF and CEP in Brazil, the code of the nearest diplomatic
// representation abroad.
class Endereco {
public:
    static constexpr int kNoBrasil = 0;
    static constexpr int kNoExterior = 1;

    int getTipoEndereco() const { return tipoEndereco_; }
    // Anything but "abroad" is an address in Brazil.
    void setTipoEndereco(int tipo);
    bool isExterior() const { return tipoEndereco_ == kNoExterior; }

    const QString& getLogradouro() const { return logradouro_; }
    void setLogradouro(const QString& valor) { logradouro_ = valor; }
    const QString& getNumero() const { return numero_; }
    void setNumero(const QString& valor) { numero_ = valor; }
    const QString& getComplemento() const { return complemento_; }
    void setComplemento(const QString& valor) { complemento_ = valor; }
    const QString& getBairro() const { return bairro_; }
    void setBairro(const QString& valor) { bairro_ = valor; }
    // Abroad it holds the city and the country of residence.
    const QString& getCidade() const { return cidade_; }
    void setCidade(const QString& valor) { cidade_ = valor; }

    const QString& getCEP() const { return cep_; }
    // Cut to 13 characters abroad (ZIP codes) and to 8 in Brazil; set the
    // kind of address first.
    void setCEP(const QString& cep);

    const ElementoTabela& getUF() const { return uf_; }
    ElementoTabela& getUF() { return uf_; }
    void setUF(const ElementoTabela& uf) { uf_ = uf; }

    const QString& getCodigoExterior() const { return codigoExterior_; }
    void setCodigoExterior(const QString& valor) { codigoExterior_ = valor; }

    const QString& getDDDFone() const { return dddFone_; }
    void setDDDFone(const QString& valor) { dddFone_ = valor; }
    const QString& getNumeroFone() const { return numeroFone_; }
    void setNumeroFone(const QString& valor) { numeroFone_ = valor; }
    const QString& getDDDFax() const { return dddFax_; }
    void setDDDFax(const QString& valor) { dddFax_ = valor; }
    const QString& getNumeroFax() const { return numeroFax_; }
    void setNumeroFax(const QString& valor) { numeroFax_ = valor; }
    const QString& getEmail() const { return email_; }
    void setEmail(const QString& valor) { email_ = valor; }

    bool getContactarViaEmail() const { return contactarViaEmail_; }
    // Contact by e-mail is not offered this year: true is refused with a
    // warning box and false is stored.
    void setContactarViaEmail(bool contactar);

    // Checks of a value the form is about to store; each raises EErroVaxo or
    // EAvisoVaxo with the text the user reads. The stored value is untouched.
    static void validarCEP(const QString& cep);
    // The international code abroad, the area code in Brazil.
    void validarDDDFone(const QString& ddd) const;
    void validarDDDFax(const QString& ddd) const;
    static void validarUF(const QString& codigo);
    static void validarCodigoExterior(const QString& codigo);

    // Appends the address items of the taxpayer ficha.
    void verificarPendencias(ListaPendencias& lista) const;

private:
    void validarCodigoTelefone(const QString& codigo) const;

    int tipoEndereco_ = kNoBrasil;
    QString logradouro_;
    QString numero_;
    QString complemento_;
    QString bairro_;
    QString cidade_;
    QString cep_;
    ElementoTabela uf_;
    QString codigoExterior_;
    QString dddFone_;
    QString numeroFone_;
    QString dddFax_;
    QString numeroFax_;
    QString email_;
    bool contactarViaEmail_ = false;
};
