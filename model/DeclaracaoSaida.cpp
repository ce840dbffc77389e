/*
 * Declaration of final departure on the full model: it checks the resident and non-resident dates
 * and their order, and scales the tax table to the months of 2003 between those dates, through
 * calcularImpostoMensalProporcional.
 */
#include "DeclaracaoSaida.h"

#include "core/EInvalido.h"
#include "core/Evaxo.h"
#include "core/Formatos.h"
#include "tables/Validador.h"

#include <algorithm>

namespace {

const QString kFicha = QStringLiteral("Saída");
const QString kCampoResidente = QStringLiteral("Data da caracterização da condição de residente no país");

} // namespace

// Both dates start as Validador::dataVazia().
DeclaracaoSaida::DeclaracaoSaida(IdDeclaracaoPtr id)
    : DeclaracaoCompleta(std::move(id)), dataNaoResidente_(Validador::dataVazia()), dataResidente_(Validador::dataVazia())
{
}

void DeclaracaoSaida::verificarAnoSaida(const QString& data)
{
    // Only years before 2003 are rejected; a later year passes.
    if (Formatos::paraData(data).year() < 2003)
        throw EDataDiferenteExercicio(QStringLiteral(
            "Data inválida. Este programa se destina exclusivamente a saída definitiva do país ocorrida em 2003"));
}

void DeclaracaoSaida::verificarOrdemDatas() const
{
    // Compares the stored fields, not a date passed to the callers.
    if (dataResidente_ > dataNaoResidente_)
        throw EDataPosteriorSaida(QStringLiteral("A data da caracterização da condição de residente no país deve ser "
                                                 "anterior à data da condição de não-residente"));
}

void DeclaracaoSaida::verificarDataResidente(const QString& data) const
{
    try {
        Validador::validarData(data);
    } catch (const EDataInvalida& e) {
        throw EDataResidente(e.mensagem());
    }
    // The year of the given string is checked only when the stored resident date is filled.
    if (Validador::dataPreenchida(dataResidente_))
        verificarAnoSaida(data);
    // The order check always follows, so it may throw EDataPosteriorSaida even after the date
    // itself passed.
    verificarOrdemDatas();
}

void DeclaracaoSaida::verificarDataNaoResidente(const QString& data) const
{
    try {
        Validador::validarData(data);
    } catch (const EDataInvalida& e) {
        throw EDataNaoResidente(e.mensagem());
    }
    // Same rule as for the resident date, but keyed on the stored non-resident date.
    if (Validador::dataPreenchida(dataNaoResidente_))
        verificarAnoSaida(data);
    verificarOrdemDatas();
}

void DeclaracaoSaida::verificarPendencias(ListaPendencias& lista)
{
    DeclaracaoCompleta::verificarPendencias(lista);
    Pendencia::verificar(lista, 0, QStringLiteral("Data da caracterização da condição de não-residente"), kFicha,
                         [&] { verificarDataNaoResidente(Formatos::data(dataNaoResidente_)); });
    Pendencia::verificar(lista, 0, kCampoResidente, kFicha,
                         [&] { verificarDataResidente(Formatos::data(dataResidente_)); });
    // The order is checked here on its own as well as inside both date checks above.
    Pendencia::verificar(lista, 0, kCampoResidente, kFicha, [&] { verificarOrdemDatas(); });
}

int DeclaracaoSaida::getQuantidadeMeses() const
{
    // A date outside 2003 (an empty one included) stretches the count to
    // the start or the end of the year.
    const int mesResidente = dataResidente_.year() == 2003 ? dataResidente_.month() : 1;
    const int mesNaoResidente = dataNaoResidente_.year() == 2003 ? dataNaoResidente_.month() : 12;
    // Example: resident May 2003 and non-resident September 2003 give 9 − 5 + 1 = 5. Both empty
    // give 12. Dates in reverse order within the year are held at 1.
    return std::max(mesNaoResidente - mesResidente + 1, 1);
}

double DeclaracaoSaida::calcularImposto(double base) const
{
    return calcularImpostoMensalProporcional(base, getQuantidadeMeses());
}
