#pragma once

// The entry point of the capital-gains import for its fuzz target and for
// the test that replays its seed corpus: any bytes as the capital-gains
// program's export file, imported into a declaration of the file's CPF.

#include "EntradasFuzz.h"

#include "exchange/ImportadorGanhoCapital.h"

namespace EntradasFuzz {

// The declarant of every seed file; the declaration is created once in the
// fuzz data folder.
inline const IdDeclaracao& declaracaoGanhosCapital()
{
    static const IdDeclaracao id = [] {
        IdDeclaracao novo;
        novo.setIdDeclaracao(QStringLiteral("11144477735"));
        novo.setCPF(QStringLiteral("11144477735"));
        novo.setNome(QStringLiteral("MARIA DAS DORES"));
        novo.setCompleta(true);
        novo.setRetificadora(kFlagNao);
        return novo;
    }();
    if (!fachada().existeDeclaracao(id)) {
        fachada().recuperarDeclaracao(id);
        fachada().salvarDeclaracao(id);
        fachada().fecharDeclaracao();
    }
    return id;
}

inline void ganhosCapital(const std::uint8_t* dados, std::size_t tamanho)
{
    const QString caminho = gravar(QStringLiteral("11144477.ge2"), dados, tamanho);
    const IdDeclaracao& id = declaracaoGanhosCapital();
    try {
        ImportadorGanhoCapital::importar(fachada(), id, caminho);
    } catch (const Excecao&) {
    }
}

} // namespace EntradasFuzz
