/*
 * Reads and writes a foreign-currency instalment as eleven attributes of "PRAZOVC". These are the
 * receipt date, the order number and nine amounts: received, cost, two gains, reduction, tax due
 * and paid, the dollar rate and the first gain in reais. ler starts from a default instalment and
 * uses each field's current value as the fallback. The element name is the same "PRAZOVC" that
 * FabricaPrazoVC uses, so the name alone does not tell which reader fits; the caller has to
 * choose.
 */
#include "FabricaPrazoVCEstrangeira.h"

#include "AtributosXML.h"
#include "ElementoTextoXML.h"

template <typename Elemento>
PrazoVCEstrangeira FabricaPrazoVCEstrangeira::ler(const Elemento& e)
{
    PrazoVCEstrangeira item;
    item.setDataRecebimentoParcela(AtributosXML::data(e, QStringLiteral("DataRecebimentoParcela"), item.getDataRecebimentoParcela()));
    // The cast narrows the order number to int.
    item.setNumeroOrdem(static_cast<int>(AtributosXML::inteiro(e, QStringLiteral("NumeroOrdem"), item.getNumeroOrdem())));
    item.setRecebidoParcela(AtributosXML::valor(e, QStringLiteral("RecebidoParcela"), item.getRecebidoParcela()));
    item.setCustoParcela(AtributosXML::valor(e, QStringLiteral("CustoParcela"), item.getCustoParcela()));
    item.setGanhoCapital1Parcela(AtributosXML::valor(e, QStringLiteral("GanhoCapital1Parcela"), item.getGanhoCapital1Parcela()));
    item.setReducaoParcela(AtributosXML::valor(e, QStringLiteral("ReducaoParcela"), item.getReducaoParcela()));
    item.setGanhoCapital2Parcela(AtributosXML::valor(e, QStringLiteral("GanhoCapital2Parcela"), item.getGanhoCapital2Parcela()));
    item.setImpostoDevidoParcela(AtributosXML::valor(e, QStringLiteral("ImpostoDevidoParcela"), item.getImpostoDevidoParcela()));
    item.setImpostoPagoParcela(AtributosXML::valor(e, QStringLiteral("ImpostoPagoParcela"), item.getImpostoPagoParcela()));
    // The rate and the gain in reais are both taken from the file as written. Nothing here derives
    // GanhoCapital1Real from CotacaoDolar and GanhoCapital1Parcela.
    item.setCotacaoDolar(AtributosXML::valor(e, QStringLiteral("CotacaoDolar"), item.getCotacaoDolar()));
    item.setGanhoCapital1Real(AtributosXML::valor(e, QStringLiteral("GanhoCapital1Real"), item.getGanhoCapital1Real()));
    return item;
}

QDomElement FabricaPrazoVCEstrangeira::escrever(const PrazoVCEstrangeira& item, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    AtributosXML::setData(e, QStringLiteral("DataRecebimentoParcela"), item.getDataRecebimentoParcela());
    AtributosXML::setInteiro(e, QStringLiteral("NumeroOrdem"), item.getNumeroOrdem());
    AtributosXML::setValor(e, QStringLiteral("RecebidoParcela"), item.getRecebidoParcela());
    AtributosXML::setValor(e, QStringLiteral("CustoParcela"), item.getCustoParcela());
    AtributosXML::setValor(e, QStringLiteral("GanhoCapital1Parcela"), item.getGanhoCapital1Parcela());
    AtributosXML::setValor(e, QStringLiteral("ReducaoParcela"), item.getReducaoParcela());
    AtributosXML::setValor(e, QStringLiteral("GanhoCapital2Parcela"), item.getGanhoCapital2Parcela());
    AtributosXML::setValor(e, QStringLiteral("ImpostoDevidoParcela"), item.getImpostoDevidoParcela());
    AtributosXML::setValor(e, QStringLiteral("ImpostoPagoParcela"), item.getImpostoPagoParcela());
    AtributosXML::setValor(e, QStringLiteral("CotacaoDolar"), item.getCotacaoDolar());
    AtributosXML::setValor(e, QStringLiteral("GanhoCapital1Real"), item.getGanhoCapital1Real());
    return e;
}

// Read from a tree and straight from the text alike.
template PrazoVCEstrangeira FabricaPrazoVCEstrangeira::ler(const QDomElement&);
template PrazoVCEstrangeira FabricaPrazoVCEstrangeira::ler(const ElementoTextoXML&);
