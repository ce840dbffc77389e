#include "LeitorItensXML.h"

#include "LeitorItensSimplesXML.h"
#include "NomesLidosXML.h"

#include <QXmlStreamReader>

namespace {

// The element the reader stands on, with its attributes found as the tree
// finds them: one of no namespace by its whole name, one in a namespace by
// its local name, the later of two alike.
ElementoTextoXML elementoLido(const QXmlStreamReader& leitor, NomesLidosXML& nomes)
{
    ElementoTextoXML elemento(nomes.de(leitor.name()));
    const QXmlStreamAttributes atributos = leitor.attributes();
    elemento.reservarAtributos(atributos.size());
    for (const QXmlStreamAttribute& atributo : atributos) {
        const QStringView nome = atributo.namespaceUri().isEmpty() ? atributo.qualifiedName() : atributo.name();
        elemento.setAttribute(nomes.de(nome), atributo.value().toString());
    }
    return elemento;
}

} // namespace

bool LeitorItensXML::ler(const QByteArray& documento, QList<ElementoTextoXML>& itens)
{
    return LeitorItensSimplesXML::ler(documento, itens) || lerComStream(documento, itens);
}

bool LeitorItensXML::lerComStream(const QByteArray& documento, QList<ElementoTextoXML>& itens)
{
    itens.clear();
    QXmlStreamReader leitor(documento);
    NomesLidosXML nomes;
    int profundidade = 0; // 1 the root, 2 the ficha, 3 its items
    // The item being read and the elements open inside it, each taken into
    // its parent when it closes.
    QList<ElementoTextoXML> abertos;
    while (!leitor.atEnd()) {
        const QXmlStreamReader::TokenType token = leitor.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++profundidade;
            if (profundidade >= 3)
                abertos.append(elementoLido(leitor, nomes));
        } else if (token == QXmlStreamReader::EndElement) {
            if (profundidade >= 3) {
                ElementoTextoXML fechado = abertos.takeLast();
                if (abertos.isEmpty())
                    itens.append(std::move(fechado));
                else
                    abertos.last().appendChild(std::move(fechado));
            }
            --profundidade;
        }
    }
    if (leitor.hasError()) {
        itens.clear();
        return false;
    }
    return true;
}
