/*
 * Converts one abroad country line between ReceitaDespesaExteriorAR and its kElemento element,
 * either in a DOM tree or as a text element. Each direction goes through a single template, lerDe
 * for reading and preencher for writing, so the DOM and text paths share one attribute list:
 * country code, gross revenue, costs and dollar result. vazio decides whether a line holds
 * nothing.
 */
#include "FabricaReceitaDespesaExteriorAR.h"

#include "AtributosXML.h"

template <typename Elemento>
std::unique_ptr<ReceitaDespesaExteriorAR> FabricaReceitaDespesaExteriorAR::lerDe(const Elemento& e)
{
    // The attribute names here must match those in preencher letter for letter, or a written line
    // would not read back into the same field.
    auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
    pais->setCodigoPais(AtributosXML::texto(e, QStringLiteral("CodigoPais")));
    pais->setReceitaBrutaTotal(AtributosXML::valor(e, QStringLiteral("ReceitaBrutaTotal")));
    pais->setDespesaCusteioInvestimento(AtributosXML::valor(e, QStringLiteral("DespesaCusteioInvestimento")));
    pais->setResultadoDolar(AtributosXML::valor(e, QStringLiteral("ResultadoDolar")));
    return pais;
}

std::unique_ptr<ReceitaDespesaExteriorAR> FabricaReceitaDespesaExteriorAR::ler(const QDomElement& e)
{
    return lerDe(e);
}

std::unique_ptr<ReceitaDespesaExteriorAR> FabricaReceitaDespesaExteriorAR::lerTexto(const ElementoTextoXML& e)
{
    return lerDe(e);
}

template <typename Elemento>
void FabricaReceitaDespesaExteriorAR::preencher(const ReceitaDespesaExteriorAR& pais, Elemento& e)
{
    AtributosXML::setTexto(e, QStringLiteral("CodigoPais"), pais.getCodigoPais());
    AtributosXML::setValor(e, QStringLiteral("ReceitaBrutaTotal"), pais.getReceitaBrutaTotal());
    AtributosXML::setValor(e, QStringLiteral("DespesaCusteioInvestimento"), pais.getDespesaCusteioInvestimento());
    AtributosXML::setValor(e, QStringLiteral("ResultadoDolar"), pais.getResultadoDolar());
}

QDomElement FabricaReceitaDespesaExteriorAR::escrever(const ReceitaDespesaExteriorAR& pais, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    preencher(pais, e);
    return e;
}

ElementoTextoXML FabricaReceitaDespesaExteriorAR::escreverTexto(const ReceitaDespesaExteriorAR& pais)
{
    ElementoTextoXML e(kElemento);
    preencher(pais, e);
    return e;
}

bool FabricaReceitaDespesaExteriorAR::vazio(const ReceitaDespesaExteriorAR& pais)
{
    // Only a blank code or the number 0 is no country; any other text typed is kept.
    bool numero = false;
    const QString codigo = pais.getCodigoPais().trimmed();
    // For example, "  0 " trims to "0" and parses with numero set to true, so it counts as no
    // country, and "00" does too. "abc" fails to parse and numero stays false, so it is kept as a
    // country.
    const bool semPais = codigo.isEmpty() || (codigo.toInt(&numero) == 0 && numero);
    // The line is blank only when the country test and all three amounts agree. Code "0" with a
    // gross revenue of 100 is still not blank.
    return semPais && pais.getReceitaBrutaTotal() == 0.0
        && pais.getDespesaCusteioInvestimento() == 0.0 && pais.getResultadoDolar() == 0.0;
}
