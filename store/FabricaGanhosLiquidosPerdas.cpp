/*
 * Maps each of the month's market results to a fixed attribute name by market index, and reads or
 * writes all of them in one pass over the markets. The kAtributos table fixes that mapping, and
 * atributo guards the index before using it. ler is a template instantiated at the end of the file
 * for the DOM element and for the text element, so both readers share the same attribute table.
 */
#include "FabricaGanhosLiquidosPerdas.h"

#include "AtributosXML.h"
#include "ElementoTextoXML.h"

namespace {

// Position i names market i, so the order must follow GanhosLiquidosPerdas' market numbering;
// swapping two entries swaps those markets' values in every saved file.
const char* const kAtributos[GanhosLiquidosPerdas::kQuantidadeMercados] = {
    "MercVistaAcoes",    "MercVistaOuro",      "MercVistaOuroFora", "MercOpcoesAcoes", "MercOpcoesOuro",
    "MercOpcoesForaBolsa", "MercOpcoesOutros", "MercFuturoDolarEUA", "MercFuturoIndices", "MercFuturoJuros",
    "MercFuturoOutros",  "MercTermoAcoesOuro", "MercTermoOutros",
};

} // namespace

QString FabricaGanhosLiquidosPerdas::atributo(int mercado)
{
    // An index outside 0..kQuantidadeMercados-1, such as -1 or 13, gives an empty name instead of
    // reading past the table.
    return mercado >= 0 && mercado < GanhosLiquidosPerdas::kQuantidadeMercados
               ? QString::fromLatin1(kAtributos[mercado])
               : QString();
}

template <typename Elemento>
GanhosLiquidosPerdas FabricaGanhosLiquidosPerdas::ler(const Elemento& e)
{
    GanhosLiquidosPerdas valores;
    for (int mercado = 0; mercado < GanhosLiquidosPerdas::kQuantidadeMercados; ++mercado)
        valores.setValor(mercado, AtributosXML::valor(e, atributo(mercado)));
    return valores;
}

QDomElement FabricaGanhosLiquidosPerdas::escrever(const GanhosLiquidosPerdas& valores, const QString& nome,
                                                  QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, nome);
    for (int mercado = 0; mercado < GanhosLiquidosPerdas::kQuantidadeMercados; ++mercado)
        AtributosXML::setValor(e, atributo(mercado), valores.getValor(mercado));
    return e;
}

// Read from a tree and straight from the text alike.
template GanhosLiquidosPerdas FabricaGanhosLiquidosPerdas::ler(const QDomElement&);
template GanhosLiquidosPerdas FabricaGanhosLiquidosPerdas::ler(const ElementoTextoXML&);
