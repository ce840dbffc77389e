/*
 * Converts the exempt-income ficha RendIsentosNaoTributaveis to and from the "RendimentosIsento"
 * element. The element holds one text attribute, twelve amounts and the dependants' profit lines.
 * The lines sit directly under it as "LucroIsentoDependente" children, without a wrapper. DOM and
 * text elements share one reading path through lerDe, which begins from criar. Writing builds DOM
 * elements only and uses FabricaRendimentoDependente for the lines.
 */
#include "FabricaRendIsentosNaoTributaveis.h"

#include "AtributosXML.h"
#include "FabricaRendimentoDependente.h"

namespace {

const QString kElemento = QStringLiteral("RendimentosIsento");
// This name is both the child name searched when reading and the element name given to each line
// when writing, so changing it here keeps the two in step.
const QString kLucroDependente = QStringLiteral("LucroIsentoDependente");

} // namespace

template <typename Elemento>
std::unique_ptr<RendIsentosNaoTributaveis> FabricaRendIsentosNaoTributaveis::lerDe(const Elemento& e, const IdDeclaracao& id)
{
    // The id only reaches criar, which ignores it, so two reads of the same element give equal
    // fichas.
    auto ficha = criar(id);
    ficha->setIsentoDescricao(AtributosXML::texto(e, QStringLiteral("IsentoDescricao")));
    // These attribute names must be the ones escrever uses, letter for letter. If one differs,
    // that amount becomes whatever AtributosXML returns for a missing attribute on the next read.
    ficha->setIsentoLucros(AtributosXML::valor(e, QStringLiteral("IsentoLucros")));
    ficha->setIsentoIndenizacao(AtributosXML::valor(e, QStringLiteral("IsentoIndenizacao")));
    ficha->setIsentoPeculio(AtributosXML::valor(e, QStringLiteral("IsentoPeculio")));
    ficha->setIsentoAposentadoria(AtributosXML::valor(e, QStringLiteral("IsentoAposentadoria")));
    ficha->setIsentoPoupanca(AtributosXML::valor(e, QStringLiteral("IsentoPoupanca")));
    ficha->setIsentoPensao(AtributosXML::valor(e, QStringLiteral("IsentoPensao")));
    ficha->setIsentoPatrimonio(AtributosXML::valor(e, QStringLiteral("IsentoPatrimonio")));
    ficha->setIsentoOutros(AtributosXML::valor(e, QStringLiteral("IsentoOutros")));
    ficha->setAvisoUnico(AtributosXML::valor(e, QStringLiteral("AvisoUnico")));
    ficha->setAvisoMoeda(AtributosXML::valor(e, QStringLiteral("AvisoMoeda")));
    ficha->setAvisoPequeno(AtributosXML::valor(e, QStringLiteral("AvisoPequeno")));
    ficha->setAvisoOutros(AtributosXML::valor(e, QStringLiteral("AvisoOutros")));
    // Any other child of the ficha element is skipped, and the lines keep document order.
    ficha->getLucrosDependentes() = FabricaRendimentoDependente::lerLista(e, kLucroDependente);
    return ficha;
}

std::unique_ptr<RendIsentosNaoTributaveis> FabricaRendIsentosNaoTributaveis::ler(const QDomElement& e, const IdDeclaracao& id)
{
    return lerDe(e, id);
}

std::unique_ptr<RendIsentosNaoTributaveis> FabricaRendIsentosNaoTributaveis::ler(const ElementoTextoXML& e, const IdDeclaracao& id)
{
    return lerDe(e, id);
}

QDomElement FabricaRendIsentosNaoTributaveis::escrever(const RendIsentosNaoTributaveis& ficha,
                                                       QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    AtributosXML::setTexto(e, QStringLiteral("IsentoDescricao"), ficha.getIsentoDescricao());
    AtributosXML::setValor(e, QStringLiteral("IsentoLucros"), ficha.getIsentoLucros());
    AtributosXML::setValor(e, QStringLiteral("IsentoIndenizacao"), ficha.getIsentoIndenizacao());
    AtributosXML::setValor(e, QStringLiteral("IsentoPeculio"), ficha.getIsentoPeculio());
    AtributosXML::setValor(e, QStringLiteral("IsentoAposentadoria"), ficha.getIsentoAposentadoria());
    AtributosXML::setValor(e, QStringLiteral("IsentoPoupanca"), ficha.getIsentoPoupanca());
    AtributosXML::setValor(e, QStringLiteral("IsentoPensao"), ficha.getIsentoPensao());
    AtributosXML::setValor(e, QStringLiteral("IsentoPatrimonio"), ficha.getIsentoPatrimonio());
    AtributosXML::setValor(e, QStringLiteral("IsentoOutros"), ficha.getIsentoOutros());
    AtributosXML::setValor(e, QStringLiteral("AvisoUnico"), ficha.getAvisoUnico());
    AtributosXML::setValor(e, QStringLiteral("AvisoMoeda"), ficha.getAvisoMoeda());
    AtributosXML::setValor(e, QStringLiteral("AvisoPequeno"), ficha.getAvisoPequeno());
    AtributosXML::setValor(e, QStringLiteral("AvisoOutros"), ficha.getAvisoOutros());
    // The lines are appended after the attributes are set. With an empty list the element has no
    // children.
    FabricaRendimentoDependente::escreverLista(ficha.getLucrosDependentes(), kLucroDependente, e, documento, ns);
    return e;
}

std::unique_ptr<RendIsentosNaoTributaveis> FabricaRendIsentosNaoTributaveis::criar(const IdDeclaracao&)
{
    return std::make_unique<RendIsentosNaoTributaveis>();
}
