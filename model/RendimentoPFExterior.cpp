/*
 * Tests, clears and validates one month of income from individuals and abroad; every pending item
 * it adds carries the month as its number.
 */
#include "RendimentoPFExterior.h"

#include "core/Evaxo.h"
#include "core/Formatos.h"
#include "tables/Validador.h"

bool RendimentoPFExterior::possuiValores() const
{
    return rendPF_ != 0 || rendExterior_ != 0 || previdenciaOficial_ != 0 || deducaoDependentes_ != 0
        || pensaoAlimenticia_ != 0 || livroCaixa_ != 0 || carneLince_ != 0;
}

// Rebuilding from the month alone resets every amount to its default of zero without listing them,
// so a newly added amount field is cleared too.
void RendimentoPFExterior::zerar()
{
    *this = RendimentoPFExterior(mes_);
}

void RendimentoPFExterior::validarDeducaoDependentes(double valor)
{
    // Written with eleven significant digits, the amount must read back as a
    // whole number: any cent, or a size beyond the field, fails.
    bool inteiro = false;
    // 212.0 prints as "212" and passes, 212 being two times 106; 212.5 prints as "212.5" and fails
    // to parse; 100 parses but leaves a remainder.
    const qlonglong reais = QString::number(valor, 'g', 11).toLongLong(&inteiro);
    if (!inteiro || reais % kDeducaoMensalDependente != 0) {
        throw EErroVaxo(QStringLiteral("O valor mensal para cada dependente é R$")
                        + Formatos::numero(kDeducaoMensalDependente, 2, true)
                        + QStringLiteral(". Corrija o valor informado."));
    }
}

void RendimentoPFExterior::verificarPendencias(ListaPendencias& lista) const
{
    // A negative multiple such as -106 passes this rule and is left to the check on the same field
    // below.
    Pendencia::verificar(lista, mes_, QStringLiteral("Dependentes"), kFicha,
                         [this] { validarDeducaoDependentes(deducaoDependentes_); });

    const auto positivo = [&](double valor, const QString& campo) {
        Pendencia::comoErro(lista, mes_, campo, kFicha, [valor] { Validador::validarValorPositivo(valor); });
    };
    positivo(rendPF_, QStringLiteral("RendPF"));
    positivo(rendExterior_, QStringLiteral("RendExterior"));
    positivo(previdenciaOficial_, QStringLiteral("PrevOficial"));
    positivo(deducaoDependentes_, QStringLiteral("Dependentes"));
    positivo(pensaoAlimenticia_, QStringLiteral("Pensao"));
    positivo(livroCaixa_, QStringLiteral("LivroCaixa"));
    positivo(carneLince_, QStringLiteral("CarneLince"));
}
