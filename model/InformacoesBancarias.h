#pragma once

#include <QString>

// The bank account into which a refund is paid.
class InformacoesBancarias {
public:
    // Taxpayers whose address is abroad get their refund at the New York
    // agency of Banco do Brasil.
    static inline const QString kBancoExterior = QStringLiteral("001");
    static inline const QString kAgenciaExterior = QStringLiteral("0686");
    static inline const QString kDVAgenciaExterior = QStringLiteral("6");
    static inline const QString kMensagemExterior =
        QStringLiteral("Os declarantes no exterior receberão sua restituição por meio da Agência Nova York do "
                       "Banco do Brasil.%lBanco 001%lAgência 0686 DV 6");
    static inline const QString kCodigoBancoInvalido = QStringLiteral("Código de Banco Inválido");
    static inline const QString kCodigoBancoVazio = QStringLiteral("O código do banco deve ter 3 dígitos");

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

    // Bank, agency and its digit of the New York agency; the account is left
    // as it was.
    void aplicarAgenciaExterior();
    // Bank 001 and agency 0686: what an address abroad leaves behind.
    bool isAgenciaExterior() const;
    void limpar() { *this = InformacoesBancarias(); }

    // Raises EErroVaxo with kCodigoBancoVazio for a blank code, and with
    // kCodigoBancoInvalido for a code that is not in the banks table.
    static void validarCodigoBanco(const QString& codigo);

private:
    QString codigoBanco_;
    QString codigoAgencia_;
    QString dvAgencia_;
    QString contaCorrente_;
    QString dvContaCorrente_;
};
