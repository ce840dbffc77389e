/*
 * Names the species codes and keeps the computed final stock from going negative, both when the
 * grid edits one quantity and when the declaration's pending items are gathered.
 */
#include "RebanhoAR.h"

#include <algorithm>

QString RebanhoAR::especie(int codigo)
{
    switch (codigo) {
    case 1:
        return QStringLiteral("Bovinos e Bufalinos");
    case 2:
        return QStringLiteral("Suínos");
    case 3:
        return QStringLiteral("Caprinos e Ovinos");
    case 4:
        return QStringLiteral("Asininos, Equinos e Muares");
    case 5:
        return QStringLiteral("Outros");
    default:
        return QString();
    }
}

void RebanhoAR::alterarQuantidade(Quantidade q, qint64 valor)
{
    // Trying the value on a copy means a refused edit leaves this object exactly as it was.
    RebanhoAR teste(*this);
    teste.quantidades_[q] = valor;
    if (teste.getEstoqueFinal() < 0)
        throw EErroVaxo(kMensagemEstoque);
    quantidades_[q] = valor;
}

bool RebanhoAR::possuiDados() const
{
    // Any nonzero quantity, negative ones included, counts as data.
    return std::any_of(std::begin(quantidades_), std::end(quantidades_), [](qint64 q) { return q != 0; });
}

void RebanhoAR::verificarPendencias(ListaPendencias& lista, int numero, int lado) const
{
    Pendencia::verificar(lista, numero, kCampoEstoqueInicial, LadoAR::fichaDe<kFicha>(lado), [this] {
        if (getEstoqueFinal() < 0)
            throw EErroVaxo(kMensagemEstoque);
    });
}
