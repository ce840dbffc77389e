#pragma once

#include "model/BemParticipacaoSocietariaGanhoCapital.h"

#include <QDomDocument>
#include <QDomElement>
#include <memory>

// A shareholding of the capital-gains demonstrative as the element "Bem" of
// "BensParticipacao", with its cost sheets and acquisition costs, and back.
class FabricaBemParticipacaoSocietariaGanhoCapital {
public:
    // A missing or unreadable attribute leaves the field at its initial value.
    template <typename Elemento>
    static std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> ler(const Elemento& elemento);
    static QDomElement escrever(const BemParticipacaoSocietariaGanhoCapital& bem, QDomDocument& documento, const QString& ns);
};
