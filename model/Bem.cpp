/*
 * Validates an asset of Bens e Direitos against the shared tables and turns each failed check into
 * a pending item. The static validators throw EErroVaxo. verificarPendencias runs them inside
 * Pendencia::verificar or Pendencia::comoErro, which take the field name and ficha for what each
 * lambda throws. The country is checked only for an asset located abroad.
 */
#include "Bem.h"

#include "tables/CadastroTabelas.h"
#include "tables/ElementoTabelaInvalidoException.h"
#include "tables/Validador.h"

void Bem::validarCodigo(const QString& codigo)
{
    try {
        CadastroTabelas& tabelas = CadastroTabelas::getInstancia();
        // A table miss arrives as ElementoTabelaInvalidoException and is rethrown as EErroVaxo
        // with the form's message, so callers catch one exception type.
        tabelas.validarElemento(ElementoTabela(codigo), *tabelas.recuperarTipoBens());
    } catch (const ElementoTabelaInvalidoException&) {
        throw EErroVaxo(QStringLiteral("Código de bem/direito em branco ou inválido"));
    }
}

void Bem::validarDiscriminacao(const QString& discriminacao)
{
    if (discriminacao.isEmpty())
        throw EErroVaxo(QStringLiteral("Discriminação do bem não pode ser omitida"));
}

void Bem::validarPais(int codigoPais)
{
    try {
        CadastroTabelas& tabelas = CadastroTabelas::getInstancia();
        // Pads the code to three digits to match the table's codes: 5 becomes "005", and 105 stays
        // "105".
        const QString codigo = QStringLiteral("%1").arg(codigoPais, 3, 10, QChar(u'0'));
        tabelas.validarElemento(ElementoTabela(codigo), *tabelas.recuperarPaises());
    } catch (const ElementoTabelaInvalidoException&) {
        throw EErroVaxo(QStringLiteral("Código de pais inválido"));
    }
}

void Bem::verificarPendencias(ListaPendencias& lista, int numero) const
{
    Pendencia::verificar(lista, numero, kCampoCodigo, kFicha, [this] {
        validarCodigo(codigo_);
        // Codes 61 and 62 are the kinds of asset that only exist in Brazil
        // and only abroad respectively.
        if ((isExterior() && codigo_ == u"61") || (isBrasil() && codigo_ == u"62"))
            throw EErroVaxo(QStringLiteral("Código do bem incompatível com a localização"));
    });

    if (isExterior()) {
        Pendencia::verificar(lista, numero, kCampoPais, kFicha, [this] {
            // 0 is the unset default, so it is reported as missing before any table lookup.
            if (codigoPais_ == 0)
                throw EErroVaxo(QStringLiteral("Falta informar o país de localização do bem"));
            validarPais(codigoPais_);
        });
    }

    Pendencia::verificar(lista, numero, kCampoDiscriminacao, kFicha, [this] { validarDiscriminacao(discriminacao_); });

    Pendencia::verificar(lista, numero, kCampoValorAnoAnterior, kFicha, [this] {
        // This is only a warning, and only when both values are zero. One non-zero value is enough
        // to pass.
        if (valorAnoAnterior_ == 0.0 && valorAnoAtual_ == 0.0)
            throw EAvisoVaxo(QStringLiteral("Valor do bem  não informado"));
    });

    Pendencia::comoErro(lista, numero, kCampoValorAnoAnterior, kFicha,
                        [this] { Validador::validarValorPositivo(valorAnoAnterior_); });
    Pendencia::comoErro(lista, numero, kCampoValorAnoAtual, kFicha,
                        [this] { Validador::validarValorPositivo(valorAnoAtual_); });
}
