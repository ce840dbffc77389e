#pragma once

#include "model/TransportesVariacaoCambial.h"

#include <QDomDocument>
#include <QDomElement>

// The foreign-currency transports as the element "TransportesVC", and back.
class FabricaTransportesVariacaoCambial {
public:
    static inline const QString kElemento = QStringLiteral("TransportesVC");

    // A missing or unreadable attribute leaves the field at its initial value.
    template <typename Elemento>
    static TransportesVariacaoCambial ler(const Elemento& elemento);
    static QDomElement escrever(const TransportesVariacaoCambial& item, QDomDocument& documento, const QString& ns);
};
