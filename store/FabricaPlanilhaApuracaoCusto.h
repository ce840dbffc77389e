#pragma once

#include "model/PlanilhaApuracaoCusto.h"

#include <QDomDocument>
#include <QDomElement>

// A cost-sheet line of a shareholding as the element "PAC", and back.
class FabricaPlanilhaApuracaoCusto {
public:
    static inline const QString kElemento = QStringLiteral("PAC");

    // A missing or unreadable attribute leaves the field at its initial value.
    template <typename Elemento>
    static PlanilhaApuracaoCusto ler(const Elemento& elemento);
    static QDomElement escrever(const PlanilhaApuracaoCusto& item, QDomDocument& documento, const QString& ns);
};
