/*
 * Builds a group whose child list is shared with its one cursor, so children appended later are
 * seen through that cursor.
 */
#include "ElementoTabelaComposite.h"

#include "ColecaoElementosTabela.h"

ElementoTabelaComposite::ElementoTabelaComposite(QString codigo, QString descricao)
    : ElementoTabela(std::move(codigo), std::move(descricao)),
      filhos_(std::make_shared<ListaElementosTabela>()),
      subElementos_(std::make_shared<ColecaoElementosTabela>(filhos_))
{
}

ElementoTabelaComposite::~ElementoTabelaComposite() = default;

void ElementoTabelaComposite::adicionarSubElemento(std::unique_ptr<ElementoTabela> filho)
{
    // Null children are dropped.
    if (filho)
        filhos_->push_back(std::move(filho));
}
