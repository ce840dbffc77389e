/*
 * Maps one property reduction line, ReducaoImovelGanhoCapital, to and from the "Reducao" element:
 * the year as an integer attribute and five amounts as value attributes. ler is a template over
 * the element type, defined here and explicitly instantiated at the end for QDomElement and
 * ElementoTextoXML. escrever builds DOM elements only.
 */
#include "FabricaReducaoImovelGanhoCapital.h"

#include "AtributosXML.h"
#include "ElementoTextoXML.h"

template <typename Elemento>
ReducaoImovelGanhoCapital FabricaReducaoImovelGanhoCapital::ler(const Elemento& e)
{
    ReducaoImovelGanhoCapital item;
    // Each getter on the freshly built item is passed as the third argument, so the read starts
    // from the item's own initial values. The year read is narrowed to int.
    item.setAno(static_cast<int>(AtributosXML::inteiro(e, QStringLiteral("Ano"), item.getAno())));
    item.setParcela(AtributosXML::valor(e, QStringLiteral("Parcela"), item.getParcela()));
    item.setCoeficienteCusto(AtributosXML::valor(e, QStringLiteral("CoeficienteCusto"), item.getCoeficienteCusto()));
    item.setPassivelReducao(AtributosXML::valor(e, QStringLiteral("PassivelReducao"), item.getPassivelReducao()));
    item.setPercentualReducao(AtributosXML::valor(e, QStringLiteral("PercentualReducao"), item.getPercentualReducao()));
    item.setReducao(AtributosXML::valor(e, QStringLiteral("Reducao"), item.getReducao()));
    return item;
}

QDomElement FabricaReducaoImovelGanhoCapital::escrever(const ReducaoImovelGanhoCapital& item, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    AtributosXML::setInteiro(e, QStringLiteral("Ano"), item.getAno());
    AtributosXML::setValor(e, QStringLiteral("Parcela"), item.getParcela());
    AtributosXML::setValor(e, QStringLiteral("CoeficienteCusto"), item.getCoeficienteCusto());
    AtributosXML::setValor(e, QStringLiteral("PassivelReducao"), item.getPassivelReducao());
    AtributosXML::setValor(e, QStringLiteral("PercentualReducao"), item.getPercentualReducao());
    AtributosXML::setValor(e, QStringLiteral("Reducao"), item.getReducao());
    return e;
}

// Read from a tree and straight from the text alike.
template ReducaoImovelGanhoCapital FabricaReducaoImovelGanhoCapital::ler(const QDomElement&);
// Because ler's body lives only in this file, any other element type used with it needs its own
// instantiation line here, or linking fails.
template ReducaoImovelGanhoCapital FabricaReducaoImovelGanhoCapital::ler(const ElementoTextoXML&);
