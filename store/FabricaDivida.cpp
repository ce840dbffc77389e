/*
 * Converts a debt to and from a "Divida" element, using the same template pair as the dependant
 * factory. lerDe reads and preencher writes the description, code and two yearly values, and thin
 * wrappers choose between a DOM element and an ElementoTextoXML. vazio reports whether a debt
 * holds no data, judged from those same four fields.
 */
#include "FabricaDivida.h"

#include "AtributosXML.h"

template <typename Elemento>
std::unique_ptr<Divida> FabricaDivida::lerDe(const Elemento& elemento, const IdDeclaracao&)
{
    auto divida = std::make_unique<Divida>();
    divida->setDiscriminacao(AtributosXML::texto(elemento, QStringLiteral("Discriminacao")));
    divida->setCodigo(AtributosXML::texto(elemento, QStringLiteral("Codigo")));
    divida->setValorAnoAnterior(AtributosXML::valor(elemento, QStringLiteral("ValorAnoAnterior")));
    divida->setValorAnoAtual(AtributosXML::valor(elemento, QStringLiteral("ValorAnoAtual")));
    return divida;
}

std::unique_ptr<Divida> FabricaDivida::ler(const QDomElement& elemento, const IdDeclaracao& aberta)
{
    return lerDe(elemento, aberta);
}

std::unique_ptr<Divida> FabricaDivida::lerTexto(const ElementoTextoXML& elemento, const IdDeclaracao& aberta)
{
    return lerDe(elemento, aberta);
}

template <typename Elemento>
void FabricaDivida::preencher(const Divida& divida, Elemento& e)
{
    AtributosXML::setTexto(e, QStringLiteral("Discriminacao"), divida.getDiscriminacao());
    AtributosXML::setTexto(e, QStringLiteral("Codigo"), divida.getCodigo());
    // Both yearly values go out through setValor, and lerDe reads them back with valor under the
    // same names.
    AtributosXML::setValor(e, QStringLiteral("ValorAnoAnterior"), divida.getValorAnoAnterior());
    AtributosXML::setValor(e, QStringLiteral("ValorAnoAtual"), divida.getValorAnoAtual());
}

QDomElement FabricaDivida::escrever(const Divida& divida, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, QStringLiteral("Divida"));
    preencher(divida, e);
    return e;
}

ElementoTextoXML FabricaDivida::escreverTexto(const Divida& divida)
{
    ElementoTextoXML e(QStringLiteral("Divida"));
    preencher(divida, e);
    return e;
}

bool FabricaDivida::vazio(const Divida& divida)
{
    // All four fields must be empty or exactly 0.0. The description is not trimmed, so a debt
    // whose description is " " does not count as empty here, whereas DividaAR's vazio trims and
    // would treat it as empty.
    return divida.getCodigo().isEmpty() && divida.getDiscriminacao().isEmpty() && divida.getValorAnoAnterior() == 0.0
        && divida.getValorAnoAtual() == 0.0;
}
