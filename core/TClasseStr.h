#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The three-state answer: yes, no, not answered.
using Flag = std::uint8_t;
inline constexpr Flag kFlagSim = 1;
inline constexpr Flag kFlagNao = 0;
inline constexpr Flag kFlagNaoRespondido = 255;

// Small text operations shared by every part of the program: masks, CPF and
// CNPJ punctuation, typed amounts and dates, three-state answers, delimited
// lists, and the log file.
class TClasseStr {
public:
    // Cut toward zero to whole cents, after rounding at the fourth decimal:
    // 12.34567 -> 12.34, 1.99999 -> 2.00, -1.239 -> -1.23.
    static double TruncaDuasCasas(double valor);

    // Nothing but blanks, or nothing at all; read from the front, stopping
    // at the first letter, without making a trimmed copy.
    static bool EmBranco(QStringView texto);
    static QString RetiraEspacos(const QString& texto);
    static QString CompactaEspacos(const QString& texto);
    // Removes the characters of the input masks: - . / _
    static QString RetiraMascara(const QString& texto);
    static QString RetiraCaractere(const QString& texto, QChar c);

    // Keeps the digits, '-', c1 and c2 (QChar() matches nothing).
    static QString FiltraNumeros(const QString& texto, QChar c1 = QChar(), QChar c2 = QChar());
    static bool SoNumeros(const QString& texto, QChar c1 = QChar(), QChar c2 = QChar());
    static QString FormataNumero(const QString& texto, QChar c1, int largura, QChar c2 = QChar());

    // Reads an amount as typed ("R$ 1.234,56" with ',' gives 1234.56); 0 when it is not one.
    static double TextoParaValor(const QString& texto, QChar caractereDecimal);

    static int ContaCampos(const QString& texto, QChar delimitador);
    static QString Campo(const QString& texto, QChar delimitador, int n);

    // start plus the sum of the code-page bytes of the text.
    static std::uint32_t SomaBytes(const QString& texto, std::uint32_t inicio = 0);
    static std::uint32_t SomaBytes(const QByteArray& bytes, std::uint32_t inicio = 0);

    static QString FormataCPFCNPJ(const QString& texto);
    // A date typed in the mask "__/__/____", with the two-digit year pivot of
    // the base year; raises EDataInvalida ("Data inválida").
    static QString NormalizaData(const QString& texto);
    static QString CompletaZeros13(const QString& texto);

    static QString FlagParaTexto(Flag flag);
    static Flag TextoParaFlag(const QString& texto);
    static Flag IndiceParaFlag(int indice);
    static int FlagParaIndice(Flag flag);

    // Appends one line to the log file when the preference "EfetuarLog" is
    // set; never fails.
    static void GravaLog(const QString& mensagem);
};
