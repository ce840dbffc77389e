#pragma once

#include "delivery/TRegistroTXT.h"

#include <QString>

// One record of the capital-gains program's export file. A type the file's
// layouts do not describe is only its frame: type, CPF and check field.
class TRegistroMovoTXT : public TRegistroTXT {
public:
    explicit TRegistroMovoTXT(const QString& tipo);

protected:
    void definirLeiaute(int familia, const QString& tipo) override;
};
