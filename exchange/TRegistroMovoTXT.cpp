#include "TRegistroMovoTXT.h"

#include "LeiautesMovoTXT.h"

namespace {

constexpr TRegistroTXT::CampoLeiaute kMoldura[] = {
    {"NR_REG", "C2"},
    {"NR_CPF", "C11"},
    {"NR_CONTROLE", "N10"},
};

} // namespace

TRegistroMovoTXT::TRegistroMovoTXT(const QString& tipo)
{
    definirLeiaute(LeiautesMovoTXT::kFamiliaMovo, tipo);
}

void TRegistroMovoTXT::definirLeiaute(int /*familia*/, const QString& tipo)
{
    iniciarLeiaute(tipo);
    const LeiauteRegistroTXT* leiaute = LeiautesMovoTXT::procurar(tipo);
    adicionarCampos(leiaute ? leiaute->campos : std::span<const CampoLeiaute>(kMoldura));
    // The header starts with the system code, every other type with its type.
    if (!leiaute || tipo != u"MO")
        campo(QStringLiteral("NR_REG")).setTexto(tipo);
}
