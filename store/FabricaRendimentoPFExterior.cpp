/*
 * Converts one month of RendimentoPFExterior to and from a "RendimentoPFExterior" element, with
 * the month number and seven amounts as attributes. Only DOM elements are handled, in both
 * directions, and reading and writing use the same attribute names in the same order.
 */
#include "FabricaRendimentoPFExterior.h"

#include "AtributosXML.h"

std::unique_ptr<RendimentoPFExterior> FabricaRendimentoPFExterior::ler(const QDomElement& e)
{
    // The constructor needs the month, so it is read before the amounts. The integer is narrowed
    // to int.
    const auto numero = static_cast<int>(AtributosXML::inteiro(e, QStringLiteral("Mes")));
    auto mes = std::make_unique<RendimentoPFExterior>(numero);
    mes->setRendPF(AtributosXML::valor(e, QStringLiteral("RendPF")));
    mes->setRendExterior(AtributosXML::valor(e, QStringLiteral("RendExterior")));
    mes->setPrevidenciaOficial(AtributosXML::valor(e, QStringLiteral("PrevidenciaOficial")));
    mes->setDeducaoDependentes(AtributosXML::valor(e, QStringLiteral("DeducaoDependentes")));
    mes->setPensaoAlimenticia(AtributosXML::valor(e, QStringLiteral("PensaoAlimenticia")));
    mes->setLivroCaixa(AtributosXML::valor(e, QStringLiteral("LivroCaixa")));
    mes->setCarneLince(AtributosXML::valor(e, QStringLiteral("CarneLince")));
    // The caller receives sole ownership of the new month.
    return mes;
}

QDomElement FabricaRendimentoPFExterior::escrever(const RendimentoPFExterior& mes, QDomDocument& documento,
                                                  const QString& ns)
{
    // The element name is a literal here, so anything that looks up this element by name has to
    // use the same text.
    QDomElement e = documento.createElementNS(ns, QStringLiteral("RendimentoPFExterior"));
    AtributosXML::setInteiro(e, QStringLiteral("Mes"), mes.getMes());
    AtributosXML::setValor(e, QStringLiteral("RendPF"), mes.getRendPF());
    AtributosXML::setValor(e, QStringLiteral("RendExterior"), mes.getRendExterior());
    AtributosXML::setValor(e, QStringLiteral("PrevidenciaOficial"), mes.getPrevidenciaOficial());
    AtributosXML::setValor(e, QStringLiteral("DeducaoDependentes"), mes.getDeducaoDependentes());
    AtributosXML::setValor(e, QStringLiteral("PensaoAlimenticia"), mes.getPensaoAlimenticia());
    AtributosXML::setValor(e, QStringLiteral("LivroCaixa"), mes.getLivroCaixa());
    AtributosXML::setValor(e, QStringLiteral("CarneLince"), mes.getCarneLince());
    return e;
}
