/*
 * Checks and builds twelve-digit receipt numbers. Validation rejects an empty number, then
 * anything that is not exactly twelve ASCII digits, or that Validador::conferirDigito rejects for
 * either the first eleven digits or all twelve. Completion takes ten digits and appends two digits
 * from Validador::calcularDigito, the second computed over the first eleven. Both methods throw
 * ENumeroReciboInvalido with the blank or the invalid message.
 */
#include "ClasseNumeroRecibo.h"

#include "core/EInvalido.h"
#include "core/TClasseStr.h"
#include "tables/Validador.h"

namespace {

const QString kEmBranco = QStringLiteral("Número de Recibo em branco");
const QString kInvalido = QStringLiteral("Número de Recibo Inválido");

// Returns true for an empty string, so callers check the length separately.
bool soDigitos(const QString& texto)
{
    for (const QChar c : texto) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

void ClasseNumeroRecibo::validarNumeroRecibo(const QString& numero)
{
    if (numero.isEmpty())
        throw ENumeroReciboInvalido(kEmBranco);
    // SoNumeros would let a '-' through; a receipt number is digits only.
    const bool valido = numero.size() == 12 && soDigitos(numero) && Validador::conferirDigito(numero.left(11), QString(), 2)
        && Validador::conferirDigito(numero, QString(), 2);
    if (!valido)
        throw ENumeroReciboInvalido(kInvalido);
}

QString ClasseNumeroRecibo::completarNumeroRecibo(const QString& numero)
{
    if (numero.isEmpty())
        throw ENumeroReciboInvalido(kEmBranco);
    // Unlike validation, completion trims spaces first, so " 1234567890 " is accepted here.
    const QString digitos = numero.trimmed();
    if (digitos.size() != 10 || !soDigitos(digitos))
        throw ENumeroReciboInvalido(kInvalido);
    const QString onze = digitos + QString::number(Validador::calcularDigito(digitos, QString(), 2));
    return onze + QString::number(Validador::calcularDigito(onze, QString(), 2));
}
