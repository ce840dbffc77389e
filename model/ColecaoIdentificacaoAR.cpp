/*
 * Finds a rural property by code. Unlike the asset and debt lookups, an empty list also throws
 * Evaxo here instead of giving null.
 */
#include "ColecaoIdentificacaoAR.h"

IdentificacaoAR* ColecaoIdentificacaoAR::buscarPorCodigo(const QString& codigo) const
{
    for (IdentificacaoAR* imovel : itens()) {
        if (imovel->getCodigo() == codigo)
            return imovel;
    }
    throw Evaxo(QStringLiteral("Não foi informado imóvel com código ") + codigo);
}
