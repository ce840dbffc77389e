/*
 * Converts a share-acquisition cost item to the "CAPS" element and back, one attribute per field.
 * It follows the pattern of the currency-sale factory: a templated ler that works on a QDomElement
 * or an ElementoTextoXML, starting from a default item whose values are the fallbacks, and an
 * escrever that writes all five fields.
 */
#include "FabricaCustoAquisicaoParticipacaoSocietaria.h"

#include "AtributosXML.h"
#include "ElementoTextoXML.h"

template <typename Elemento>
CustoAquisicaoParticipacaoSocietaria FabricaCustoAquisicaoParticipacaoSocietaria::ler(const Elemento& e)
{
    CustoAquisicaoParticipacaoSocietaria item;
    item.setCodigoEspecie(static_cast<int>(AtributosXML::inteiro(e, QStringLiteral("CodigoEspecie"), item.getCodigoEspecie())));
    item.setDescricaoEspecie(AtributosXML::texto(e, QStringLiteral("DescricaoEspecie"), item.getDescricaoEspecie()));
    // Here QuantidadeAlienada is an integer, read with inteiro and written with setInteiro. In the
    // currency-sale element the same attribute name carries a decimal value.
    item.setQuantidadeAlienada(static_cast<int>(AtributosXML::inteiro(e, QStringLiteral("QuantidadeAlienada"), item.getQuantidadeAlienada())));
    item.setValorPonderado(AtributosXML::valor(e, QStringLiteral("ValorPonderado"), item.getValorPonderado()));
    item.setValorCusto(AtributosXML::valor(e, QStringLiteral("ValorCusto"), item.getValorCusto()));
    return item;
}

QDomElement FabricaCustoAquisicaoParticipacaoSocietaria::escrever(const CustoAquisicaoParticipacaoSocietaria& item, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    AtributosXML::setInteiro(e, QStringLiteral("CodigoEspecie"), item.getCodigoEspecie());
    AtributosXML::setTexto(e, QStringLiteral("DescricaoEspecie"), item.getDescricaoEspecie());
    AtributosXML::setInteiro(e, QStringLiteral("QuantidadeAlienada"), item.getQuantidadeAlienada());
    AtributosXML::setValor(e, QStringLiteral("ValorPonderado"), item.getValorPonderado());
    AtributosXML::setValor(e, QStringLiteral("ValorCusto"), item.getValorCusto());
    return e;
}

// Read from a tree and straight from the text alike.
template CustoAquisicaoParticipacaoSocietaria FabricaCustoAquisicaoParticipacaoSocietaria::ler(const QDomElement&);
// Both instantiations are required because the template body exists only in this file.
template CustoAquisicaoParticipacaoSocietaria FabricaCustoAquisicaoParticipacaoSocietaria::ler(const ElementoTextoXML&);
