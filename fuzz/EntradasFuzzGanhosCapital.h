#pragma once

// The entry point of the capital-gains import for its fuzz target and for
// the test that replays its seed corpus: any bytes as the capital-gains
// program's export file, imported into a declaration of the file's CPF.

#include "EntradasFuzz.h"

#include "exchange/ImportadorGanhoCapital.h"

namespace EntradasFuzz {

inline void ganhosCapital(const std::uint8_t* dados, std::size_t tamanho)
{
    const QString caminho = gravar(QStringLiteral("11144477.ge2"), dados, tamanho);
    const IdDeclaracao& id = declarante();
    try {
        ImportadorGanhoCapital::importar(fachada(), id, caminho);
    } catch (const Excecao&) {
    }
}

} // namespace EntradasFuzz
