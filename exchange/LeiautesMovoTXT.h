#pragma once

#include "delivery/LeiautesTXT.h"

#include <QString>
#include <span>

// The record layouts of the capital-gains program's export file (family 4):
// the header "MO" and the records "16" and "60" to "66".
class LeiautesMovoTXT {
public:
    static constexpr int kFamiliaMovo = 4;

    // nullptr when the family has no layout for that type.
    static const LeiauteRegistroTXT* procurar(const QString& tipo);
    static std::span<const LeiauteRegistroTXT> todos();
};
