/*
 * Builds an indented JSON document into one byte buffer from a stream of calls: open and close for
 * containers, chave before each object member, and one value call per member or list item. A stack
 * of levels keeps each open container's kind and item count, which decide commas, indentation and
 * which calls are allowed, while depoisDaChave_ marks a key still waiting for its value. Calls out
 * of order throw EChamadaInvalida, and resultado succeeds only once every container is closed.
 */
#include "EscritorJSON.h"

#include "core/Excecao.h"
#include "core/TClasseStr.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Four decimals kept as TruncaDuasCasas keeps two: rounded at the sixth,
// then cut toward zero.
double truncaQuatroCasas(double valor)
{
    char texto[400];
    // Printed rounded to six decimals, then the text past the fourth decimal is dropped: 1.234567
    // prints "1.234567" and is read back from "1.2345".
    const char* fim = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed, 6).ptr;
    const char* ponto = static_cast<const char*>(std::memchr(texto, '.', static_cast<size_t>(fim - texto)));
    if (ponto && ponto + 5 < fim)
        fim = ponto + 5;
    double lido = 0.0;
    std::from_chars(texto, fim, lido);
    return lido;
}

} // namespace

QByteArray EscritorJSON::textoNumero(double valor, int casas)
{
    if (!std::isfinite(valor))
        throw EChamadaInvalida(QStringLiteral("Valor não finito num documento JSON"));
    // Only 4 takes the four-decimal cut; any other count is cut to two decimals and then printed
    // with that many places.
    double cortado = casas == 4 ? truncaQuatroCasas(valor) : TClasseStr::TruncaDuasCasas(valor);
    // Minus zero is zero.
    if (cortado == 0.0)
        cortado = 0.0;
    char texto[400];
    const char* fim = std::to_chars(texto, texto + sizeof texto, cortado, std::chars_format::fixed, casas).ptr;
    return QByteArray(texto, fim - texto);
}

void EscritorJSON::quebrarLinha()
{
    texto_ += '\n';
    // Two spaces per open level; the close calls pop their level first, so the bracket lines up
    // with its opener.
    texto_ += QByteArray(static_cast<qsizetype>(niveis_.size()) * 2, ' ');
}

void EscritorJSON::antesDoValor()
{
    // A value right after a key stays on the key's line with no comma, and the flag is used up
    // here.
    if (depoisDaChave_) {
        depoisDaChave_ = false;
        return;
    }
    if (niveis_.empty())
        return;
    Nivel& nivel = niveis_.back();
    if (nivel.objeto)
        throw EChamadaInvalida(QStringLiteral("Valor sem chave num objeto JSON"));
    // Post-increment: the first item gets no comma, each later one is preceded by one.
    if (nivel.itens++ > 0)
        texto_ += ',';
    quebrarLinha();
}

void EscritorJSON::chave(const QString& nome)
{
    // A second key before the pending value is refused, as is any key outside an object.
    if (niveis_.empty() || !niveis_.back().objeto || depoisDaChave_)
        throw EChamadaInvalida(QStringLiteral("Chave fora de um objeto JSON"));
    Nivel& nivel = niveis_.back();
    if (nivel.itens++ > 0)
        texto_ += ',';
    quebrarLinha();
    escreverTexto(nome);
    texto_ += ": ";
    depoisDaChave_ = true;
}

void EscritorJSON::abrirObjeto()
{
    antesDoValor();
    texto_ += '{';
    niveis_.push_back({true});
}

void EscritorJSON::abrirLista()
{
    antesDoValor();
    texto_ += '[';
    niveis_.push_back({false});
}

void EscritorJSON::fecharObjeto()
{
    if (niveis_.empty() || !niveis_.back().objeto || depoisDaChave_)
        throw EChamadaInvalida(QStringLiteral("Objeto JSON fechado fora de ordem"));
    // An empty container closes on its own line as {} or [].
    const bool vazio = niveis_.back().itens == 0;
    niveis_.pop_back();
    if (!vazio)
        quebrarLinha();
    texto_ += '}';
}

void EscritorJSON::fecharLista()
{
    if (niveis_.empty() || niveis_.back().objeto)
        throw EChamadaInvalida(QStringLiteral("Lista JSON fechada fora de ordem"));
    const bool vazia = niveis_.back().itens == 0;
    niveis_.pop_back();
    if (!vazia)
        quebrarLinha();
    texto_ += ']';
}

void EscritorJSON::texto(const QString& valor)
{
    antesDoValor();
    escreverTexto(valor);
}

void EscritorJSON::escreverTexto(const QString& valor)
{
    const QByteArray utf8 = valor.toUtf8();
    texto_ += '"';
    for (const char c : utf8) {
        switch (c) {
        case '"': texto_ += "\\\""; break;
        case '\\': texto_ += "\\\\"; break;
        case '\n': texto_ += "\\n"; break;
        case '\r': texto_ += "\\r"; break;
        case '\t': texto_ += "\\t"; break;
        case '\b': texto_ += "\\b"; break;
        case '\f': texto_ += "\\f"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                texto_ += QByteArrayLiteral("\\u00") + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
            else
                texto_ += c;
        }
    }
    texto_ += '"';
}

void EscritorJSON::numero(double valor, int casas)
{
    antesDoValor();
    texto_ += textoNumero(valor, casas);
}

void EscritorJSON::inteiro(qint64 valor)
{
    antesDoValor();
    texto_ += QByteArray::number(valor);
}

void EscritorJSON::booleano(bool valor)
{
    antesDoValor();
    texto_ += valor ? "true" : "false";
}

void EscritorJSON::nulo()
{
    antesDoValor();
    texto_ += "null";
}

QByteArray EscritorJSON::resultado() const
{
    if (!niveis_.empty())
        throw EChamadaInvalida(QStringLiteral("Documento JSON incompleto"));
    // The final newline ends the document's last line.
    return texto_ + '\n';
}
