#pragma once

#include "model/ColecaoRendaVariavel.h"

#include <QDomDocument>
#include <QDomElement>

// The twelve months as the "RendaVariaveis" container of the declaration
// document.
class FabricaColecaoRendaVariavel {
public:
    static inline const QString kElemento = QStringLiteral("RendaVariaveis");

    // Only the "RendaVariavel" children count; the months follow the rules
    // of the collection (first record of each month, the missing ones zero).
    template <typename Elemento>
    static ColecaoRendaVariavel ler(const Elemento& e);
    static QDomElement escrever(const ColecaoRendaVariavel& meses, QDomDocument& documento, const QString& ns);
};
