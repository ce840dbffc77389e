/*
 * Converts a currency-sale item to the "CustoAlienacao" element and back, with one attribute per
 * field under the same name in both directions. ler is a template over the element type, so one
 * body serves both a QDomElement from a parsed tree and an ElementoTextoXML read straight from the
 * text. Each read passes the matching field of a freshly built item as its default, so an absent
 * or unreadable attribute keeps the constructor's value. The explicit instantiations at the end
 * let callers in other files link against both forms.
 */
#include "FabricaCustoAlienacaoEspecie.h"

#include "AtributosXML.h"
#include "ElementoTextoXML.h"

template <typename Elemento>
CustoAlienacaoEspecie FabricaCustoAlienacaoEspecie::ler(const Elemento& e)
{
    CustoAlienacaoEspecie item;
    // AtributosXML::inteiro returns a type that the setter narrows through static_cast<int>; the
    // item's own initial number is the fallback.
    item.setNumeroItem(static_cast<int>(AtributosXML::inteiro(e, QStringLiteral("NumeroItem"), item.getNumeroItem())));
    item.setNomeAdquirente(AtributosXML::texto(e, QStringLiteral("NomeAdquirente"), item.getNomeAdquirente()));
    item.setAdquirente(AtributosXML::texto(e, QStringLiteral("Adquirente"), item.getAdquirente()));
    item.setDataAlienacao(AtributosXML::data(e, QStringLiteral("DataAlienacao"), item.getDataAlienacao()));
    item.setAlienacao(AtributosXML::valor(e, QStringLiteral("Alienacao"), item.getAlienacao()));
    item.setQuantidadeAlienada(AtributosXML::valor(e, QStringLiteral("QuantidadeAlienada"), item.getQuantidadeAlienada()));
    item.setCusto(AtributosXML::valor(e, QStringLiteral("Custo"), item.getCusto()));
    item.setCustoTotal(AtributosXML::valor(e, QStringLiteral("CustoTotal"), item.getCustoTotal()));
    item.setGanhoCapital(AtributosXML::valor(e, QStringLiteral("GanhoCapital"), item.getGanhoCapital()));
    return item;
}

// All nine fields are written unconditionally and in the same order ler reads them, so each
// attribute ler looks for is present in any element this produces.
QDomElement FabricaCustoAlienacaoEspecie::escrever(const CustoAlienacaoEspecie& item, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    AtributosXML::setInteiro(e, QStringLiteral("NumeroItem"), item.getNumeroItem());
    AtributosXML::setTexto(e, QStringLiteral("NomeAdquirente"), item.getNomeAdquirente());
    AtributosXML::setTexto(e, QStringLiteral("Adquirente"), item.getAdquirente());
    AtributosXML::setData(e, QStringLiteral("DataAlienacao"), item.getDataAlienacao());
    AtributosXML::setValor(e, QStringLiteral("Alienacao"), item.getAlienacao());
    AtributosXML::setValor(e, QStringLiteral("QuantidadeAlienada"), item.getQuantidadeAlienada());
    AtributosXML::setValor(e, QStringLiteral("Custo"), item.getCusto());
    AtributosXML::setValor(e, QStringLiteral("CustoTotal"), item.getCustoTotal());
    AtributosXML::setValor(e, QStringLiteral("GanhoCapital"), item.getGanhoCapital());
    return e;
}

// Read from a tree and straight from the text alike.
template CustoAlienacaoEspecie FabricaCustoAlienacaoEspecie::ler(const QDomElement&);
// The template body lives only in this file, so without these two lines neither form of ler would
// be emitted and callers would fail to link.
template CustoAlienacaoEspecie FabricaCustoAlienacaoEspecie::ler(const ElementoTextoXML&);
