#pragma once

#include "model/IRepositorioLista.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

// A list repository in memory for the registers' tests: it keeps the items
// of any declaration, orders the view as the store does (inclusion or
// numeric code), and remembers the last order asked and how often it saved.
template <typename Item, typename Colecao>
class RepositorioListaFalso : public IRepositorioLista<Item, Colecao> {
public:
    RepositorioListaFalso() : colecao_(std::make_shared<Colecao>(visao_)) {}

    int ultimaOrdem = -1;
    int gravacoes = 0;
    int atualizacoes = 0;

    std::shared_ptr<Colecao> recuperar(const IdDeclaracao&, int ordem) override
    {
        ultimaOrdem = ordem;
        if (ordem != kOrdemAtual)
            ordem_ = ordem;
        reordenar();
        return colecao_;
    }
    bool carregar(const IdDeclaracao&) override { return true; }
    Item* incluir(const IdDeclaracao&, std::unique_ptr<Item> item) override
    {
        Item* incluido = item.get();
        mestre_.push_back(std::move(item));
        reordenar();
        return incluido;
    }
    void excluir(const IdDeclaracao&, Item* item) override
    {
        std::erase_if(mestre_, [item](const auto& i) { return i.get() == item; });
        reordenar();
    }
    void salvar(const IdDeclaracao&) override { ++gravacoes; }
    void atualizar(const IdDeclaracao&) override { ++atualizacoes; }
    void ordenar(const IdDeclaracao& id, int ordem) override { recuperar(id, ordem); }

private:
    void reordenar()
    {
        visao_.clear();
        for (const auto& item : mestre_)
            visao_.append(item.get());
        if (ordem_ == kOrdemCodigo)
            std::stable_sort(visao_.begin(), visao_.end(),
                             [](const Item* a, const Item* b) { return a->getCodigo().toInt() < b->getCodigo().toInt(); });
    }

    std::vector<std::unique_ptr<Item>> mestre_;
    QList<Item*> visao_;
    std::shared_ptr<Colecao> colecao_;
    int ordem_ = kOrdemInclusao;
};
