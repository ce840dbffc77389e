#include "Formatador.h"

#include "Cp1252.h"
#include "Formatos.h"
#include "TClasseStr.h"

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstdint>

QString Formatador::formataNI(const QString& texto)
{
    const QString numero = TClasseStr::RetiraMascara(texto);
    if (numero.size() == 11)
        return formataCPF(numero);
    if (numero.size() == 14)
        return formataCNPJ(numero);
    return numero;
}

QString Formatador::formataCPF(const QString& texto)
{
    const QString n = TClasseStr::RetiraMascara(texto);
    return n.mid(0, 3) + u'.' + n.mid(3, 3) + u'.' + n.mid(6, 3) + u'-' + n.mid(9);
}

QString Formatador::formataCNPJ(const QString& texto)
{
    const QString n = TClasseStr::RetiraMascara(texto);
    return n.mid(0, 2) + u'.' + n.mid(2, 3) + u'.' + n.mid(5, 3) + u'/' + n.mid(8, 4) + u'-' + n.mid(12);
}

QString Formatador::formataValor(double valor)
{
    // Thirteen significant digits, as the amount fields show them.
    const double arredondado = QString::number(valor, 'g', 13).toDouble();
    return Formatos::numero(arredondado, 2, true);
}

QString Formatador::limpaValor(const QString& texto)
{
    QString numero;
    for (const QChar c : texto) {
        if ((c >= u'0' && c <= u'9') || c == Formatos::kSeparadorDecimal)
            numero.append(c);
    }
    bool ok = false;
    Formatos::paraNumero(numero, &ok);
    return ok ? numero : QStringLiteral("0,00");
}

namespace {

// The delivery file's character for each code-page byte.
QChar normalizado(int b)
{
    if (b >= 'a' && b <= 'z')
        return QChar(b - 'a' + 'A');
    if (b == ' ' || b == '!' || (b >= '#' && b <= '&') || (b >= '(' && b <= '<') || (b >= '>' && b <= 'Z') || b == '_')
        return QChar(b);
    switch (b) {
    case 159: case 221: case 253: case 255: return u'Y';
    case 162: case 199: case 231: return u'C';
    case 170: return u'A';
    case 186: return u'O';
    case 209: case 241: return u'N';
    default: break;
    }
    if ((b >= 192 && b <= 198) || (b >= 224 && b <= 230))
        return u'A';
    if ((b >= 210 && b <= 214) || (b >= 242 && b <= 246))
        return u'O';
    if ((b >= 200 && b <= 203) || (b >= 232 && b <= 235))
        return u'E';
    if ((b >= 204 && b <= 207) || (b >= 236 && b <= 239))
        return u'I';
    if ((b >= 217 && b <= 220) || (b >= 249 && b <= 252))
        return u'U';
    return u' ';
}

// Every line of a delivery file is normalised for its control and the
// file's hash: a table of the 256 code-page bytes.
class TabelaNormalizacao {
public:
    TabelaNormalizacao()
    {
        for (int b = 0; b < 256; ++b)
            tabela_[b] = static_cast<char>(normalizado(b).unicode());
        semByte_ = static_cast<char>(normalizado(-1).unicode());
        // The first 256 characters, which are nearly every one a line holds,
        // by a lookup alone.
        for (int u = 0; u < 256; ++u)
            porCaractere_[u] = pelaPagina(static_cast<char16_t>(u));
        completarPorByte();
    }

    char operator()(char16_t u) const { return u < 256 ? porCaractere_[u] : pelaPagina(u); }

    // A byte of the file goes through its character, as when its line is
    // read as text.
    char doByte(unsigned char b) const { return porByte_[b]; }

    void completarPorByte()
    {
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            porByte_[b] = (*this)(Cp1252::decodificar(QByteArrayView(&byte, 1)).at(0).unicode());
        }
    }

private:
    char pelaPagina(char16_t u) const
    {
        const int b = u < 0x80 ? u : Cp1252::byteDe(QChar(u));
        return b < 0 ? semByte_ : tabela_[b];
    }

    std::array<char, 256> tabela_{};
    std::array<char, 256> porCaractere_{};
    std::array<char, 256> porByte_{};
    char semByte_ = ' ';
};

const TabelaNormalizacao& tabelaNormalizacao()
{
    static const TabelaNormalizacao tabela;
    return tabela;
}

} // namespace

QString Formatador::normalizaTexto(const QString& texto)
{
    const TabelaNormalizacao& tabela = tabelaNormalizacao();
    QString resultado(texto.size(), Qt::Uninitialized);
    QChar* destino = resultado.data();
    for (const QChar c : texto)
        *destino++ = QLatin1Char(tabela(c.unicode()));
    return resultado;
}

namespace {

#if defined(__SSE2__)
// Sixteen characters below 128 normalised at once: capitals, digits, the
// blank and the kept signs stay, small letters become capitals, anything
// else a blank. False, with nothing written, when one is not below 128.
bool normalizadoAscii16(const char16_t* origem, char* destino)
{
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(origem));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(origem + 8));
    const __m128i altos = _mm_and_si128(_mm_or_si128(a, b), _mm_set1_epi16(static_cast<short>(0xFF80)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(altos, _mm_setzero_si128())) != 0xFFFF)
        return false;
    const __m128i x = _mm_packus_epi16(a, b);
    // Between lo and hi, both included (every byte is below 128, so the
    // signed comparisons hold).
    const auto entre = [&x](char lo, char hi) {
        return _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8(static_cast<char>(lo - 1))),
                             _mm_cmplt_epi8(x, _mm_set1_epi8(static_cast<char>(hi + 1))));
    };
    const __m128i minuscula = entre('a', 'z');
    const __m128i mantido = _mm_or_si128(
        _mm_or_si128(_mm_or_si128(entre(' ', '!'), entre('#', '&')), _mm_or_si128(entre('(', '<'), entre('>', 'Z'))),
        _mm_cmpeq_epi8(x, _mm_set1_epi8('_')));
    const __m128i maiuscula = _mm_and_si128(minuscula, _mm_sub_epi8(x, _mm_set1_epi8('a' - 'A')));
    const __m128i branco = _mm_andnot_si128(_mm_or_si128(minuscula, mantido), _mm_set1_epi8(' '));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(destino),
                     _mm_or_si128(_mm_or_si128(maiuscula, _mm_and_si128(mantido, x)), branco));
    return true;
}
#else
bool normalizadoAscii16(const char16_t*, char*)
{
    return false;
}
#endif

} // namespace

void Formatador::normalizaBytes(QStringView texto, char* destino)
{
    // Every character of a delivery file passes here, twice: blocks of plain
    // ASCII, nearly all of them, go sixteen at a time, the rest by the table.
    constexpr qsizetype kBloco = 16;
    const TabelaNormalizacao& tabela = tabelaNormalizacao();
    const char16_t* origem = texto.utf16();
    const qsizetype tamanho = texto.size();
    qsizetype i = 0;
    for (; i + kBloco <= tamanho; i += kBloco) {
        if (!normalizadoAscii16(origem + i, destino + i)) {
            for (qsizetype k = i; k < i + kBloco; ++k)
                destino[k] = tabela(origem[k]);
        }
    }
    for (; i < tamanho; ++i)
        destino[i] = tabela(origem[i]);
}

bool Formatador::jaNormalizado(QByteArrayView bytes)
{
    // The characters the delivery file keeps as they are: capitals, digits,
    // the blank and some signs. Byte masks and no branch in the loop, so
    // that the compiler checks sixteen bytes at a time.
    const auto mascara = [](bool v) { return static_cast<std::uint8_t>(-static_cast<int>(v)); };
    std::uint8_t fora = 0;
    for (const char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        const auto posicao = static_cast<std::uint8_t>(b - ' ');
        fora |= (mascara(posicao > 'Z' - ' ') & mascara(b != '_')) | mascara(b == '"') | mascara(b == '\'')
            | mascara(b == '=');
    }
    return fora == 0;
}

void Formatador::normalizaCodigos(QByteArrayView bytes, char* destino)
{
    const TabelaNormalizacao& tabela = tabelaNormalizacao();
    for (const char b : bytes)
        *destino++ = tabela.doByte(static_cast<unsigned char>(b));
}
