/*
 * Reads and writes a mixed item's consolidated-tax entry, a date and three amounts, as attributes
 * of "ICMVC". ler builds a default entry and uses each field's current value as the fallback.
 * escrever writes the same four attribute names. The template reader is instantiated at the end
 * for the DOM and text elements.
 */
#include "FabricaImpostoConsolidadoMistoVC.h"

#include "AtributosXML.h"
#include "ElementoTextoXML.h"

template <typename Elemento>
ImpostoConsolidadoMistoVC FabricaImpostoConsolidadoMistoVC::ler(const Elemento& e)
{
    ImpostoConsolidadoMistoVC item;
    item.setData(AtributosXML::data(e, QStringLiteral("Data"), item.getData()));
    item.setImposto1(AtributosXML::valor(e, QStringLiteral("Imposto1"), item.getImposto1()));
    item.setImposto2(AtributosXML::valor(e, QStringLiteral("Imposto2"), item.getImposto2()));
    // The total is taken as stored, not recomputed from Imposto1 and Imposto2, so a file whose
    // total disagrees with them keeps that total.
    item.setImpostoConsolidado(AtributosXML::valor(e, QStringLiteral("ImpostoConsolidado"), item.getImpostoConsolidado()));
    return item;
}

QDomElement FabricaImpostoConsolidadoMistoVC::escrever(const ImpostoConsolidadoMistoVC& item, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    AtributosXML::setData(e, QStringLiteral("Data"), item.getData());
    AtributosXML::setValor(e, QStringLiteral("Imposto1"), item.getImposto1());
    AtributosXML::setValor(e, QStringLiteral("Imposto2"), item.getImposto2());
    AtributosXML::setValor(e, QStringLiteral("ImpostoConsolidado"), item.getImpostoConsolidado());
    return e;
}

// Read from a tree and straight from the text alike.
template ImpostoConsolidadoMistoVC FabricaImpostoConsolidadoMistoVC::ler(const QDomElement&);
template ImpostoConsolidadoMistoVC FabricaImpostoConsolidadoMistoVC::ler(const ElementoTextoXML&);
