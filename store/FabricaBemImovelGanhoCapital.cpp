/*
 * Converts an immovable capital-gains asset between BemImovelGanhoCapital and a "Bem" element, in
 * both directions. Both ler and escrever first hand the element to FabricaBemGanhoCapital for the
 * parts shared with other assets. They then handle the address texts, the yes/no indicators, three
 * amounts and the nested reduction list, in the same attribute order each way. The reduction
 * entries go through FabricaColecaoXML with FabricaReducaoImovelGanhoCapital, as a
 * "ColecaoReducao" child element.
 */
#include "FabricaBemImovelGanhoCapital.h"

#include "AtributosXML.h"
#include "ElementoTextoXML.h"
#include "FabricaBemGanhoCapital.h"
#include "FabricaColecaoXML.h"
#include "FabricaReducaoImovelGanhoCapital.h"

// The template is defined in this file rather than in the header, so ler can only be used with the
// two element types instantiated at the end of the file.
template <typename Elemento>
std::unique_ptr<BemImovelGanhoCapital> FabricaBemImovelGanhoCapital::ler(const Elemento& e)
{
    // The asset is filled through a reference into the owned object, so every setter below changes
    // the same instance that is returned.
    auto item = std::make_unique<BemImovelGanhoCapital>();
    BemImovelGanhoCapital& bem = *item;
    // The fields common to all assets come first, then lerComumImovelMovel reads the part shared
    // with movable assets, which the shareholding factory does not call.
    FabricaBemGanhoCapital::lerComuns(e, bem);
    FabricaBemGanhoCapital::lerComumImovelMovel(e, bem);
    // The fallback passed to each reader is the field's own current value, which is how a missing
    // attribute keeps the value of the freshly constructed asset.
    bem.setEnderecoLogradouro(AtributosXML::texto(e, QStringLiteral("EnderecoLogradouro"), bem.getEnderecoLogradouro()));
    bem.setEnderecoNumero(AtributosXML::texto(e, QStringLiteral("EnderecoNumero"), bem.getEnderecoNumero()));
    bem.setEnderecoComplemento(AtributosXML::texto(e, QStringLiteral("EnderecoComplemento"), bem.getEnderecoComplemento()));
    bem.setEnderecoBairro(AtributosXML::texto(e, QStringLiteral("EnderecoBairro"), bem.getEnderecoBairro()));
    bem.setEnderecoCEP(AtributosXML::texto(e, QStringLiteral("EnderecoCEP"), bem.getEnderecoCEP()));
    bem.setEnderecoMunicipio(AtributosXML::texto(e, QStringLiteral("EnderecoMunicipio"), bem.getEnderecoMunicipio()));
    bem.setEnderecoUF(AtributosXML::texto(e, QStringLiteral("EnderecoUF"), bem.getEnderecoUF()));
    bem.setIndRedAmpliacaoReforma(AtributosXML::booleano(e, QStringLiteral("IndRedAmpliacaoReforma"), bem.getIndRedAmpliacaoReforma()));
    bem.setIndRedAquisParcelada(AtributosXML::booleano(e, QStringLiteral("IndRedAquisParcelada"), bem.getIndRedAquisParcelada()));
    bem.setIndPropriedadeOutroImov(AtributosXML::booleano(e, QStringLiteral("IndPropriedadeOutroImov"), bem.getIndPropriedadeOutroImov()));
    bem.setIndOutraAlienacao(AtributosXML::booleano(e, QStringLiteral("IndOutraAlienacao"), bem.getIndOutraAlienacao()));
    bem.setIndUnicoImovel(AtributosXML::booleano(e, QStringLiteral("IndUnicoImovel"), bem.getIndUnicoImovel()));
    bem.setIndFichaReducao(AtributosXML::booleano(e, QStringLiteral("IndFichaReducao"), bem.getIndFichaReducao()));
    bem.setIndReducaoUnica(AtributosXML::booleano(e, QStringLiteral("IndReducaoUnica"), bem.getIndReducaoUnica()));
    // These amounts are read with valor and written with setValor in escrever; changing one of the
    // pair without the other would stop an element from reading back as it was written.
    bem.setCustoPermuta(AtributosXML::valor(e, QStringLiteral("CustoPermuta"), bem.getCustoPermuta()));
    bem.setTotalReducaoDiferida(AtributosXML::valor(e, QStringLiteral("TotalReducaoDiferida"), bem.getTotalReducaoDiferida()));
    bem.setResultado3(AtributosXML::valor(e, QStringLiteral("Resultado3"), bem.getResultado3()));
    // The list is looked up as a child named "ColecaoReducao"; a missing child gives an empty
    // list, which replaces whatever the new asset held.
    bem.setColecaoReducao(FabricaColecaoXML<FabricaReducaoImovelGanhoCapital>::ler(e, QStringLiteral("ColecaoReducao")));
    return item;
}

// The attributes and the list are written under the same names that ler looks for, and in the same
// order.
QDomElement FabricaBemImovelGanhoCapital::escrever(const BemImovelGanhoCapital& bem, QDomDocument& documento, const QString& ns)
{
    // The element name comes from FabricaBemGanhoCapital, so immovable, movable and shareholding
    // assets all produce the same "Bem" element in the given namespace.
    QDomElement e = documento.createElementNS(ns, FabricaBemGanhoCapital::kElemento);
    FabricaBemGanhoCapital::escreverComuns(bem, e, documento, ns);
    FabricaBemGanhoCapital::escreverComumImovelMovel(bem, e);
    AtributosXML::setTexto(e, QStringLiteral("EnderecoLogradouro"), bem.getEnderecoLogradouro());
    AtributosXML::setTexto(e, QStringLiteral("EnderecoNumero"), bem.getEnderecoNumero());
    AtributosXML::setTexto(e, QStringLiteral("EnderecoComplemento"), bem.getEnderecoComplemento());
    AtributosXML::setTexto(e, QStringLiteral("EnderecoBairro"), bem.getEnderecoBairro());
    AtributosXML::setTexto(e, QStringLiteral("EnderecoCEP"), bem.getEnderecoCEP());
    AtributosXML::setTexto(e, QStringLiteral("EnderecoMunicipio"), bem.getEnderecoMunicipio());
    AtributosXML::setTexto(e, QStringLiteral("EnderecoUF"), bem.getEnderecoUF());
    AtributosXML::setBooleano(e, QStringLiteral("IndRedAmpliacaoReforma"), bem.getIndRedAmpliacaoReforma());
    AtributosXML::setBooleano(e, QStringLiteral("IndRedAquisParcelada"), bem.getIndRedAquisParcelada());
    AtributosXML::setBooleano(e, QStringLiteral("IndPropriedadeOutroImov"), bem.getIndPropriedadeOutroImov());
    AtributosXML::setBooleano(e, QStringLiteral("IndOutraAlienacao"), bem.getIndOutraAlienacao());
    AtributosXML::setBooleano(e, QStringLiteral("IndUnicoImovel"), bem.getIndUnicoImovel());
    AtributosXML::setBooleano(e, QStringLiteral("IndFichaReducao"), bem.getIndFichaReducao());
    AtributosXML::setBooleano(e, QStringLiteral("IndReducaoUnica"), bem.getIndReducaoUnica());
    AtributosXML::setValor(e, QStringLiteral("CustoPermuta"), bem.getCustoPermuta());
    AtributosXML::setValor(e, QStringLiteral("TotalReducaoDiferida"), bem.getTotalReducaoDiferida());
    AtributosXML::setValor(e, QStringLiteral("Resultado3"), bem.getResultado3());
    // The "ColecaoReducao" child is appended even when the list is empty, so it is always present
    // in the output.
    e.appendChild(FabricaColecaoXML<FabricaReducaoImovelGanhoCapital>::escrever(
        bem.getColecaoReducao(), QStringLiteral("ColecaoReducao"), documento, ns));
    return e;
}

// Read from a tree and straight from the text alike.
template std::unique_ptr<BemImovelGanhoCapital> FabricaBemImovelGanhoCapital::ler(const QDomElement&);
template std::unique_ptr<BemImovelGanhoCapital> FabricaBemImovelGanhoCapital::ler(const ElementoTextoXML&);
