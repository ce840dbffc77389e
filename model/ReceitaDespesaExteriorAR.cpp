/*
 * Checks one country's line against the countries table, and its three amounts with the
 * positive-value validator. Short numeric codes are normalised to the table's three-digit form
 * before the lookup. Both the screen check and the pending items go through the same lookup.
 */
#include "ReceitaDespesaExteriorAR.h"

#include "tables/CadastroTabelas.h"
#include "tables/ElementoTabelaInvalidoException.h"
#include "tables/Validador.h"

namespace {

bool paisNaTabela(const QString& codigo)
{
    // Only ElementoTabelaInvalidoException is turned into false; any other exception from the
    // lookup reaches the caller.
    try {
        CadastroTabelas& tabelas = CadastroTabelas::getInstancia();
        tabelas.validarElemento(ElementoTabela(ReceitaDespesaExteriorAR::codigoTabela(codigo)),
                                *tabelas.recuperarPaises());
        return true;
    } catch (const ElementoTabelaInvalidoException&) {
        return false;
    }
}

} // namespace

QString ReceitaDespesaExteriorAR::codigoTabela(const QString& codigo)
{
    const QString limpo = codigo.trimmed();
    bool numerico = false;
    const int numero = limpo.toInt(&numerico);
    // Examples: " 7 " trims to "7" and becomes "007", and "07" becomes "007"; "105", "0", "-5" and
    // "AB" come back trimmed but otherwise unchanged.
    return numerico && numero > 0 && limpo.size() < 3 ? QStringLiteral("%1").arg(numero, 3, 10, QChar(u'0')) : limpo;
}

void ReceitaDespesaExteriorAR::validarPais(const QString& codigo)
{
    if (!paisNaTabela(codigo))
        throw EErroVaxo(QStringLiteral("Código de pais inválido"));
}

void ReceitaDespesaExteriorAR::verificarPendencias(ListaPendencias& lista, int numero) const
{
    // Uses paisNaTabela like validarPais, so the normalised code is what is looked up.
    Pendencia::verificar(lista, numero, kCampoPais, kFicha, [this] {
        if (!paisNaTabela(codigoPais_))
            throw EErroVaxo(QStringLiteral("Código inválido de país"));
    });
    Pendencia::comoErro(lista, numero, kCampoReceita, kFicha,
                        [this] { Validador::validarValorPositivo(receitaBrutaTotal_); });
    Pendencia::comoErro(lista, numero, kCampoDespesa, kFicha,
                        [this] { Validador::validarValorPositivo(despesaCusteioInvestimento_); });
    Pendencia::comoErro(lista, numero, kCampoResultadoDolar, kFicha,
                        [this] { Validador::validarValorPositivo(resultadoDolar_); });
}
