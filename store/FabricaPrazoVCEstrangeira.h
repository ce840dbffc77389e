#pragma once

#include "model/PrazoVCEstrangeira.h"

#include <QDomDocument>
#include <QDomElement>

// An instalment in foreign currency as the element "PRAZOVC" with the rate
// and the gain in reais, and back.
class FabricaPrazoVCEstrangeira {
public:
    static inline const QString kElemento = QStringLiteral("PRAZOVC");

    // A missing or unreadable attribute leaves the field at its initial value.
    template <typename Elemento>
    static PrazoVCEstrangeira ler(const Elemento& elemento);
    static QDomElement escrever(const PrazoVCEstrangeira& item, QDomDocument& documento, const QString& ns);
};
