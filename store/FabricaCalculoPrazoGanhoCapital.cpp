/*
 * Converts one month of an instalment sale between CalculoPrazoGanhoCapital and a "CPGC" element,
 * reading and writing the same six attributes: the month as an integer and five amounts.
 */
#include "FabricaCalculoPrazoGanhoCapital.h"

#include "AtributosXML.h"
#include "ElementoTextoXML.h"

// Returns the item by value, unlike the asset factories; FabricaColecaoXML takes this return type
// as its entry type, so the lists built from it hold values rather than pointers.
template <typename Elemento>
CalculoPrazoGanhoCapital FabricaCalculoPrazoGanhoCapital::ler(const Elemento& e)
{
    CalculoPrazoGanhoCapital item;
    // The default month is the fallback, so a missing "MesRecebimento" keeps it; the integer that
    // is read is cast to int for the setter.
    item.setMesRecebimento(static_cast<int>(AtributosXML::inteiro(e, QStringLiteral("MesRecebimento"), item.getMesRecebimento())));
    item.setRecebido(AtributosXML::valor(e, QStringLiteral("Recebido"), item.getRecebido()));
    item.setPercentDiferimento(AtributosXML::valor(e, QStringLiteral("PercentDiferimento"), item.getPercentDiferimento()));
    item.setGanhoCapital(AtributosXML::valor(e, QStringLiteral("GanhoCapital"), item.getGanhoCapital()));
    item.setImpostoDevido(AtributosXML::valor(e, QStringLiteral("ImpostoDevido"), item.getImpostoDevido()));
    item.setImpostoPago(AtributosXML::valor(e, QStringLiteral("ImpostoPago"), item.getImpostoPago()));
    return item;
}

QDomElement FabricaCalculoPrazoGanhoCapital::escrever(const CalculoPrazoGanhoCapital& item, QDomDocument& documento, const QString& ns)
{
    // kElemento is also the name FabricaColecaoXML filters entries by, so an element written here
    // is found again on reading.
    QDomElement e = documento.createElementNS(ns, kElemento);
    AtributosXML::setInteiro(e, QStringLiteral("MesRecebimento"), item.getMesRecebimento());
    AtributosXML::setValor(e, QStringLiteral("Recebido"), item.getRecebido());
    AtributosXML::setValor(e, QStringLiteral("PercentDiferimento"), item.getPercentDiferimento());
    AtributosXML::setValor(e, QStringLiteral("GanhoCapital"), item.getGanhoCapital());
    AtributosXML::setValor(e, QStringLiteral("ImpostoDevido"), item.getImpostoDevido());
    AtributosXML::setValor(e, QStringLiteral("ImpostoPago"), item.getImpostoPago());
    return e;
}

// Read from a tree and straight from the text alike.
template CalculoPrazoGanhoCapital FabricaCalculoPrazoGanhoCapital::ler(const QDomElement&);
template CalculoPrazoGanhoCapital FabricaCalculoPrazoGanhoCapital::ler(const ElementoTextoXML&);
