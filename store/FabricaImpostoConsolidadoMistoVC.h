#pragma once

#include "model/ImpostoConsolidadoMistoVC.h"

#include <QDomDocument>
#include <QDomElement>

// A consolidated-tax entry of a mixed item as the element "ICMVC", and back.
class FabricaImpostoConsolidadoMistoVC {
public:
    static inline const QString kElemento = QStringLiteral("ICMVC");

    // A missing or unreadable attribute leaves the field at its initial value.
    template <typename Elemento>
    static ImpostoConsolidadoMistoVC ler(const Elemento& elemento);
    static QDomElement escrever(const ImpostoConsolidadoMistoVC& item, QDomDocument& documento, const QString& ns);
};
