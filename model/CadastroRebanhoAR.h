#pragma once

#include "IRepositorioRebanhoAR.h"
#include "Pendencia.h"

// The register of the ficha "Movimentação do Rebanho", both sides: the five
// species of a side, the grid's checked edit and its column totals.
class CadastroRebanhoAR {
public:
    explicit CadastroRebanhoAR(IRepositorioRebanhoAR& repositorio) : repositorio_(repositorio) {}

    ColecaoRebanhoAR& recuperar(const IdDeclaracao& id, int lado) { return repositorio_.recuperar(id, lado); }
    void salvar(const IdDeclaracao& id, int lado) { repositorio_.salvar(id, lado); }
    void carregar(const IdDeclaracao& id);
    // Puts the five species back at zero and saves the side.
    void limpar(const IdDeclaracao& id, int lado);

    // The grid's edit of one quantity of a species (code 1 to 5): refused
    // with the final-stock message (EErroVaxo) when the final stock would
    // become negative; an unknown code is refused as a caller's mistake.
    void alterarQuantidade(const IdDeclaracao& id, int lado, int codigo, RebanhoAR::Quantidade q, qint64 valor);

    qint64 total(const IdDeclaracao& id, int lado, RebanhoAR::Quantidade q) { return recuperar(id, lado).total(q); }
    qint64 totalEstoqueFinal(const IdDeclaracao& id, int lado) { return recuperar(id, lado).totalEstoqueFinal(); }

    bool possuiDados(const IdDeclaracao& id, int lado) { return recuperar(id, lado).possuiDados(); }
    // The species in code order, numbered with their position.
    void verificarPendencias(const IdDeclaracao& id, int lado, ListaPendencias& lista);

private:
    IRepositorioRebanhoAR& repositorio_;
};
