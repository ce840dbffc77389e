#include "ControlesLinhasTXT.h"

#include "HashAdaptor.h"

#include "core/Formatador.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

constexpr qsizetype kTamanhoControle = 10;

} // namespace

ControlesLinhasTXT::ControlesLinhasTXT(const DocumentoTXT& documento)
{
    const qsizetype quantidade = documento.quantidadeLinhas();
    crcs_.resize(static_cast<std::size_t>(quantidade));
    tamanhos_.resize(static_cast<std::size_t>(quantidade));
    confere_.resize(static_cast<std::size_t>(quantidade));
    std::vector<char> normalizada;
    for (qsizetype i = 0; i < quantidade; ++i) {
        const QByteArrayView linha = documento.bytesLinha(i);
        const qsizetype n = linha.size();
        // A delivery file's lines are normalised already; a backup copy's
        // keep their accents.
        const char* dados = linha.data();
        if (!Formatador::jaNormalizado(linha)) {
            normalizada.resize(static_cast<std::size_t>(n));
            Formatador::normalizaCodigos(linha, normalizada.data());
            dados = normalizada.data();
        }
        // The line's control, then the rest of the line continued from it:
        // the CRC of the whole line comes out of the same pass.
        const qsizetype coberto = n > kTamanhoControle ? std::min<qsizetype>(n - kTamanhoControle, HashAdaptor::kTamanhoBuffer) : n;
        const std::uint32_t zero = 0;
        const std::uint32_t controle = HashAdaptor::CRC32(dados, coberto, &zero);
        char digitos[kTamanhoControle];
        HashAdaptor::digitosControle(controle, digitos);
        const bool confere = n > kTamanhoControle
            && std::memcmp(digitos, linha.data() + n - kTamanhoControle, kTamanhoControle) == 0;
        const std::size_t k = static_cast<std::size_t>(i);
        crcs_[k] = HashAdaptor::CRC32(dados + coberto, n - coberto, &controle);
        tamanhos_[k] = n;
        confere_[k] = confere;
    }
}

qsizetype ControlesLinhasTXT::primeiraInvalida() const
{
    for (std::size_t i = 1; i < confere_.size(); ++i)
        if (!confere_[i])
            return static_cast<qsizetype>(i);
    return -1;
}

std::uint32_t ControlesLinhasTXT::encadear(qsizetype ultima) const
{
    // The chain continues the running CRC over each line; joined from the
    // lines' own CRCs, with the operator for each line length made once.
    std::unordered_map<qsizetype, uLong> operadores;
    uLong estado = 0;
    for (qsizetype i = 1; i <= ultima; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        auto [operador, novo] = operadores.try_emplace(tamanhos_[k], 0);
        if (novo)
            operador->second = crc32_combine_gen64(static_cast<z_off64_t>(tamanhos_[k]));
        estado = crc32_combine_op(estado, crcs_[k], operador->second);
    }
    return static_cast<std::uint32_t>(estado);
}
