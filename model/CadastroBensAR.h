#pragma once

#include "CadastroListaAR.h"
#include "IRepositorioBensAR.h"

// The register of the ficha "Bens da Atividade Rural", both sides.
class CadastroBensAR : public CadastroListaAR<BemAR, ColecaoBensAR> {
public:
    explicit CadastroBensAR(IRepositorioBensAR& repositorio) : CadastroListaAR(repositorio) {}

    // The sum of the values at the end of the year; 0 for an empty side.
    double totalValorAnoAtual(const IdDeclaracao& id, int lado)
    {
        return somar(id, lado, [](const BemAR& bem) { return bem.getValorAnoAtual(); });
    }

    // The screen's checks, each raising EErroVaxo.
    static void validarCodigo(const QString& codigo) { BemAR::validarCodigo(codigo); }
    static void validarPais(int pais) { BemAR::validarPais(pais); }
};
