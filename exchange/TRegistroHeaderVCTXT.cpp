#include "TRegistroHeaderVCTXT.h"

#include <array>

namespace {

using C = TRegistroTXT::CampoLeiaute;

constexpr std::array<C, 20> kHeader{{ // 221 characters
    {"SISTEMA", "C8"},          // 1-8 system code, "MOKA2002"
    {"ANO", "N4"},              // 9-12 year
    {"IN_COMPLETA", "C1"},      // 13 model of the declaration
    {"IN_RETIFICADORA", "C1"},  // 14 rectifying declaration
    {"CD_SITESP", "C1"},        // 15 special situation
    {"NR_CPF", "N11"},          // 16-26 declarant's CPF
    {"FILLER1", "C3"},          // 27-29 blanks
    {"NM_NOME", "C60"},         // 30-89 declarant's name
    {"FILLER2", "C4"},          // 90-93 blanks
    {"CGC_SW", "N14"},          // 94-107 maker of the program
    {"NR_VERSAO", "N3"},        // 108-110 program version
    {"NR_INSTALACAO", "C28"},   // 111-138 installation number
    {"IN_MULT_VOL", "C1"},      // 139 several volumes
    {"IN_MIDIA", "C1"},         // 140 medium
    {"IN_TIPO_CONT", "C1"},     // 141 kind of taxpayer
    {"NR_HASH", "N10"},         // 142-151 file hash
    {"FILLER3", "C6"},          // 152-157 blanks
    {"VERSAO_WINDOWS", "N1"},   // 158 operating system
    {"FILLER4", "C53"},         // 159-211 blanks
    {"NR_CONTROLE", "N10"},     // 212-221 control number, not compared
}};

} // namespace

TRegistroHeaderVCTXT::TRegistroHeaderVCTXT()
{
    definirLeiaute(0, kTipo);
}

void TRegistroHeaderVCTXT::definirLeiaute(int /*familia*/, const QString& tipo)
{
    iniciarLeiaute(tipo);
    adicionarCampos(kHeader);
}
