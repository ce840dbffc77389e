#pragma once

#include <QString>

// The bank account into which a refund is paid.
class InformacoesBancarias {
public:
    const QString& getCodigoBanco() const { return codigoBanco_; }
    void setCodigoBanco(const QString& v) { codigoBanco_ = v; }
    const QString& getCodigoAgencia() const { return codigoAgencia_; }
    void setCodigoAgencia(const QString& v) { codigoAgencia_ = v; }
    const QString& getDVAgencia() const { return dvAgencia_; }
    void setDVAgencia(const QString& v) { dvAgencia_ = v; }
    const QString& getContaCorrente() const { return contaCorrente_; }
    void setContaCorrente(const QString& v) { contaCorrente_ = v; }
    const QString& getDVContaCorrente() const { return dvContaCorrente_; }
    void setDVContaCorrente(const QString& v) { dvContaCorrente_ = v; }

private:
    QString codigoBanco_;
    QString codigoAgencia_;
    QString dvAgencia_;
    QString contaCorrente_;
    QString dvContaCorrente_;
};
