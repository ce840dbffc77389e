#pragma once

#include "model/Conjuge.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// The spouse's figures as the element "Conjuge" inside "Contribuinte".
class FabricaConjuge {
public:
    static inline const QString kElemento = QStringLiteral("Conjuge");

    // "CPF" is written only when there is one.
    static QDomElement escrever(const Conjuge& conjuge, QDomDocument& documento, const QString& ns);
    // Lenient: a missing element or attribute reads as the default.
    static Conjuge ler(const QDomElement& elemento);
};
