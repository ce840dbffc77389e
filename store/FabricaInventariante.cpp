/*
 * Writes the estate administrator's CPF, name and address as three attributes of "Inventariante"
 * and reads them back. ler starts from criar, so whatever criar sets up for a new administrator
 * also applies to one loaded from file.
 */
#include "FabricaInventariante.h"

#include "AtributosXML.h"

namespace {

// These names are shared by escrever and ler, so the written and read attribute names cannot drift
// apart.
const QString kCPFInventariante = QStringLiteral("CPFInventariante");
const QString kNomeInventariante = QStringLiteral("NomeInventariante");
const QString kEndInventariante = QStringLiteral("EndInventariante");

} // namespace

QDomElement FabricaInventariante::escrever(const Inventariante& inventariante, QDomDocument& documento,
                                           const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, kElemento);
    AtributosXML::setTexto(e, kCPFInventariante, inventariante.getCPFInventariante());
    AtributosXML::setTexto(e, kNomeInventariante, inventariante.getNomeInventariante());
    AtributosXML::setTexto(e, kEndInventariante, inventariante.getEndInventariante());
    return e;
}

std::unique_ptr<Inventariante> FabricaInventariante::ler(const QDomElement& e, const IdDeclaracao& id)
{
    std::unique_ptr<Inventariante> inventariante = criar(id);
    inventariante->setCPFInventariante(AtributosXML::texto(e, kCPFInventariante));
    inventariante->setNomeInventariante(AtributosXML::texto(e, kNomeInventariante));
    inventariante->setEndInventariante(AtributosXML::texto(e, kEndInventariante));
    return inventariante;
}

// The declaration argument is unnamed and ignored; each call returns a default-constructed
// administrator.
std::unique_ptr<Inventariante> FabricaInventariante::criar(const IdDeclaracao&)
{
    return std::make_unique<Inventariante>();
}
