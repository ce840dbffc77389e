#pragma once

#include "tables/ElementoTabela.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <memory>

// A table row as a ficha document keeps it: an element of its own name in the
// store's namespace, with the attributes "Codigo" and "Descricao".
class FabricaElementoTabela {
public:
    // An attribute whose value is empty is left out.
    static QDomElement criarElemento(QDomDocument& documento, const QString& namespaceUri, const QString& nome,
                                     const ElementoTabela& elemento);
    // A null element (one the document does not have) reads as an empty code
    // and description, and so does a missing attribute.
    static std::unique_ptr<ElementoTabela> lerElemento(const QDomElement& elemento);
};
