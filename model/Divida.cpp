/*
 * Checks one line of the Dívidas e Ônus Reais ficha. validarCodigo and validarDiscriminacao are
 * static, so a form can test a value before storing it. verificarPendencias runs the same kinds of
 * check on the stored fields, and each failing lambda becomes a pending item numbered with the
 * line's position. The amounts are checked twice: once for a warning when both years are zero, and
 * once per year for a positive value.
 */
#include "Divida.h"

#include "core/TClasseStr.h"

#include "tables/CadastroTabelas.h"
#include "tables/ElementoTabelaInvalidoException.h"
#include "tables/Validador.h"

void Divida::validarCodigo(const QString& codigo)
{
    try {
        CadastroTabelas& tabelas = CadastroTabelas::getInstancia();
        // The code must be in the table of debt kinds, and the table's exception becomes an
        // EErroVaxo carrying the user's text.
        tabelas.validarElemento(ElementoTabela(codigo), *tabelas.recuperarTipoDivida());
    } catch (const ElementoTabelaInvalidoException&) {
        throw EErroVaxo(QStringLiteral("Código de dívida/obrigação em branco ou inválido"));
    }
}

void Divida::validarDiscriminacao(const QString& discriminacao)
{
    // Any text TClasseStr::EmBranco calls blank is refused with the full guidance for the field.
    if (TClasseStr::EmBranco(discriminacao))
        throw EErroVaxo(QStringLiteral(
            "Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida"));
}

void Divida::verificarPendencias(ListaPendencias& lista, int numero) const
{
    Pendencia::verificar(lista, numero, kCampoCodigo, kFicha, [this] { validarCodigo(codigo_); });

    // The check has a shorter text of its own than the form's.
    Pendencia::verificar(lista, numero, kCampoDiscriminacao, kFicha, [this] {
        if (TClasseStr::EmBranco(discriminacao_))
            throw EErroVaxo(QStringLiteral("Discriminação da dívida não pode ser omitida"));
    });

    Pendencia::verificar(lista, numero, kCampoValorAnoAnterior, kFicha, [this] {
        // The comparison is exact, so only two zero amounts warn: 0.0 and 150.0 passes. The
        // warning is filed under the previous-year field.
        if (valorAnoAnterior_ == 0.0 && valorAnoAtual_ == 0.0)
            throw EAvisoVaxo(QStringLiteral("Valor da dívida não informado "));
    });

    // Each year's amount is checked under its own field, so a failure in the current year points
    // at kCampoValorAnoAtual.
    Pendencia::comoErro(lista, numero, kCampoValorAnoAnterior, kFicha,
                        [this] { Validador::validarValorPositivo(valorAnoAnterior_); });
    Pendencia::comoErro(lista, numero, kCampoValorAnoAtual, kFicha,
                        [this] { Validador::validarValorPositivo(valorAnoAtual_); });
}
