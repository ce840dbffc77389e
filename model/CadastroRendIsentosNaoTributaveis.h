#pragma once

#include "IRepositorioRendIsentosNaoTributaveis.h"
#include "ITotaisDemonstrativos.h"
#include "Pendencia.h"

// The register of exempt income: the ficha the user types and the totals
// that join it with the exempt amounts of the rural-activity, capital-gains
// and foreign-currency demonstratives.
class CadastroRendIsentosNaoTributaveis {
public:
    CadastroRendIsentosNaoTributaveis(IRepositorioRendIsentosNaoTributaveis& repositorio,
                                      ITotaisDemonstrativos& demonstrativos)
        : repositorio_(repositorio), demonstrativos_(demonstrativos)
    {
    }

    RendIsentosNaoTributaveis& recuperar(const IdDeclaracao& id) { return repositorio_.recuperar(id); }
    void salvar(const IdDeclaracao& id) { repositorio_.salvar(id); }

    void carregar(const IdDeclaracao& id) { repositorio_.recuperar(id); }
    // Puts a fresh ficha in place and saves it.
    void limpar(const IdDeclaracao& id);
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista);

    // The four exempt gains typed by the user.
    double totalAvisos(const IdDeclaracao& id);
    // The rural activity's exempt part, taxpayer's and dependants'.
    double totalAtividadeRural(const IdDeclaracao& id);
    // The exempt gains carried over: three capital-gains amounts and the
    // foreign-currency one.
    double totalGanhosTransportados(const IdDeclaracao& id);
    // The dependants' exempt profits.
    double totalDependentes(const IdDeclaracao& id);
    // Rural activity + the eight Isento... amounts + the typed gains + the
    // carried-over gains + the dependants' profits.
    double totalFicha(const IdDeclaracao& id);

private:
    IRepositorioRendIsentosNaoTributaveis& repositorio_;
    ITotaisDemonstrativos& demonstrativos_;
};
