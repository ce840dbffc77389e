/*
 * Keeps a paying source's numbers unmasked and length-capped, and appends its pending items to a
 * shared list under the caller's number and ficha name, in a fixed order: dependant CPF, payer
 * number and name, missing values, then each amount.
 */
#include "RendPJ.h"

#include "core/EInvalido.h"
#include "core/Formatador.h"
#include "core/TClasseStr.h"
#include "tables/Validador.h"

void RendPJ::setCGCCPF(const QString& cgccpf)
{
    // The mask goes first so that punctuation does not count toward the 14 kept characters, a
    // CNPJ's length.
    cgccpf_ = TClasseStr::RetiraMascara(cgccpf).left(14);
}

QString RendPJ::getCGCCPFFormatado() const
{
    return Formatador::formataNI(cgccpf_);
}

void RendPJ::setCpfBeneficiario(const QString& cpf)
{
    cpfBeneficiario_ = TClasseStr::RetiraMascara(cpf).left(11);
}

void RendPJ::verificarPendencias(ListaPendencias& lista, int numero, bool completa, const QString& ficha) const
{
    // Only a dependant's item carries a beneficiary CPF, so only then is it validated.
    if (ehDependente_) {
        Pendencia::comoErro(lista, numero, QStringLiteral("CPF do dependente"), ficha,
                            [this] { Validador::validarCPF(cpfBeneficiario_); });
    }

    const QString campoNumero = QStringLiteral("CNPJ/CPF da Principal Fonte Pagadora");
    bool numeroValido = true;
    try {
        Validador::validarNI(cgccpf_);
    } catch (const EInvalido&) {
        numeroValido = false;
    }
    const bool semNome = nomeFontePagadora_.isEmpty();
    // Four cases: a valid number with no name, and an invalid number with a name, are each flagged
    // false; an invalid number with no name is one entry flagged true; a valid number with a name
    // adds nothing.
    if (numeroValido && semNome) {
        lista.emplace_back(false, numero, QStringLiteral("Nome da Fonte Pagadora ausente"),
                           QStringLiteral("Nome da Fonte Pagadora"), ficha);
    } else if (!numeroValido && !semNome) {
        lista.emplace_back(false, numero, QStringLiteral("CNPJ/CPF da fonte pagadora em branco ou inválido."),
                           campoNumero, ficha);
    } else if (!numeroValido) {
        lista.emplace_back(true, numero,
                           QStringLiteral("Nome da fonte pagadora ausente e CNPJ/CPF em branco ou inválido"),
                           campoNumero, ficha);
    }

    const QString campoRendimento = QStringLiteral("Rendimento Tributável recebido");
    // In the full model, a source with only a 13th salary of 1000 has values; in the simplified
    // one it counts as missing, since only income and withheld tax are read.
    const bool faltamValores = completa
        ? redimentoPJ_ == 0 && previdenciaOficial_ == 0 && impostoRetidoFonte_ == 0 && decimoTerceiro_ == 0
        : redimentoPJ_ == 0 && impostoRetidoFonte_ == 0;
    if (faltamValores) {
        lista.emplace_back(false, numero, QStringLiteral("Faltam valores na ficha Rend. Tributáveis recebidos de PJ"),
                           campoRendimento, ficha);
    }

    // Each amount gets its own validator call, so two failing amounts give two entries.
    const auto positivo = [&](double valor, const QString& campo) {
        Pendencia::comoErro(lista, numero, campo, ficha, [valor] { Validador::validarValorPositivo(valor); });
    };
    positivo(redimentoPJ_, campoRendimento);
    positivo(impostoRetidoFonte_, QStringLiteral("Imposto Retido na Fonte"));
    positivo(decimoTerceiro_, QStringLiteral("Décimo Terceiro"));
    positivo(previdenciaOficial_, QStringLiteral("Previdencia Oficial"));
}
