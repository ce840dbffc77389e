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
    template <typename Elemento>
    static void lerReal(const Elemento& e, ApuracaoVCReal& apuracao);
    static void escreverEstrangeira(const ApuracaoVCEstrangeira& apuracao, QDomElement& e, QDomDocument& documento,
                                    const QString& ns);
    template <typename Elemento>
    static void lerEstrangeira(const Elemento& e, ApuracaoVCEstrangeira& apuracao);

private:
    static void escreverApuracao(const ApuracaoVC& apuracao, QDomElement& e);
    template <typename Elemento>
    static void lerApuracao(const Elemento& e, ApuracaoVC& apuracao);
};
