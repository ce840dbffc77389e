#include "FabricaDependente.h"

#include "AtributosXML.h"

#include "tables/Validador.h"

std::unique_ptr<Dependente> FabricaDependente::ler(const QDomElement& elemento, const IdDeclaracao&)
{
    auto dependente = std::make_unique<Dependente>();
    dependente->setCodigo(AtributosXML::texto(elemento, QStringLiteral("Codigo")));
    dependente->setCPF(AtributosXML::texto(elemento, QStringLiteral("CPF")));
    dependente->setNome(AtributosXML::texto(elemento, QStringLiteral("Nome")));
    dependente->setDataNascimento(
        AtributosXML::data(elemento, QStringLiteral("DataNascimento"), Validador::dataVazia()));
    return dependente;
}

QDomElement FabricaDependente::escrever(const Dependente& dependente, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, QStringLiteral("Dependente"));
    AtributosXML::setTexto(e, QStringLiteral("Codigo"), dependente.getCodigo());
    AtributosXML::setTexto(e, QStringLiteral("CPF"), dependente.getCPF());
    AtributosXML::setTexto(e, QStringLiteral("Nome"), dependente.getNome());
    AtributosXML::setData(e, QStringLiteral("DataNascimento"), dependente.getDataNascimento());
    return e;
}
