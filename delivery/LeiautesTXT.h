#pragma once

#include "TRegistroTXT.h"

#include <QString>
#include <span>

// The layout of one record type of one family, with its stated line length.
struct LeiauteRegistroTXT {
    int familia;
    const char* tipo;
    int tamanho;
    std::span<const TRegistroTXT::CampoLeiaute> campos;
};

// Every record layout the program reads or writes.
class LeiautesTXT {
public:
    // The records 70 to 78 keep one layout whatever the family of the file.
    static constexpr int kFamiliaVariacaoCambial = 0;

    static constexpr int kFamiliaDeclaracao = 1;
    static constexpr int kFamiliaAnterior = 5;
    static constexpr int kFamiliaRecibo = 6;
    static constexpr int kFamiliaGateway = 9;
    static constexpr int kFamiliaControlBin = 10;

    // nullptr when the family has no layout for that type.
    static const LeiauteRegistroTXT* procurar(int familia, const QString& tipo);
    static std::span<const LeiauteRegistroTXT> todos();
};
