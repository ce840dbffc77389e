#include "FabricaReceitaDespesaAR.h"

#include "AtributosXML.h"

template <typename Elemento>
ReceitaDespesaAR FabricaReceitaDespesaAR::lerDe(const Elemento& e)
{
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

QDomElement FabricaReceitaDespesaAR::escrever(const ReceitaDespesaAR& mes, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    AtributosXML::setInteiro(e, QStringLiteral("Mes"), mes.getMes());
    AtributosXML::setValor(e, QStringLiteral("ReceitaBrutaMensal"), mes.getReceitaBrutaMensal());
    AtributosXML::setValor(e, QStringLiteral("DespesaCusteioInvestimento"), mes.getDespesaCusteioInvestimento());
    return e;
}
