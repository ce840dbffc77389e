#pragma once

// The entry points of the imports of the foreign-currency, monthly-payment
// and rural bookkeeping programs' exports, for their fuzz targets and for the
// test that replays their seed corpora: any bytes as the export file,
// imported into a full-model declaration of the files' CPF.

#include "EntradasFuzz.h"

#include "exchange/FabricaImportarAtividadeRural.h"
#include "exchange/FabricaImportarCarneLince.h"
#include "exchange/ImportacaoVariacaoCambial.h"

namespace EntradasFuzz {

inline void moedaEstrangeira(const std::uint8_t* dados, std::size_t tamanho)
{
    const QString caminho = gravar(QStringLiteral("moedaestrangeira.txt"), dados, tamanho);
    const IdDeclaracao& id = declarante();
    try {
        ImportacaoVariacaoCambial::importar(fachada(), id, caminho);
    } catch (const Excecao&) {
    }
}

inline void carneLince(const std::uint8_t* dados, std::size_t tamanho)
{
    const QString caminho = gravar(QStringLiteral("11144477.le2"), dados, tamanho);
    const IdDeclaracao& id = declarante();
    try {
        FabricaImportarCarneLince::importar(fachada(), id, caminho);
    } catch (const Excecao&) {
    }
}

inline void atividadeRural(const std::uint8_t* dados, std::size_t tamanho)
{
    const QString caminho = gravar(QStringLiteral("11144477.ae2"), dados, tamanho);
    const IdDeclaracao& id = declarante();
    try {
        FabricaImportarAtividadeRural::importar(fachada(), id, caminho);
    } catch (const Excecao&) {
    }
}

} // namespace EntradasFuzz
