#pragma once


// One month of an instalment sale of the capital-gains demonstrative: the
// amount received, the share of the gain deferred to it, its gain and taxes.
class CalculoPrazoGanhoCapital {
public:
    int getMesRecebimento() const { return mesRecebimento_; }
    void setMesRecebimento(int valor) { mesRecebimento_ = valor; }
    double getRecebido() const { return recebido_; }
    void setRecebido(double valor) { recebido_ = valor; }
    double getPercentDiferimento() const { return percentDiferimento_; }
    void setPercentDiferimento(double valor) { percentDiferimento_ = valor; }
    double getGanhoCapital() const { return ganhoCapital_; }
    void setGanhoCapital(double valor) { ganhoCapital_ = valor; }
    double getImpostoDevido() const { return impostoDevido_; }
    void setImpostoDevido(double valor) { impostoDevido_ = valor; }
    double getImpostoPago() const { return impostoPago_; }
    void setImpostoPago(double valor) { impostoPago_ = valor; }

private:
    int mesRecebimento_ = 0;
    double recebido_ = 0.0;
    double percentDiferimento_ = 0.0;
    double ganhoCapital_ = 0.0;
    double impostoDevido_ = 0.0;
    double impostoPago_ = 0.0;
};
