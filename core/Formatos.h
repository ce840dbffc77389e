#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The program's own formats for numbers, money and dates: decimal comma,
// thousands point, "R$" before the amount, dd/mm/yyyy and hh:mm:ss. Every
// formatting and parsing goes through here, so nothing depends on the
// machine's locale.
class Formatos {
public:
    static constexpr QChar kSeparadorDecimal = u',';
    static constexpr QChar kSeparadorMilhares = u'.';
    static constexpr QChar kSeparadorData = u'/';

    // Fixed notation with the given decimals, rounded; thousands points on request.
    static QString numero(double valor, int decimais, bool milhares);
    // "R$1.234,50", negative amounts in parentheses: "(R$1.234,50)".
    static QString moeda(double valor);
    // A number written with the decimal comma and no thousands separator
    // (blanks around it allowed); ok is false when the text is not one.
    static double paraNumero(const QString& texto, bool* ok);

    static QString data(const QDate& data);               // dd/mm/yyyy
    static QString hora(const QTime& hora);               // hh:mm:ss
    static QString dataHora(const QDateTime& momento);    // "dd/mm/yyyy hh:mm:ss", time left out at midnight
    // A day/month/year date; a year of one or two digits is in the 2000s.
    // An invalid QDate when the text is not a date.
    static QDate paraData(const QString& texto);
};
