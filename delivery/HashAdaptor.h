#pragma once

#include <QString>
#include <cstdint>

// The control numbers of the delivery files and the receipt signature check.
// CRC32 is the standard CRC-32, zlib's crc32,
// which continues from a running value: the control of a chain of texts
// equals the control of their concatenation.
class HashAdaptor {
public:
    // Texts longer than this are cut before hashing.
    static constexpr int kTamanhoBuffer = 1024;

    // The CRC of `tamanho` bytes continued from *estado; *estado is left
    // unchanged (the caller stores the result back for a chain).
    static std::uint32_t CRC32(const char* dados, std::int64_t tamanho, const std::uint32_t* estado);

    // The CRC of bytes A followed by bytes B, from the CRC of each: what
    // CRC32 continued from crcA over B would give. operador stands for B's
    // length (operadorCombinacao), the same for every B of that length.
    static std::uint32_t operadorCombinacao(std::int64_t tamanhoB);
    static std::uint32_t combinar(std::uint32_t crcA, std::uint32_t crcB, std::uint32_t operador);

    // The CRC of the normalised text continued from `estado`.
    static std::uint32_t crcContinuado(QStringView texto, std::uint32_t estado);

    // Ten zero-filled digits.
    static QString crcTexto(QStringView texto);
    static QString formatarControle(std::uint32_t valor);
    // The same digits as plain bytes, from destino on.
    static void digitosControle(std::uint32_t valor, char* destino);

    // The receipt signature: HMAC-SHA-256, keyed by the setting ChaveAssinatura
    // of section Recibo, over the prefixed CPF ("000" + 11 digits), the
    // declaration hash and the reception time as ddmmyyyyhhmmss; its first
    // eight bytes as an unsigned big-endian number, modulo 10^10, in ten
    // zero-filled digits.
    static QString assinarRecibo(const QString& cpfPrefixado, const QString& hashDeclaracao, int dia, int mes,
        int ano, int hora, int minuto, int segundo);
    // True when the signature is the one assinarRecibo gives for these values.
    static bool validarAssinatura(const QString& assinatura, const QString& cpfPrefixado,
        const QString& hashDeclaracao, int dia, int mes, int ano, int hora, int minuto, int segundo);
};
