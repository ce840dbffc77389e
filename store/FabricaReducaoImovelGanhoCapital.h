#pragma once

#include "model/ReducaoImovelGanhoCapital.h"

#include <QDomDocument>
#include <QDomElement>

// A reduction line of a property as the element "Reducao", and back.
class FabricaReducaoImovelGanhoCapital {
public:
    static inline const QString kElemento = QStringLiteral("Reducao");

    // A missing or unreadable attribute leaves the field at its initial value.
    template <typename Elemento>
    static ReducaoImovelGanhoCapital ler(const Elemento& elemento);
    static QDomElement escrever(const ReducaoImovelGanhoCapital& item, QDomDocument& documento, const QString& ns);
};
