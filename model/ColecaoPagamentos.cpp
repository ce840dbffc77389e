/*
 * Finds a payment by code. It throws Excecao whenever none matches, including on an empty list, so
 * callers never receive null.
 */
#include "ColecaoPagamentos.h"

#include "core/Excecao.h"

Pagamento* ColecaoPagamentos::buscarPorCodigo(const QString& codigo) const
{
    for (Pagamento* pagamento : itens()) {
        if (pagamento->getCodigo() == codigo)
            return pagamento;
    }
    throw Excecao(QStringLiteral("Pagamento com código ") + codigo + QStringLiteral(" não encontrado."));
}
