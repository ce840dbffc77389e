#pragma once

#include "TRegistroTXT.h"

#include <algorithm>
#include <utility>
#include <vector>

// The demonstratives' records go to the file sorted by a key each record
// gives (type, item, month...). The sort is stable: records with equal keys
// keep the order in which the demonstrative wrote them.
class OrdenacaoRegistrosTXT {
public:
    template <typename FuncaoChave>
    static void ordenar(ListaRegistrosTXT& lista, FuncaoChave chave)
    {
        using Chave = decltype(chave(*lista.front()));
        std::vector<std::pair<Chave, std::unique_ptr<TRegistroTXT>>> ordenados;
        ordenados.reserve(lista.size());
        for (auto& registro : lista) {
            Chave c = chave(*registro);
            ordenados.emplace_back(std::move(c), std::move(registro));
        }
        std::stable_sort(ordenados.begin(), ordenados.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        lista.clear();
        for (auto& par : ordenados)
            lista.push_back(std::move(par.second));
    }
};
