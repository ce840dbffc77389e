#pragma once

#include "model/RendaVariavel.h"

#include <QDomDocument>
#include <QDomElement>

// One month of the variable-income demonstrative as a "RendaVariavel"
// element: the month's values as attributes, the common and day-trade
// results as the children "GCComuns" and "GCDayTrade".
class FabricaRendaVariavel {
public:
    static inline const QString kElemento = QStringLiteral("RendaVariavel");

    // Lenient: a missing or unreadable value, or a missing child, reads as 0;
    // a missing month number as 0, which no month has.
    template <typename Elemento>
    static RendaVariavel ler(const Elemento& e);
    static QDomElement escrever(const RendaVariavel& mes, QDomDocument& documento, const QString& ns);
};
