#pragma once

#include <QString>

// The twelve-digit receipt number of a delivered declaration: ten digits and
// two check digits. Raises ENumeroReciboInvalido.
class ClasseNumeroRecibo {
public:
    static void validarNumeroRecibo(const QString& numero);
    // The ten digits with their two check digits appended.
    static QString completarNumeroRecibo(const QString& numero);
};
