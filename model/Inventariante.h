#pragma once

#include "Pendencia.h"

#include <QString>

// The estate administrator of an estate declaration (ficha "Espólio").
class Inventariante {
public:
    static inline const QString kFicha = QStringLiteral("Espólio");

    const QString& getCPFInventariante() const { return cpf_; }
    // Keeps the digits of a masked CPF.
    void setCPFInventariante(const QString& cpf);
    const QString& getNomeInventariante() const { return nome_; }
    void setNomeInventariante(const QString& nome) { nome_ = nome; }
    const QString& getEndInventariante() const { return endereco_; }
    void setEndInventariante(const QString& endereco) { endereco_ = endereco; }

    // Checks of a value the form is about to store; each raises EErroVaxo
    // with the validator's text. The stored value is untouched.
    static void validarCPFInventariante(const QString& cpf);
    static void validarNomeInventariante(const QString& nome);

    // Nothing is reported for a ficha left wholly blank.
    void verificarPendencias(ListaPendencias& lista) const;

private:
    QString cpf_;
    QString nome_;
    QString endereco_;
};
