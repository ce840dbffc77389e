/*
 * Converts a shareholding of the capital-gains demonstrative to and from a "Bem" element. Both ler
 * and escrever start with FabricaBemGanhoCapital's common fields, then the company's texts and one
 * indicator. They finish with two nested lists: cost sheets in "ColecaoPACGC" through
 * FabricaPlanilhaApuracaoCusto, and acquisition costs in "ColecaoCAGC" through
 * FabricaCustoAquisicaoParticipacaoSocietaria.
 */
#include "FabricaBemParticipacaoSocietariaGanhoCapital.h"

#include "AtributosXML.h"
#include "ElementoTextoXML.h"
#include "FabricaBemGanhoCapital.h"
#include "FabricaColecaoXML.h"
#include "FabricaCustoAquisicaoParticipacaoSocietaria.h"
#include "FabricaPlanilhaApuracaoCusto.h"

template <typename Elemento>
std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> FabricaBemParticipacaoSocietariaGanhoCapital::ler(const Elemento& e)
{
    auto item = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    BemParticipacaoSocietariaGanhoCapital& bem = *item;
    // Unlike the movable and immovable factories, lerComumImovelMovel is not called here, and
    // escrever likewise skips escreverComumImovelMovel.
    FabricaBemGanhoCapital::lerComuns(e, bem);
    // Each getter supplies the fallback, so an absent attribute keeps the value of the freshly
    // constructed shareholding.
    bem.setCNPJSociedade(AtributosXML::texto(e, QStringLiteral("CNPJSociedade"), bem.getCNPJSociedade()));
    bem.setNomeSociedade(AtributosXML::texto(e, QStringLiteral("NomeSociedade"), bem.getNomeSociedade()));
    bem.setCidadeSociedade(AtributosXML::texto(e, QStringLiteral("CidadeSociedade"), bem.getCidadeSociedade()));
    bem.setSiglaUF(AtributosXML::texto(e, QStringLiteral("SiglaUF"), bem.getSiglaUF()));
    bem.setIndFichaCusto(AtributosXML::booleano(e, QStringLiteral("IndFichaCusto"), bem.getIndFichaCusto()));
    // Each list is read from its own named child; a missing child gives an empty list.
    bem.setColecaoPACGC(FabricaColecaoXML<FabricaPlanilhaApuracaoCusto>::ler(e, QStringLiteral("ColecaoPACGC")));
    bem.setColecaoCAGC(FabricaColecaoXML<FabricaCustoAquisicaoParticipacaoSocietaria>::ler(e, QStringLiteral("ColecaoCAGC")));
    return item;
}

QDomElement FabricaBemParticipacaoSocietariaGanhoCapital::escrever(const BemParticipacaoSocietariaGanhoCapital& bem, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, FabricaBemGanhoCapital::kElemento);
    FabricaBemGanhoCapital::escreverComuns(bem, e, documento, ns);
    AtributosXML::setTexto(e, QStringLiteral("CNPJSociedade"), bem.getCNPJSociedade());
    AtributosXML::setTexto(e, QStringLiteral("NomeSociedade"), bem.getNomeSociedade());
    AtributosXML::setTexto(e, QStringLiteral("CidadeSociedade"), bem.getCidadeSociedade());
    AtributosXML::setTexto(e, QStringLiteral("SiglaUF"), bem.getSiglaUF());
    AtributosXML::setBooleano(e, QStringLiteral("IndFichaCusto"), bem.getIndFichaCusto());
    // Both list elements are always appended, PACGC before CAGC, even when they are empty.
    e.appendChild(FabricaColecaoXML<FabricaPlanilhaApuracaoCusto>::escrever(
        bem.getColecaoPACGC(), QStringLiteral("ColecaoPACGC"), documento, ns));
    e.appendChild(FabricaColecaoXML<FabricaCustoAquisicaoParticipacaoSocietaria>::escrever(
        bem.getColecaoCAGC(), QStringLiteral("ColecaoCAGC"), documento, ns));
    return e;
}

// Read from a tree and straight from the text alike.
template std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> FabricaBemParticipacaoSocietariaGanhoCapital::ler(const QDomElement&);
template std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> FabricaBemParticipacaoSocietariaGanhoCapital::ler(const ElementoTextoXML&);
