#pragma once

#include <QString>

// The amounts of the monthly-payment and rural-bookkeeping exports: a text
// with "." as the decimal point.
class ConversorValorExportacaoTXT {
public:
    // Only the digits, the minus sign and the point count (a thousands comma
    // is dropped); the point becomes the decimal comma. An empty text or one
    // that still does not read as a number gives 0.
    static double converter(const QString& texto);
    // The month of a line: 1 to 12, else 0 (the line is then left out).
    static int mes(const QString& texto);
};
