/*
 * Converts the foreign-currency transport amounts between a TransportesVariacaoCambial and the
 * five attributes of one XML element. ler fills a default-constructed item, each field falling
 * back to its own current value through AtributosXML::valor. escrever builds the element in the
 * given namespace with the same attributes. Both element types, tree and text, are instantiated at
 * the end.
 */
#include "FabricaTransportesVariacaoCambial.h"

#include "AtributosXML.h"
#include "ElementoTextoXML.h"

template <typename Elemento>
TransportesVariacaoCambial FabricaTransportesVariacaoCambial::ler(const Elemento& e)
{
    TransportesVariacaoCambial item;
    item.setIsentoBens(AtributosXML::valor(e, QStringLiteral("IsentoBens"), item.getIsentoBens()));
    item.setImpostoBens(AtributosXML::valor(e, QStringLiteral("ImpostoBens"), item.getImpostoBens()));
    item.setExclusivoBens(AtributosXML::valor(e, QStringLiteral("ExclusivoBens"), item.getExclusivoBens()));
    item.setImpostoEspecie(AtributosXML::valor(e, QStringLiteral("ImpostoEspecie"), item.getImpostoEspecie()));
    item.setExclusivoEspecie(AtributosXML::valor(e, QStringLiteral("ExclusivoEspecie"), item.getExclusivoEspecie()));
    return item;
}

QDomElement FabricaTransportesVariacaoCambial::escrever(const TransportesVariacaoCambial& item, QDomDocument& documento, const QString& ns)
{
    // Each name written here has to match the one read in ler, or that amount silently reverts to
    // its initial value on the next load.
    QDomElement e = documento.createElementNS(ns, kElemento);
    AtributosXML::setValor(e, QStringLiteral("IsentoBens"), item.getIsentoBens());
    AtributosXML::setValor(e, QStringLiteral("ImpostoBens"), item.getImpostoBens());
    AtributosXML::setValor(e, QStringLiteral("ExclusivoBens"), item.getExclusivoBens());
    AtributosXML::setValor(e, QStringLiteral("ImpostoEspecie"), item.getImpostoEspecie());
    AtributosXML::setValor(e, QStringLiteral("ExclusivoEspecie"), item.getExclusivoEspecie());
    return e;
}

// Read from a tree and straight from the text alike.
template TransportesVariacaoCambial FabricaTransportesVariacaoCambial::ler(const QDomElement&);
// Needed because the template body lives in this file; other files calling ler with either element
// type link against these.
template TransportesVariacaoCambial FabricaTransportesVariacaoCambial::ler(const ElementoTextoXML&);
