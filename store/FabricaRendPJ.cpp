/*
 * Converts one company income line, RendPJ, to and from a "RendPJ" element, in a DOM tree or as a
 * text element. Reading goes through lerDe and writing through preencher, so both forms carry the
 * same attributes. The beneficiary CPF and the dependant flag travel together: both are written
 * only for a dependant's line, and the CPF is read only when the flag is set. vazio tells the
 * caller whether a line holds nothing.
 */
#include "FabricaRendPJ.h"

#include "AtributosXML.h"

template <typename Elemento>
std::unique_ptr<RendPJ> FabricaRendPJ::lerDe(const Elemento& e)
{
    auto item = std::make_unique<RendPJ>();
    item->setCGCCPF(AtributosXML::texto(e, QStringLiteral("CGCCPF")));
    item->setNomeFontePagadora(AtributosXML::texto(e, QStringLiteral("NomeFontePagadora")));
    item->setRedimentoPJ(AtributosXML::valor(e, QStringLiteral("RedimentoPJ")));
    item->setImpostoRetidoFonte(AtributosXML::valor(e, QStringLiteral("ImpostoRetidoFonte")));
    item->setDecimoTerceiro(AtributosXML::valor(e, QStringLiteral("DecimoTerceiro")));
    item->setPrevidenciaOficial(AtributosXML::valor(e, QStringLiteral("PrevidenciaOficial")));
    // The beneficiary belongs to a dependant's income only; without the flag
    // a stray CPF is not taken.
    item->setEhDependente(AtributosXML::booleano(e, QStringLiteral("EhDependente")));
    if (item->isEhDependente())
        item->setCpfBeneficiario(AtributosXML::texto(e, QStringLiteral("CpfBeneficiario")));
    return item;
}

std::unique_ptr<RendPJ> FabricaRendPJ::ler(const QDomElement& e, const IdDeclaracao&)
{
    return lerDe(e);
}

std::unique_ptr<RendPJ> FabricaRendPJ::lerTexto(const ElementoTextoXML& e, const IdDeclaracao&)
{
    return lerDe(e);
}

template <typename Elemento>
void FabricaRendPJ::preencher(const RendPJ& item, Elemento& e)
{
    AtributosXML::setTexto(e, QStringLiteral("CGCCPF"), item.getCGCCPF());
    AtributosXML::setTexto(e, QStringLiteral("NomeFontePagadora"), item.getNomeFontePagadora());
    AtributosXML::setValor(e, QStringLiteral("RedimentoPJ"), item.getRedimentoPJ());
    AtributosXML::setValor(e, QStringLiteral("ImpostoRetidoFonte"), item.getImpostoRetidoFonte());
    AtributosXML::setValor(e, QStringLiteral("DecimoTerceiro"), item.getDecimoTerceiro());
    AtributosXML::setValor(e, QStringLiteral("PrevidenciaOficial"), item.getPrevidenciaOficial());
    // A non-dependant line carries neither EhDependente nor CpfBeneficiario, even if the item
    // holds a CPF. Read back, such a line gets no CPF, which matches lerDe.
    if (item.isEhDependente()) {
        AtributosXML::setBooleano(e, QStringLiteral("EhDependente"), true);
        AtributosXML::setTexto(e, QStringLiteral("CpfBeneficiario"), item.getCpfBeneficiario());
    }
}

QDomElement FabricaRendPJ::escrever(const RendPJ& item, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, QStringLiteral("RendPJ"));
    preencher(item, e);
    return e;
}

ElementoTextoXML FabricaRendPJ::escreverTexto(const RendPJ& item)
{
    ElementoTextoXML e(QStringLiteral("RendPJ"));
    preencher(item, e);
    return e;
}

bool FabricaRendPJ::vazio(const RendPJ& item)
{
    // The CPF is checked whether or not the line belongs to a dependant. A stray CPF on a
    // non-dependant line therefore keeps it from counting as blank, even though escrever would not
    // write that CPF.
    return item.getCGCCPF().isEmpty() && item.getNomeFontePagadora().isEmpty() && item.getCpfBeneficiario().isEmpty()
        && item.getRedimentoPJ() == 0 && item.getImpostoRetidoFonte() == 0 && item.getDecimoTerceiro() == 0
        && item.getPrevidenciaOficial() == 0;
}
