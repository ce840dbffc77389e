/*
 * Validates an asset of the rural activity for one side, Brazil or abroad, and files failed checks
 * as pending items under that side's ficha. Table lookups go through naTabela, which reports
 * membership as a bool instead of an exception. The static validators turn a false into EErroVaxo.
 */
#include "BemAR.h"

#include "core/TClasseStr.h"

#include "tables/CadastroTabelas.h"
#include "tables/ElementoTabelaInvalidoException.h"
#include "tables/Validador.h"

namespace {

// Returns false only for ElementoTabelaInvalidoException. Any other exception from the lookup
// still propagates.
bool naTabela(const QString& codigo, std::shared_ptr<IIteratorTabela> tabela)
{
    try {
        CadastroTabelas::getInstancia().validarElemento(ElementoTabela(codigo), *tabela);
        return true;
    } catch (const ElementoTabelaInvalidoException&) {
        return false;
    }
}

bool codigoValido(const QString& codigo)
{
    return naTabela(codigo, CadastroTabelas::getInstancia().recuperarTipoBensAR());
}

bool paisValido(int pais)
{
    return naTabela(QStringLiteral("%1").arg(pais, 3, 10, QChar(u'0')), CadastroTabelas::getInstancia().recuperarPaises());
}

} // namespace

void BemAR::validarCodigo(const QString& codigo)
{
    if (!codigoValido(codigo))
        throw EErroVaxo(QStringLiteral("Código de bem inválido"));
}

void BemAR::validarPais(int pais)
{
    if (!paisValido(pais))
        throw EErroVaxo(QStringLiteral("Código inválido de país"));
}

void BemAR::verificarPendencias(ListaPendencias& lista, int numero, int lado) const
{
    const QString& ficha = LadoAR::fichaDe<kFicha>(lado);
    Pendencia::verificar(lista, numero, kCampoCodigo, ficha, [this] { validarCodigo(codigo_); });
    // The country is checked only for the abroad side. paisBem_ is padded to three digits, as in
    // validarPais.
    if (lado == LadoAR::kExterior) {
        Pendencia::verificar(lista, numero, kCampoPais, ficha, [this] {
            if (!paisValido(paisBem_))
                throw EErroVaxo(QStringLiteral("Código de país inválido"));
        });
    }
    Pendencia::verificar(lista, numero, kCampoDiscriminacao, ficha, [this] {
        if (TClasseStr::EmBranco(discriminacao_))
            throw EErroVaxo(QStringLiteral("Preencha o campo de discriminação com descrição, data e valor de "
                                           "aquisição e de venda, quando for o caso."));
    });
    // Only the end-of-year value is checked, the only value column this asset has.
    Pendencia::comoErro(lista, numero, kCampoValor, ficha, [this] { Validador::validarValorPositivo(valorAnoAtual_); });
}
