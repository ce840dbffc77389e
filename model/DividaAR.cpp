/*
 * Lists the pending items of one rural-activity debt. The description must not be blank, and each
 * of the three amounts goes through validarValorPositivo under its own field.
 */
#include "DividaAR.h"

#include "core/TClasseStr.h"

#include "tables/Validador.h"

void DividaAR::verificarPendencias(ListaPendencias& lista, int numero, int lado) const
{
    // The ficha name depends on the side passed in, so the same checks report under whichever
    // ficha that side selects.
    const QString& ficha = LadoAR::fichaDe<kFicha>(lado);
    Pendencia::verificar(lista, numero, kCampoDiscriminacao, ficha, [this] {
        if (TClasseStr::EmBranco(discriminacao_))
            throw EErroVaxo(QStringLiteral(
                "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida."));
    });
    Pendencia::comoErro(lista, numero, kCampoContraidaAnoAnterior, ficha,
                        [this] { Validador::validarValorPositivo(contraidaAnoAnterior_); });
    Pendencia::comoErro(lista, numero, kCampoContraidaAnoAtual, ficha,
                        [this] { Validador::validarValorPositivo(contraidaAnoAtual_); });
    Pendencia::comoErro(lista, numero, kCampoPagaAnoAtual, ficha,
                        [this] { Validador::validarValorPositivo(pagaAnoAtual_); });
}
