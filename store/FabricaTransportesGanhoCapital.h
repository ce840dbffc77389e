#pragma once

#include "model/TransportesGanhoCapital.h"

#include <QDomDocument>
#include <QDomElement>

// The capital-gains transports as the element "TransportesMovo", and back.
class FabricaTransportesGanhoCapital {
public:
    static inline const QString kElemento = QStringLiteral("TransportesMovo");

    // A missing or unreadable attribute leaves the field at its initial value.
    template <typename Elemento>
    static TransportesGanhoCapital ler(const Elemento& elemento);
    static QDomElement escrever(const TransportesGanhoCapital& item, QDomDocument& documento, const QString& ns);
};
