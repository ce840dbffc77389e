#pragma once

#include <QDate>
#include <QString>

class QPainter;
class QRectF;

// The 44-digit bar code of the banks' standard for collection documents
// (arrecadação), as the slip with bar code carries it:
//   1      product, "8" (collection)
//   2      segment, "5" (government bodies)
//   3      value type, "6" (value in reais, check digit modulo 10)
//   4      general check digit, modulo 10 over the other 43 digits
//   5-15   the value in centavos, 11 digits
//   16-19  the revenue body's identification, "0100"
//   20-44  free field, 25 digits: the CPF (11), the revenue code (4), the
//          due date as yyyymmdd (8), the quota number (1) and a "0"
// Its typed line is the 44 digits in four blocks of 11, each followed by
// its own modulo-10 check digit. Drawn as Interleaved 2 of 5 by libzint.
class CodigoBarrasArrecadacao {
public:
    static inline const QString kProduto = QStringLiteral("8");
    static inline const QString kSegmento = QStringLiteral("5");
    static inline const QString kTipoValor = QStringLiteral("6");
    static inline const QString kIdentificacaoOrgao = QStringLiteral("0100");

    // The 44 digits; EChamadaInvalida for a value that does not fit in
    // 11 digits or a CPF or code that is not digits.
    static QString montar(qint64 centavos, const QString& cpf, const QString& codigoReceita, const QDate& vencimento,
        int quota);
    // The modulo-10 check digit of the standard: weights 2, 1, 2, 1 ... from
    // the right, the digits of each product added, 10 minus the remainder
    // of the sum (0 when that is 10).
    static int modulo10(QStringView digitos);
    // True when position 4 is the check digit of the other 43.
    static bool digitoGeralConfere(const QString& codigo);
    static qint64 centavos(const QString& codigo) { return codigo.mid(4, 11).toLongLong(); }
    // "85610000001-6 66600000000-8 ..." : four blocks with their check digits.
    static QString linhaDigitavel(const QString& codigo);

    // Draws the bars across the rectangle (its width and height taken
    // whole); false when libzint refuses the digits.
    static bool desenhar(QPainter& pintor, const QRectF& area, const QString& codigo);
};
