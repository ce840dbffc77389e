/*
 * Converts the spouse's summary between Conjuge and an element named by FabricaConjuge::kElemento;
 * the attribute names are shared constants, so ler and escrever agree on them.
 */
#include "FabricaConjuge.h"

#include "AtributosXML.h"

namespace {

const QString kCPF = QStringLiteral("CPF");
const QString kBaseCalculo = QStringLiteral("BaseCalculo");
const QString kImpostoRetidoFonte = QStringLiteral("ImpostoRetidoFonte");
const QString kCarneLince = QStringLiteral("CarneLince");
const QString kRendIsentos = QStringLiteral("RendIsentos");
const QString kRendTribExclusiva = QStringLiteral("RendTribExclusiva");
const QString kBensComunsInformados = QStringLiteral("BensComunsInformados");
const QString kEhSimplificada = QStringLiteral("EhSimplificada");

} // namespace

QDomElement FabricaConjuge::escrever(const Conjuge& conjuge, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    // An empty CPF writes no attribute at all, while the amounts and flags are always written.
    if (!conjuge.getCPF().isEmpty())
        AtributosXML::setTexto(e, kCPF, conjuge.getCPF());
    AtributosXML::setValor(e, kBaseCalculo, conjuge.getBaseCalculo());
    AtributosXML::setValor(e, kImpostoRetidoFonte, conjuge.getImpostoRetidoFonte());
    AtributosXML::setValor(e, kCarneLince, conjuge.getCarneLince());
    AtributosXML::setValor(e, kRendIsentos, conjuge.getRendIsentos());
    AtributosXML::setValor(e, kRendTribExclusiva, conjuge.getRendTribExclusiva());
    // The two indicators use setFlag here and flag in ler, a different pair from the setBooleano
    // and booleano used in the other factories; the two sides must stay matched.
    AtributosXML::setFlag(e, kBensComunsInformados, conjuge.getBensComunsInformados());
    AtributosXML::setFlag(e, kEhSimplificada, conjuge.getEhSimplificada());
    return e;
}

// Unlike the other factories, these readers get no fallback from the getters, so a missing
// attribute takes whatever AtributosXML returns when no default is given.
Conjuge FabricaConjuge::ler(const QDomElement& e)
{
    Conjuge conjuge;
    conjuge.setCPF(AtributosXML::texto(e, kCPF));
    conjuge.setBaseCalculo(AtributosXML::valor(e, kBaseCalculo));
    conjuge.setImpostoRetidoFonte(AtributosXML::valor(e, kImpostoRetidoFonte));
    conjuge.setCarneLince(AtributosXML::valor(e, kCarneLince));
    conjuge.setRendIsentos(AtributosXML::valor(e, kRendIsentos));
    conjuge.setRendTribExclusiva(AtributosXML::valor(e, kRendTribExclusiva));
    conjuge.setBensComunsInformados(AtributosXML::flag(e, kBensComunsInformados));
    conjuge.setEhSimplificada(AtributosXML::flag(e, kEhSimplificada));
    return conjuge;
}
