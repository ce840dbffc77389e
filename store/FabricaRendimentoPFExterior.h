#pragma once

#include "model/RendimentoPFExterior.h"

#include <QDomDocument>
#include <QDomElement>
#include <memory>

// One month as a "RendimentoPFExterior" element of "RendsPF".
class FabricaRendimentoPFExterior {
public:
    static std::unique_ptr<RendimentoPFExterior> ler(const QDomElement& e);
    static QDomElement escrever(const RendimentoPFExterior& mes, QDomDocument& documento, const QString& ns);
};
