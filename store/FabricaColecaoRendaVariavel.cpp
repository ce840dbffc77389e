#include "FabricaColecaoRendaVariavel.h"

#include "FabricaRendaVariavel.h"

ColecaoRendaVariavel FabricaColecaoRendaVariavel::ler(const QDomElement& e)
{
    std::vector<RendaVariavel> lidos;
    for (QDomElement filho = e.firstChildElement(); !filho.isNull(); filho = filho.nextSiblingElement()) {
        const QString nome = filho.localName().isEmpty() ? filho.tagName() : filho.localName();
        if (nome == FabricaRendaVariavel::kElemento)
            lidos.push_back(FabricaRendaVariavel::ler(filho));
    }
    return ColecaoRendaVariavel(lidos);
}

QDomElement FabricaColecaoRendaVariavel::escrever(const ColecaoRendaVariavel& meses, QDomDocument& documento,
                                                  const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    for (const RendaVariavel& mes : meses.getMeses())
        e.appendChild(FabricaRendaVariavel::escrever(mes, documento, ns));
    return e;
}
