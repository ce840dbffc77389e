#pragma once

#include "model/VariacaoCambial.h"

#include <QDomDocument>
#include <QDomElement>
#include <memory>

// An item of the foreign-currency demonstrative as the element "Variacao" of
// its kind's list, and back. The kind (VariacaoCambial::kReais ... kEspecie)
// decides which attributes and children are written and which class is
// built on reading.
class FabricaVariacaoCambial {
public:
    static inline const QString kElemento = QStringLiteral("Variacao");

    // Raises EChamadaInvalida when the item is not of the kind's class or the
    // kind is unknown.
    static QDomElement escrever(const VariacaoCambial& item, int tipo, QDomDocument& documento, const QString& ns);
    // A missing or unreadable attribute leaves the field at its initial
    // value; an unknown kind gives none.
    template <typename Elemento>
    static std::unique_ptr<VariacaoCambial> ler(const Elemento& elemento, int tipo);
};
