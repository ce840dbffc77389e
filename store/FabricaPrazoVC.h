#pragma once

#include "model/PrazoVC.h"

#include <QDomDocument>
#include <QDomElement>

// An instalment in reais as the element "PRAZOVC", and back.
class FabricaPrazoVC {
public:
    static inline const QString kElemento = QStringLiteral("PRAZOVC");

    // A missing or unreadable attribute leaves the field at its initial value.
    template <typename Elemento>
    static PrazoVC ler(const Elemento& elemento);
    static QDomElement escrever(const PrazoVC& item, QDomDocument& documento, const QString& ns);
};
