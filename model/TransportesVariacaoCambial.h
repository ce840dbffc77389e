#pragma once


// The yearly totals of the foreign-currency demonstrative that enter the
// declaration; all zero for a declaration without the demonstrative.
class TransportesVariacaoCambial {
public:
    double getIsentoBens() const { return isentoBens_; }
    void setIsentoBens(double valor) { isentoBens_ = valor; }
    double getImpostoBens() const { return impostoBens_; }
    void setImpostoBens(double valor) { impostoBens_ = valor; }
    double getExclusivoBens() const { return exclusivoBens_; }
    void setExclusivoBens(double valor) { exclusivoBens_ = valor; }
    double getImpostoEspecie() const { return impostoEspecie_; }
    void setImpostoEspecie(double valor) { impostoEspecie_ = valor; }
    double getExclusivoEspecie() const { return exclusivoEspecie_; }
    void setExclusivoEspecie(double valor) { exclusivoEspecie_ = valor; }

private:
    double isentoBens_ = 0.0;
    double impostoBens_ = 0.0;
    double exclusivoBens_ = 0.0;
    double impostoEspecie_ = 0.0;
    double exclusivoEspecie_ = 0.0;
};
