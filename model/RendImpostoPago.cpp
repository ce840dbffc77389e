/*
 * Collects the ficha's pending items, each failed positive-value check becoming an error, then
 * hands both dependants' lists to RendimentoDependente with a suffix naming the list.
 */
#include "RendImpostoPago.h"

#include "core/TClasseStr.h"
#include "tables/Validador.h"

void RendImpostoPago::verificarPendencias(ListaPendencias& lista) const
{
    // The amounts are checked as they would be written: in whole cents.
    const auto positivo = [&](double valor, const QString& campo) {
        const double centavos = TClasseStr::TruncaDuasCasas(valor);
        // Every item here gets number 0; only the field text tells them apart.
        Pendencia::comoErro(lista, 0, campo, kFicha, [centavos] { Validador::validarValorPositivo(centavos); });
    };
    positivo(rendTribPFImpPago_, kCampoRendimentos);
    // The complementary tax and three other amounts all report under kCampoRendimentos, so a form
    // focuses the same field for any of them.
    positivo(impComplementarPFImpPago_, kCampoRendimentos);
    positivo(rendTribIsenNTribPFImpPago_, kCampoRendimentos);
    positivo(rendTribExclPFImpPago_, kCampoRendimentos);
    positivo(rendTribExcl13Titular_, kCampoDecimoTerceiro);
    positivo(rendTribExcl13Dependentes_, kCampoDecimoTerceiro);

    RendimentoDependente::verificarPendencias(exclusivosDependentes_, lista, kCampoExclusivosDependentes, kFicha,
                                              QStringLiteral(" em ") + kCampoExclusivosDependentes);
    RendimentoDependente::verificarPendencias(isentosDependentes_, lista, kCampoIsentosDependentes, kFicha,
                                              QStringLiteral(" em ") + kCampoIsentosDependentes);
}
