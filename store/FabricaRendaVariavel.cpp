/*
 * Converts one month of RendaVariavel to and from its element: the month number and five amounts
 * as attributes, and the common and day-trade results as the children "GCComuns" and "GCDayTrade".
 * ler is a template over the element type, explicitly instantiated at the end for DOM and text
 * elements, while escrever builds DOM elements only. FabricaGanhosLiquidosPerdas handles the
 * contents of each child.
 */
#include "FabricaRendaVariavel.h"

#include "AtributosXML.h"
#include "ElementoTextoXML.h"
#include "ElementoTextoXML.h"
#include "FabricaGanhosLiquidosPerdas.h"
#include "FilhosXML.h"

namespace {

const QString kComuns = QStringLiteral("GCComuns");
const QString kDayTrade = QStringLiteral("GCDayTrade");

} // namespace

template <typename Elemento>
RendaVariavel FabricaRendaVariavel::ler(const Elemento& e)
{
    // The month is fixed at construction, so it is read first. The integer read is narrowed to
    // int.
    RendaVariavel mes(static_cast<int>(AtributosXML::inteiro(e, QStringLiteral("Mes"))));
    mes.setIRFonteDayTradeMes(AtributosXML::valor(e, QStringLiteral("IRFonteDayTradeMes")));
    mes.setIRFonteDayTradeAnteriorJaneiro(AtributosXML::valor(e, QStringLiteral("IRFonteDayTradeAnteriorJaneiro")));
    mes.setImpostoPago(AtributosXML::valor(e, QStringLiteral("ImpostoPago")));
    mes.setResultNegAteMesAnteriorOpComuns(AtributosXML::valor(e, QStringLiteral("ResultNegAteMesAnteriorOpComuns")));
    mes.setResultNegAteMesAnteriorOpDayTrade(
        AtributosXML::valor(e, QStringLiteral("ResultNegAteMesAnteriorOpDayTrade")));
    // Only the first child of each name is read, so a later duplicate is ignored.
    mes.getGCComuns() = FabricaGanhosLiquidosPerdas::ler(FilhosXML::primeiro(e, kComuns));
    mes.getGCDayTrade() = FabricaGanhosLiquidosPerdas::ler(FilhosXML::primeiro(e, kDayTrade));
    return mes;
}

QDomElement FabricaRendaVariavel::escrever(const RendaVariavel& mes, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    AtributosXML::setInteiro(e, QStringLiteral("Mes"), mes.getMes());
    AtributosXML::setValor(e, QStringLiteral("IRFonteDayTradeMes"), mes.getIRFonteDayTradeMes());
    AtributosXML::setValor(e, QStringLiteral("IRFonteDayTradeAnteriorJaneiro"),
                           mes.getIRFonteDayTradeAnteriorJaneiro());
    AtributosXML::setValor(e, QStringLiteral("ImpostoPago"), mes.getImpostoPago());
    AtributosXML::setValor(e, QStringLiteral("ResultNegAteMesAnteriorOpComuns"),
                           mes.getResultNegAteMesAnteriorOpComuns());
    AtributosXML::setValor(e, QStringLiteral("ResultNegAteMesAnteriorOpDayTrade"),
                           mes.getResultNegAteMesAnteriorOpDayTrade());
    // Both children are always written, comuns before day trade, so every written month carries
    // both.
    e.appendChild(FabricaGanhosLiquidosPerdas::escrever(mes.getGCComuns(), kComuns, documento, ns));
    e.appendChild(FabricaGanhosLiquidosPerdas::escrever(mes.getGCDayTrade(), kDayTrade, documento, ns));
    return e;
}

// Read from a tree and straight from the text alike.
template RendaVariavel FabricaRendaVariavel::ler(const QDomElement&);
// Any other element type passed to ler needs its own line here, since the body exists only in this
// file.
template RendaVariavel FabricaRendaVariavel::ler(const ElementoTextoXML&);
