#include "Formatos.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// QString::number(valor, 'f', decimais) for the amounts a declaration holds,
// without its exact conversion: the value scaled by a power of ten is off by
// half a unit in its last place at most (under 0.0002 below 10^12), so when
// its fraction is farther than that from one half, rounding it gives the
// digits the exact decimal value would. Near a tie, or outside that range,
// the exact conversion decides.
// Writes the digits to texto (32 characters are room for any) and gives
// how many, or nothing when the exact conversion must decide.
std::optional<qsizetype> digitosArredondados(double valor, int decimais, char* texto)
{
    static constexpr double kPotencias[] = {1, 10, 100, 1000, 10000};
    static constexpr double kMaximo = 1e12;
    static constexpr double kFolgaEmpate = 1e-3;
    if (decimais < 0 || decimais > 4 || !std::isfinite(valor))
        return std::nullopt;
    const double escalado = std::fabs(valor) * kPotencias[decimais];
    if (!(escalado < kMaximo))
        return std::nullopt;
    const double piso = std::floor(escalado);
    const double fracao = escalado - piso;
    if (std::fabs(fracao - 0.5) < kFolgaEmpate)
        return std::nullopt;
    const auto arredondado = static_cast<std::int64_t>(piso) + (fracao > 0.5 ? 1 : 0);

    // Sign, whole digits, and the decimals after a point.
    char* p = texto;
    if (std::signbit(valor))
        *p++ = '-';
    const auto unidade = static_cast<std::int64_t>(kPotencias[decimais]);
    p = std::to_chars(p, texto + 32, arredondado / unidade).ptr;
    if (decimais > 0) {
        *p++ = '.';
        std::int64_t resto = arredondado % unidade;
        for (int i = decimais - 1; i >= 0; --i) {
            p[i] = static_cast<char>('0' + resto % 10);
            resto /= 10;
        }
        p += decimais;
    }
    return p - texto;
}

// The amount's text from its digits as QString::number writes them
// ("-1234.5"): the point made a comma, thousands grouped when asked.
template <class Caractere>
QString montarNumero(const Caractere* texto, qsizetype tamanho, bool milhares)
{
    const bool negativo = tamanho > 0 && texto[0] == '-';
    const Caractere* digitos = negativo ? texto + 1 : texto;
    const qsizetype quantos = negativo ? tamanho - 1 : tamanho;
    qsizetype ponto = std::find(digitos, digitos + quantos, '.') - digitos;

    // A value that rounds to zero keeps no sign: "-0,00" would alarm the user.
    bool zero = true;
    for (qsizetype i = 0; i < quantos; ++i)
        zero = zero && (digitos[i] == '0' || digitos[i] == '.');
    const qsizetype separadores = milhares && ponto > 3 ? (ponto - 1) / 3 : 0;
    QString saida(quantos + separadores + 1, Qt::Uninitialized);
    QChar* p = saida.data();
    if (negativo && !zero)
        *p++ = u'-';
    for (qsizetype i = 0; i < ponto; ++i) {
        if (separadores > 0 && i > 0 && (ponto - i) % 3 == 0)
            *p++ = Formatos::kSeparadorMilhares;
        *p++ = QChar(static_cast<char16_t>(digitos[i]));
    }
    if (ponto < quantos) {
        *p++ = Formatos::kSeparadorDecimal;
        for (qsizetype i = ponto + 1; i < quantos; ++i)
            *p++ = QChar(static_cast<char16_t>(digitos[i]));
    }
    saida.truncate(p - saida.constData());
    return saida;
}

} // namespace

QString Formatos::numero(double valor, int decimais, bool milhares)
{
    // The digits as QString::number rounds them, put together in one text
    // (amounts are formatted by the hundred thousand when a delivery file is
    // written).
    char rapido[32];
    if (const std::optional<qsizetype> tamanho = digitosArredondados(valor, decimais, rapido))
        return montarNumero(rapido, *tamanho, milhares);
    const QString exato = QString::number(valor, 'f', decimais);
    return montarNumero(exato.utf16(), exato.size(), milhares);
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
    int ano = 0;
    int mes = 0;
    int dia = 0;
    data.getDate(&ano, &mes, &dia);
    // Written digit by digit: the locale's formatter costs a hundred times
    // more, and the pending check formats a date for every dependant.
    if (!data.isValid() || ano < 1 || ano > 9999)
        return data.toString(QStringLiteral("dd/MM/yyyy"));
    QString texto(10, Qt::Uninitialized);
    QChar* c = texto.data();
    const auto doisDigitos = [&c](int n) {
        *c++ = QChar(u'0' + n / 10);
        *c++ = QChar(u'0' + n % 10);
    };
    doisDigitos(dia);
    *c++ = u'/';
    doisDigitos(mes);
    *c++ = u'/';
    doisDigitos(ano / 100);
    doisDigitos(ano % 100);
    return texto;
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
    const QList<QStringView> partes = QStringView(texto).trimmed().split(kSeparadorData);
    if (partes.size() != 3)
        return {};
    int numeros[3];
    for (int i = 0; i < 3; ++i) {
        const QStringView parte = partes[i].trimmed();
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
