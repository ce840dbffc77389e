#pragma once

#include "LinhaResumo.h"

#include "model/IdDeclaracao.h"

#include <QHash>
#include <QList>
#include <QStringList>

class IFachadaVAXO;

// The summary of a declaration, described once for every front end (the
// command line's `resumo`, the summary screens, the printed summary): for
// each model the rows of its calculation grouped in the screens' sections,
// then the rows of the special demonstratives. Worked out when built;
// nothing is saved.
class ResumoDeclaracao {
public:
    static inline const QString kCampoMaximoQuotas = QStringLiteral("QT_MAX_QUOTAS");

    // As the summary screens do: the maximum number of quotas first, which
    // puts the chosen number in step with the balance; then, with a balance
    // to pay, the chosen number held within 1 and the maximum, as the quota
    // spinner holds it.
    ResumoDeclaracao(IFachadaVAXO& fachada, const IdDeclaracao& id);

    bool isCompleta() const { return completa_; }
    int getMaximoQuotas() const { return maximoQuotas_; }

    // Every row in the order the screens show them, section after section.
    const QList<LinhaResumo>& linhas() const { return linhas_; }
    // The sections in that order.
    QStringList secoes() const;
    // The row of a field; null when the model has none of that name.
    const LinhaResumo* linha(const QString& campo) const;
    // The fields of the model's summary record ("20" full, "18" simplified)
    // in the record's order, then the demonstratives' values.
    const QStringList& camposDoRegistro() const { return camposDoRegistro_; }
    // The value of a field of the record or of a row; 0 for an unknown name.
    // A simplified declaration also answers the transports of the special
    // demonstratives, "TR_01" to "TR_08" with "TR_SUBTOTAL_ISENTOS" and
    // "TR_SUBTOTAL_EXCLUSIVOS", which no row shows.
    double valor(const QString& campo) const { return valores_.value(campo); }
    static bool isContagem(const QString& campo)
    {
        return campo == u"NR_QUOTAS" || campo == kCampoMaximoQuotas;
    }

private:
    bool completa_ = false;
    int maximoQuotas_ = 0;
    QList<LinhaResumo> linhas_;
    QStringList camposDoRegistro_;
    QHash<QString, double> valores_;
};
