/*
 * Final declaration of an estate on the full model: it adds checks on the partition date and the
 * estate's UF, and scales the tax table to the months of 2003 up to the partition date, through
 * calcularImpostoMensalProporcional.
 */
#include "DeclaracaoEspolio.h"

#include "core/EInvalido.h"
#include "core/Evaxo.h"
#include "core/Excecao.h"
#include "core/Formatos.h"
#include "tables/Validador.h"

namespace {

const QString kFicha = QStringLiteral("Espólio");

} // namespace

// Both dates start as Validador::dataVazia().
DeclaracaoEspolio::DeclaracaoEspolio(IdDeclaracaoPtr id)
    : DeclaracaoCompleta(std::move(id)), dataPartilha_(Validador::dataVazia()), dataTransitoJulgado_(Validador::dataVazia())
{
}

void DeclaracaoEspolio::verificarDataPartilha(const QString& data)
{
    try {
        Validador::validarData(data);
    } catch (const Excecao& e) {
        // Any Excecao from the date check becomes ErDataPartilha with the same message.
        throw ErDataPartilha(e.mensagem());
    }
    // Only years before 2003 are rejected here; a later year passes.
    if (Formatos::paraData(data).year() < 2003)
        throw ErDataPartilha(QStringLiteral("Data inválida. Este programa se destina exclusivamente a final de espólio "
                                            "cuja decisão judicial da partilha ocorreu em 2003"));
}

void DeclaracaoEspolio::verificarPendencias(ListaPendencias& lista)
{
    DeclaracaoCompleta::verificarPendencias(lista);
    Pendencia::verificar(lista, 0, QStringLiteral("Data da decisão judicial da partilha"), kFicha,
                         [&] { verificarDataPartilha(Formatos::data(dataPartilha_)); });
    try {
        Validador::validarUF(ufEspolio_.getCodigo());
    } catch (const Excecao&) {
        // A rejected UF adds an entry on the "UF" field.
        lista.emplace_back(false, 0, QStringLiteral("Sigla de UF inválida."), QStringLiteral("UF"), kFicha);
    }
}

int DeclaracaoEspolio::getQuantidadeMeses() const
{
    // A partition outside 2003, an empty date included, counts as 1 month. Example: March 2003
    // gives 3.
    return dataPartilha_.year() == 2003 ? dataPartilha_.month() : 1;
}

double DeclaracaoEspolio::calcularImposto(double base) const
{
    return calcularImpostoMensalProporcional(base, getQuantidadeMeses());
}
