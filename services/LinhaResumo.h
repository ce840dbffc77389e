#pragma once

#include <QString>

// One row of a declaration's summary: the field of the delivery file's
// summary record it fills (or the name of a value no record carries, such as
// "QT_MAX_QUOTAS" or the demonstratives' "AR_RESTRIB_BRASIL"), its caption,
// the section of the summary screens it belongs to, and its value, an amount
// or, for the quotas, a count.
struct LinhaResumo {
    QString campo;
    QString legenda;
    QString secao;
    double valor = 0;
    bool contagem = false;
};
