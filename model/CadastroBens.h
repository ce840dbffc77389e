#pragma once

#include "CadastroLista.h"
#include "IRepositorioBem.h"

// The register of the ficha "Bens e Direitos".
class CadastroBens : public CadastroLista<Bem, ColecaoBens> {
public:
    explicit CadastroBens(IRepositorioBem& repositorio) : CadastroLista(repositorio) {}

    // The sums of the two value columns; 0 for an empty list.
    double totalAnoAnterior(const IdDeclaracao& id);
    double totalAnoAtual(const IdDeclaracao& id);

    // The forms' checks, each raising EErroVaxo.
    static void validarCodigo(const QString& codigo) { Bem::validarCodigo(codigo); }
    static void validarDiscriminacao(const QString& discriminacao) { Bem::validarDiscriminacao(discriminacao); }
    static void validarPais(int codigoPais) { Bem::validarPais(codigoPais); }
};
