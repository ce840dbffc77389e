#pragma once

#include "model/ApuracaoVCEstrangeira.h"
#include "model/ApuracaoVCReal.h"

#include <QDomDocument>
#include <QDomElement>

// An assessment of a foreign-currency item written into a given element (the
// item's "Variacao", or "ApuracaoReal" / "ApuracaoEstrangeira" of a mixed
// item): its values as attributes and its instalments as a child list. A
// missing or unreadable attribute leaves the field at its initial value.
class FabricaApuracaoVC {
public:
    static void escreverReal(const ApuracaoVCReal& apuracao, QDomElement& e, QDomDocument& documento, const QString& ns);
    static void lerReal(const QDomElement& e, ApuracaoVCReal& apuracao);
    static void escreverEstrangeira(const ApuracaoVCEstrangeira& apuracao, QDomElement& e, QDomDocument& documento,
                                    const QString& ns);
    static void lerEstrangeira(const QDomElement& e, ApuracaoVCEstrangeira& apuracao);

private:
    static void escreverApuracao(const ApuracaoVC& apuracao, QDomElement& e);
    static void lerApuracao(const QDomElement& e, ApuracaoVC& apuracao);
};
