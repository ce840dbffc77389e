#include "FabricaColecaoRebanhoAR.h"

#include "FabricaRebanhoAR.h"

ColecaoRebanhoAR FabricaColecaoRebanhoAR::ler(const QDomElement& e, int lado)
{
    std::vector<RebanhoAR> lidos;
    for (QDomElement filho = e.firstChildElement(); !filho.isNull(); filho = filho.nextSiblingElement()) {
        const QString nome = filho.localName().isEmpty() ? filho.tagName() : filho.localName();
        if (nome == FabricaRebanhoAR::kElemento)
            lidos.push_back(FabricaRebanhoAR::ler(filho));
    }
    return ColecaoRebanhoAR(lado, lidos);
}

QDomElement FabricaColecaoRebanhoAR::escrever(const ColecaoRebanhoAR& rebanhos, QDomDocument& documento,
                                              const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    for (const RebanhoAR& rebanho : rebanhos.getRebanhos())
        e.appendChild(FabricaRebanhoAR::escrever(rebanho, documento, ns));
    return e;
}
