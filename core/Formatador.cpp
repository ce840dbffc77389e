#include "Formatador.h"

#include "Cp1252.h"
#include "Formatos.h"
#include "TClasseStr.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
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

namespace {

// The significant digits of the shortest text that reads back as the same
// number (99 when it is not finite).
int digitosSignificativos(double valor)
{
    char texto[32];
    const auto escrito = std::to_chars(texto, texto + sizeof texto, valor);
    if (escrito.ec != std::errc() || !std::isfinite(valor))
        return 99;
    const char* fim = std::find(texto, escrito.ptr, 'e');
    int primeiro = -1;
    int ultimo = -1;
    int posicao = 0;
    for (const char* c = texto; c != fim; ++c) {
        if (*c < '0' || *c > '9')
            continue;
        if (*c != '0') {
            if (primeiro < 0)
                primeiro = posicao;
            ultimo = posicao;
        }
        ++posicao;
    }
    return primeiro < 0 ? 0 : ultimo - primeiro + 1;
}

} // namespace

QString Formatador::formataValor(double valor)
{
    // Thirteen significant digits, as the amount fields show them. An
    // amount whose shortest text that reads back the same has no more than
    // thirteen is already so (the common case: amounts typed or read with
    // their cents), and spares the conversions; adding zero turns -0 into
    // 0 as they do.
    const double arredondado =
        digitosSignificativos(valor) <= 13 ? valor + 0.0 : QString::number(valor, 'g', 13).toDouble();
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

// The normalised character of each code-page byte, worked out once: every
// line of a delivery file is normalised for its control and the file's hash.
class TabelaNormalizacao {
public:
    TabelaNormalizacao()
    {
        for (int b = 0; b < 256; ++b)
            porByte_[b] = static_cast<char>(normalizado(b).unicode());
    }

    char doByte(unsigned char b) const { return porByte_[b]; }

    // A character the code page does not have becomes a blank.
    char doCaractere(char16_t u) const
    {
        const int b = u < 0x80 ? u : Cp1252::byteDe(QChar(u));
        return b < 0 ? ' ' : porByte_[b];
    }

private:
    std::array<char, 256> porByte_{};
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
        *destino++ = QLatin1Char(tabela.doCaractere(c.unicode()));
    return resultado;
}

void Formatador::normalizaBytes(QStringView texto, char* destino)
{
    const TabelaNormalizacao& tabela = tabelaNormalizacao();
    for (const QChar c : texto)
        *destino++ = tabela.doCaractere(c.unicode());
}

bool Formatador::jaNormalizado(QByteArrayView bytes)
{
    // The characters the delivery file keeps as they are: capitals, digits,
    // the blank and some signs. Every byte of a delivery file is checked:
    // byte masks and no branch in the loop let the compiler check many bytes
    // at a time.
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
