/*
 * Converts a movable capital-gains asset to and from a "Bem" element using only the two shared
 * steps of FabricaBemGanhoCapital, adding no attributes or lists of its own.
 */
#include "FabricaBemMovelGanhoCapital.h"

#include "AtributosXML.h"
#include "ElementoTextoXML.h"
#include "FabricaBemGanhoCapital.h"
#include "FabricaColecaoXML.h"

template <typename Elemento>
std::unique_ptr<BemMovelGanhoCapital> FabricaBemMovelGanhoCapital::ler(const Elemento& e)
{
    auto item = std::make_unique<BemMovelGanhoCapital>();
    BemMovelGanhoCapital& bem = *item;
    // The order matches escrever: first the fields common to all assets, then those shared with
    // immovable assets.
    FabricaBemGanhoCapital::lerComuns(e, bem);
    FabricaBemGanhoCapital::lerComumImovelMovel(e, bem);

    return item;
}

QDomElement FabricaBemMovelGanhoCapital::escrever(const BemMovelGanhoCapital& bem, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, FabricaBemGanhoCapital::kElemento);
    FabricaBemGanhoCapital::escreverComuns(bem, e, documento, ns);
    FabricaBemGanhoCapital::escreverComumImovelMovel(bem, e);

    return e;
}

// Read from a tree and straight from the text alike.
template std::unique_ptr<BemMovelGanhoCapital> FabricaBemMovelGanhoCapital::ler(const QDomElement&);
template std::unique_ptr<BemMovelGanhoCapital> FabricaBemMovelGanhoCapital::ler(const ElementoTextoXML&);
