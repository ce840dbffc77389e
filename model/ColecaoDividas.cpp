/*
 * Finds a debt by code in the repository's view. An empty view gives null, and a non-empty view
 * without the code throws Evaxo.
 */
#include "ColecaoDividas.h"

#include "core/Evaxo.h"

Divida* ColecaoDividas::buscarPorCodigo(const QString& codigo) const
{
    if (quantidade() == 0)
        return nullptr;
    for (Divida* divida : itens()) {
        if (divida->getCodigo() == codigo)
            return divida;
    }
    throw Evaxo(QStringLiteral("Divida com código ") + codigo + QStringLiteral(" não encontrada."));
}
