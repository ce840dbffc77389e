/*
 * Computes a side's result figures from its typed result record and from its revenue and expenses.
 * apurar picks the inputs for each side, and calcular applies the formulas that both sides share.
 */
#include "CadastroResultadoAR.h"

#include <algorithm>

void CadastroResultadoAR::carregar(const IdDeclaracao& id)
{
    repositorio_.recuperar(id, LadoAR::kBrasil);
    repositorio_.recuperar(id, LadoAR::kExterior);
}

void CadastroResultadoAR::limpar(const IdDeclaracao& id, int lado)
{
    // The new record is built with the side's country from LadoAR::pais.
    repositorio_.recuperar(id, lado) = ResultadoAR(LadoAR::pais(lado));
    repositorio_.salvar(id, lado);
}

CadastroResultadoAR::Apuracao CadastroResultadoAR::apurar(const IdDeclaracao& id, int lado)
{
    const ResultadoAR& resultado = repositorio_.recuperar(id, lado);
    // For Brazil, R1 is revenue minus expenses and A is 20% of revenue: RB 1000 and DC 600 give R1
    // 400 and A 200.
    if (LadoAR::indice(lado) == LadoAR::kBrasil) {
        const double receita = receitasDespesas_.getReceitaBruta(id);
        const double despesas = receitasDespesas_.getDespesas(id);
        return calcular(receita, despesas, receita - despesas, receita * kPercentualArbitramento, resultado,
                        id.isCompleta());
    }
    const double dolar = receitasDespesasExterior_.getResultadoDolar(id);
    // For abroad, R1 is the dollar result times the rate, and A is the value typed in the record.
    Apuracao a = calcular(receitasDespesasExterior_.getReceitaBruta(id), receitasDespesasExterior_.getDespesas(id),
                          dolar * kCotacaoDolar, resultado.getOpcaoArbitramento(), resultado, id.isCompleta());
    a.resultadoDolar = dolar;
    return a;
}

CadastroResultadoAR::Apuracao CadastroResultadoAR::calcular(double receitaBruta, double despesas, double resultadoI,
                                                            double arbitramento, const ResultadoAR& resultado,
                                                            bool completa)
{
    Apuracao a;
    a.receitaBruta = receitaBruta;
    a.despesas = despesas;
    a.resultadoI = resultadoI;
    a.resultadoAposCompensacao = resultadoI - resultado.getPrejuizoExercicioAnterior();
    a.arbitramento = arbitramento;
    // The taxable result is the smaller of the result after compensation and
    // the arbitration amount, unless there is no arbitration amount.
    a.resultadoTributavel = a.resultadoAposCompensacao >= arbitramento && arbitramento != 0.0
        ? arbitramento
        : a.resultadoAposCompensacao;
    // Example: R2 400 and A 200 give RT 200; R2 -50 and A 200 give RT -50 and, in the full model
    // only, P 50.
    a.prejuizoCompensar = a.resultadoTributavel < 0.0 && completa ? -a.resultadoTributavel : 0.0;
    const double naoTributavel = resultadoI + resultado.getReceitaRecebidaAnoAtualVendaEntregaFutura()
        - resultado.getValorAdiantamentoAteAnoAnterior() - std::max(a.resultadoTributavel, 0.0);
    // A negative non-taxable result is floored at 0, and only a positive RT is taken out of it.
    a.resultadoNaoTributavel = std::max(naoTributavel, 0.0);
    return a;
}
