#pragma once

#include "delivery/TRegistroTXT.h"

#include <QString>

// One line of the export of the rural bookkeeping program (TALHA 2002): line code, month,
// description, amount as text and a check field, 55 characters. Only family
// 8 has this layout; another family gives an empty record.
class TRegistroAtividadeRuralTXT : public TRegistroTXT {
public:
    static constexpr int kFamilia = 8;
    static constexpr int kTamanho = 55;

    explicit TRegistroAtividadeRuralTXT(int familia = kFamilia, const QString& tipo = QString());

protected:
    void definirLeiaute(int familia, const QString& tipo) override;
};
