#include "LeitorItensXML.h"

ElementoTextoXML LeitorItensXML::elemento(QXmlStreamReader& leitor)
{
    ElementoTextoXML elemento(leitor.name().toString());
    const QXmlStreamAttributes atributos = leitor.attributes();
    elemento.reservarAtributos(atributos.size());
    for (const QXmlStreamAttribute& atributo : atributos) {
        const QStringView nome = atributo.namespaceUri().isEmpty() ? atributo.qualifiedName() : atributo.name();
        elemento.setAttribute(nome.toString(), atributo.value().toString());
    }
    while (leitor.readNextStartElement())
        elemento.appendChild(LeitorItensXML::elemento(leitor));
    return elemento;
}
