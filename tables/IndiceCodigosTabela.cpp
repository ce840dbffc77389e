/*
 * Maps each code to the position of its first row, holding the list only weakly so an index that
 * outlives its list is detected.
 */
#include "IndiceCodigosTabela.h"

IndiceCodigosTabela::IndiceCodigosTabela(const std::shared_ptr<const ListaElementosTabela>& lista)
    : lista_(lista)
{
    if (!lista)
        return;
    primeiras_.reserve(lista->size());
    for (std::size_t i = 0; i < lista->size(); ++i) {
        const ElementoTabela* linha = (*lista)[i].get();
        // Null rows are skipped; with codes A, B, A the map holds A at 0 and B at 1.
        if (linha && !primeiras_.contains(linha->getCodigo()))
            primeiras_.insert(linha->getCodigo(), static_cast<int>(i));
    }
}

bool IndiceCodigosTabela::de(const std::shared_ptr<const ListaElementosTabela>& lista) const
{
    return lista && lista_.lock() == lista;
}

int IndiceCodigosTabela::primeira(const QString& codigo) const
{
    return primeiras_.value(codigo, -1);
}
