/*
 * Converts a side's herds between ColecaoRebanhoAR and a "RebanhosAR" element, from a DOM tree or
 * from a text element alike, with both readers going through lerDe.
 */
#include "FabricaColecaoRebanhoAR.h"

#include "FabricaRebanhoAR.h"
#include "FilhosXML.h"

template <typename Elemento>
ColecaoRebanhoAR FabricaColecaoRebanhoAR::lerDe(const Elemento& e, int lado)
{
    std::vector<RebanhoAR> lidos;
    // Each child that FabricaRebanhoAR accepts is collected in document order; the collection's
    // constructor then settles duplicate and missing species for the given side.
    FilhosXML::lerTodos<FabricaRebanhoAR>(e, [&lidos](RebanhoAR rebanho) { lidos.push_back(std::move(rebanho)); });
    return ColecaoRebanhoAR(lado, lidos);
}

ColecaoRebanhoAR FabricaColecaoRebanhoAR::ler(const QDomElement& e, int lado)
{
    return lerDe(e, lado);
}

ColecaoRebanhoAR FabricaColecaoRebanhoAR::lerTexto(const ElementoTextoXML& e, int lado)
{
    return lerDe(e, lado);
}

QDomElement FabricaColecaoRebanhoAR::escrever(const ColecaoRebanhoAR& rebanhos, QDomDocument& documento,
                                              const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    // Writes whatever getRebanhos returns, one child per entry, with no filtering of empty herds
    // as FabricaColecaoListaAR does.
    for (const RebanhoAR& rebanho : rebanhos.getRebanhos())
        e.appendChild(FabricaRebanhoAR::escrever(rebanho, documento, ns));
    return e;
}

ElementoTextoXML FabricaColecaoRebanhoAR::escreverTexto(const ColecaoRebanhoAR& rebanhos)
{
    ElementoTextoXML e(kElemento);
    for (const RebanhoAR& rebanho : rebanhos.getRebanhos())
        e.appendChild(FabricaRebanhoAR::escreverTexto(rebanho));
    return e;
}
