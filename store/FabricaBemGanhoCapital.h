#pragma once

#include "model/BemComumImovelMovelGanhoCapital.h"

#include <QDomDocument>
#include <QDomElement>

// The attributes and the instalment months that every item of the
// capital-gains demonstrative writes into its element "Bem", and the two that
// immovable and movable assets share. The factories of the three kinds build
// on it.
class FabricaBemGanhoCapital {
public:
    static inline const QString kElemento = QStringLiteral("Bem");

    static void escreverComuns(const BemGanhoCapital& bem, QDomElement& e, QDomDocument& documento, const QString& ns);
    // A missing or unreadable attribute leaves the field at its initial value.
    template <typename Elemento>
    static void lerComuns(const Elemento& e, BemGanhoCapital& bem);

    static void escreverComumImovelMovel(const BemComumImovelMovelGanhoCapital& bem, QDomElement& e);
    template <typename Elemento>
    static void lerComumImovelMovel(const Elemento& e, BemComumImovelMovelGanhoCapital& bem);
};
