#pragma once

#include "ApuracaoRendaVariavel.h"
#include "IRepositorioRendaVariavel.h"
#include "Pendencia.h"

// The register of the variable-income demonstrative (both models): the
// twelve months kept by its repository and every figure computed from them
// on request. Built on the demonstrative's repository, like the other
// registers (the XML store's is RepositorioRendaVariavelXML).
//
// Each operation takes the declaration's identity; those with a month take
// 1..12 and answer 0 for any other month. The yearly figures the tax
// calculation reads are getGanhosLiquidos (exclusive income, both models)
// and getTotalImpostoPago (tax paid on variable income).
class CadastroRendaVariavel {
public:
    explicit CadastroRendaVariavel(IRepositorioRendaVariavel& repositorio) : repositorio_(repositorio) {}

    ColecaoRendaVariavel& getMeses(const IdDeclaracao& id) { return repositorio_.recuperar(id); }
    // Writes the demonstrative back to the declaration's store.
    void gravar(const IdDeclaracao& id) { repositorio_.salvar(id); }
    void carregar(const IdDeclaracao& id) { repositorio_.recuperar(id); }
    // Puts twelve empty months in place and saves them.
    void limpar(const IdDeclaracao& id);

    // All the computed figures at once, for a screen, a report or the
    // delivery file that reads many of them.
    ApuracaoRendaVariavel apurar(const IdDeclaracao& id) { return ApuracaoRendaVariavel(repositorio_.recuperar(id)); }

    double getResultadoComuns(const IdDeclaracao& id, int mes) { return apurar(id).resultadoComuns(mes); }
    double getResultadoDayTrade(const IdDeclaracao& id, int mes) { return apurar(id).resultadoDayTrade(mes); }
    double getPrejuizoAnteriorComuns(const IdDeclaracao& id, int mes) { return apurar(id).prejuizoAnteriorComuns(mes); }
    double getPrejuizoAnteriorDayTrade(const IdDeclaracao& id, int mes)
    {
        return apurar(id).prejuizoAnteriorDayTrade(mes);
    }
    double getBaseCalculoComuns(const IdDeclaracao& id, int mes) { return apurar(id).baseCalculoComuns(mes); }
    double getBaseCalculoDayTrade(const IdDeclaracao& id, int mes) { return apurar(id).baseCalculoDayTrade(mes); }
    double getImpostoDevidoComuns(const IdDeclaracao& id, int mes) { return apurar(id).impostoDevidoComuns(mes); }
    double getImpostoDevidoDayTrade(const IdDeclaracao& id, int mes) { return apurar(id).impostoDevidoDayTrade(mes); }
    double getPrejuizoCompensarComuns(const IdDeclaracao& id, int mes)
    {
        return apurar(id).prejuizoCompensarComuns(mes);
    }
    double getPrejuizoCompensarDayTrade(const IdDeclaracao& id, int mes)
    {
        return apurar(id).prejuizoCompensarDayTrade(mes);
    }
    double getTotalImpostoDevido(const IdDeclaracao& id, int mes) { return apurar(id).totalImpostoDevido(mes); }
    double getIRFonteMesesAnteriores(const IdDeclaracao& id, int mes) { return apurar(id).irFonteMesesAnteriores(mes); }
    double getIRFonteCompensar(const IdDeclaracao& id, int mes) { return apurar(id).irFonteCompensar(mes); }
    double getImpostoPagar(const IdDeclaracao& id, int mes) { return apurar(id).impostoPagar(mes); }

    // The yearly net gains, carried to the income taxed exclusively at source.
    double getGanhosLiquidos(const IdDeclaracao& id) { return apurar(id).ganhosLiquidos(); }
    // The tax paid over the year.
    double getTotalImpostoPago(const IdDeclaracao& id) { return apurar(id).totalImpostoPago(); }

    // Some month has data: only then is the demonstrative printed and are
    // its months written to the delivery file (each month that has data).
    bool possuiDados(const IdDeclaracao& id) { return repositorio_.recuperar(id).possuiDados(); }
    // The months in order, each value the money validator rejects an error
    // numbered with its month.
    void verificarPendencias(const IdDeclaracao& id, ListaPendencias& lista);

private:
    IRepositorioRendaVariavel& repositorio_;
};
