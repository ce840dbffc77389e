#pragma once

#include "model/IdDeclaracao.h"

#include <QDomDocument>
#include <QDomElement>

// The "IdDeclaracao" element of the register and of each declaration
// document: six attributes, no children.
class FabricaIdDeclaracao {
public:
    static QDomElement escrever(const IdDeclaracao& id, QDomDocument& documento, const QString& ns);
    // None for a null element or one without identifier.
    static IdDeclaracaoPtr ler(const QDomElement& elemento);
};
