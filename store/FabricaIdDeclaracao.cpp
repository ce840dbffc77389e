/*
 * Writes a declaration's identity as six attributes of one "IdDeclaracao" element and reads it
 * back into a shared IdDeclaracao. The amended flag goes through TClasseStr's text conversion; the
 * two other booleans are plain "true"/other text.
 */
#include "FabricaIdDeclaracao.h"

#include "AtributosXML.h"

QDomElement FabricaIdDeclaracao::escrever(const IdDeclaracao& id, QDomDocument& documento, const QString& ns)
{
    QDomElement e = documento.createElementNS(ns, QStringLiteral("IdDeclaracao"));
    AtributosXML::setTexto(e, QStringLiteral("IDDeclaracao"), id.getIdDeclaracao());
    AtributosXML::setTexto(e, QStringLiteral("CPF"), id.getCPF());
    AtributosXML::setTexto(e, QStringLiteral("Nome"), id.getNome());
    AtributosXML::setBooleano(e, QStringLiteral("Gerada"), id.isGerada());
    AtributosXML::setFlag(e, QStringLiteral("Retificadora"), id.getRetificadora());
    AtributosXML::setBooleano(e, QStringLiteral("Completa"), id.isCompleta());
    return e;
}

IdDeclaracaoPtr FabricaIdDeclaracao::ler(const QDomElement& e)
{
    // The caller gets nullptr and must test it before use; the other attributes are not looked at
    // in that case.
    if (e.isNull() || e.attribute(QStringLiteral("IDDeclaracao")).isEmpty())
        return nullptr;
    auto id = std::make_shared<IdDeclaracao>();
    id->setIdDeclaracao(e.attribute(QStringLiteral("IDDeclaracao")));
    id->setCPF(e.attribute(QStringLiteral("CPF")));
    id->setNome(e.attribute(QStringLiteral("Nome")));
    // Only the exact text "true" reads as true; "True", "1" or a missing attribute all read as
    // false.
    id->setGerada(e.attribute(QStringLiteral("Gerada")) == u"true");
    id->setRetificadora(TClasseStr::TextoParaFlag(e.attribute(QStringLiteral("Retificadora"))));
    id->setCompleta(e.attribute(QStringLiteral("Completa")) == u"true");
    return id;
}
