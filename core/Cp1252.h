#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Conversion between the program's text and the Windows-1252 bytes of the
// files it exchanges (tables, delivery and import files). Our own table, so
// the result never depends on how Qt was built.
class Cp1252 {
public:
    static QString decodificar(QByteArrayView bytes);
    // Characters outside the code page become '?'.
    static QByteArray codificar(const QString& texto);
    // The code-page byte of one character, or -1 when it has none.
    static int byteDe(QChar c);
};
