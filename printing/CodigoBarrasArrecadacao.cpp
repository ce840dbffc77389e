/*
 * Builds, checks, formats and draws the 44-digit collection bar code. montar validates its inputs,
 * assembles the 43 digits that precede the general check digit, and inserts modulo10's result at
 * position 4. digitoGeralConfere repeats that computation on a finished code. linhaDigitavel cuts
 * the code into four blocks of 11, each followed by its own check digit. desenhar hands the digits
 * to libzint as Interleaved 2 of 5 and paints the rectangles it returns.
 */
#include "CodigoBarrasArrecadacao.h"

#include "core/Excecao.h"

#include <QPainter>
#include <QRectF>

#include <memory>
#include <zint.h>

namespace {

// True only for a non-empty text made of ASCII digits, so an empty CPF or revenue code is refused.
bool soDigitos(QStringView texto)
{
    for (QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return !texto.isEmpty();
}

} // namespace

int CodigoBarrasArrecadacao::modulo10(QStringView digitos)
{
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const int produto = (digitos[i].unicode() - u'0') * peso;
        soma += produto / 10 + produto % 10;
        peso = peso == 2 ? 1 : 2;
    }
    // Example: for "7", 7 × 2 = 14 adds 1 + 4 = 5, and (10 − 5) % 10 gives 5. A sum that is a
    // multiple of 10 gives 0.
    return (10 - soma % 10) % 10;
}

QString CodigoBarrasArrecadacao::montar(qint64 centavos, const QString& cpf, const QString& codigoReceita,
    const QDate& vencimento, int quota)
{
    // 11 digits hold at most 99,999,999,999 centavos. Below, the value is zero-padded, so 12345
    // becomes "00000012345".
    if (centavos < 0 || centavos > 99'999'999'999LL)
        throw EChamadaInvalida(QStringLiteral("Valor fora do código de barras: %1 centavos.").arg(centavos));
    if (cpf.size() != 11 || !soDigitos(cpf) || codigoReceita.size() != 4 || !soDigitos(codigoReceita)
        || !vencimento.isValid() || quota < 1 || quota > 9)
        throw EChamadaInvalida(QStringLiteral("Dados inválidos para o código de barras."));
    // The free field has 11 + 4 + 8 + 1 + 1 = 25 digits. Together with the 3 fixed digits, the 11
    // of the value and the 4 of the body, that makes 43.
    const QString livre = cpf + codigoReceita + vencimento.toString(QStringLiteral("yyyyMMdd"))
        + QString::number(quota) + u'0';
    const QString semDigito = kProduto + kSegmento + kTipoValor
        + QStringLiteral("%1").arg(centavos, 11, 10, QChar(u'0')) + kIdentificacaoOrgao + livre;
    // The check digit goes between the third and fourth digits, so it ends up at position 4 of the
    // 44.
    return semDigito.left(3) + QString::number(modulo10(semDigito)) + semDigito.mid(3);
}

bool CodigoBarrasArrecadacao::digitoGeralConfere(const QString& codigo)
{
    if (codigo.size() != 44 || !soDigitos(codigo))
        return false;
    const QString semDigito = codigo.left(3) + codigo.mid(4);
    return codigo[3].unicode() - u'0' == modulo10(semDigito);
}

QString CodigoBarrasArrecadacao::linhaDigitavel(const QString& codigo)
{
    QStringList blocos;
    // The blocks start at 0, 11, 22 and 33. Each check digit covers its own block only.
    for (int i = 0; i < 4; ++i) {
        const QString bloco = codigo.mid(i * 11, 11);
        blocos << bloco + u'-' + QString::number(modulo10(bloco));
    }
    return blocos.join(u' ');
}

bool CodigoBarrasArrecadacao::desenhar(QPainter& pintor, const QRectF& area, const QString& codigo)
{
    // The unique_ptr frees the symbol through ZBarcode_Delete on every early return.
    const std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> simbolo(ZBarcode_Create(), ZBarcode_Delete);
    if (!simbolo)
        return false;
    simbolo->symbology = BARCODE_C25INTER;
    simbolo->show_hrt = 0;
    simbolo->option_2 = 0; // no check digit of its own: the code carries its own
    const QByteArray digitos = codigo.toLatin1();
    if (ZBarcode_Encode(simbolo.get(), reinterpret_cast<const unsigned char*>(digitos.constData()),
            static_cast<int>(digitos.size())) >= ZINT_ERROR)
        return false;
    if (ZBarcode_Buffer_Vector(simbolo.get(), 0) >= ZINT_ERROR || !simbolo->vector || simbolo->vector->width <= 0)
        return false;
    // One libzint unit becomes escala device units, so the symbol spans the area's width. Each bar
    // is drawn at the area's full height, whatever height libzint gave it.
    const double escala = area.width() / simbolo->vector->width;
    pintor.save();
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(Qt::black);
    for (const zint_vector_rect* r = simbolo->vector->rectangles; r; r = r->next)
        pintor.drawRect(QRectF(area.left() + r->x * escala, area.top(), r->width * escala, area.height()));
    pintor.restore();
    return true;
}
