#include "Formatos.h"

#include <QLocale>
#include <QStringList>

QString Formatos::numero(double valor, int decimais, bool milhares)
{
    // The digits as QString::number rounds them; the rest is put together in
    // one text, sized beforehand (amounts are formatted by the hundred
    // thousand when a delivery file is written).
    const QString texto = QString::number(valor, 'f', decimais);
    QStringView digitos(texto);
    const bool negativo = digitos.startsWith(u'-');
    if (negativo)
        digitos = digitos.mid(1);
    qsizetype ponto = digitos.indexOf(u'.');
    if (ponto < 0)
        ponto = digitos.size();

    // A value that rounds to zero keeps no sign: "-0,00" would alarm the user.
    bool zero = true;
    for (const QChar c : digitos)
        zero = zero && (c == u'0' || c == u'.');
    const qsizetype separadores = milhares && ponto > 3 ? (ponto - 1) / 3 : 0;
    QString saida(digitos.size() + separadores + 1, Qt::Uninitialized);
    QChar* p = saida.data();
    if (negativo && !zero)
        *p++ = u'-';
    for (qsizetype i = 0; i < ponto; ++i) {
        if (separadores > 0 && i > 0 && (ponto - i) % 3 == 0)
            *p++ = kSeparadorMilhares;
        *p++ = digitos[i];
    }
    if (ponto < digitos.size()) {
        *p++ = kSeparadorDecimal;
        for (qsizetype i = ponto + 1; i < digitos.size(); ++i)
            *p++ = digitos[i];
    }
    saida.truncate(p - saida.constData());
    return saida;
}

QString Formatos::moeda(double valor)
{
    const QString texto = QStringLiteral("R$") + numero(qAbs(valor), 2, true);
    return numero(valor, 2, false).startsWith(u'-') ? u'(' + texto + u')' : texto;
}

double Formatos::paraNumero(const QString& texto, bool* ok)
{
    QString limpo = texto.trimmed();
    bool valido = !limpo.isEmpty() && !limpo.contains(u'.');
    limpo.replace(kSeparadorDecimal, u'.');
    double valor = 0;
    if (valido)
        valor = QLocale::c().toDouble(limpo, &valido);
    if (ok)
        *ok = valido;
    return valido ? valor : 0.0;
}

QString Formatos::data(const QDate& data)
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

QString Formatos::hora(const QTime& hora)
{
    return hora.toString(QStringLiteral("hh:mm:ss"));
}

QString Formatos::dataHora(const QDateTime& momento)
{
    const QTime hora = momento.time();
    if (hora == QTime(0, 0))
        return data(momento.date());
    return data(momento.date()) + u' ' + Formatos::hora(hora);
}

QDate Formatos::paraData(const QString& texto)
{
    const QStringList partes = texto.trimmed().split(kSeparadorData);
    if (partes.size() != 3)
        return {};
    int numeros[3];
    for (int i = 0; i < 3; ++i) {
        const QString parte = partes[i].trimmed();
        bool ok = !parte.isEmpty() && parte.size() <= 4;
        for (const QChar c : parte)
            ok = ok && c.isDigit() && c.unicode() < 128;
        if (!ok)
            return {};
        numeros[i] = parte.toInt();
    }
    int ano = numeros[2];
    if (partes[2].trimmed().size() <= 2)
        ano += 2000;
    if (ano < 1)
        return {};
    return QDate(ano, numeros[1], numeros[0]);
}
