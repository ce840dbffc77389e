#pragma once

#include "IRepositorioListaAR.h"
#include "LadoAR.h"
#include "Pendencia.h"

#include <QList>
#include <memory>

// What the registers of the rural list fichas (properties, assets, debts)
// share: the repository's operations keyed by the declaration and the side,
// loading and clearing a side, and the pending-item check that numbers a
// side's items from 1 in inclusion order. Each item offers
// verificarPendencias(ListaPendencias&, int numero, int lado).
template <typename Item, typename Colecao>
class CadastroListaAR {
public:
    using Repositorio = IRepositorioListaAR<Item, Colecao>;

    explicit CadastroListaAR(Repositorio& repositorio) : repositorio_(repositorio) {}
    virtual ~CadastroListaAR() = default;

    std::shared_ptr<Colecao> recuperar(const IdDeclaracao& id, int lado, int ordem = kOrdemAtual)
    {
        return repositorio_.recuperar(id, lado, ordem);
    }
    Item* incluir(const IdDeclaracao& id, std::unique_ptr<Item> item, int lado)
    {
        return repositorio_.incluir(id, std::move(item), lado);
    }
    void excluir(const IdDeclaracao& id, Item* item, int lado) { repositorio_.excluir(id, item, lado); }
    void salvar(const IdDeclaracao& id, int lado) { repositorio_.salvar(id, lado); }
    bool atualizar(const IdDeclaracao& id, int lado) { return repositorio_.atualizar(id, lado); }
    void ordenar(const IdDeclaracao& id, int lado, int ordem) { repositorio_.ordenar(id, lado, ordem); }
    // Opens the declaration in the store; false instead of a failure.
    bool podeAbrir(const IdDeclaracao& id) { return repositorio_.carregar(id); }

    // Both sides are loaded together.
    void carregar(const IdDeclaracao& id) { repositorio_.recuperar(id, LadoAR::kBrasil, kOrdemAtual); }

    // Excludes every item of the side and saves the empty list.
    void limpar(const IdDeclaracao& id, int lado)
    {
        // A copy: excluding changes the view being walked.
        const QList<Item*> itens = repositorio_.recuperar(id, lado, kOrdemAtual)->itens();
        for (Item* item : itens)
            repositorio_.excluir(id, item, lado);
        repositorio_.salvar(id, lado);
    }

    bool possuiDados(const IdDeclaracao& id, int lado) { return repositorio_.recuperar(id, lado, kOrdemAtual)->quantidade() > 0; }

    // The numbers are positions in inclusion order, so the view is put back
    // in that order: the form then shows the item a number names.
    void verificarPendencias(const IdDeclaracao& id, int lado, ListaPendencias& lista)
    {
        const std::shared_ptr<Colecao> colecao = repositorio_.recuperar(id, lado, kOrdemInclusao);
        int numero = 1;
        for (const Item* item : colecao->itens())
            item->verificarPendencias(lista, numero++, lado);
    }

protected:
    // The sum of one amount over the side's items.
    template <typename Valor>
    double somar(const IdDeclaracao& id, int lado, Valor valor)
    {
        const std::shared_ptr<Colecao> colecao = repositorio_.recuperar(id, lado, kOrdemAtual);
        double total = 0.0;
        for (const Item* item : colecao->itens())
            total += valor(*item);
        return total;
    }

    Repositorio& repositorio() const { return repositorio_; }

private:
    Repositorio& repositorio_;
};
