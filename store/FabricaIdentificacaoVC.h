#pragma once

#include "model/IdentificacaoVC.h"

#include <QDomDocument>
#include <QDomElement>

// The operation of a foreign-currency item as the element "IdentificacaoVC", and back.
class FabricaIdentificacaoVC {
public:
    static inline const QString kElemento = QStringLiteral("IdentificacaoVC");

    // A missing or unreadable attribute leaves the field at its initial value.
    template <typename Elemento>
    static IdentificacaoVC ler(const Elemento& elemento);
    static QDomElement escrever(const IdentificacaoVC& item, QDomDocument& documento, const QString& ns);
};
