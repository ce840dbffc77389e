#pragma once

#include "model/BemMovelGanhoCapital.h"

#include <QDomDocument>
#include <QDomElement>
#include <memory>

// A movable asset of the capital-gains demonstrative as the element "Bem" of
// "BensMoveis", and back.
class FabricaBemMovelGanhoCapital {
public:
    // A missing or unreadable attribute leaves the field at its initial value.
    template <typename Elemento>
    static std::unique_ptr<BemMovelGanhoCapital> ler(const Elemento& elemento);
    static QDomElement escrever(const BemMovelGanhoCapital& bem, QDomDocument& documento, const QString& ns);
};
