/*
 * Lists the invalid typed amounts of one side's result computation, under that side's ficha name.
 */
#include "ResultadoAR.h"

#include "core/TClasseStr.h"
#include "tables/Validador.h"

void ResultadoAR::verificarPendencias(ListaPendencias& lista, int lado) const
{
    const QString& ficha = LadoAR::fichaDe<kFicha>(lado);
    const auto valor = [&](double v, const QString& campo) {
        Pendencia::comoErro(lista, 0, campo, ficha,
                            [v] { Validador::validarValorPositivo(TClasseStr::TruncaDuasCasas(v)); });
    };
    valor(prejuizoExercicioAnterior_, kCampoPrejuizo);
    valor(receitaRecebidaVendaEntregaFutura_, kCampoReceitaEntregaFutura);
    valor(valorAdiantamentoAteAnoAnterior_, kCampoAdiantamento);
}
