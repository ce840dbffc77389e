#include "IndiceCodigosTabela.h"

IndiceCodigosTabela::IndiceCodigosTabela(const std::shared_ptr<const ListaElementosTabela>& lista)
    : lista_(lista)
{
    if (!lista)
        return;
    primeiras_.reserve(lista->size());
    for (std::size_t i = 0; i < lista->size(); ++i) {
        const ElementoTabela* linha = (*lista)[i].get();
        if (linha)
            primeiras_.try_emplace(linha->getCodigo(), static_cast<int>(i));
    }
}

bool IndiceCodigosTabela::de(const std::shared_ptr<const ListaElementosTabela>& lista) const
{
    return lista && lista_.lock() == lista;
}

int IndiceCodigosTabela::primeira(const QString& codigo) const
{
    const auto achado = primeiras_.find(codigo);
    return achado == primeiras_.end() ? -1 : achado->second;
}
