/*
 * Normalises and formats the declaration's CPF, tests whether an identifier may name files, and
 * turns the validator's CPF and name failures into EErroVaxo for the pending-item check.
 */
#include "IdDeclaracao.h"

#include "core/EInvalido.h"
#include "core/Evaxo.h"
#include "core/Formatador.h"
#include "tables/Validador.h"

void IdDeclaracao::setCPF(const QString& cpf)
{
    // The mask goes before the cut. For example, "123.456.789-01" first becomes the eleven digits
    // "12345678901", and left(11) then keeps all of them.
    cpf_ = TClasseStr::RetiraMascara(cpf).left(11);
}

QString IdDeclaracao::getCPFFormatado() const
{
    // A CPF of any other length is shown exactly as stored, without formatting.
    return cpf_.size() == 11 ? Formatador::formataCPF(cpf_) : cpf_;
}

bool IdDeclaracao::identificadorSeguro(const QString& identificador)
{
    if (identificador.size() != 11)
        return false;
    // Only ASCII 0 to 9 pass, so a dot, slash or letter anywhere rejects the identifier.
    for (const QChar c : identificador) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

void IdDeclaracao::verificarCPF(const QString& cpf)
{
    try {
        Validador::validarCPF(cpf);
    } catch (const ECpfInvalido& e) {
        throw EErroVaxo(e.mensagem());
    }
}

void IdDeclaracao::verificarNome(const QString& nome)
{
    try {
        Validador::validarNome(nome);
    } catch (const ENomeInvalido& e) {
        throw EErroVaxo(e.mensagem());
    }
}
