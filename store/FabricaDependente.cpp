/*
 * Moves a dependant between the model and a "Dependente" element, either in a DOM tree or in the
 * direct-text form ElementoTextoXML. Two private templates do the work: lerDe reads the four
 * attributes into a fresh dependant and preencher writes them. ler/lerTexto and
 * escrever/escreverTexto only choose the element type. A field added to one template must also be
 * added to the other, or the two forms stop matching.
 */
#include "FabricaDependente.h"

#include "AtributosXML.h"

#include "tables/Validador.h"

template <typename Elemento>
std::unique_ptr<Dependente> FabricaDependente::lerDe(const Elemento& elemento, const IdDeclaracao&)
{
    auto dependente = std::make_unique<Dependente>();
    dependente->setCodigo(AtributosXML::texto(elemento, QStringLiteral("Codigo")));
    dependente->setCPF(AtributosXML::texto(elemento, QStringLiteral("CPF")));
    dependente->setNome(AtributosXML::texto(elemento, QStringLiteral("Nome")));
    dependente->setDataNascimento(
        AtributosXML::data(elemento, QStringLiteral("DataNascimento"), Validador::dataVazia()));
    return dependente;
}

std::unique_ptr<Dependente> FabricaDependente::ler(const QDomElement& elemento, const IdDeclaracao& aberta)
{
    return lerDe(elemento, aberta);
}

std::unique_ptr<Dependente> FabricaDependente::lerTexto(const ElementoTextoXML& elemento, const IdDeclaracao& aberta)
{
    return lerDe(elemento, aberta);
}

template <typename Elemento>
void FabricaDependente::preencher(const Dependente& dependente, Elemento& e)
{
    AtributosXML::setTexto(e, QStringLiteral("Codigo"), dependente.getCodigo());
    AtributosXML::setTexto(e, QStringLiteral("CPF"), dependente.getCPF());
    AtributosXML::setTexto(e, QStringLiteral("Nome"), dependente.getNome());
    // The birth date is written even when empty. The declaration's own dates, by contrast, are
    // left out unless filled.
    AtributosXML::setData(e, QStringLiteral("DataNascimento"), dependente.getDataNascimento());
}

QDomElement FabricaDependente::escrever(const Dependente& dependente, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, QStringLiteral("Dependente"));
    preencher(dependente, e);
    return e;
}

ElementoTextoXML FabricaDependente::escreverTexto(const Dependente& dependente)
{
    // The text form is built from the name alone and takes no namespace, unlike the QDomDocument
    // element in escrever.
    ElementoTextoXML e(QStringLiteral("Dependente"));
    preencher(dependente, e);
    return e;
}
