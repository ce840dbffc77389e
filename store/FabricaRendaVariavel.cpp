#include "FabricaRendaVariavel.h"

#include "AtributosXML.h"
#include "DocumentoXML.h"
#include "FabricaGanhosLiquidosPerdas.h"

namespace {

const QString kComuns = QStringLiteral("GCComuns");
const QString kDayTrade = QStringLiteral("GCDayTrade");

} // namespace

RendaVariavel FabricaRendaVariavel::ler(const QDomElement& e)
{
    RendaVariavel mes(static_cast<int>(AtributosXML::inteiro(e, QStringLiteral("Mes"))));
    mes.setIRFonteDayTradeMes(AtributosXML::valor(e, QStringLiteral("IRFonteDayTradeMes")));
    mes.setIRFonteDayTradeAnteriorJaneiro(AtributosXML::valor(e, QStringLiteral("IRFonteDayTradeAnteriorJaneiro")));
    mes.setImpostoPago(AtributosXML::valor(e, QStringLiteral("ImpostoPago")));
    mes.setResultNegAteMesAnteriorOpComuns(AtributosXML::valor(e, QStringLiteral("ResultNegAteMesAnteriorOpComuns")));
    mes.setResultNegAteMesAnteriorOpDayTrade(
        AtributosXML::valor(e, QStringLiteral("ResultNegAteMesAnteriorOpDayTrade")));
    mes.getGCComuns() = FabricaGanhosLiquidosPerdas::ler(DocumentoXML::filho(e, kComuns));
    mes.getGCDayTrade() = FabricaGanhosLiquidosPerdas::ler(DocumentoXML::filho(e, kDayTrade));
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
    e.appendChild(FabricaGanhosLiquidosPerdas::escrever(mes.getGCComuns(), kComuns, documento, ns));
    e.appendChild(FabricaGanhosLiquidosPerdas::escrever(mes.getGCDayTrade(), kDayTrade, documento, ns));
    return e;
}
