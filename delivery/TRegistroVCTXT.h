#pragma once

#include "TRegistroTXT.h"

#include <QString>

// The records 70 to 78 of the foreign-currency gains, one layout whatever the
// file: the delivery file and the foreign-currency program's export share them.
// Their frame fields count as content.
class TRegistroVCTXT : public TRegistroTXT {
public:
    explicit TRegistroVCTXT(const QString& tipo);
    TRegistroVCTXT(const QString& tipo, bool opcional);

protected:
    void definirLeiaute(int familia, const QString& tipo) override;
};
