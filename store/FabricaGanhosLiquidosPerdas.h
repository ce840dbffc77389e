#pragma once

#include "model/GanhosLiquidosPerdas.h"

#include <QDomDocument>
#include <QDomElement>

// The thirteen market results of a month as the attributes of "GCComuns" or
// "GCDayTrade", in market order.
class FabricaGanhosLiquidosPerdas {
public:
    // The attribute of each market ("MercVistaAcoes" ...).
    static QString atributo(int mercado);

    // A null element or a missing or unreadable attribute reads as 0.
    template <typename Elemento>
    static GanhosLiquidosPerdas ler(const Elemento& e);
    static QDomElement escrever(const GanhosLiquidosPerdas& valores, const QString& nome, QDomDocument& documento,
                                const QString& ns);
};
