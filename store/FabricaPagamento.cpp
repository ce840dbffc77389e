/*
 * Converts a payment to and from its "Pagamento" element. lerDe and preencher are templates over
 * the element type, so DOM-tree and straight-text reading and writing share one list of five
 * attributes. The public ler, lerTexto, escrever and escreverTexto only choose the element type. A
 * payment that is read is built around the open declaration's CPF.
 */
#include "FabricaPagamento.h"

#include "AtributosXML.h"

template <typename Elemento>
std::unique_ptr<Pagamento> FabricaPagamento::lerDe(const Elemento& elemento, const IdDeclaracao& aberta)
{
    // The CPF comes from the open declaration, not from the element. No CPF attribute is written,
    // so the same element read under another declaration takes that declaration's CPF.
    auto pagamento = std::make_unique<Pagamento>(aberta.getCPF());
    pagamento->setNome(AtributosXML::texto(elemento, QStringLiteral("Nome")));
    pagamento->setCodigo(AtributosXML::texto(elemento, QStringLiteral("Codigo")));
    pagamento->setNIBeneficiario(AtributosXML::texto(elemento, QStringLiteral("NIBeneficiario")));
    pagamento->setValorPago(AtributosXML::valor(elemento, QStringLiteral("ValorPago")));
    pagamento->setValorDedutivel(AtributosXML::valor(elemento, QStringLiteral("ValorDedutivel")));
    return pagamento;
}

std::unique_ptr<Pagamento> FabricaPagamento::ler(const QDomElement& elemento, const IdDeclaracao& aberta)
{
    return lerDe(elemento, aberta);
}

std::unique_ptr<Pagamento> FabricaPagamento::lerTexto(const ElementoTextoXML& elemento, const IdDeclaracao& aberta)
{
    return lerDe(elemento, aberta);
}

template <typename Elemento>
void FabricaPagamento::preencher(const Pagamento& pagamento, Elemento& e)
{
    AtributosXML::setTexto(e, QStringLiteral("Nome"), pagamento.getNome());
    AtributosXML::setTexto(e, QStringLiteral("Codigo"), pagamento.getCodigo());
    AtributosXML::setTexto(e, QStringLiteral("NIBeneficiario"), pagamento.getNIBeneficiario());
    AtributosXML::setValor(e, QStringLiteral("ValorPago"), pagamento.getValorPago());
    AtributosXML::setValor(e, QStringLiteral("ValorDedutivel"), pagamento.getValorDedutivel());
}

QDomElement FabricaPagamento::escrever(const Pagamento& pagamento, QDomDocument& documento, const QString& ns)
{
    // The element name is written literally here and again in escreverTexto, so both must change
    // together.
    QDomElement e = documento.createElementNS(ns, QStringLiteral("Pagamento"));
    preencher(pagamento, e);
    return e;
}

ElementoTextoXML FabricaPagamento::escreverTexto(const Pagamento& pagamento)
{
    ElementoTextoXML e(QStringLiteral("Pagamento"));
    preencher(pagamento, e);
    return e;
}
