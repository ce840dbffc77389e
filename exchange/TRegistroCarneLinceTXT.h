#pragma once

#include "delivery/TRegistroTXT.h"

#include <QString>

// One line of the export of the monthly-payment program (Carnê-lince 2002): line code, month,
// description, amount as text and a check field, 55 characters. Only family
// 2 has this layout; another family gives an empty record.
class TRegistroCarneLinceTXT : public TRegistroTXT {
public:
    static constexpr int kFamilia = 2;
    static constexpr int kTamanho = 55;

    explicit TRegistroCarneLinceTXT(int familia = kFamilia, const QString& tipo = QString());

protected:
    void definirLeiaute(int familia, const QString& tipo) override;
};
