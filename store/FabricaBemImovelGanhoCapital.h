#pragma once

#include "model/BemImovelGanhoCapital.h"

#include <QDomDocument>
#include <QDomElement>
#include <memory>

// An immovable asset of the capital-gains demonstrative as the element "Bem" of
// "BensImoveis", with its reduction lines, and back.
class FabricaBemImovelGanhoCapital {
public:
    // A missing or unreadable attribute leaves the field at its initial value.
    template <typename Elemento>
    static std::unique_ptr<BemImovelGanhoCapital> ler(const Elemento& elemento);
    static QDomElement escrever(const BemImovelGanhoCapital& bem, QDomDocument& documento, const QString& ns);
};
