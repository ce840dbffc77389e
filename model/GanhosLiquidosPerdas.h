#pragma once

#include <QString>
#include <array>

// The net results of one month and one kind of operation (common or
// day-trade) on the thirteen markets. A gain is positive, a loss negative.
class GanhosLiquidosPerdas {
public:
    // The markets, in the order of the screen, the document and the delivery file.
    enum Mercado {
        kMercVistaAcoes,
        kMercVistaOuro,
        kMercVistaOuroFora,
        kMercOpcoesAcoes,
        kMercOpcoesOuro,
        kMercOpcoesForaBolsa,
        kMercOpcoesOutros,
        kMercFuturoDolarEUA,
        kMercFuturoIndices,
        kMercFuturoJuros,
        kMercFuturoOutros,
        kMercTermoAcoesOuro,
        kMercTermoOutros,
        kQuantidadeMercados
    };

    // The caption of a market on the screen ("Mercado à Vista - Ações").
    static QString legenda(int mercado);
    // The field text of a market's pending item, with the kind of operation
    // in front ("Operações Day-Trade - Mercado à Vista - Ações").
    static QString campoValidacao(int mercado, bool dayTrade);

    // 0 for a market outside the thirteen.
    double getValor(int mercado) const;
    // A market outside the thirteen is ignored.
    void setValor(int mercado, double valor);

    double getMercVistaAcoes() const { return valores_[kMercVistaAcoes]; }
    void setMercVistaAcoes(double valor) { valores_[kMercVistaAcoes] = valor; }
    double getMercVistaOuro() const { return valores_[kMercVistaOuro]; }
    void setMercVistaOuro(double valor) { valores_[kMercVistaOuro] = valor; }
    double getMercVistaOuroFora() const { return valores_[kMercVistaOuroFora]; }
    void setMercVistaOuroFora(double valor) { valores_[kMercVistaOuroFora] = valor; }
    double getMercOpcoesAcoes() const { return valores_[kMercOpcoesAcoes]; }
    void setMercOpcoesAcoes(double valor) { valores_[kMercOpcoesAcoes] = valor; }
    double getMercOpcoesOuro() const { return valores_[kMercOpcoesOuro]; }
    void setMercOpcoesOuro(double valor) { valores_[kMercOpcoesOuro] = valor; }
    double getMercOpcoesForaBolsa() const { return valores_[kMercOpcoesForaBolsa]; }
    void setMercOpcoesForaBolsa(double valor) { valores_[kMercOpcoesForaBolsa] = valor; }
    double getMercOpcoesOutros() const { return valores_[kMercOpcoesOutros]; }
    void setMercOpcoesOutros(double valor) { valores_[kMercOpcoesOutros] = valor; }
    double getMercFuturoDolarEUA() const { return valores_[kMercFuturoDolarEUA]; }
    void setMercFuturoDolarEUA(double valor) { valores_[kMercFuturoDolarEUA] = valor; }
    double getMercFuturoIndices() const { return valores_[kMercFuturoIndices]; }
    void setMercFuturoIndices(double valor) { valores_[kMercFuturoIndices] = valor; }
    double getMercFuturoJuros() const { return valores_[kMercFuturoJuros]; }
    void setMercFuturoJuros(double valor) { valores_[kMercFuturoJuros] = valor; }
    double getMercFuturoOutros() const { return valores_[kMercFuturoOutros]; }
    void setMercFuturoOutros(double valor) { valores_[kMercFuturoOutros] = valor; }
    double getMercTermoAcoesOuro() const { return valores_[kMercTermoAcoesOuro]; }
    void setMercTermoAcoesOuro(double valor) { valores_[kMercTermoAcoesOuro] = valor; }
    double getMercTermoOutros() const { return valores_[kMercTermoOutros]; }
    void setMercTermoOutros(double valor) { valores_[kMercTermoOutros] = valor; }

    // The plain sum of the thirteen results, not cut to cents.
    double getResultado() const;
    // Some market has a result other than zero.
    bool possuiDados() const;

private:
    std::array<double, kQuantidadeMercados> valores_{};
};
