#pragma once

#include "CadastroLista.h"
#include "IRepositorioDependente.h"

// The register of the ficha "Dependentes".
class CadastroDependentes : public CadastroLista<Dependente, ColecaoDependentes> {
public:
    static constexpr double kDeducaoPorDependente = 1272.00;

    explicit CadastroDependentes(IRepositorioDependente& repositorio) : CadastroLista(repositorio) {}

    // The yearly deduction: the number of dependants times 1272,00.
    double calcularDeducaoDependentes(const IdDeclaracao& id);
};
