#pragma once

#include "model/RendimentoPFExterior.h"

#include <QDomDocument>
#include <QDomElement>
#include <memory>
#include <vector>

using MesesRendimentosPF = std::vector<std::unique_ptr<RendimentoPFExterior>>;

// The twelve months as the "RendsPF" element.
class FabricaColecaoRendimentosPF {
public:
    static constexpr int kMeses = 12;

    // Always the twelve months 1 to 12, in order: each item fills the month
    // its "Mes" names; an item naming no month is ignored and a month with
    // no item stays at zero.
    static MesesRendimentosPF ler(const QDomElement& rendsPF);
    static QDomElement escrever(const MesesRendimentosPF& meses, QDomDocument& documento, const QString& ns);
    // The element of a declaration that has typed nothing: twelve months at zero.
    static QDomElement escreverVazio(QDomDocument& documento, const QString& ns);
};
