#include "LeitorItensXML.h"

const QString& LeitorItensXML::nome(QStringView lido)
{
    auto achado = nomes_.constFind(lido);
    if (achado == nomes_.cend()) {
        const QString novo = lido.toString();
        achado = nomes_.insert(QStringView(novo), novo);
    }
    return achado.value();
}

ElementoTextoXML LeitorItensXML::elemento(QXmlStreamReader& leitor)
{
    ElementoTextoXML elemento(nome(leitor.name()));
    const QXmlStreamAttributes atributos = leitor.attributes();
    elemento.reservarAtributos(atributos.size());
    // Only an attribute in a namespace can share its name with another.
    bool emNamespace = false;
    for (const QXmlStreamAttribute& atributo : atributos)
        emNamespace = emNamespace || !atributo.namespaceUri().isEmpty();
    for (const QXmlStreamAttribute& atributo : atributos) {
        if (emNamespace) {
            const QStringView lido = atributo.namespaceUri().isEmpty() ? atributo.qualifiedName() : atributo.name();
            elemento.setAttribute(nome(lido), atributo.value().toString());
        } else {
            elemento.acrescentarAtributo(nome(atributo.qualifiedName()), atributo.value().toString());
        }
    }
    while (leitor.readNextStartElement())
        elemento.appendChild(this->elemento(leitor));
    return elemento;
}
