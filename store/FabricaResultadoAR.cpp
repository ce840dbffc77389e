/*
 * Converts a ResultadoAR to and from its element, in a DOM tree or as a text element, with four
 * amounts and the country as attributes. Reading goes through lerDe and writing through preencher,
 * so both forms share one attribute list. The country does not round-trip: it is written as
 * "Pais", but on reading it comes from the lado argument.
 */
#include "FabricaResultadoAR.h"

#include "AtributosXML.h"

template <typename Elemento>
ResultadoAR FabricaResultadoAR::lerDe(const Elemento& e, int lado)
{
    // The result is built for the country that LadoAR::pais gives for lado. The Pais attribute is
    // never read, so the caller's lado decides which side a read result belongs to.
    ResultadoAR resultado(LadoAR::pais(lado));
    resultado.setPrejuizoExercicioAnterior(AtributosXML::valor(e, QStringLiteral("PrejuizoExercicioAnterior")));
    resultado.setValorAdiantamentoAteAnoAnterior(
        AtributosXML::valor(e, QStringLiteral("ValorAdiantamentoAteAnoAnterior")));
    resultado.setReceitaRecebidaAnoAtualVendaEntregaFutura(
        AtributosXML::valor(e, QStringLiteral("ReceitaRecebidaAnoAtualVendaEntregaFutura")));
    resultado.setOpcaoArbitramento(AtributosXML::valor(e, QStringLiteral("OpcaoArbitramento")));
    return resultado;
}

ResultadoAR FabricaResultadoAR::ler(const QDomElement& e, int lado)
{
    return lerDe(e, lado);
}

ResultadoAR FabricaResultadoAR::lerTexto(const ElementoTextoXML& e, int lado)
{
    return lerDe(e, lado);
}

template <typename Elemento>
void FabricaResultadoAR::preencher(const ResultadoAR& resultado, Elemento& e)
{
    AtributosXML::setValor(e, QStringLiteral("PrejuizoExercicioAnterior"), resultado.getPrejuizoExercicioAnterior());
    AtributosXML::setValor(e, QStringLiteral("ValorAdiantamentoAteAnoAnterior"),
                           resultado.getValorAdiantamentoAteAnoAnterior());
    AtributosXML::setValor(e, QStringLiteral("ReceitaRecebidaAnoAtualVendaEntregaFutura"),
                           resultado.getReceitaRecebidaAnoAtualVendaEntregaFutura());
    AtributosXML::setValor(e, QStringLiteral("OpcaoArbitramento"), resultado.getOpcaoArbitramento());
    AtributosXML::setTexto(e, QStringLiteral("Pais"), resultado.getPais());
}

QDomElement FabricaResultadoAR::escrever(const ResultadoAR& resultado, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    preencher(resultado, e);
    return e;
}

ElementoTextoXML FabricaResultadoAR::escreverTexto(const ResultadoAR& resultado)
{
    ElementoTextoXML e(kElemento);
    preencher(resultado, e);
    return e;
}
