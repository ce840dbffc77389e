#pragma once

#include "CadastroListaAR.h"
#include "IRepositorioDividasAR.h"

// The register of the ficha "Dívidas Vinculadas à Atividade Rural", both sides.
class CadastroDividasAR : public CadastroListaAR<DividaAR, ColecaoDividasAR> {
public:
    explicit CadastroDividasAR(IRepositorioDividasAR& repositorio) : CadastroListaAR(repositorio) {}

    // The column sums of the side; 0 for an empty side.
    double totalContraidaAnoAnterior(const IdDeclaracao& id, int lado)
    {
        return somar(id, lado, [](const DividaAR& d) { return d.getContraidaAnoAnterior(); });
    }
    double totalContraidaAnoAtual(const IdDeclaracao& id, int lado)
    {
        return somar(id, lado, [](const DividaAR& d) { return d.getContraidaAnoAtual(); });
    }
    double totalPagaAnoAtual(const IdDeclaracao& id, int lado)
    {
        return somar(id, lado, [](const DividaAR& d) { return d.getPagaAnoAtual(); });
    }
};
