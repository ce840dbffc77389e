#pragma once

#include "model/CustoAquisicaoParticipacaoSocietaria.h"

#include <QDomDocument>
#include <QDomElement>

// The acquisition cost of a kind of share as the element "CAPS", and back.
class FabricaCustoAquisicaoParticipacaoSocietaria {
public:
    static inline const QString kElemento = QStringLiteral("CAPS");

    // A missing or unreadable attribute leaves the field at its initial value.
    template <typename Elemento>
    static CustoAquisicaoParticipacaoSocietaria ler(const Elemento& elemento);
    static QDomElement escrever(const CustoAquisicaoParticipacaoSocietaria& item, QDomDocument& documento, const QString& ns);
};
