/*
 * Gives the rural fichas memory-only repositories for the registers' tests. Each keeps two sides,
 * indexed 0 and 1, apart. Loading and updating report success without doing anything, ordering is
 * ignored, and saves are counted per side so a test can see which side a register wrote.
 */
#pragma once

#include "model/IRepositorioListaAR.h"
#include "model/IRepositorioRebanhoAR.h"
#include "model/IRepositorioReceitasDespesasExteriorAR.h"
#include "model/IRepositorioResultadoAR.h"

#include <QList>
#include <array>
#include <memory>
#include <vector>

// In-memory repositories of the rural fichas for the registers' tests: each
// side kept apart, nothing read or written, saves counted per side.

template <typename Item, typename Colecao>
class RepositorioListaARMemoria : public IRepositorioListaAR<Item, Colecao> {
public:
    // Each side's collection is bound to that side's view list, so items appended to the list
    // appear in the collection already handed out.
    RepositorioListaARMemoria()
    {
        for (int lado = 0; lado < 2; ++lado)
            colecoes_[lado] = std::make_shared<Colecao>(visoes_[lado]);
    }

    // The order argument is ignored. at() throws std::out_of_range for a side other than 0 or 1.
    std::shared_ptr<Colecao> recuperar(const IdDeclaracao&, int lado, int) override { return colecoes_.at(lado); }
    bool carregar(const IdDeclaracao&) override { return true; }
    Item* incluir(const IdDeclaracao&, std::unique_ptr<Item> item, int lado) override
    {
        Item* incluido = item.get();
        // The item is owned by donos_ whatever its side, and only its pointer goes into the view.
        donos_.push_back(std::move(item));
        visoes_.at(lado).append(incluido);
        return incluido;
    }
    // Only the view loses the pointer; the item stays owned until the repository is destroyed, so
    // the pointer stays valid.
    void excluir(const IdDeclaracao&, Item* item, int lado) override { visoes_.at(lado).removeOne(item); }
    void salvar(const IdDeclaracao&, int lado) override { ++gravacoes.at(lado); }
    bool atualizar(const IdDeclaracao&, int) override { return true; }
    void ordenar(const IdDeclaracao&, int, int) override {}

    // Index 0 counts saves of side 0, index 1 of side 1.
    std::array<int, 2> gravacoes{};

private:
    std::vector<std::unique_ptr<Item>> donos_;
    std::array<QList<Item*>, 2> visoes_;
    std::array<std::shared_ptr<Colecao>, 2> colecoes_;
};

class RepositorioReceitasDespesasExteriorARMemoria : public IRepositorioReceitasDespesasExteriorAR {
public:
    std::shared_ptr<ColecaoReceitasDespesasExteriorAR> recuperar(const IdDeclaracao&) override { return colecao_; }
    bool carregar(const IdDeclaracao&) override { return true; }
    ReceitaDespesaExteriorAR* incluir(const IdDeclaracao&, std::unique_ptr<ReceitaDespesaExteriorAR> item) override
    {
        ReceitaDespesaExteriorAR* incluido = item.get();
        donos_.push_back(std::move(item));
        visao_.append(incluido);
        return incluido;
    }
    void excluir(const IdDeclaracao&, ReceitaDespesaExteriorAR* item) override { visao_.removeOne(item); }
    void salvar(const IdDeclaracao&) override { ++gravacoes; }
    bool atualizar(const IdDeclaracao&) override { return true; }

    int gravacoes = 0;

private:
    std::vector<std::unique_ptr<ReceitaDespesaExteriorAR>> donos_;
    QList<ReceitaDespesaExteriorAR*> visao_;
    // visao_ is declared before colecao_, so it exists when the collection is bound to it.
    std::shared_ptr<ColecaoReceitasDespesasExteriorAR> colecao_ = std::make_shared<ColecaoReceitasDespesasExteriorAR>(visao_);
};

class RepositorioRebanhoARMemoria : public IRepositorioRebanhoAR {
public:
    ColecaoRebanhoAR& recuperar(const IdDeclaracao&, int lado) override { return lados.at(lado); }
    void salvar(const IdDeclaracao&, int lado) override { ++gravacoes.at(lado); }

    // Each side's collection is built with its own side index.
    std::array<ColecaoRebanhoAR, 2> lados{ColecaoRebanhoAR(0), ColecaoRebanhoAR(1)};
    std::array<int, 2> gravacoes{};
};

class RepositorioResultadoARMemoria : public IRepositorioResultadoAR {
public:
    ResultadoAR& recuperar(const IdDeclaracao&, int lado) override { return lados.at(lado); }
    void salvar(const IdDeclaracao&, int lado) override { ++gravacoes.at(lado); }

    // Side 0 is the Brazil result and side 1 the foreign one.
    std::array<ResultadoAR, 2> lados{ResultadoAR(QStringLiteral("Brasil")), ResultadoAR(QStringLiteral("Exterior"))};
    std::array<int, 2> gravacoes{};
};
