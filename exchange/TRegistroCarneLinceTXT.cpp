#include "TRegistroCarneLinceTXT.h"

#include <array>

namespace {

constexpr std::array<TRegistroTXT::CampoLeiaute, 5> kLinha{{ // 55 characters
    {"CL_ID", "C4"},     // 1-4 line code
    {"CL_MES", "C2"},    // 5-6 month, 1 to 12
    {"CL_DESCR", "C30"}, // 7-36 description
    {"CL_VALOR", "C14"}, // 37-50 amount as text, "." as the decimal point
    {"CL_HASH", "C5"},   // 51-55 the other program's check field
}};

} // namespace

TRegistroCarneLinceTXT::TRegistroCarneLinceTXT(int familia, const QString& tipo)
{
    definirLeiaute(familia, tipo);
}

void TRegistroCarneLinceTXT::definirLeiaute(int familia, const QString& tipo)
{
    iniciarLeiaute(tipo);
    if (familia == kFamilia)
        adicionarCampos(kLinha);
}
