#include "Cp1252.h"

#include <array>

namespace {

// Bytes 0x80 to 0x9F; 0 marks the five bytes the code page leaves undefined,
// which are read as the control character of the same value.
constexpr std::array<char16_t, 32> kFaixa80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

QString Cp1252::decodificar(QByteArrayView bytes)
{
    QString texto(bytes.size(), Qt::Uninitialized);
    QChar* destino = texto.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        char16_t u = b;
        if (b >= 0x80 && b <= 0x9F && kFaixa80[b - 0x80] != 0)
            u = kFaixa80[b - 0x80];
        *destino++ = QChar(u);
    }
    return texto;
}

int Cp1252::byteDe(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < static_cast<int>(kFaixa80.size()); ++i) {
        if (kFaixa80[i] == u && u != 0)
            return 0x80 + i;
    }
    if (u >= 0x80 && u <= 0x9F && kFaixa80[u - 0x80] == 0)
        return u;
    return -1;
}

QByteArray Cp1252::codificar(const QString& texto)
{
    // One byte per character, written in place: delivery files run to
    // megabytes, and most of their characters are plain ASCII.
    QByteArray bytes(texto.size(), Qt::Uninitialized);
    char* destino = bytes.data();
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        const int b = u < 0x80 ? u : byteDe(c);
        *destino++ = static_cast<char>(b < 0 ? '?' : b);
    }
    return bytes;
}
