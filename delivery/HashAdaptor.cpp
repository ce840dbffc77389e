#include "HashAdaptor.h"

#include "core/Cp1252.h"
#include "core/Formatador.h"

#include <zlib.h>

#include <algorithm>

std::uint32_t HashAdaptor::CRC32(const char* dados, std::int64_t tamanho, const std::uint32_t* estado)
{
    uLong crc = *estado;
    // zlib takes the length as uInt: feed it in pieces.
    while (tamanho > 0) {
        const uInt parte = static_cast<uInt>(std::min<std::int64_t>(tamanho, 1 << 30));
        crc = ::crc32(crc, reinterpret_cast<const Bytef*>(dados), parte);
        dados += parte;
        tamanho -= parte;
    }
    return static_cast<std::uint32_t>(crc);
}

std::uint32_t HashAdaptor::crcContinuado(const QString& texto, std::uint32_t estado)
{
    const QByteArray bytes = Cp1252::codificar(Formatador::normalizaTexto(texto));
    return CRC32(bytes.constData(), bytes.size(), &estado);
}

QString HashAdaptor::formatarControle(std::uint32_t valor)
{
    return QStringLiteral("%1").arg(static_cast<qulonglong>(valor), 10, 10, QLatin1Char('0'));
}

QString HashAdaptor::crcTexto(const QString& texto)
{
    return formatarControle(crcContinuado(texto.left(kTamanhoBuffer), 0));
}
