/*
 * Converts one month of rural revenue and expenses to and from its element, holding the month
 * number and two amounts. lerDe and preencher are shared by the DOM wrappers and the straight-text
 * wrappers, so both paths use the same three attribute names.
 */
#include "FabricaReceitaDespesaAR.h"

#include "AtributosXML.h"

template <typename Elemento>
ReceitaDespesaAR FabricaReceitaDespesaAR::lerDe(const Elemento& e)
{
    // The month goes into the constructor and is read with the two-argument inteiro, so a missing
    // Mes takes that helper's default. Nothing here checks the month's range.
    ReceitaDespesaAR mes(static_cast<int>(AtributosXML::inteiro(e, QStringLiteral("Mes"))));
    mes.setReceitaBrutaMensal(AtributosXML::valor(e, QStringLiteral("ReceitaBrutaMensal")));
    mes.setDespesaCusteioInvestimento(AtributosXML::valor(e, QStringLiteral("DespesaCusteioInvestimento")));
    return mes;
}

ReceitaDespesaAR FabricaReceitaDespesaAR::ler(const QDomElement& e)
{
    return lerDe(e);
}

ReceitaDespesaAR FabricaReceitaDespesaAR::lerTexto(const ElementoTextoXML& e)
{
    return lerDe(e);
}

template <typename Elemento>
void FabricaReceitaDespesaAR::preencher(const ReceitaDespesaAR& mes, Elemento& e)
{
    AtributosXML::setInteiro(e, QStringLiteral("Mes"), mes.getMes());
    AtributosXML::setValor(e, QStringLiteral("ReceitaBrutaMensal"), mes.getReceitaBrutaMensal());
    AtributosXML::setValor(e, QStringLiteral("DespesaCusteioInvestimento"), mes.getDespesaCusteioInvestimento());
}

QDomElement FabricaReceitaDespesaAR::escrever(const ReceitaDespesaAR& mes, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    preencher(mes, e);
    return e;
}

ElementoTextoXML FabricaReceitaDespesaAR::escreverTexto(const ReceitaDespesaAR& mes)
{
    ElementoTextoXML e(kElemento);
    preencher(mes, e);
    return e;
}
