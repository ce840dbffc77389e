#pragma once

#include "CadastroReceitasDespesasAR.h"
#include "CadastroReceitasDespesasExteriorAR.h"
#include "IRepositorioResultadoAR.h"

// The register of the ficha "Apuração do Resultado", both sides: the typed
// values of each side's result record and every figure computed from them
// and from the side's revenue and expenses. Nothing is cut to cents here;
// the declaration's calculation cuts when it combines the sides.
//
// Brazil reads the twelve months, abroad the countries; the loss to
// compensate exists only in the full model, which the identity tells.
class CadastroResultadoAR {
public:
    // The rate that turns the abroad side's dollar results into reais.
    static constexpr double kCotacaoDolar = 3.5325;
    // Brazil's arbitration amount: this share of the gross revenue.
    static constexpr double kPercentualArbitramento = 0.20;

    // Every figure of one side at once, for a screen or a report.
    struct Apuracao {
        double receitaBruta = 0.0;          // RB
        double despesas = 0.0;              // DC
        double resultadoDolar = 0.0;        // abroad: the dollar sum behind R1
        double resultadoI = 0.0;            // R1
        double resultadoAposCompensacao = 0.0; // R2
        double arbitramento = 0.0;          // A
        double resultadoTributavel = 0.0;   // RT
        double prejuizoCompensar = 0.0;     // P
        double resultadoNaoTributavel = 0.0; // RN
    };

    CadastroResultadoAR(IRepositorioResultadoAR& repositorio, CadastroReceitasDespesasAR& receitasDespesas,
                        CadastroReceitasDespesasExteriorAR& receitasDespesasExterior)
        : repositorio_(repositorio), receitasDespesas_(receitasDespesas),
          receitasDespesasExterior_(receitasDespesasExterior)
    {
    }

    // The side's result record, for its typed values.
    ResultadoAR& getResultado(const IdDeclaracao& id, int lado) { return repositorio_.recuperar(id, lado); }
    // Stores the side's result record.
    void gravar(const IdDeclaracao& id, int lado) { repositorio_.salvar(id, lado); }
    void carregar(const IdDeclaracao& id);
    // Puts an empty result record in place for the side and saves it.
    void limpar(const IdDeclaracao& id, int lado);

    Apuracao apurar(const IdDeclaracao& id, int lado);

    double getReceitaBruta(const IdDeclaracao& id, int lado) { return apurar(id, lado).receitaBruta; }
    double getDespesas(const IdDeclaracao& id, int lado) { return apurar(id, lado).despesas; }
    double getResultadoI(const IdDeclaracao& id, int lado) { return apurar(id, lado).resultadoI; }
    double getResultadoAposCompensacao(const IdDeclaracao& id, int lado)
    {
        return apurar(id, lado).resultadoAposCompensacao;
    }
    double getArbitramento(const IdDeclaracao& id, int lado) { return apurar(id, lado).arbitramento; }
    double getResultadoTributavel(const IdDeclaracao& id, int lado) { return apurar(id, lado).resultadoTributavel; }
    double getPrejuizoCompensar(const IdDeclaracao& id, int lado) { return apurar(id, lado).prejuizoCompensar; }
    double getResultadoNaoTributavel(const IdDeclaracao& id, int lado)
    {
        return apurar(id, lado).resultadoNaoTributavel;
    }

    bool possuiDados(const IdDeclaracao& id, int lado) { return getResultado(id, lado).possuiDados(); }
    void verificarPendencias(const IdDeclaracao& id, int lado, ListaPendencias& lista)
    {
        getResultado(id, lado).verificarPendencias(lista, lado);
    }

    // The formulas on given inputs: R1 is already in reais; the arbitration
    // amount A is given (Brazil: 20% of RB; abroad: typed).
    static Apuracao calcular(double receitaBruta, double despesas, double resultadoI, double arbitramento,
                             const ResultadoAR& resultado, bool completa);

private:
    IRepositorioResultadoAR& repositorio_;
    CadastroReceitasDespesasAR& receitasDespesas_;
    CadastroReceitasDespesasExteriorAR& receitasDespesasExterior_;
};
