/*
 * Converts the exclusive-taxation ficha, RendTribExclusiva, to and from its element. Two amounts
 * and a description are attributes, and the dependants' lines are direct "ExclusivosDependente"
 * children. lerDe serves both DOM and text reading, starting from criar. escrever writes DOM
 * elements only, attributes first and the lines after.
 */
#include "FabricaRendTribExclusiva.h"

#include "AtributosXML.h"
#include "FabricaRendimentoDependente.h"

namespace {

const QString kElemento = QStringLiteral("RendTribExclusiva");
// The same name is searched on read and given to each line on write. FabricaRendImpostoPago uses
// this name for a wrapper instead, so the two layouts differ.
const QString kExclusivoDependente = QStringLiteral("ExclusivosDependente");

} // namespace

template <typename Elemento>
std::unique_ptr<RendTribExclusiva> FabricaRendTribExclusiva::lerDe(const Elemento& e, const IdDeclaracao& id)
{
    auto ficha = criar(id);
    ficha->setRendAplicacoesFinanceiras(AtributosXML::valor(e, QStringLiteral("RendAplicacoesFinanceiras")));
    ficha->setOutros(AtributosXML::valor(e, QStringLiteral("Outros")));
    ficha->setDescricaoOutros(AtributosXML::texto(e, QStringLiteral("DescricaoOutros")));
    // Lines keep document order. An element without such children gives an empty list.
    ficha->getRendimentosDependentes() = FabricaRendimentoDependente::lerLista(e, kExclusivoDependente);
    return ficha;
}

std::unique_ptr<RendTribExclusiva> FabricaRendTribExclusiva::ler(const QDomElement& e, const IdDeclaracao& id)
{
    return lerDe(e, id);
}

std::unique_ptr<RendTribExclusiva> FabricaRendTribExclusiva::ler(const ElementoTextoXML& e, const IdDeclaracao& id)
{
    return lerDe(e, id);
}

QDomElement FabricaRendTribExclusiva::escrever(const RendTribExclusiva& ficha, QDomDocument& documento,
                                               const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    AtributosXML::setValor(e, QStringLiteral("RendAplicacoesFinanceiras"), ficha.getRendAplicacoesFinanceiras());
    AtributosXML::setValor(e, QStringLiteral("Outros"), ficha.getOutros());
    AtributosXML::setTexto(e, QStringLiteral("DescricaoOutros"), ficha.getDescricaoOutros());
    FabricaRendimentoDependente::escreverLista(ficha.getRendimentosDependentes(), kExclusivoDependente, e,
                                               documento, ns);
    return e;
}

std::unique_ptr<RendTribExclusiva> FabricaRendTribExclusiva::criar(const IdDeclaracao&)
{
    return std::make_unique<RendTribExclusiva>();
}
