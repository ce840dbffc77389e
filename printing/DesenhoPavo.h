#pragma once

#include <QString>

class QPainter;
class QRectF;

// What one slip shows, box by box, already as text.
struct CamposPavo {
    QString nome;          // 01, characters 1 to 40 and 41 to 120 on two lines
    QString telefone;      // 01, its second line
    QString periodo;       // 02
    QString cpf;           // 03
    QString codigoReceita; // 04
    QString referencia;    // 05
    QString vencimento;    // 06
    QString principal;     // 07
    QString multa;         // 08
    QString juros;         // 09
    QString total;         // 10
    QString linhaQuota;    // "Quota única do VAXO2003", "3ª quota do VAXO2003"
    // The 44 digits of the bar code; empty on the plain slip.
    QString codigoBarras;
};

// The slip PAVO as it is drawn: two identical copies on one page, each with
// the header, the boxes 01 to 11, the quota line, the ATENÇÃO box and, on the
// slip with bar code, the typed line and the bars.
class DesenhoPavo {
public:
    static inline const QString kNomeCurto = QStringLiteral("PAVO");
    // Boxes 01 to 11 as the slip numbers them.
    static const QString& legenda(int caixa);
    static const QStringList& linhasAtencao();

    // False when the bars could not be drawn.
    static bool desenharPagina(QPainter& pintor, const QRectF& pagina, const CamposPavo& campos);
    static bool desenharVia(QPainter& pintor, const QRectF& area, const CamposPavo& campos);
};
