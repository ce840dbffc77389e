#pragma once

#include "model/IdDeclaracao.h"

#include <QList>
#include <QString>
#include <functional>

// One row of a declaration's summary as the printed summary shows it: the
// field of the delivery file's summary record it belongs to ("VR_RENDJUR"),
// its caption, its value, the title of the section it is shown under, and
// whether the value is a count (the quotas) rather than an amount.
struct LinhaResumo {
    QString campo;
    QString legenda;
    double valor = 0;
    QString secao;
    bool contagem = false;
};

// The summary of the declaration of an identity: the rows of its model in
// their order, then the special demonstratives' rows. The one description
// of the summary that the screens and the command line share serves it.
using FonteResumo = std::function<QList<LinhaResumo>(const IdDeclaracao&)>;
