#pragma once

#include "delivery/TRegistroTXT.h"

#include <QString>

// The header "MO" that the foreign-currency program puts before the records
// "70" to "78" of its export: the program's system code and the declarant's
// CPF are what this program reads of it.
class TRegistroHeaderVCTXT : public TRegistroTXT {
public:
    static inline const QString kTipo = QStringLiteral("MO");
    static constexpr int kTamanho = 221;

    TRegistroHeaderVCTXT();

protected:
    void definirLeiaute(int familia, const QString& tipo) override;
};
