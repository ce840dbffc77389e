/*
 * Converts a rural-activity asset between the model and a "BemAR" element. One reading template
 * and one filling template are shared between the DOM tree and the text element.
 */
#include "FabricaBemAR.h"

#include "AtributosXML.h"

template <typename Elemento>
std::unique_ptr<BemAR> FabricaBemAR::lerDe(const Elemento& e)
{
    auto bem = std::make_unique<BemAR>();
    // Only Pais falls back to the value a new BemAR already holds. The other fields take
    // AtributosXML's defaults.
    bem->setPais(AtributosXML::texto(e, QStringLiteral("Pais"), bem->getPais()));
    bem->setPaisBem(static_cast<int>(AtributosXML::inteiro(e, QStringLiteral("PaisBem"))));
    bem->setDiscriminacao(AtributosXML::texto(e, QStringLiteral("Discriminacao")));
    bem->setCodigo(AtributosXML::texto(e, QStringLiteral("Codigo")));
    bem->setValorAnoAtual(AtributosXML::valor(e, QStringLiteral("ValorAnoAtual")));
    return bem;
}

std::unique_ptr<BemAR> FabricaBemAR::ler(const QDomElement& e)
{
    return lerDe(e);
}

std::unique_ptr<BemAR> FabricaBemAR::lerTexto(const ElementoTextoXML& e)
{
    return lerDe(e);
}

template <typename Elemento>
void FabricaBemAR::preencher(const BemAR& bem, Elemento& e)
{
    AtributosXML::setTexto(e, QStringLiteral("Pais"), bem.getPais());
    AtributosXML::setInteiro(e, QStringLiteral("PaisBem"), bem.getPaisBem());
    AtributosXML::setTexto(e, QStringLiteral("Discriminacao"), bem.getDiscriminacao());
    AtributosXML::setTexto(e, QStringLiteral("Codigo"), bem.getCodigo());
    AtributosXML::setValor(e, QStringLiteral("ValorAnoAtual"), bem.getValorAnoAtual());
}

QDomElement FabricaBemAR::escrever(const BemAR& bem, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    preencher(bem, e);
    return e;
}

ElementoTextoXML FabricaBemAR::escreverTexto(const BemAR& bem)
{
    ElementoTextoXML e(kElemento);
    preencher(bem, e);
    return e;
}

// Whitespace-only code or description counts as blank. Pais, which marcarLado sets from the side,
// is not part of the test.
bool FabricaBemAR::vazio(const BemAR& bem)
{
    // The country is typed on its own abroad: an asset holding only it is kept.
    return bem.getCodigo().trimmed().isEmpty() && bem.getDiscriminacao().trimmed().isEmpty()
        && bem.getValorAnoAtual() == 0.0 && bem.getPaisBem() == 0;
}
