#pragma once

#include "IRepositorioRendPF.h"
#include "Pendencia.h"

#include <memory>

// The register of the monthly income from individuals and from abroad: the
// twelve months, their checks and one twelve-month sum per amount.
class CadastroRendimentosPFExterior {
public:
    explicit CadastroRendimentosPFExterior(IRepositorioRendPF& repositorio) : repositorio_(repositorio) {}

    std::shared_ptr<ColecaoRendimentosPF> recuperar(const IdDeclaracao& id);
    // The item of the month (1 to 12); none for another number.
    RendimentoPFExterior* getMes(const IdDeclaracao& id, int mes);
    void salvar(const IdDeclaracao& id);

    void carregar(const IdDeclaracao& id);
    // Sets every amount of the twelve months to zero and saves.
    void limpar(const IdDeclaracao& id);
    // One call per month, numbered by the month.
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista);

    // Any amount of any month is not zero.
    bool possuiValores(const IdDeclaracao& id);
    double totalRendPF(const IdDeclaracao& id);
    double totalRendExterior(const IdDeclaracao& id);
    double totalPrevidenciaOficial(const IdDeclaracao& id);
    double totalDeducaoDependentes(const IdDeclaracao& id);
    double totalPensaoAlimenticia(const IdDeclaracao& id);
    double totalLivroCaixa(const IdDeclaracao& id);
    double totalCarneLince(const IdDeclaracao& id);

private:
    double somar(const IdDeclaracao& id, double (RendimentoPFExterior::*valor)() const);

    IRepositorioRendPF& repositorio_;
};
