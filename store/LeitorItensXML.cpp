#include "LeitorItensXML.h"

#include <QXmlStreamReader>

bool LeitorItensXML::ler(const QByteArray& documento, QList<ElementoTextoXML>& itens)
{
    itens.clear();
    QXmlStreamReader leitor(documento);
    int profundidade = 0; // 1 the root, 2 the ficha, 3 its items
    while (!leitor.atEnd()) {
        const QXmlStreamReader::TokenType token = leitor.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++profundidade;
            if (profundidade != 3)
                continue;
            ElementoTextoXML item(leitor.name().toString());
            const QXmlStreamAttributes atributos = leitor.attributes();
            // Found as the tree finds them: one of no namespace by its whole
            // name, one in a namespace by its local name, the later of two
            // alike.
            for (const QXmlStreamAttribute& atributo : atributos) {
                const QStringView nome = atributo.namespaceUri().isEmpty() ? atributo.qualifiedName() : atributo.name();
                item.setAttribute(nome.toString(), atributo.value().toString());
            }
            itens.append(std::move(item));
        } else if (token == QXmlStreamReader::EndElement) {
            --profundidade;
        }
    }
    if (leitor.hasError()) {
        itens.clear();
        return false;
    }
    return true;
}
