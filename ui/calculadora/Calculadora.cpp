/*
 * Keeps the calculator's state in long double. Typed characters build up in entrada_ and are read
 * again into valor_ after each key. operar and resultado apply the pending operator to operando_
 * and valor_ through calcular, and mostrar turns valor_ into the twelve-position display text.
 * novaEntrada_ marks that the next digit starts a new number. An error resets operator, operand
 * and value and leaves an error word on the display.
 */
#include "Calculadora.h"

#include "core/Formatos.h"

#include <cfloat>
#include <charconv>
#include <cmath>

namespace {

// Each error word is padded on the left so that blanks and letters together fill the same twelve
// positions a number takes.
const QString kErro = QStringLiteral("        Erro");
const QString kErroDivisao = QStringLiteral("      Erro/0");
const QString kOverflow = QStringLiteral("    Overflow");
const QString kUnderflow = QStringLiteral("   Underflow");

// The typed digits as an extended value: read digit by digit, so that the
// cents of a ten-digit amount are the cents typed (a double would show
// 1.234.567.890,11 for 1234567890,12).
long double lerEntrada(const QString& entrada)
{
    long double inteiro = 0;
    long double fracao = 0;
    long double escala = 1;
    bool decimais = false;
    for (const QChar c : entrada) {
        if (c == Formatos::kSeparadorDecimal) {
            decimais = true;
        } else if (c >= u'0' && c <= u'9') {
            if (decimais) {
                escala *= 10;
                fracao = fracao * 10 + c.digitValue();
            } else {
                inteiro = inteiro * 10 + c.digitValue();
            }
        }
    }
    // Example: "-12,5" gives inteiro 12, fracao 5 and escala 10, so 12.5, then negated for the
    // leading sign; the loop itself skips the sign, and a second separator never arrives because
    // digitarVirgula refuses it.
    const long double valor = inteiro + fracao / escala;
    return entrada.startsWith(u'-') ? -valor : valor;
}

int contarDigitos(const QString& texto)
{
    // Only digits count toward the display's positions; thousands points and the comma take none,
    // and the caller counts the sign apart.
    int n = 0;
    for (const QChar c : texto)
        n += c.isDigit() ? 1 : 0;
    return n;
}

} // namespace

QString Calculadora::simboloFita(Operador operador)
{
    switch (operador) {
    case Operador::Soma: return QStringLiteral("+");
    case Operador::Subtracao: return QStringLiteral("-");
    case Operador::Multiplicacao: return QStringLiteral("x");
    case Operador::Divisao: return QStringLiteral("/");
    case Operador::Nenhum: break;
    }
    return {};
}

QString Calculadora::simboloIndicador(Operador operador)
{
    return operador == Operador::Subtracao ? QStringLiteral("--") : simboloFita(operador);
}

QString Calculadora::formatado(bool digitando) const
{
    // Eleven whole digits do not fit (nor does what is no number).
    if (!std::isfinite(valor_) || std::fabs(valor_) >= 1e10L)
        return {};
    // Nine decimals and the thousands points, sign apart, as the display's
    // mask "ZZ.ZZZ.ZZZ.ZZ9,999999999" gives them; written from the extended
    // value itself, whose digits a double would not keep.
    char digitos[64];
    const auto fim = std::to_chars(digitos, digitos + sizeof digitos, std::fabs(valor_), std::chars_format::fixed, 9);
    const QString texto = QString::fromLatin1(digitos, fim.ptr - digitos);
    // Fixed notation with precision 9 always writes a point, so ponto splits the whole digits from
    // the nine decimals.
    const qsizetype ponto = texto.indexOf(u'.');
    const QString inteiros = Formatos::numero(texto.left(ponto).toDouble(), 0, true);
    const QString fracao = texto.mid(ponto + 1);
    const int digitosInteiros = contarDigitos(inteiros);
    // Rounding to nine decimals can carry into an eleventh whole digit: a long double just under
    // 1e10 passes the check above yet is written as 10000000000.000000000.
    if (digitosInteiros > kDigitosInteiros)
        return {};

    // Twelve digits fit: the decimals that do not are dropped from the right.
    const int cabem = qMin(9, kDigitosVisor - digitosInteiros);
    // Example: 1234,5 has four whole digits, so cabem is 8; with Duas it becomes "1.234,50" after
    // six blanks.
    int decimais = cabem;
    bool virgulaVisivel = true;
    if (digitando) {
        const qsizetype digitada = entrada_.indexOf(Formatos::kSeparadorDecimal);
        virgulaVisivel = digitada >= 0;
        // While typing, as many decimals show as were typed, trailing zeros included, and the
        // comma appears only once typed.
        decimais = virgulaVisivel ? qMin(cabem, static_cast<int>(entrada_.size() - digitada - 1)) : 0;
    } else if (decimais_ == Decimais::Duas) {
        decimais = qMin(cabem, 2);
    } else if (decimais_ == Decimais::Quatro) {
        decimais = qMin(cabem, 4);
    }
    QString casas = fracao.left(decimais);
    // Livre drops trailing zeros and hides the comma when none remain, so 3 shows as "3" rather
    // than "3,000000000".
    if (!digitando && decimais_ == Decimais::Livre) {
        while (casas.endsWith(u'0'))
            casas.chop(1);
        virgulaVisivel = !casas.isEmpty();
    }
    QString numero = inteiros;
    if (virgulaVisivel)
        numero += Formatos::kSeparadorDecimal + casas;
    const bool sinal = valor_ < 0;
    // Blanks pad the digits, plus one position for a minus sign, up to twelve; with twelve digits
    // no blank is added.
    const int brancos = qMax(0, kDigitosVisor - contarDigitos(numero) - (sinal ? 1 : 0));
    return QString(brancos, u' ') + (sinal ? QStringLiteral("-") : QString()) + numero;
}

void Calculadora::mostrar(bool digitando)
{
    visor_ = formatado(digitando);
    negativo_ = !visor_.isEmpty() && valor_ < 0;
    erroVisivel_ = visor_.isEmpty();
    if (erroVisivel_) {
        // More than ten whole digits: the value stays, the next digit starts anew.
        visor_ = kErro;
        novaEntrada_ = true;
    }
}

void Calculadora::converterEntrada()
{
    valor_ = lerEntrada(entrada_);
}

void Calculadora::digitar(int digito)
{
    if (digito < 0 || digito > 9)
        return;
    if (novaEntrada_) {
        entrada_.clear();
        valor_ = 0;
        novaEntrada_ = false;
    }
    // The sign a "+/--" put in front is no typed character.
    const qsizetype tamanho = entrada_.size() - (entrada_.startsWith(u'-') ? 1 : 0);
    const bool temVirgula = entrada_.contains(Formatos::kSeparadorDecimal);
    // Up to ten whole digits without a comma; with one, fourteen characters counting the comma,
    // e.g. "1," followed by twelve decimals.
    if ((!temVirgula && tamanho >= kDigitosInteiros) || (temVirgula && tamanho >= 14))
        return;
    entrada_ += QChar(u'0' + digito);
    converterEntrada();
    mostrar(true);
}

void Calculadora::digitarVirgula()
{
    if (novaEntrada_) {
        entrada_ = QStringLiteral("0,");
        valor_ = 0;
        novaEntrada_ = false;
        mostrar(true);
        return;
    }
    const qsizetype tamanho = entrada_.size() - (entrada_.startsWith(u'-') ? 1 : 0);
    if (entrada_.contains(Formatos::kSeparadorDecimal) || tamanho > kDigitosInteiros)
        return;
    // An empty entry, or one holding only the sign, gets a leading zero: "-" becomes "-0,".
    if (tamanho == 0)
        entrada_ += u'0';
    entrada_ += Formatos::kSeparadorDecimal;
    converterEntrada();
    mostrar(true);
}

void Calculadora::anotar(const QString& sufixo)
{
    // Each tape line is the display without its blanks plus a suffix, e.g. "1.234,50+".
    fita_.append(visor_.trimmed() + sufixo);
}

void Calculadora::erro(const QString& texto)
{
    visor_ = texto;
    erroVisivel_ = true;
    negativo_ = false;
    // The next digit starts a fresh calculation; memory and tape are left as they are.
    novaEntrada_ = true;
    pendente_ = Operador::Nenhum;
    operando_ = 0;
    valor_ = 0;
    entrada_.clear();
    fita_.append(QStringLiteral("** Erro **"));
}

bool Calculadora::calcular()
{
    const long double a = operando_;
    const long double b = valor_;
    long double r = 0;
    switch (pendente_) {
    case Operador::Soma: r = a + b; break;
    case Operador::Subtracao: r = a - b; break;
    case Operador::Multiplicacao: r = a * b; break;
    case Operador::Divisao:
        if (b == 0) {
            erro(kErroDivisao);
            return false;
        }
        r = a / b;
        break;
    case Operador::Nenhum: r = b; break;
    }
    if (std::isnan(r)) {
        erro(kErro);
        return false;
    }
    if (std::isinf(r)) {
        erro(kOverflow);
        return false;
    }
    const bool produto = pendente_ == Operador::Multiplicacao || pendente_ == Operador::Divisao;
    // Underflow is a nonzero result below the smallest normal long double, or a product or
    // quotient of two nonzero operands that came out exactly zero.
    if ((r != 0 && std::fabs(r) < LDBL_MIN) || (r == 0 && produto && a != 0 && b != 0)) {
        erro(kUnderflow);
        return false;
    }
    valor_ = r;
    return true;
}

void Calculadora::operar(Operador operador)
{
    if (operador == Operador::Nenhum)
        return;
    // Operators chain: 2, +, 3, + computes 5 first, leaving tape lines "2+", "3+", "5,00=" and
    // "5,00+". A second operator with no digits in between only replaces the pending one.
    if (pendente_ != Operador::Nenhum && !novaEntrada_) {
        anotar(simboloFita(pendente_));
        if (!calcular())
            return;
        mostrar(false);
        anotar(QStringLiteral("="));
    }
    operando_ = valor_;
    pendente_ = operador;
    anotar(simboloFita(operador));
    novaEntrada_ = true;
}

void Calculadora::resultado()
{
    if (pendente_ != Operador::Nenhum) {
        anotar(simboloFita(pendente_));
        if (!calcular())
            return;
        mostrar(false);
        anotar(QStringLiteral("="));
        pendente_ = Operador::Nenhum;
    } else if (!novaEntrada_) {
        mostrar(false);
    }
    novaEntrada_ = true;
}

void Calculadora::corrigir()
{
    // On a fresh entry, CE first drops the pending operator; a second CE clears everything, as AC
    // does.
    if (novaEntrada_) {
        if (pendente_ != Operador::Nenhum)
            pendente_ = Operador::Nenhum;
        else
            zerar();
        return;
    }
    entrada_.chop(1);
    if (entrada_ == QStringLiteral("-"))
        entrada_.clear();
    converterEntrada();
    mostrar(true);
}

void Calculadora::zerar()
{
    entrada_.clear();
    valor_ = 0;
    operando_ = 0;
    pendente_ = Operador::Nenhum;
    novaEntrada_ = true;
    mostrar(true);
}

void Calculadora::trocarSinal()
{
    valor_ = -valor_;
    // The typed digits carry the sign, so the next digit keeps it.
    const bool digitando = !novaEntrada_ && !entrada_.isEmpty();
    // Only while typing does the sign go into entrada_; a shown result is just negated and
    // redrawn, and the tape records it with no suffix.
    if (digitando)
        entrada_ = entrada_.startsWith(u'-') ? entrada_.mid(1) : u'-' + entrada_;
    mostrar(digitando);
    anotar(QString());
}

void Calculadora::somarMemoria()
{
    memoria_ += valor_;
    marcaMemoria_ = true;
    novaEntrada_ = true;
}

void Calculadora::subtrairMemoria()
{
    memoria_ -= valor_;
    marcaMemoria_ = true;
    novaEntrada_ = true;
}

void Calculadora::lerMemoria()
{
    // MR with the display already equal to memory clears the memory instead, so two MR in a row
    // act as MC; either way the tape gets the display plus "M".
    if (memoria_ != valor_) {
        valor_ = memoria_;
        entrada_.clear();
        mostrar(false);
        novaEntrada_ = true;
    } else {
        limparMemoria();
    }
    anotar(QStringLiteral("M"));
}

void Calculadora::limparMemoria()
{
    memoria_ = 0;
    marcaMemoria_ = false;
}

void Calculadora::setDecimais(Decimais decimais)
{
    decimais_ = decimais;
    // The digits being typed show as typed; a value shown takes the option.
    if (novaEntrada_ && !erroVisivel_)
        mostrar(false);
}
