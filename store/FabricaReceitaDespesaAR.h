#pragma once

#include "model/ReceitaDespesaAR.h"

#include <QDomDocument>
#include <QDomElement>

// One Brazil month as an "RDAR" element, and back.
class FabricaReceitaDespesaAR {
public:
    static inline const QString kElemento = QStringLiteral("RDAR");

    // A missing month number reads as 0, which no month has.
    static ReceitaDespesaAR ler(const QDomElement& e);
    static QDomElement escrever(const ReceitaDespesaAR& mes, QDomDocument& documento, const QString& ns);
};
