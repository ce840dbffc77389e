#pragma once

#include "ElementoTabela.h"
#include "IIteratorTabela.h"

#include <memory>

// An occupation group: a row of the group table that also holds the
// occupations of the group. The group has one child cursor, shared by every
// caller and set back to the first child on each request for the groups.
class ElementoTabelaComposite : public ElementoTabela {
public:
    explicit ElementoTabelaComposite(QString codigo = {}, QString descricao = {});
    ~ElementoTabelaComposite() override;

    // Copies would share the children and their cursor behind each other's back.
    ElementoTabelaComposite(const ElementoTabelaComposite&) = delete;
    ElementoTabelaComposite& operator=(const ElementoTabelaComposite&) = delete;

    std::shared_ptr<IIteratorTabela> getSubElementos() const { return subElementos_; }

    // Appends a child at the end, as the occupation table lists them.
    void adicionarSubElemento(std::unique_ptr<ElementoTabela> filho);

private:
    std::shared_ptr<ListaElementosTabela> filhos_;
    std::shared_ptr<IIteratorTabela> subElementos_;
};
