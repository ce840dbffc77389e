#pragma once

#include "model/CalculoPrazoGanhoCapital.h"

#include <QDomDocument>
#include <QDomElement>

// A month of an instalment sale as the element "CPGC", and back.
class FabricaCalculoPrazoGanhoCapital {
public:
    static inline const QString kElemento = QStringLiteral("CPGC");

    // A missing or unreadable attribute leaves the field at its initial value.
    template <typename Elemento>
    static CalculoPrazoGanhoCapital ler(const Elemento& elemento);
    static QDomElement escrever(const CalculoPrazoGanhoCapital& item, QDomDocument& documento, const QString& ns);
};
