#include "ControlesLinhasTXT.h"

#include "HashAdaptor.h"

#include "core/Formatador.h"

#include <QHash>

#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype kTamanhoControle = 10;

// The ten digits at the line's end as the number they write, or -1 when they
// are not all digits.
std::int64_t controleEscrito(const char* digitos)
{
    std::int64_t valor = 0;
    for (int i = 0; i < kTamanhoControle; ++i) {
        const auto d = static_cast<unsigned char>(digitos[i] - '0');
        if (d > 9)
            return -1;
        valor = valor * 10 + d;
    }
    return valor;
}

} // namespace

ControlesLinhasTXT::ControlesLinhasTXT(const DocumentoTXT& documento)
{
    const qsizetype quantidade = documento.quantidadeLinhas();
    cadeia_.resize(static_cast<std::size_t>(quantidade));
    confere_.resize(static_cast<std::size_t>(quantidade));
    std::vector<char> normalizada;
    std::uint32_t cadeia = 0;
    // A file's lines come in the few lengths of its kinds of record.
    QHash<qsizetype, std::uint32_t> operadores;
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
        const std::uint32_t zero = 0;
        const std::size_t k = static_cast<std::size_t>(i);
        // Each byte goes through the CRC once: the line's own CRC, taken up
        // to the control on the way, is joined to the chain.
        std::uint32_t crcLinha = 0;
        if (n > kTamanhoControle) {
            const qsizetype coberto = std::min<qsizetype>(n - kTamanhoControle, HashAdaptor::kTamanhoBuffer);
            crcLinha = HashAdaptor::CRC32(dados, coberto, &zero);
            confere_[k] = controleEscrito(linha.data() + n - kTamanhoControle) == static_cast<std::int64_t>(crcLinha);
            crcLinha = HashAdaptor::CRC32(dados + coberto, n - coberto, &crcLinha);
        } else {
            crcLinha = HashAdaptor::CRC32(dados, n, &zero);
        }
        // The header stays out of the chain.
        if (i > 0) {
            auto operador = operadores.constFind(n);
            if (operador == operadores.cend())
                operador = operadores.insert(n, HashAdaptor::operadorCombinacao(n));
            cadeia = HashAdaptor::combinar(cadeia, crcLinha, *operador);
        }
        cadeia_[k] = cadeia;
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
    return ultima <= 0 ? 0 : cadeia_.at(static_cast<std::size_t>(ultima));
}
