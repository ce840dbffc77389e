#include "LeiauteBytesTXT.h"

#include "core/Cp1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr int kTamanhoControle = 10;
// The longest number a field holds without the full parse of its text.
constexpr int kMaiorNumeroDireto = 18;

// The bytes whose characters a field's text loses when it is trimmed.
const std::array<bool, 256>& espacos()
{
    static const std::array<bool, 256> tabela = [] {
        std::array<bool, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            t[static_cast<std::size_t>(b)] = Cp1252::decodificar(QByteArrayView(&byte, 1)).at(0).isSpace();
        }
        return t;
    }();
    return tabela;
}

bool espaco(char c)
{
    static const std::array<bool, 256>& tabela = espacos();
    return tabela[static_cast<unsigned char>(c)];
}

bool digitos(QByteArrayView campo)
{
    // A byte mask and no branch in the loop: the compiler checks sixteen
    // bytes at a time.
    std::uint8_t fora = 0;
    for (const char c : campo)
        fora |= static_cast<std::uint8_t>(-static_cast<int>(static_cast<std::uint8_t>(c - '0') > 9));
    return fora == 0 && !campo.isEmpty();
}

// Where the blanks that pad a field start: eight bytes at a time, as a text
// field is often mostly padding.
qsizetype fimDoTexto(QByteArrayView campo)
{
    constexpr std::uint64_t kBrancos = 0x2020202020202020ULL;
    qsizetype fim = campo.size();
    while (fim >= 8) {
        std::uint64_t bloco;
        std::memcpy(&bloco, campo.data() + fim - 8, sizeof bloco);
        if (bloco != kBrancos)
            break;
        fim -= 8;
    }
    while (fim > 0 && campo.at(fim - 1) == ' ')
        --fim;
    return fim;
}

// A text that starts at the field's first column and is padded with blanks
// to its width: trimming and writing it back gives the same bytes.
bool textoAlinhado(QByteArrayView campo)
{
    const qsizetype fim = fimDoTexto(campo);
    return fim == 0 || (!espaco(campo.at(0)) && !espaco(campo.at(fim - 1)));
}

// "S", "N" in either case, or blank.
bool indicador(QByteArrayView campo)
{
    const qsizetype fim = fimDoTexto(campo);
    if (fim == 0)
        return true;
    const char c = campo.at(0);
    return fim == 1 && (c == 'S' || c == 'N' || c == 's' || c == 'n');
}

} // namespace

LeiauteBytesTXT::LeiauteBytesTXT(const TRegistroTXT& registro)
    : tamanho_(registro.getTamanho())
{
    for (const auto& campo : registro.getCampos())
        colunas_.push_back({campo.getInicio(), campo.getCampo().getTamanho(),
                            static_cast<char>(campo.getCampo().getTipo().at(0).unicode())});
    controleNoFim_ = registro.campoNoFim(QStringLiteral("NR_CONTROLE"), kTamanhoControle);
}

bool LeiauteBytesTXT::liberaLinha(QByteArrayView linha) const
{
    if (!controleNoFim_ || linha.size() != tamanho_)
        return false;
    for (const Coluna& coluna : colunas_) {
        const QByteArrayView campo = linha.sliced(coluna.inicio, coluna.tamanho);
        switch (coluna.letra) {
        case 'N':
            // Digits alone are read as they are and written back the same.
            if (coluna.tamanho > kMaiorNumeroDireto || !digitos(campo))
                return false;
            break;
        case 'C':
            if (!textoAlinhado(campo))
                return false;
            break;
        default:
            if (!indicador(campo))
                return false;
            break;
        }
    }
    return true;
}
