/*
 * Wraps zlib's CRC-32 functions for the control digits of declaration lines, and computes the
 * receipt signature with Qt's HMAC. Texts go through Formatador::normalizaBytes before hashing,
 * and every control is shown as ten zero-filled decimal digits.
 */
#include "HashAdaptor.h"

#include "core/Formatador.h"
#include "core/TIni.h"

#include <QMessageAuthenticationCode>

#include <zlib.h>

#include <vector>

std::uint32_t HashAdaptor::CRC32(const char* dados, std::int64_t tamanho, const std::uint32_t* estado)
{
    // Zero or negative lengths hash nothing: the running value comes back as it was, so an empty
    // text continues a chain unchanged.
    if (tamanho <= 0)
        return *estado;
    return static_cast<std::uint32_t>(
        ::crc32_z(*estado, reinterpret_cast<const Bytef*>(dados), static_cast<z_size_t>(tamanho)));
}

std::uint32_t HashAdaptor::operadorCombinacao(std::int64_t tamanhoB)
{
    return static_cast<std::uint32_t>(::crc32_combine_gen(static_cast<z_off_t>(tamanhoB)));
}

std::uint32_t HashAdaptor::combinar(std::uint32_t crcA, std::uint32_t crcB, std::uint32_t operador)
{
    return static_cast<std::uint32_t>(::crc32_combine_op(crcA, crcB, operador));
}

std::uint32_t HashAdaptor::crcContinuado(QStringView texto, std::uint32_t estado)
{
    // The buffer holds one byte per character of the text, and normalizaBytes fills it.
    std::vector<char> bytes(static_cast<std::size_t>(texto.size()));
    Formatador::normalizaBytes(texto, bytes.data());
    return CRC32(bytes.data(), static_cast<std::int64_t>(bytes.size()), &estado);
}

void HashAdaptor::digitosControle(std::uint32_t valor, char* destino)
{
    // A 32-bit value has at most ten digits.
    for (int i = 9; i >= 0; --i) {
        // Digits are written from the last position back, so 12345 becomes "0000012345"; the loop
        // always writes all ten.
        destino[i] = static_cast<char>('0' + valor % 10);
        valor /= 10;
    }
}

QString HashAdaptor::formatarControle(std::uint32_t valor)
{
    char digitos[10];
    digitosControle(valor, digitos);
    return QString::fromLatin1(digitos, 10);
}

QString HashAdaptor::crcTexto(QStringView texto)
{
    // Starting from 0 makes this the control of the text alone; the empty text gives "0000000000".
    return formatarControle(crcContinuado(texto.left(kTamanhoBuffer), 0));
}

QString HashAdaptor::assinarRecibo(const QString& cpfPrefixado, const QString& hashDeclaracao, int dia, int mes,
    int ano, int hora, int minuto, int segundo)
{
    const QString momento = QStringLiteral("%1%2%3%4%5%6")
                                .arg(dia, 2, 10, QLatin1Char('0'))
                                .arg(mes, 2, 10, QLatin1Char('0'))
                                .arg(ano, 4, 10, QLatin1Char('0'))
                                .arg(hora, 2, 10, QLatin1Char('0'))
                                .arg(minuto, 2, 10, QLatin1Char('0'))
                                .arg(segundo, 2, 10, QLatin1Char('0'));
    const QByteArray chave = TIni::obter()->getChaveAssinaturaRecibo().toUtf8();
    const QByteArray mac = QMessageAuthenticationCode::hash(
        (cpfPrefixado + hashDeclaracao + momento).toLatin1(), chave, QCryptographicHash::Sha256);
    std::uint64_t numero = 0;
    // Takes bytes 0 to 7 of the 32-byte MAC into one 64-bit number, most significant byte first.
    for (int i = 0; i < 8; ++i)
        numero = (numero << 8) | static_cast<std::uint8_t>(mac.at(i));
    return QStringLiteral("%1").arg(static_cast<qulonglong>(numero % 10000000000ULL), 10, 10, QLatin1Char('0'));
}

bool HashAdaptor::validarAssinatura(const QString& assinatura, const QString& cpfPrefixado,
    const QString& hashDeclaracao, int dia, int mes, int ano, int hora, int minuto, int segundo)
{
    // The check recomputes the signature, so a receipt passes only with the same key setting and
    // the same values it was signed with.
    return assinatura == assinarRecibo(cpfPrefixado, hashDeclaracao, dia, mes, ano, hora, minuto, segundo);
}
