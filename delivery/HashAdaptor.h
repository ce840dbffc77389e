#pragma once

#include <QString>
#include <cstdint>

// The control numbers of the delivery files and the receipt signature check.
// CRC32 is zlib's CRC-32, which continues from a running value: the control
// of a chain of texts equals the control of their concatenation.
class HashAdaptor {
public:
    // Texts longer than this are cut before hashing.
    static constexpr int kTamanhoBuffer = 1024;

    // The CRC of `tamanho` bytes continued from *estado; *estado is left
    // unchanged (the caller stores the result back for a chain).
    static std::uint32_t CRC32(const char* dados, std::int64_t tamanho, const std::uint32_t* estado);

    // The CRC of the normalised text continued from `estado`.
    static std::uint32_t crcContinuado(const QString& texto, std::uint32_t estado);

    // Ten zero-filled digits.
    static QString crcTexto(const QString& texto);
    static QString formatarControle(std::uint32_t valor);
};
