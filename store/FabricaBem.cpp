/*
 * Converts an asset between the model and its "Bem" element. One template reads and one fills, and
 * each serves both the DOM tree and the text element. ler and lerTexto, escrever and escreverTexto
 * are thin entries that only pick the element type.
 */
#include "FabricaBem.h"

#include "AtributosXML.h"

template <typename Elemento>
std::unique_ptr<Bem> FabricaBem::lerDe(const Elemento& elemento, const IdDeclaracao&)
{
    auto bem = std::make_unique<Bem>();
    bem->setDiscriminacao(AtributosXML::texto(elemento, QStringLiteral("Discriminacao")));
    bem->setCodigo(AtributosXML::texto(elemento, QStringLiteral("Codigo")));
    // Localizacao falls back to Bem::kBrasil when the attribute is absent. The other attributes
    // use AtributosXML's own defaults, not the fields' current values as other factories here do.
    bem->setLocalizacao(static_cast<int>(AtributosXML::inteiro(elemento, QStringLiteral("Localizacao"), Bem::kBrasil)));
    bem->setCodigoPais(static_cast<int>(AtributosXML::inteiro(elemento, QStringLiteral("CodigoPais"))));
    bem->setValorAnoAnterior(AtributosXML::valor(elemento, QStringLiteral("ValorAnoAnterior")));
    bem->setValorAnoAtual(AtributosXML::valor(elemento, QStringLiteral("ValorAnoAtual")));
    return bem;
}

std::unique_ptr<Bem> FabricaBem::ler(const QDomElement& elemento, const IdDeclaracao& aberta)
{
    return lerDe(elemento, aberta);
}

std::unique_ptr<Bem> FabricaBem::lerTexto(const ElementoTextoXML& elemento, const IdDeclaracao& aberta)
{
    return lerDe(elemento, aberta);
}

template <typename Elemento>
void FabricaBem::preencher(const Bem& bem, Elemento& e)
{
    AtributosXML::setTexto(e, QStringLiteral("Discriminacao"), bem.getDiscriminacao());
    AtributosXML::setTexto(e, QStringLiteral("Codigo"), bem.getCodigo());
    AtributosXML::setInteiro(e, QStringLiteral("Localizacao"), bem.getLocalizacao());
    AtributosXML::setInteiro(e, QStringLiteral("CodigoPais"), bem.getCodigoPais());
    AtributosXML::setValor(e, QStringLiteral("ValorAnoAnterior"), bem.getValorAnoAnterior());
    AtributosXML::setValor(e, QStringLiteral("ValorAnoAtual"), bem.getValorAnoAtual());
}

QDomElement FabricaBem::escrever(const Bem& bem, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, QStringLiteral("Bem"));
    preencher(bem, e);
    return e;
}

ElementoTextoXML FabricaBem::escreverTexto(const Bem& bem)
{
    ElementoTextoXML e(QStringLiteral("Bem"));
    preencher(bem, e);
    return e;
}

// Localizacao is not part of the test, so an asset whose only filled field is its location still
// counts as empty. Both values are compared exactly against 0.0, and the texts are not trimmed.
bool FabricaBem::vazio(const Bem& bem)
{
    return bem.getCodigo().isEmpty() && bem.getDiscriminacao().isEmpty() && bem.getCodigoPais() == 0
        && bem.getValorAnoAnterior() == 0.0 && bem.getValorAnoAtual() == 0.0;
}
