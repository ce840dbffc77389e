#pragma once

#include "core/TClasseStr.h"

#include <QString>
#include <memory>

// The identity of one declaration: the CPF that is its key in the store, the
// taxpayer's name, and whether it was written for delivery, rectifies an
// earlier one, and is of the full model. Shared: the register's lists, the
// open declaration and the screens all hold the same identities.
class IdDeclaracao {
public:
    const QString& getIdDeclaracao() const { return idDeclaracao_; }
    void setIdDeclaracao(const QString& id) { idDeclaracao_ = id; }
    const QString& getCPF() const { return cpf_; }
    // Keeps the CPF without mask characters, at most 11 of them.
    void setCPF(const QString& cpf);
    QString getCPFFormatado() const;
    const QString& getNome() const { return nome_; }
    void setNome(const QString& nome) { nome_ = nome; }
    bool isGerada() const { return gerada_; }
    void setGerada(bool gerada) { gerada_ = gerada; }
    Flag getRetificadora() const { return retificadora_; }
    void setRetificadora(Flag retificadora) { retificadora_ = retificadora; }
    bool isCompleta() const { return completa_; }
    void setCompleta(bool completa) { completa_ = completa; }

    // An identifier may name a folder and files only when it is exactly
    // eleven digits: nothing read from a file can point elsewhere.
    static bool identificadorSeguro(const QString& identificador);
    bool temIdentificadorSeguro() const { return identificadorSeguro(idDeclaracao_); }

    // The CPF and name checks of the pending-item check, raising EErroVaxo.
    static void verificarCPF(const QString& cpf);
    static void verificarNome(const QString& nome);

private:
    QString idDeclaracao_;
    QString cpf_;
    QString nome_;
    bool gerada_ = false;
    Flag retificadora_ = kFlagNaoRespondido;
    bool completa_ = false;
};

using IdDeclaracaoPtr = std::shared_ptr<IdDeclaracao>;
