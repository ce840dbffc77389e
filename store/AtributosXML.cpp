#include "AtributosXML.h"

#include "core/Formatos.h"

#include <QLocale>
#include <charconv>
#include <cmath>

QString AtributosXML::textoValor(double valor)
{
    // Fifteen significant digits, like the general floating-point conversion
    // ("%.15g"); adding zero keeps "-0" out of the file.
    QString texto = QString::number(valor + 0.0, 'g', 15);
    texto.replace(u'.', Formatos::kSeparadorDecimal);
    return texto;
}

namespace {

// The common case, a plain decimal such as "1234,5" or "-0,01" written by
// textoValor, read without the locale machinery: a declaration holds
// hundreds of thousands of amounts. Anything else is left to the locale.
bool lerDecimalSimples(QStringView numero, double& valor)
{
    char bytes[32];
    if (numero.isEmpty() || numero.size() >= qsizetype(sizeof bytes))
        return false;
    qsizetype n = 0;
    for (const QChar c : numero) {
        const char16_t u = c.unicode();
        if (u == Formatos::kSeparadorDecimal.unicode())
            bytes[n++] = '.';
        else if ((u >= u'0' && u <= u'9') || u == u'-' || u == u'.')
            bytes[n++] = static_cast<char>(u);
        else
            return false;
    }
    const auto [fim, erro] = std::from_chars(bytes, bytes + n, valor, std::chars_format::fixed);
    return erro == std::errc() && fim == bytes + n;
}

} // namespace

double AtributosXML::lerValor(const QString& texto, double padrao, bool* ok)
{
    bool convertido = false;
    double valor = 0;
    if (lerDecimalSimples(texto, valor)) {
        convertido = true;
    } else {
        QString numero = texto.trimmed();
        numero.replace(Formatos::kSeparadorDecimal, u'.');
        valor = QLocale::c().toDouble(numero, &convertido);
    }
    // "nan" and "inf" are no amounts: a damaged value reads as one that
    // does not convert, and never reaches the sums and the files.
    convertido = convertido && std::isfinite(valor);
    if (ok)
        *ok = convertido;
    return convertido ? valor : padrao;
}

QString AtributosXML::textoData(const QDate& data)
{
    return Formatos::data(data);
}

QDate AtributosXML::lerData(const QString& texto)
{
    return Formatos::paraData(texto);
}
