#pragma once


// The yearly totals of the capital-gains demonstrative that enter the
// declaration: exclusive and exempt gains and the tax paid; all zero for a
// declaration without the demonstrative.
class TransportesGanhoCapital {
public:
    double getTotalExclusivo() const { return totalExclusivo_; }
    void setTotalExclusivo(double valor) { totalExclusivo_ = valor; }
    double getTotalPequenoValor() const { return totalPequenoValor_; }
    void setTotalPequenoValor(double valor) { totalPequenoValor_ = valor; }
    double getTotalUnicoImovel() const { return totalUnicoImovel_; }
    void setTotalUnicoImovel(double valor) { totalUnicoImovel_ = valor; }
    double getTotalReducao() const { return totalReducao_; }
    void setTotalReducao(double valor) { totalReducao_ = valor; }
    double getTotalImpostoPago() const { return totalImpostoPago_; }
    void setTotalImpostoPago(double valor) { totalImpostoPago_ = valor; }

private:
    double totalExclusivo_ = 0.0;
    double totalPequenoValor_ = 0.0;
    double totalUnicoImovel_ = 0.0;
    double totalReducao_ = 0.0;
    double totalImpostoPago_ = 0.0;
};
