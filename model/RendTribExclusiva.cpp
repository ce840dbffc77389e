/*
 * Checks the typed exclusive-income amounts, all numbered 0 as one ficha, then each dependant
 * line's CPF, which the shared helper numbers by line position.
 */
#include "RendTribExclusiva.h"

#include "tables/Validador.h"

void RendTribExclusiva::verificarPendencias(ListaPendencias& lista) const
{
    const auto positivo = [&](double valor, const QString& campo) {
        Pendencia::comoErro(lista, 0, campo, kFicha, [valor] { Validador::validarValorPositivo(valor); });
    };
    positivo(rendAplicacoesFinanceiras_, kCampoAplicacoes);
    positivo(outros_, kCampoOutros);

    RendimentoDependente::verificarPendencias(rendimentosDependentes_, lista, kCampoDependentes, kFicha);
}
