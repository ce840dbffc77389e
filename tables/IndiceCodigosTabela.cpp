#include "IndiceCodigosTabela.h"

IndiceCodigosTabela::IndiceCodigosTabela(const std::shared_ptr<const ListaElementosTabela>& lista)
    : lista_(lista), tamanho_(lista ? static_cast<qsizetype>(lista->size()) : 0)
{
    if (!lista)
        return;
    primeiras_.reserve(static_cast<std::size_t>(tamanho_));
    for (std::size_t i = 0; i < lista->size(); ++i) {
        const ElementoTabela* linha = (*lista)[i].get();
        if (linha)
            primeiras_.try_emplace(linha->getCodigo(), static_cast<int>(i));
    }
}

bool IndiceCodigosTabela::de(const std::shared_ptr<const ListaElementosTabela>& lista) const
{
    return lista && lista_.lock() == lista && static_cast<qsizetype>(lista->size()) == tamanho_;
}

int IndiceCodigosTabela::primeira(const QString& codigo) const
{
    const auto achado = primeiras_.find(codigo);
    return achado == primeiras_.end() ? -1 : achado->second;
}
