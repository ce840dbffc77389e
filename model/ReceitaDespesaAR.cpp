/*
 * Checks one month's line, turning each failure into a pending item tagged with that month's field
 * and the Brazil ficha.
 */
#include "ReceitaDespesaAR.h"

#include "core/TClasseStr.h"
#include "tables/Validador.h"

void ReceitaDespesaAR::verificarPendencias(ListaPendencias& lista, int numero) const
{
    Pendencia::verificar(lista, numero, kCampoMes, kFicha, [this] {
        // Accepts 0, the constructor's default, as well as 1 to 12.
        if (mes_ < 0 || mes_ > 12)
            throw EErroVaxo(QStringLiteral("Mês inválido"));
    });
    // The screen keeps whole cents; what it would keep is what is checked.
    Pendencia::comoErro(lista, numero, kCampoReceita, kFicha, [this] {
        Validador::validarValorPositivo(TClasseStr::TruncaDuasCasas(receitaBrutaMensal_));
    });
    Pendencia::comoErro(lista, numero, kCampoDespesa, kFicha, [this] {
        Validador::validarValorPositivo(TClasseStr::TruncaDuasCasas(despesaCusteioInvestimento_));
    });
}
