/*
 * Converts a rural-activity debt to and from a "DividaAR" element. lerDe and preencher are the
 * single read and write bodies for both the DOM and the direct-text forms. The country attribute
 * ties a debt to its side: the header's marcarLado sets it from the side number, and reading keeps
 * the constructor's country when the attribute is missing.
 */
#include "FabricaDividaAR.h"

#include "AtributosXML.h"

template <typename Elemento>
std::unique_ptr<DividaAR> FabricaDividaAR::lerDe(const Elemento& e)
{
    auto divida = std::make_unique<DividaAR>();
    divida->setDiscriminacao(AtributosXML::texto(e, QStringLiteral("Discriminacao")));
    // Only Pais uses the fresh object's own value as its default, so a debt read without the
    // attribute keeps the country the constructor gave it.
    divida->setPais(AtributosXML::texto(e, QStringLiteral("Pais"), divida->getPais()));
    divida->setContraidaAnoAnterior(AtributosXML::valor(e, QStringLiteral("ContraidaAnoAnterior")));
    divida->setContraidaAnoAtual(AtributosXML::valor(e, QStringLiteral("ContraidaAnoAtual")));
    divida->setPagaAnoAtual(AtributosXML::valor(e, QStringLiteral("PagaAnoAtual")));
    return divida;
}

std::unique_ptr<DividaAR> FabricaDividaAR::ler(const QDomElement& e)
{
    return lerDe(e);
}

std::unique_ptr<DividaAR> FabricaDividaAR::lerTexto(const ElementoTextoXML& e)
{
    return lerDe(e);
}

template <typename Elemento>
void FabricaDividaAR::preencher(const DividaAR& divida, Elemento& e)
{
    AtributosXML::setTexto(e, QStringLiteral("Discriminacao"), divida.getDiscriminacao());
    AtributosXML::setTexto(e, QStringLiteral("Pais"), divida.getPais());
    AtributosXML::setValor(e, QStringLiteral("ContraidaAnoAnterior"), divida.getContraidaAnoAnterior());
    AtributosXML::setValor(e, QStringLiteral("ContraidaAnoAtual"), divida.getContraidaAnoAtual());
    AtributosXML::setValor(e, QStringLiteral("PagaAnoAtual"), divida.getPagaAnoAtual());
}

QDomElement FabricaDividaAR::escrever(const DividaAR& divida, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    preencher(divida, e);
    return e;
}

ElementoTextoXML FabricaDividaAR::escreverTexto(const DividaAR& divida)
{
    // kElemento names the element in both forms, so the text and DOM outputs cannot drift apart on
    // the element name.
    ElementoTextoXML e(kElemento);
    preencher(divida, e);
    return e;
}

bool FabricaDividaAR::vazio(const DividaAR& divida)
{
    // Pais is not part of the test, so a debt with only its side's country set still counts as
    // empty. For example, a description of "  " trims to empty, and with all three amounts at 0.0
    // the debt is empty and is not written.
    return divida.getDiscriminacao().trimmed().isEmpty() && divida.getContraidaAnoAnterior() == 0.0
        && divida.getContraidaAnoAtual() == 0.0 && divida.getPagaAnoAtual() == 0.0;
}
