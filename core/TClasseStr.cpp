/*
 * Implements the shared text helpers. Amounts are cut to cents through their four-decimal text.
 * Digit filters can pad to a fixed width. Delimited fields are counted from one. Byte sums run
 * over the Cp1252 encoding. Typed dates take a century pivot, and the three-state answer converts
 * to and from a letter or a list index. Typed amounts are read through Formatos, so the comma is
 * the only decimal separator parsed.
 */
#include "TClasseStr.h"

#include "Cp1252.h"
#include "EInvalido.h"
#include "Formatos.h"
#include "LogVaxo.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cstring>

double TClasseStr::TruncaDuasCasas(double valor)
{
    // The amount written with four decimals (correctly rounded), cut to its
    // first twenty characters and then to two decimals, and read back. The
    // calculation does this to every amount it adds up, so the text is made
    // on the stack: the buffer holds any double written so, and what is
    // written always reads back.
    char texto[400];
    const char* fim = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed, 4).ptr;
    // Example: 12.34567 is written "12.3457" and cut to three characters past the point, "12.34";
    // 1.99999 is written "2.0000" and reads back as 2.
    qsizetype tamanho = std::min<qsizetype>(fim - texto, 20);
    if (const void* ponto = std::memchr(texto, '.', static_cast<size_t>(tamanho)))
        tamanho = std::min<qsizetype>(tamanho, static_cast<const char*>(ponto) - texto + 3);
    double lido = 0.0;
    std::from_chars(texto, texto + tamanho, lido);
    // Adding zero turns a negative zero into zero.
    return lido + 0.0;
}

bool TClasseStr::EmBranco(QStringView texto)
{
    for (const QChar c : texto) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

QString TClasseStr::RetiraEspacos(const QString& texto)
{
    return RetiraCaractere(texto, u' ');
}

QString TClasseStr::CompactaEspacos(const QString& texto)
{
    // Built once and shared by every call; it matches runs of two or more blanks only.
    static const QRegularExpression brancos(QStringLiteral(" {2,}"));
    QString resultado = texto;
    // Only blanks count here, not tabs or line breaks.
    qsizetype inicio = 0;
    while (inicio < resultado.size() && resultado[inicio] == u' ')
        ++inicio;
    qsizetype fim = resultado.size();
    while (fim > inicio && resultado[fim - 1] == u' ')
        --fim;
    return resultado.mid(inicio, fim - inicio).replace(brancos, QStringLiteral(" "));
}

QString TClasseStr::RetiraMascara(const QString& texto)
{
    QString resultado;
    resultado.reserve(texto.size());
    for (const QChar c : texto) {
        if (c != u'-' && c != u'.' && c != u'/' && c != u'_')
            resultado.append(c);
    }
    return resultado;
}

QString TClasseStr::RetiraCaractere(const QString& texto, QChar c)
{
    QString resultado = texto;
    return resultado.remove(c);
}

namespace {

bool ehDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool aceito(QChar c, QChar c1, QChar c2)
{
    return ehDigito(c) || c == u'-' || (!c1.isNull() && c == c1) || (!c2.isNull() && c == c2);
}

} // namespace

QString TClasseStr::FiltraNumeros(const QString& texto, QChar c1, QChar c2)
{
    QString resultado;
    for (const QChar c : texto) {
        if (aceito(c, c1, c2))
            resultado.append(c);
    }
    return resultado;
}

bool TClasseStr::SoNumeros(const QString& texto, QChar c1, QChar c2)
{
    for (const QChar c : texto) {
        if (!aceito(c, c1, c2))
            return false;
    }
    return true;
}

QString TClasseStr::FormataNumero(const QString& texto, QChar c1, int largura, QChar c2)
{
    QString resultado = FiltraNumeros(texto, c1, c2);
    if (resultado.size() > largura)
        resultado.truncate(largura);
    else
        resultado = resultado.rightJustified(largura, u'0');
    // Only the first minus moves to the front: "-12" at width 5 pads to "00-12", then becomes
    // "-0012".
    const qsizetype menos = resultado.indexOf(u'-');
    if (menos >= 0) {
        resultado[menos] = u'0';
        resultado[0] = u'-';
    }
    return resultado;
}

double TClasseStr::TextoParaValor(const QString& texto, QChar caractereDecimal)
{
    // With ',' as caractereDecimal, "R$ 1.234,56" filters to "1234,56", since the points are
    // dropped, and reads as 1234.56; with '.', "1,234.56" filters to "1234.56" and the point
    // becomes the comma Formatos reads.
    QString numero = FiltraNumeros(texto, caractereDecimal);
    numero.replace(caractereDecimal, Formatos::kSeparadorDecimal);
    bool ok = false;
    const double valor = Formatos::paraNumero(numero, &ok);
    return ok ? valor : 0.0;
}

int TClasseStr::ContaCampos(const QString& texto, QChar delimitador)
{
    if (texto.isEmpty())
        return 0;
    const qsizetype n = texto.count(delimitador);
    // A leading delimiter opens no empty field, but a trailing one does: "a;b" and ";a;b" give 2,
    // "a;b;" gives 3.
    return static_cast<int>(texto.startsWith(delimitador) ? n : n + 1);
}

QString TClasseStr::Campo(const QString& texto, QChar delimitador, int n)
{
    // A delimiter is put in front so field n follows the n-th delimiter: "a;b;c" with n = 2
    // becomes ";a;b;c", the second ';' is at 2, the next at 4, giving "b". An n below 1 or past
    // the last field gives an empty text.
    const QString comDelimitador = texto.startsWith(delimitador) ? texto : delimitador + texto;
    qsizetype posicao = -1;
    for (int i = 0; i < n; ++i) {
        posicao = comDelimitador.indexOf(delimitador, posicao + 1);
        if (posicao < 0)
            return {};
    }
    if (n < 1)
        return {};
    const qsizetype proximo = comDelimitador.indexOf(delimitador, posicao + 1);
    return comDelimitador.mid(posicao + 1, proximo < 0 ? -1 : proximo - posicao - 1);
}

std::uint32_t TClasseStr::SomaBytes(const QByteArray& bytes, std::uint32_t inicio)
{
    std::uint32_t soma = inicio;
    // Bytes are read as unsigned, so 128 to 255 add as such; the sum wraps modulo 2^32.
    for (const char c : bytes)
        soma += static_cast<unsigned char>(c);
    return soma;
}

std::uint32_t TClasseStr::SomaBytes(const QString& texto, std::uint32_t inicio)
{
    // The text is summed as the bytes Cp1252::codificar gives for it.
    return SomaBytes(Cp1252::codificar(texto), inicio);
}

QString TClasseStr::FormataCPFCNPJ(const QString& t)
{
    // Only the length is checked: "12345678901" gives "123.456.789-01", and any other length comes
    // back unchanged.
    if (t.size() == 11)
        return t.mid(0, 3) + u'.' + t.mid(3, 3) + u'.' + t.mid(6, 3) + u'-' + t.mid(9, 2);
    if (t.size() == 14)
        return t.mid(0, 2) + u'.' + t.mid(2, 3) + u'.' + t.mid(5, 3) + u'/' + t.mid(8, 4) + u'-' + t.mid(12, 2);
    return t;
}

QString TClasseStr::NormalizaData(const QString& texto)
{
    // An untouched mask is returned as typed, not rejected.
    if (texto == QStringLiteral("__/__/____"))
        return texto;

    // Day and month come from the parsed date; the year is taken again from the text below.
    // "05/03/98__" parses as 2098 here, then "98" gives 1998, so the result is "05/03/1998".
    const QDate data = Formatos::paraData(RetiraCaractere(texto, u'_'));
    if (!data.isValid())
        throw EDataInvalida(QStringLiteral("Data inválida"));

    // The century comes from the text itself, pivoting on the base year's last
    // digit: 0 to 2 are 2000 to 2002, 3 to 99 are 1903 to 1999.
    int ano = RetiraCaractere(texto.mid(6, 4), u'_').trimmed().toInt();
    if (ano >= 0 && ano <= 2)
        ano += 2000;
    else if (ano >= 3 && ano <= 99)
        ano += 1900;

    return QStringLiteral("%1/%2/%3")
        .arg(data.day(), 2, 10, QChar(u'0'))
        .arg(data.month(), 2, 10, QChar(u'0'))
        .arg(ano, ano < 1000 ? 4 : 0, 10, QChar(u'0'));
}

QString TClasseStr::CompletaZeros13(const QString& texto)
{
    // "123" gives "0000000000123"; a blank text or all zeros gives an empty one. Texts longer than
    // 13 characters are not cut.
    const QString resultado = texto.trimmed().rightJustified(13, u'0');
    return resultado == QStringLiteral("0000000000000") ? QString() : resultado;
}

QString TClasseStr::FlagParaTexto(Flag flag)
{
    // Not answered is a single blank; any other value gives an empty text.
    switch (flag) {
    case kFlagSim: return QStringLiteral("S");
    case kFlagNao: return QStringLiteral("N");
    case kFlagNaoRespondido: return QStringLiteral(" ");
    default: return {};
    }
}

Flag TClasseStr::TextoParaFlag(const QString& texto)
{
    // Case does not matter, and "F" and "V" are read as no and yes; anything else, empty included,
    // is not answered.
    const QString t = texto.toUpper();
    if (t == u"N" || t == u"F")
        return kFlagNao;
    if (t == u"S" || t == u"V")
        return kFlagSim;
    return kFlagNaoRespondido;
}

Flag TClasseStr::IndiceParaFlag(int indice)
{
    // Index 0 is yes and 1 is no; any other index means not answered. FlagParaIndice gives -1 for
    // not answered, so the two map into each other.
    return indice == 0 ? kFlagSim : indice == 1 ? kFlagNao : kFlagNaoRespondido;
}

int TClasseStr::FlagParaIndice(Flag flag)
{
    return flag == kFlagSim ? 0 : flag == kFlagNao ? 1 : -1;
}

void TClasseStr::GravaLog(const QString& mensagem)
{
    LogVaxo::gravar(mensagem);
}
