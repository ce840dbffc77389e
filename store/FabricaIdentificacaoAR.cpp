/*
 * Converts a rural property to and from its "IdAR" element. One template reads and one fills, so
 * the DOM-tree path and the straight-text path through ElementoTextoXML use the same eight
 * attribute names. ler and lerTexto, and escrever and escreverTexto, are thin wrappers that only
 * pick the element type. vazio decides whether a property holds any data.
 */
#include "FabricaIdentificacaoAR.h"

#include "AtributosXML.h"

template <typename Elemento>
std::unique_ptr<IdentificacaoAR> FabricaIdentificacaoAR::lerDe(const Elemento& e)
{
    auto imovel = std::make_unique<IdentificacaoAR>();
    // Only Pais passes the new object's own value as the fallback; the other fields use the
    // two-argument form of the helpers.
    imovel->setPais(AtributosXML::texto(e, QStringLiteral("Pais"), imovel->getPais()));
    imovel->setCodigo(AtributosXML::texto(e, QStringLiteral("Codigo")));
    imovel->setNomeImovel(AtributosXML::texto(e, QStringLiteral("NomeImovel")));
    imovel->setLocalizacaoImovel(AtributosXML::texto(e, QStringLiteral("LocalizacaoImovel")));
    // Area and share are read as amounts, not as text.
    imovel->setArea(AtributosXML::valor(e, QStringLiteral("Area")));
    imovel->setParticipacao(AtributosXML::valor(e, QStringLiteral("Participacao")));
    imovel->setCondicaoExploracao(AtributosXML::texto(e, QStringLiteral("CondicaoExploracao")));
    imovel->setNumeroWJB(AtributosXML::texto(e, QStringLiteral("NumeroWJB")));
    return imovel;
}

std::unique_ptr<IdentificacaoAR> FabricaIdentificacaoAR::ler(const QDomElement& e)
{
    return lerDe(e);
}

std::unique_ptr<IdentificacaoAR> FabricaIdentificacaoAR::lerTexto(const ElementoTextoXML& e)
{
    return lerDe(e);
}

template <typename Elemento>
void FabricaIdentificacaoAR::preencher(const IdentificacaoAR& imovel, Elemento& e)
{
    AtributosXML::setTexto(e, QStringLiteral("Pais"), imovel.getPais());
    AtributosXML::setTexto(e, QStringLiteral("Codigo"), imovel.getCodigo());
    AtributosXML::setTexto(e, QStringLiteral("NomeImovel"), imovel.getNomeImovel());
    AtributosXML::setTexto(e, QStringLiteral("LocalizacaoImovel"), imovel.getLocalizacaoImovel());
    AtributosXML::setValor(e, QStringLiteral("Area"), imovel.getArea());
    AtributosXML::setValor(e, QStringLiteral("Participacao"), imovel.getParticipacao());
    AtributosXML::setTexto(e, QStringLiteral("CondicaoExploracao"), imovel.getCondicaoExploracao());
    AtributosXML::setTexto(e, QStringLiteral("NumeroWJB"), imovel.getNumeroWJB());
}

QDomElement FabricaIdentificacaoAR::escrever(const IdentificacaoAR& imovel, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    preencher(imovel, e);
    return e;
}

ElementoTextoXML FabricaIdentificacaoAR::escreverTexto(const IdentificacaoAR& imovel)
{
    ElementoTextoXML e(kElemento);
    preencher(imovel, e);
    return e;
}

bool FabricaIdentificacaoAR::vazio(const IdentificacaoAR& imovel)
{
    // Text fields count as blank when they hold only whitespace, and amounts only when they are
    // exactly 0.0. Pais is not checked, so a property that carries just its side's country still
    // counts as blank. For example, name "  " with area 0.0 gives true; area 0.01 gives false.
    return imovel.getNomeImovel().trimmed().isEmpty() && imovel.getCodigo().trimmed().isEmpty()
        && imovel.getLocalizacaoImovel().trimmed().isEmpty() && imovel.getNumeroWJB().trimmed().isEmpty()
        && imovel.getCondicaoExploracao().trimmed().isEmpty() && imovel.getArea() == 0.0
        && imovel.getParticipacao() == 0.0;
}
