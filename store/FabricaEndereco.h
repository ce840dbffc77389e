#pragma once

#include "model/Endereco.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// The taxpayer's address as the element "Endereco" inside "Contribuinte".
class FabricaEndereco {
public:
    static inline const QString kElemento = QStringLiteral("Endereco");

    static QDomElement escrever(const Endereco& endereco, QDomDocument& documento, const QString& ns);
    // Lenient: a missing element or attribute reads as the default.
    static Endereco ler(const QDomElement& elemento);
};
