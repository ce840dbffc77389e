#pragma once

#include "model/Contribuinte.h"
#include "model/IdDeclaracao.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <memory>

// The taxpayer ficha as the element "Contribuinte", with its table elements,
// address and spouse as children.
class FabricaContribuinte {
public:
    static inline const QString kElemento = QStringLiteral("Contribuinte");

    static QDomElement escrever(const Contribuinte& contribuinte, QDomDocument& documento, const QString& ns);
    // Lenient: a missing element or attribute reads as the default.
    static std::unique_ptr<Contribuinte> ler(const QDomElement& elemento, const IdDeclaracao& id);
    // A fresh, empty taxpayer.
    static std::unique_ptr<Contribuinte> criar(const IdDeclaracao& id);
};
