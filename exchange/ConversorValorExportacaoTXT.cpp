/*
 * Turns the text fields of the monthly-payment and rural exports into numbers and months, giving 0
 * for anything that does not read.
 */
#include "ConversorValorExportacaoTXT.h"

#include "core/Formatos.h"

double ConversorValorExportacaoTXT::converter(const QString& texto)
{
    QString filtrado;
    // For example "1,234.50" keeps "1234", the separator and "50"; the comma is simply dropped.
    for (const QChar c : texto) {
        if (c == u'.')
            filtrado.append(Formatos::kSeparadorDecimal);
        else if (c == u'-' || (c >= u'0' && c <= u'9'))
            filtrado.append(c);
    }
    bool ok = false;
    const double valor = Formatos::paraNumero(filtrado, &ok);
    return ok ? valor : 0.0;
}

int ConversorValorExportacaoTXT::mes(const QString& texto)
{
    bool ok = false;
    const int mes = texto.trimmed().toInt(&ok);
    // For example " 7 " gives 7, while "13" or "x" gives 0.
    return ok && mes >= 1 && mes <= 12 ? mes : 0;
}
