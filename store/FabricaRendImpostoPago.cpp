/*
 * Converts the RendImpostoPago ficha to and from its element: six amounts as attributes and two
 * lists of dependants' lines, each wrapped in its own child. Reading from a DOM tree and reading
 * from a text element both go through the template lerDe, which starts from criar and then fills
 * the attributes and the lists. Writing exists for the DOM only. The format of a line is left to
 * FabricaRendimentoDependente, with "RendDependente" as the line name in both lists.
 */
#include "FabricaRendImpostoPago.h"

#include "AtributosXML.h"
#include "FabricaRendimentoDependente.h"
#include "FilhosXML.h"

namespace {

const QString kElemento = QStringLiteral("RendImpostoPago");
const QString kIsentos = QStringLiteral("IsentosDependente");
const QString kExclusivos = QStringLiteral("ExclusivosDependente");
// Both wrappers use this name, so the two lists are told apart only by the name of their parent.
const QString kLinha = QStringLiteral("RendDependente");

} // namespace

template <typename Elemento>
std::unique_ptr<RendImpostoPago> FabricaRendImpostoPago::lerDe(const Elemento& e, const IdDeclaracao& id)
{
    // Starting from criar makes a read ficha begin exactly as a new one does. The id is passed
    // through, but criar does not use it.
    auto ficha = criar(id);
    ficha->setRendTribPFImpPago(AtributosXML::valor(e, QStringLiteral("RendTribPFImpPago")));
    ficha->setImpComplementarPFImpPago(AtributosXML::valor(e, QStringLiteral("ImpComplementarPFImpPago")));
    ficha->setRendTribIsenNTribPFImpPago(AtributosXML::valor(e, QStringLiteral("RendTribIsenNTribPFImpPago")));
    ficha->setRendTribExclPFImpPago(AtributosXML::valor(e, QStringLiteral("RendTribExclPFImpPago")));
    ficha->setRendTribExcl13Titular(AtributosXML::valor(e, QStringLiteral("RendTribExcl13Titular")));
    ficha->setRendTribExcl13Dependentes(AtributosXML::valor(e, QStringLiteral("RendTribExcl13Dependentes")));
    // Only the first IsentosDependente child is searched. Lines placed directly under the ficha
    // element, or in a second wrapper, are not read.
    ficha->getIsentosDependentes() = FabricaRendimentoDependente::lerLista(FilhosXML::primeiro(e, kIsentos), kLinha);
    ficha->getExclusivosDependentes() = FabricaRendimentoDependente::lerLista(FilhosXML::primeiro(e, kExclusivos), kLinha);
    return ficha;
}

std::unique_ptr<RendImpostoPago> FabricaRendImpostoPago::ler(const QDomElement& e, const IdDeclaracao& id)
{
    return lerDe(e, id);
}

std::unique_ptr<RendImpostoPago> FabricaRendImpostoPago::ler(const ElementoTextoXML& e, const IdDeclaracao& id)
{
    return lerDe(e, id);
}

QDomElement FabricaRendImpostoPago::escrever(const RendImpostoPago& ficha, QDomDocument& documento,
                                             const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    AtributosXML::setValor(e, QStringLiteral("RendTribPFImpPago"), ficha.getRendTribPFImpPago());
    AtributosXML::setValor(e, QStringLiteral("ImpComplementarPFImpPago"), ficha.getImpComplementarPFImpPago());
    AtributosXML::setValor(e, QStringLiteral("RendTribIsenNTribPFImpPago"), ficha.getRendTribIsenNTribPFImpPago());
    AtributosXML::setValor(e, QStringLiteral("RendTribExclPFImpPago"), ficha.getRendTribExclPFImpPago());
    AtributosXML::setValor(e, QStringLiteral("RendTribExcl13Titular"), ficha.getRendTribExcl13Titular());
    AtributosXML::setValor(e, QStringLiteral("RendTribExcl13Dependentes"), ficha.getRendTribExcl13Dependentes());

    // Both wrappers are always appended, even for empty lists, and always in this order: isentos
    // before exclusivos.
    QDomElement isentos = documento.createElementNS(ns, kIsentos);
    FabricaRendimentoDependente::escreverLista(ficha.getIsentosDependentes(), kLinha, isentos, documento, ns);
    e.appendChild(isentos);
    QDomElement exclusivos = documento.createElementNS(ns, kExclusivos);
    FabricaRendimentoDependente::escreverLista(ficha.getExclusivosDependentes(), kLinha, exclusivos, documento, ns);
    e.appendChild(exclusivos);
    return e;
}

std::unique_ptr<RendImpostoPago> FabricaRendImpostoPago::criar(const IdDeclaracao&)
{
    return std::make_unique<RendImpostoPago>();
}
