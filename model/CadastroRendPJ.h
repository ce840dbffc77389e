#pragma once

#include "IRepositorioRendPJ.h"
#include "Pendencia.h"

#include <memory>

// The register of income from companies: the two lists (taxpayer's and
// dependants', chosen by the flag), their checks and the totals the
// calculation, the exclusive-taxation ficha and the delivery file read.
class CadastroRendPJ {
public:
    explicit CadastroRendPJ(IRepositorioRendPJ& repositorio) : repositorio_(repositorio) {}

    std::shared_ptr<ColecaoRendPJ> recuperar(const IdDeclaracao& id, bool dependentes);
    RendPJ* incluir(const IdDeclaracao& id, std::unique_ptr<RendPJ> item, bool dependentes);
    void excluir(const IdDeclaracao& id, RendPJ* item, bool dependentes);
    void salvar(const IdDeclaracao& id, bool dependentes);

    void carregar(const IdDeclaracao& id);
    // Excludes every item of both lists and saves them.
    void limpar(const IdDeclaracao& id);
    // The taxpayer's list, then the dependants', each numbered from 1.
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista);

    double totalRendimentos(const IdDeclaracao& id, bool dependentes);
    double totalImpostoRetido(const IdDeclaracao& id, bool dependentes);
    // The 13th salary and social security count only in the full model:
    // 0 whenever the declaration is simplified.
    double totalDecimoTerceiro(const IdDeclaracao& id, bool dependentes);
    double totalPrevidencia(const IdDeclaracao& id, bool dependentes);
    double totalDecimoTerceiroTitular(const IdDeclaracao& id) { return totalDecimoTerceiro(id, false); }
    double totalDecimoTerceiroDependentes(const IdDeclaracao& id) { return totalDecimoTerceiro(id, true); }
    // The number of the source with the largest income (the first on ties),
    // or a single blank for an empty list.
    QString principalFontePagadora(const IdDeclaracao& id, bool dependentes);

private:
    template <typename Valor>
    double somar(const IdDeclaracao& id, bool dependentes, Valor valor);

    IRepositorioRendPJ& repositorio_;
};
