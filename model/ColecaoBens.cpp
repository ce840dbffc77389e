/*
 * Finds an asset by code in the repository's view. An empty view gives null, and a non-empty view
 * without the code throws Evaxo.
 */
#include "ColecaoBens.h"

#include "core/Evaxo.h"

Bem* ColecaoBens::buscarPorCodigo(const QString& codigo) const
{
    if (quantidade() == 0)
        return nullptr;
    for (Bem* bem : itens()) {
        if (bem->getCodigo() == codigo)
            return bem;
    }
    throw Evaxo(QStringLiteral("Bem com código ") + codigo + QStringLiteral(" não encontrado."));
}
