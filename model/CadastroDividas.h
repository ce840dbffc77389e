#pragma once

#include "CadastroLista.h"
#include "IRepositorioDivida.h"

// The register of the ficha "Dívidas e Ônus Reais".
class CadastroDividas : public CadastroLista<Divida, ColecaoDividas> {
public:
    explicit CadastroDividas(IRepositorioDivida& repositorio) : CadastroLista(repositorio) {}

    // The sums of the two value columns; 0 for an empty list.
    double totalAnoAnterior(const IdDeclaracao& id);
    double totalAnoAtual(const IdDeclaracao& id);

    // The forms' checks, each raising EErroVaxo.
    static void validarCodigo(const QString& codigo) { Divida::validarCodigo(codigo); }
    static void validarDiscriminacao(const QString& discriminacao) { Divida::validarDiscriminacao(discriminacao); }
};
