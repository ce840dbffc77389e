#include "TRegistroAtividadeRuralTXT.h"

#include <array>

namespace {

constexpr std::array<TRegistroTXT::CampoLeiaute, 5> kLinha{{ // 55 characters
    {"AR_ID", "C4"},     // 1-4 line code
    {"AR_MES", "C2"},    // 5-6 month, 1 to 12
    {"AR_DESCR", "C30"}, // 7-36 description
    {"AR_VALOR", "C14"}, // 37-50 amount as text, "." as the decimal point
    {"AR_HASH", "C5"},   // 51-55 the other program's check field
}};

} // namespace

TRegistroAtividadeRuralTXT::TRegistroAtividadeRuralTXT(int familia, const QString& tipo)
{
    definirLeiaute(familia, tipo);
}

void TRegistroAtividadeRuralTXT::definirLeiaute(int familia, const QString& tipo)
{
    iniciarLeiaute(tipo);
    if (familia == kFamilia)
        adicionarCampos(kLinha);
}
