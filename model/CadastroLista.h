#pragma once

#include "IRepositorioLista.h"
#include "Pendencia.h"

#include <QList>
#include <memory>

// What the registers of the list fichas (assets, debts, dependants,
// payments) share: the repository's operations keyed by the declaration,
// loading and clearing the ficha, and the pending-item check that numbers
// the items from 1 in inclusion order. Each item offers
// verificarPendencias(ListaPendencias&, int numero).
template <typename Item, typename Colecao>
class CadastroLista {
public:
    using Repositorio = IRepositorioLista<Item, Colecao>;

    explicit CadastroLista(Repositorio& repositorio) : repositorio_(repositorio) {}
    virtual ~CadastroLista() = default;

    std::shared_ptr<Colecao> recuperar(const IdDeclaracao& id, int ordem = kOrdemAtual)
    {
        return repositorio_.recuperar(id, ordem);
    }
    // Takes the item and returns it, so the caller may go on filling it.
    Item* incluir(const IdDeclaracao& id, std::unique_ptr<Item> item) { return repositorio_.incluir(id, std::move(item)); }
    void excluir(const IdDeclaracao& id, Item* item) { repositorio_.excluir(id, item); }
    void salvar(const IdDeclaracao& id) { repositorio_.salvar(id); }
    void atualizar(const IdDeclaracao& id) { repositorio_.atualizar(id); }
    void ordenar(const IdDeclaracao& id, int ordem) { repositorio_.ordenar(id, ordem); }

    void carregar(const IdDeclaracao& id) { repositorio_.recuperar(id, kOrdemAtual); }

    // Excludes every item of the declaration and saves the empty ficha.
    void limpar(const IdDeclaracao& id)
    {
        // A copy: excluding changes the view being walked.
        const QList<Item*> itens = repositorio_.recuperar(id, kOrdemAtual)->itens();
        for (Item* item : itens)
            repositorio_.excluir(id, item);
        repositorio_.salvar(id);
    }

    // The numbers are positions in inclusion order, so the view is put back
    // in that order: the form then shows the item a number names.
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista)
    {
        const std::shared_ptr<Colecao> colecao = repositorio_.recuperar(id, kOrdemInclusao);
        int numero = 1;
        for (const Item* item : colecao->itens())
            item->verificarPendencias(lista, numero++);
    }

protected:
    // The sum of one amount over the declaration's items.
    template <typename Valor>
    double somar(const IdDeclaracao& id, Valor valor)
    {
        const std::shared_ptr<Colecao> colecao = repositorio_.recuperar(id, kOrdemAtual);
        double total = 0.0;
        for (const Item* item : colecao->itens())
            total += valor(*item);
        return total;
    }

    Repositorio& repositorio() const { return repositorio_; }

private:
    Repositorio& repositorio_;
};
