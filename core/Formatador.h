#pragma once

#include <QByteArrayView>
#include <QString>

// Display and delivery-file forms of identification numbers, amounts and text.
class Formatador {
public:
    // 11 characters get the CPF punctuation, 14 the CNPJ's; others come back unmasked.
    static QString formataNI(const QString& texto);
    static QString formataCPF(const QString& texto);
    static QString formataCNPJ(const QString& texto);
    // 1234.5 -> "1.234,50"; at most 13 significant digits.
    static QString formataValor(double valor);
    // Digits and the decimal comma only; "0,00" when the result is no number.
    static QString limpaValor(const QString& texto);
    // Upper case without accents, in the characters the delivery file admits;
    // anything else becomes a blank.
    static QString normalizaTexto(const QString& texto);
    // The same, as the code-page bytes it is made of (plain ASCII): one byte
    // per character written from destino on.
    static void normalizaBytes(QStringView texto, char* destino);
    // The same from the code-page bytes of a file, as their characters would
    // give it.
    static void normalizaCodigos(QByteArrayView bytes, char* destino);
    // True when those bytes are their own normalised form, as the lines of
    // a delivery file are.
    static bool jaNormalizado(QByteArrayView bytes);
};
