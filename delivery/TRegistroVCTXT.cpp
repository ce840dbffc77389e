/*
 * Builds the records "70" to "78" from the foreign-currency layout table, whatever family the
 * caller names. When the table has no fields for the type, a three-field frame of type, CPF and
 * control stands in.
 */
#include "TRegistroVCTXT.h"

#include "LeiautesTXT.h"

#include <array>

namespace {

constexpr std::array<TRegistroTXT::CampoLeiaute, 3> kMoldura{{
    {"NR_REG", "C2"},
    {"NR_CPF", "C11"},
    {"NR_CONTROLE", "N10"},
}};

} // namespace

TRegistroVCTXT::TRegistroVCTXT(const QString& tipo)
    : TRegistroVCTXT(tipo, false)
{
}

TRegistroVCTXT::TRegistroVCTXT(const QString& tipo, bool opcional)
{
    definirLeiaute(LeiautesTXT::kFamiliaVariacaoCambial, tipo);
    setOpcional(opcional);
}

void TRegistroVCTXT::definirLeiaute(int /*familia*/, const QString& tipo)
{
    iniciarLeiaute(tipo);
    const LeiauteRegistroTXT* leiaute = LeiautesTXT::procurar(LeiautesTXT::kFamiliaVariacaoCambial, tipo);
    if (leiaute && leiaute->campos.size() > 0)
        adicionarCampos(leiaute->campos);
    else
        adicionarCampos(kMoldura);
    // Whichever layout was chosen, the type code is written into NR_REG, so a fresh record already
    // carries its own type.
    campo(QStringLiteral("NR_REG")).setTexto(tipo);
}
