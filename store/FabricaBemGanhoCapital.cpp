/*
 * Writes and reads the parts of a capital-gains item that its kinds share. escreverComuns and
 * lerComuns cover every item's identification, values, indicator flags and the ColecaoCPGC child
 * list. escreverComumImovelMovel and lerComumImovelMovel add the acquisition date and operation
 * description of immovable and movable assets. Attributes written here share one element with
 * those the kind factories add, so names must not collide. Writers take a DOM element; the readers
 * are templates instantiated at the end for the DOM tree and the text element.
 */
#include "FabricaBemGanhoCapital.h"

#include "AtributosXML.h"
#include "ElementoTextoXML.h"
#include "FabricaCalculoPrazoGanhoCapital.h"
#include "FabricaColecaoXML.h"

// Every attribute is written unconditionally, DataAlienacao included, with no check for an
// unfilled date. The ColecaoCPGC list is appended as a new child on each call.
void FabricaBemGanhoCapital::escreverComuns(const BemGanhoCapital& bem, QDomElement& e, QDomDocument& documento,
                                            const QString& ns)
{
    AtributosXML::setInteiro(e, QStringLiteral("NumeroItem"), bem.getNumeroItem());
    AtributosXML::setTexto(e, QStringLiteral("DescricaoBem"), bem.getDescricaoBem());
    AtributosXML::setTexto(e, QStringLiteral("NomeAdquirente"), bem.getNomeAdquirente());
    AtributosXML::setTexto(e, QStringLiteral("CGCCPFAdquirente"), bem.getCGCCPFAdquirente());
    AtributosXML::setData(e, QStringLiteral("DataAlienacao"), bem.getDataAlienacao());
    AtributosXML::setValor(e, QStringLiteral("Alienacao"), bem.getAlienacao());
    AtributosXML::setValor(e, QStringLiteral("Custo"), bem.getCusto());
    AtributosXML::setValor(e, QStringLiteral("Resultado1"), bem.getResultado1());
    AtributosXML::setValor(e, QStringLiteral("Resultado2"), bem.getResultado2());
    AtributosXML::setValor(e, QStringLiteral("GanhoCapital"), bem.getGanhoCapital());
    AtributosXML::setValor(e, QStringLiteral("ImpostoDevido"), bem.getImpostoDevido());
    AtributosXML::setValor(e, QStringLiteral("Isento"), bem.getIsento());
    AtributosXML::setValor(e, QStringLiteral("Exclusivo"), bem.getExclusivo());
    AtributosXML::setValor(e, QStringLiteral("ImpostoPago"), bem.getImpostoPago());
    AtributosXML::setValor(e, QStringLiteral("TotalRecebidoPrazo"), bem.getTotalRecebidoPrazo());
    AtributosXML::setBooleano(e, QStringLiteral("IndAlienacaoPrazo"), bem.getIndAlienacaoPrazo());
    AtributosXML::setBooleano(e, QStringLiteral("IndConjuntoBensBaixoVlr"), bem.getIndConjuntoBensBaixoVlr());
    AtributosXML::setBooleano(e, QStringLiteral("IndBemIsentoPeqValor"), bem.getIndBemIsentoPeqValor());
    AtributosXML::setBooleano(e, QStringLiteral("IndFichaIdentif"), bem.getIndFichaIdentif());
    AtributosXML::setBooleano(e, QStringLiteral("IndFichaApuracao"), bem.getIndFichaApuracao());
    AtributosXML::setBooleano(e, QStringLiteral("IndFichaCalculo"), bem.getIndFichaCalculo());
    AtributosXML::setBooleano(e, QStringLiteral("IndFichaPrazo"), bem.getIndFichaPrazo());
    // documento and ns serve only this list element, which is created in the declaration's
    // namespace.
    e.appendChild(FabricaColecaoXML<FabricaCalculoPrazoGanhoCapital>::escrever(
        bem.getColecaoCPGC(), QStringLiteral("ColecaoCPGC"), documento, ns));
}

template <typename Elemento>
void FabricaBemGanhoCapital::lerComuns(const Elemento& e, BemGanhoCapital& bem)
{
    // Every field falls back to its current value when its attribute is absent or unreadable, so
    // bem must arrive initialised. NumeroItem's integer result is cast to int.
    bem.setNumeroItem(static_cast<int>(AtributosXML::inteiro(e, QStringLiteral("NumeroItem"), bem.getNumeroItem())));
    bem.setDescricaoBem(AtributosXML::texto(e, QStringLiteral("DescricaoBem"), bem.getDescricaoBem()));
    bem.setNomeAdquirente(AtributosXML::texto(e, QStringLiteral("NomeAdquirente"), bem.getNomeAdquirente()));
    bem.setCGCCPFAdquirente(AtributosXML::texto(e, QStringLiteral("CGCCPFAdquirente"), bem.getCGCCPFAdquirente()));
    // A missing DataAlienacao keeps the date bem already holds rather than clearing it.
    bem.setDataAlienacao(AtributosXML::data(e, QStringLiteral("DataAlienacao"), bem.getDataAlienacao()));
    bem.setAlienacao(AtributosXML::valor(e, QStringLiteral("Alienacao"), bem.getAlienacao()));
    bem.setCusto(AtributosXML::valor(e, QStringLiteral("Custo"), bem.getCusto()));
    bem.setResultado1(AtributosXML::valor(e, QStringLiteral("Resultado1"), bem.getResultado1()));
    bem.setResultado2(AtributosXML::valor(e, QStringLiteral("Resultado2"), bem.getResultado2()));
    bem.setGanhoCapital(AtributosXML::valor(e, QStringLiteral("GanhoCapital"), bem.getGanhoCapital()));
    bem.setImpostoDevido(AtributosXML::valor(e, QStringLiteral("ImpostoDevido"), bem.getImpostoDevido()));
    bem.setIsento(AtributosXML::valor(e, QStringLiteral("Isento"), bem.getIsento()));
    bem.setExclusivo(AtributosXML::valor(e, QStringLiteral("Exclusivo"), bem.getExclusivo()));
    bem.setImpostoPago(AtributosXML::valor(e, QStringLiteral("ImpostoPago"), bem.getImpostoPago()));
    bem.setTotalRecebidoPrazo(AtributosXML::valor(e, QStringLiteral("TotalRecebidoPrazo"), bem.getTotalRecebidoPrazo()));
    bem.setIndAlienacaoPrazo(AtributosXML::booleano(e, QStringLiteral("IndAlienacaoPrazo"), bem.getIndAlienacaoPrazo()));
    bem.setIndConjuntoBensBaixoVlr(AtributosXML::booleano(e, QStringLiteral("IndConjuntoBensBaixoVlr"), bem.getIndConjuntoBensBaixoVlr()));
    bem.setIndBemIsentoPeqValor(AtributosXML::booleano(e, QStringLiteral("IndBemIsentoPeqValor"), bem.getIndBemIsentoPeqValor()));
    bem.setIndFichaIdentif(AtributosXML::booleano(e, QStringLiteral("IndFichaIdentif"), bem.getIndFichaIdentif()));
    bem.setIndFichaApuracao(AtributosXML::booleano(e, QStringLiteral("IndFichaApuracao"), bem.getIndFichaApuracao()));
    bem.setIndFichaCalculo(AtributosXML::booleano(e, QStringLiteral("IndFichaCalculo"), bem.getIndFichaCalculo()));
    bem.setIndFichaPrazo(AtributosXML::booleano(e, QStringLiteral("IndFichaPrazo"), bem.getIndFichaPrazo()));
    // Unlike the attributes, the collection is set from the list read here, with no fallback to
    // the one bem held.
    bem.setColecaoCPGC(FabricaColecaoXML<FabricaCalculoPrazoGanhoCapital>::ler(e, QStringLiteral("ColecaoCPGC")));
}

// Adds only two attributes and no child, so it needs no document. It writes into the same kind of
// element that escreverComuns fills.
void FabricaBemGanhoCapital::escreverComumImovelMovel(const BemComumImovelMovelGanhoCapital& bem, QDomElement& e)
{
    AtributosXML::setData(e, QStringLiteral("DataAquisicao"), bem.getDataAquisicao());
    AtributosXML::setTexto(e, QStringLiteral("DescricaoOperacao"), bem.getDescricaoOperacao());
}

template <typename Elemento>
void FabricaBemGanhoCapital::lerComumImovelMovel(const Elemento& e, BemComumImovelMovelGanhoCapital& bem)
{
    // Same fallback rule: absent attributes leave the acquisition date and description as they
    // were.
    bem.setDataAquisicao(AtributosXML::data(e, QStringLiteral("DataAquisicao"), bem.getDataAquisicao()));
    bem.setDescricaoOperacao(AtributosXML::texto(e, QStringLiteral("DescricaoOperacao"), bem.getDescricaoOperacao()));
}

// Read from a tree and straight from the text alike.
template void FabricaBemGanhoCapital::lerComuns(const QDomElement&, BemGanhoCapital&);
// These definitions live only in this file, so explicit instantiation is what lets other files
// call the readers with these two element types.
template void FabricaBemGanhoCapital::lerComuns(const ElementoTextoXML&, BemGanhoCapital&);
template void FabricaBemGanhoCapital::lerComumImovelMovel(const QDomElement&, BemComumImovelMovelGanhoCapital&);
template void FabricaBemGanhoCapital::lerComumImovelMovel(const ElementoTextoXML&, BemComumImovelMovelGanhoCapital&);
