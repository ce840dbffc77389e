#include "LeitorItensXML.h"

#include <QXmlStreamReader>

namespace {

// The names met so far, handed out again instead of a new copy: ten thousand
// items share the few names of their elements and attributes.
// The items of a list repeat their names in the same order, so the name
// seen after the last one handed out is tried first.
class Nomes {
public:
    QString de(QStringView nome)
    {
        if (proximo_ < vistos_.size() && vistos_.at(proximo_) == nome)
            return vistos_.at(proximo_++);
        for (qsizetype i = 0; i < vistos_.size(); ++i) {
            if (vistos_.at(i) == nome) {
                proximo_ = i + 1;
                return vistos_.at(i);
            }
        }
        vistos_.append(nome.toString());
        proximo_ = vistos_.size();
        return vistos_.last();
    }

private:
    QList<QString> vistos_;
    qsizetype proximo_ = 0;
};

// The element the reader stands on, with its attributes found as the tree
// finds them: one of no namespace by its whole name, one in a namespace by
// its local name, the later of two alike.
ElementoTextoXML elementoLido(const QXmlStreamReader& leitor, Nomes& nomes)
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
    itens.clear();
    QXmlStreamReader leitor(documento);
    Nomes nomes;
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
