/*
 * Converts the capital-gains transport totals between a TransportesGanhoCapital and the five
 * attributes of one XML element. ler starts from a default-constructed item and passes each
 * getter's value as the fallback to AtributosXML::valor. escrever creates the element in the given
 * namespace and sets the same attributes. The explicit instantiations at the end let tree elements
 * and elements read straight from text share the one template.
 */
#include "FabricaTransportesGanhoCapital.h"

#include "AtributosXML.h"
#include "ElementoTextoXML.h"

template <typename Elemento>
TransportesGanhoCapital FabricaTransportesGanhoCapital::ler(const Elemento& e)
{
    TransportesGanhoCapital item;
    item.setTotalExclusivo(AtributosXML::valor(e, QStringLiteral("TotalExclusivo"), item.getTotalExclusivo()));
    item.setTotalPequenoValor(AtributosXML::valor(e, QStringLiteral("TotalPequenoValor"), item.getTotalPequenoValor()));
    item.setTotalUnicoImovel(AtributosXML::valor(e, QStringLiteral("TotalUnicoImovel"), item.getTotalUnicoImovel()));
    item.setTotalReducao(AtributosXML::valor(e, QStringLiteral("TotalReducao"), item.getTotalReducao()));
    item.setTotalImpostoPago(AtributosXML::valor(e, QStringLiteral("TotalImpostoPago"), item.getTotalImpostoPago()));
    return item;
}

QDomElement FabricaTransportesGanhoCapital::escrever(const TransportesGanhoCapital& item, QDomDocument& documento, const QString& ns)
{
    // The attribute names here must match those in ler exactly, or a saved total would come back
    // at its initial value on reading.
    QDomElement e = documento.createElementNS(ns, kElemento);
    AtributosXML::setValor(e, QStringLiteral("TotalExclusivo"), item.getTotalExclusivo());
    AtributosXML::setValor(e, QStringLiteral("TotalPequenoValor"), item.getTotalPequenoValor());
    AtributosXML::setValor(e, QStringLiteral("TotalUnicoImovel"), item.getTotalUnicoImovel());
    AtributosXML::setValor(e, QStringLiteral("TotalReducao"), item.getTotalReducao());
    AtributosXML::setValor(e, QStringLiteral("TotalImpostoPago"), item.getTotalImpostoPago());
    return e;
}

// Read from a tree and straight from the text alike.
template TransportesGanhoCapital FabricaTransportesGanhoCapital::ler(const QDomElement&);
// The template is defined only in this file, so without these instantiations callers elsewhere
// would fail to link for either element type.
template TransportesGanhoCapital FabricaTransportesGanhoCapital::ler(const ElementoTextoXML&);
