#include "LeiauteBytesTXT.h"

#include "core/Cp1252.h"

#include <algorithm>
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
    , digito_(static_cast<std::size_t>(std::max(tamanho_, 0)), 0)
{
    for (const auto& campo : registro.getCampos()) {
        const Coluna coluna{campo.getInicio(), campo.getCampo().getTamanho()};
        if (coluna.inicio < 0 || coluna.tamanho <= 0 || coluna.inicio + coluna.tamanho > tamanho_) {
            semAtalho_ = true;
            continue;
        }
        switch (campo.getCampo().getTipo().at(0).unicode()) {
        case 'N':
            // Digits alone are read as they are and written back the same.
            if (coluna.tamanho > kMaiorNumeroDireto)
                semAtalho_ = true;
            std::fill_n(digito_.begin() + coluna.inicio, coluna.tamanho, std::uint8_t{0xFF});
            break;
        case 'C':
            textos_.push_back(coluna);
            break;
        default:
            indicadores_.push_back(coluna);
            break;
        }
    }
    controleNoFim_ = registro.campoNoFim(QStringLiteral("NR_CONTROLE"), kTamanhoControle);
}

bool LeiauteBytesTXT::liberaLinha(QByteArrayView linha) const
{
    if (semAtalho_ || !controleNoFim_ || linha.size() != tamanho_)
        return false;
    // The columns of digits all at once, and whether the line holds any
    // blank other than the space (in this code page the controls from tab to
    // carriage return, and the no-break space): byte masks and no branch in
    // the loop, so that the compiler checks sixteen bytes at a time.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(linha.data());
    const auto mascara = [](bool v) { return static_cast<std::uint8_t>(-static_cast<int>(v)); };
    std::uint8_t fora = 0;
    std::uint8_t outrosBrancos = 0;
    for (std::size_t i = 0; i < digito_.size(); ++i) {
        const std::uint8_t b = bytes[i];
        fora |= digito_[i] & mascara(static_cast<std::uint8_t>(b - '0') > 9);
        outrosBrancos |= mascara(static_cast<std::uint8_t>(b - '\t') < 5) | mascara(b == 0xA0);
    }
    if (fora != 0)
        return false;
    for (const Coluna& coluna : textos_) {
        const QByteArrayView campo = linha.sliced(coluna.inicio, coluna.tamanho);
        // With the space the only blank, a text is aligned when it starts
        // with anything else, or is blank throughout.
        if (outrosBrancos == 0 ? campo.at(0) == ' ' && fimDoTexto(campo) != 0 : !textoAlinhado(campo))
            return false;
    }
    for (const Coluna& coluna : indicadores_)
        if (!indicador(linha.sliced(coluna.inicio, coluna.tamanho)))
            return false;
    return true;
}
