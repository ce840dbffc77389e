/*
 * Maps each of the thirteen markets to its screen caption and pending-item field text, and holds
 * one result per market in a fixed array. Every method that takes a market index goes through
 * mercadoValido first, so an out-of-range market yields an empty string or 0, and setting one does
 * nothing. The header's named getters index the array directly. getResultado and possuiDados walk
 * the whole array.
 */
#include "GanhosLiquidosPerdas.h"

namespace {

// The array is indexed by the Mercado enum, so captions must stay in the enum's order.
const char* const kLegendas[GanhosLiquidosPerdas::kQuantidadeMercados] = {
    "Mercado à Vista - Ações",
    "Mercado à Vista - Ouro",
    "Mercado à Vista - Ouro At. Fin. Fora Bolsa",
    "Mercado de Opções - Ações",
    "Mercado de Opções - Ouro",
    "Mercado de Opções - Fora de bolsa",
    "Mercado de Opções - Outros",
    "Mercado Futuro - Dólar dos EUA",
    "Mercado Futuro - Índices",
    "Mercado Futuro - Juros",
    "Mercado Futuro - Outros",
    "Mercado a Termo - Ações/Ouro",
    "Mercado a Termo - Outros",
};

bool mercadoValido(int mercado)
{
    // For example, 12 (kMercTermoOutros) is accepted, while 13 and -1 are rejected.
    return mercado >= 0 && mercado < GanhosLiquidosPerdas::kQuantidadeMercados;
}

} // namespace

QString GanhosLiquidosPerdas::legenda(int mercado)
{
    return mercadoValido(mercado) ? QString::fromUtf8(kLegendas[mercado]) : QString();
}

QString GanhosLiquidosPerdas::campoValidacao(int mercado, bool dayTrade)
{
    if (!mercadoValido(mercado))
        return QString();
    // The pending item of the gold outside the exchange spells "à vista" in
    // lower case, unlike its caption; the form looks the field up by this text.
    const QString mercadoTexto = mercado == kMercVistaOuroFora
                                     ? QStringLiteral("Mercado à vista - Ouro At. Fin. Fora Bolsa")
                                     : legenda(mercado);
    // For example, market 0 with dayTrade true gives "Operações Day-Trade - Mercado à Vista -
    // Ações".
    const QString tipo = dayTrade ? QStringLiteral("Operações Day-Trade - ") : QStringLiteral("Operações Comuns - ");
    return tipo + mercadoTexto;
}

double GanhosLiquidosPerdas::getValor(int mercado) const
{
    // The cast to size_t happens only after the range check, so a negative index never reaches the
    // array.
    return mercadoValido(mercado) ? valores_[static_cast<std::size_t>(mercado)] : 0.0;
}

void GanhosLiquidosPerdas::setValor(int mercado, double valor)
{
    if (mercadoValido(mercado))
        valores_[static_cast<std::size_t>(mercado)] = valor;
}

double GanhosLiquidosPerdas::getResultado() const
{
    double soma = 0;
    // For example, 100.5 on one market and -30 on another give 70.5.
    for (const double valor : valores_)
        soma += valor;
    return soma;
}

bool GanhosLiquidosPerdas::possuiDados() const
{
    for (const double valor : valores_) {
        // The comparison is exact, so a result of -0.0 counts as no data.
        if (valor != 0)
            return true;
    }
    return false;
}
