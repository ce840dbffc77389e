#include "Formatos.h"

#include <QLocale>
#include <QStringList>

QString Formatos::numero(double valor, int decimais, bool milhares)
{
    QString texto = QString::number(valor, 'f', decimais);
    const bool negativo = texto.startsWith(u'-');
    if (negativo)
        texto.remove(0, 1);

    qsizetype ponto = texto.indexOf(u'.');
    if (ponto >= 0)
        texto[ponto] = kSeparadorDecimal;
    else
        ponto = texto.size();

    if (milhares) {
        for (qsizetype i = ponto - 3; i > 0; i -= 3)
            texto.insert(i, kSeparadorMilhares);
    }
    // A value that rounds to zero keeps no sign: "-0,00" would alarm the user.
    const bool zero = texto.count(u'0') + texto.count(kSeparadorDecimal) + texto.count(kSeparadorMilhares) == texto.size();
    return negativo && !zero ? u'-' + texto : texto;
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
