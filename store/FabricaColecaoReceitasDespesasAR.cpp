/*
 * Converts the Brazil side's monthly revenues and expenses between ColecaoReceitasDespesasAR and
 * an "RDsAR" element, from a DOM tree or from text, with both readers going through lerDe.
 */
#include "FabricaColecaoReceitasDespesasAR.h"

#include "FabricaReceitaDespesaAR.h"
#include "FilhosXML.h"

template <typename Elemento>
ColecaoReceitasDespesasAR FabricaColecaoReceitasDespesasAR::lerDe(const Elemento& e)
{
    std::vector<ReceitaDespesaAR> lidos;
    // The records are gathered in document order and handed all at once to the collection, which
    // keeps the first record of each month and zeroes the missing ones.
    FilhosXML::lerTodos<FabricaReceitaDespesaAR>(e, [&lidos](ReceitaDespesaAR mes) { lidos.push_back(std::move(mes)); });
    return ColecaoReceitasDespesasAR(lidos);
}

// The side is unused; the parameter only gives this reader the same ler(e, lado) shape as the
// other side factories, such as FabricaColecaoRebanhoAR.
ColecaoReceitasDespesasAR FabricaColecaoReceitasDespesasAR::ler(const QDomElement& e, int)
{
    return lerDe(e);
}

ColecaoReceitasDespesasAR FabricaColecaoReceitasDespesasAR::lerTexto(const ElementoTextoXML& e, int)
{
    return lerDe(e);
}

QDomElement FabricaColecaoReceitasDespesasAR::escrever(const ColecaoReceitasDespesasAR& meses,
                                                       QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    // Every month the collection returns is written, with no filtering of empty months.
    for (const ReceitaDespesaAR& mes : meses.getMeses())
        e.appendChild(FabricaReceitaDespesaAR::escrever(mes, documento, ns));
    return e;
}

ElementoTextoXML FabricaColecaoReceitasDespesasAR::escreverTexto(const ColecaoReceitasDespesasAR& meses)
{
    ElementoTextoXML e(kElemento);
    for (const ReceitaDespesaAR& mes : meses.getMeses())
        e.appendChild(FabricaReceitaDespesaAR::escreverTexto(mes));
    return e;
}
