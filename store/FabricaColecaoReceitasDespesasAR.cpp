#include "FabricaColecaoReceitasDespesasAR.h"

#include "FabricaReceitaDespesaAR.h"

ColecaoReceitasDespesasAR FabricaColecaoReceitasDespesasAR::ler(const QDomElement& e, int)
{
    std::vector<ReceitaDespesaAR> lidos;
    for (QDomElement filho = e.firstChildElement(); !filho.isNull(); filho = filho.nextSiblingElement()) {
        const QString nome = filho.localName().isEmpty() ? filho.tagName() : filho.localName();
        if (nome == FabricaReceitaDespesaAR::kElemento)
            lidos.push_back(FabricaReceitaDespesaAR::ler(filho));
    }
    return ColecaoReceitasDespesasAR(lidos);
}

QDomElement FabricaColecaoReceitasDespesasAR::escrever(const ColecaoReceitasDespesasAR& meses,
                                                       QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    for (const ReceitaDespesaAR& mes : meses.getMeses())
        e.appendChild(FabricaReceitaDespesaAR::escrever(mes, documento, ns));
    return e;
}
