#include "TCampoTXT.h"

#include "core/EInvalido.h"
#include "core/Formatos.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

namespace {

// An optional minus sign and one digit or more.
bool soDigitos(QStringView texto)
{
    if (texto.startsWith(u'-'))
        texto = texto.mid(1);
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The text without blanks at either end. A value is kept trimmed, so a
// visible ASCII character at both ends, the common case, needs no search.
QStringView aparado(QStringView texto)
{
    const auto visivel = [](QChar c) { return c.unicode() > u' ' && c.unicode() < 0x7F; };
    if (texto.isEmpty() || (visivel(texto.front()) && visivel(texto.back())))
        return texto;
    return texto.trimmed();
}

// Whether the text holds a line break or another control character.
bool temControle(QStringView texto)
{
    for (const QChar c : texto)
        if (c.unicode() < u' ')
            return true;
    return false;
}

// An amount as read from a file, written by setInteiro or by setDecimal
// ("-1.234,56"), is a sign, digits and separators: its digits go straight
// into the line, as numeroConvertido would place them. Anything else takes
// the whole conversion.
struct QuantiaSimples {
    explicit QuantiaSimples(QStringView texto)
        : negativo(texto.startsWith(u'-'))
        , corpo(negativo ? texto.mid(1) : texto)
    {
        int virgulas = 0;
        for (const QChar c : corpo) {
            if (c >= u'0' && c <= u'9')
                ++digitos;
            else if (c == Formatos::kSeparadorDecimal)
                ++virgulas;
            else if (c != Formatos::kSeparadorMilhares)
                simples = false;
        }
        simples = simples && virgulas <= 1;
    }

    bool negativo;
    QStringView corpo;
    qsizetype digitos = 0;
    bool simples = true;
};

// A number field's text as the line holds it: the decimal comma and the
// thousands points dropped, zeros on the left up to the width, and the sign,
// if any, in front.
QString numeroConvertido(QStringView aparado, int tamanho)
{
    QString texto = aparado.toString();
    const qsizetype virgula = texto.indexOf(Formatos::kSeparadorDecimal);
    if (virgula >= 0)
        texto.remove(virgula, 1);
    texto.remove(Formatos::kSeparadorMilhares);
    texto = texto.rightJustified(tamanho, u'0');
    const qsizetype sinal = texto.indexOf(u'-');
    if (sinal >= 0) {
        texto.remove(sinal, 1);
        texto.prepend(u'-');
    }
    return texto;
}

} // namespace

TCampoTXT::TCampoTXT(const QString& nome, const QString& tipo)
    : TCampoTXT(nome, tipo, false)
{
}

TCampoTXT::TCampoTXT(const QString& nome, const QString& tipo, bool controle)
    : d_(descricao(nome, tipo, controle))
{
}

const TCampoTXT::Descricao* TCampoTXT::descricao(const QString& nome, const QString& tipo, bool controle)
{
    Descricao d;
    d.nome = nome;
    d.controle = controle;
    const QString letra = tipo.left(1).toUpper();
    if (letra != u"C" && letra != u"D" && letra != u"I" && letra != u"N")
        throw EInvalido(QStringLiteral("Tipo de Campo inválido! - ") + tipo.left(1));
    d.tipo = letra;
    d.letra = letra.at(0).unicode();

    if (letra == u"I") {
        d.tamanho = 1;
    } else if (letra == u"C") {
        d.tamanho = tipo.mid(1).toInt();
    } else if (letra == u"N") {
        const qsizetype virgula = tipo.indexOf(u',');
        if (virgula >= 0) {
            d.decimais = tipo.mid(virgula + 1, 2).toInt();
            d.tamanho = tipo.mid(1, virgula - 1).toInt();
        } else {
            d.tamanho = tipo.mid(1).toInt();
        }
        if (d.tamanho < d.decimais)
            throw EInvalido(QStringLiteral("Quantidade de decimais( %1 ) maior que o tamanho do campo ( %2 )")
                                .arg(d.decimais)
                                .arg(d.tamanho));
    } else {
        d.tamanho = 8;
    }

    // Fields are declared by the program's own layouts, never by a file read,
    // so the descriptions kept are as many as the layouts' distinct fields.
    // Kept for the life of the process: no field outlives what it points to.
    using Chave = std::tuple<QString, char16_t, int, int, bool>;
    static std::mutex guarda;
    static auto* descricoes = new std::map<Chave, Descricao>;
    const std::lock_guard trava(guarda);
    const Chave chave{d.nome, d.letra, d.tamanho, d.decimais, d.controle};
    auto achada = descricoes->find(chave);
    if (achada == descricoes->end())
        achada = descricoes->emplace(chave, std::move(d)).first;
    return &achada->second;
}

void TCampoTXT::setTexto(const QString& texto)
{
    atribuir(texto, &texto);
}

void TCampoTXT::setTexto(QStringView texto)
{
    atribuir(texto, nullptr);
}

void TCampoTXT::atribuir(QStringView texto, const QString* inteiro)
{
    const QStringView aparado = texto.trimmed();
    // A text with nothing to trim is kept as given, shared, not copied.
    const auto guardar = [&aparado, inteiro]() {
        return inteiro && aparado.size() == inteiro->size() ? *inteiro : aparado.toString();
    };
    if (aparado.size() > d_->tamanho)
        throw EInvalido(QStringLiteral("Erro atribuindo conteúdo (") + texto.toString()
                        + QStringLiteral(") maior que o tamanho do campo (") + d_->nome + u')');

    if (d_->letra == u'C') {
        valor_ = guardar();
        // A line break typed into a text (a multi-line discrimination) would
        // split the record across two lines of the file: each control
        // character is written as a blank.
        if (temControle(valor_)) {
            for (QChar& c : valor_)
                if (c.unicode() < u' ')
                    c = u' ';
        }
    } else if (d_->letra == u'I' || d_->letra == u'D') {
        if (aparado.compare(u"S", Qt::CaseInsensitive) == 0 || aparado.compare(u"N", Qt::CaseInsensitive) == 0)
            valor_ = guardar();
        else if (aparado.isEmpty())
            valor_ = QStringLiteral(" ");
        else
            throw EInvalido(QStringLiteral("Erro na atribuição de \"") + texto.toString() + QStringLiteral("\" ao campo ")
                            + d_->nome);
    } else {
        if (aparado.isEmpty())
            throw ENumericoNaoPreenchido(QStringLiteral("Campo ") + d_->nome + QStringLiteral(" (numérico) em branco."));
        // The file's numbers are digits alone (eighteen at most fit a 64-bit
        // number whatever they are), a number without the full parse;
        // anything else goes through it.
        if (!(soDigitos(aparado) && aparado.size() <= 18)) {
            bool ok = false;
            if (d_->decimais > 0)
                Formatos::paraNumero(aparado.toString(), &ok);
            else
                (void)aparado.toLongLong(&ok);
            if (!ok)
                throw EInvalido(QStringLiteral("Erro na atribuicao de \"") + texto.toString()
                                + QStringLiteral("\" ao campo ") + d_->nome);
            const qsizetype virgula = aparado.indexOf(Formatos::kSeparadorDecimal);
            if (d_->decimais > 0 && virgula >= 0 && aparado.size() - virgula - 1 > d_->decimais)
                throw EInvalido(QStringLiteral("Quantidade de decimais maior que o permitido no campo ") + d_->nome);
        }
        valor_ = guardar();
    }
}

void TCampoTXT::anexarFormatado(QString& linha) const
{
    const QStringView texto = aparado(valor_);
    if (d_->letra != u'N') {
        const QStringView cabe = texto.left(d_->tamanho);
        linha += cabe;
        linha.resize(linha.size() + d_->tamanho - cabe.size(), u' ');
        return;
    }
    const QuantiaSimples quantia(texto);
    if (!quantia.simples) {
        linha += numeroConvertido(texto, d_->tamanho);
        return;
    }
    const bool negativo = quantia.negativo;
    const QStringView corpo = quantia.corpo;
    const qsizetype digitos = quantia.digitos;
    if (negativo)
        linha += u'-';
    linha.resize(linha.size() + std::max<qsizetype>(0, d_->tamanho - digitos - (negativo ? 1 : 0)), u'0');
    if (digitos == corpo.size()) {
        linha += corpo;
        return;
    }
    for (const QChar c : corpo)
        if (c >= u'0' && c <= u'9')
            linha += c;
}

bool TCampoTXT::escreverFormatado(QChar* destino) const
{
    // As anexarFormatado, its columns written in place.
    const QStringView texto = aparado(valor_);
    const qsizetype tamanho = d_->tamanho;
    if (d_->letra != u'N') {
        const qsizetype cabe = std::min(texto.size(), tamanho);
        std::copy_n(texto.data(), cabe, destino);
        std::fill(destino + cabe, destino + tamanho, QChar(u' '));
        return true;
    }
    const QuantiaSimples quantia(texto);
    const qsizetype zeros = tamanho - quantia.digitos - (quantia.negativo ? 1 : 0);
    if (!quantia.simples || zeros < 0)
        return false;
    if (quantia.negativo)
        *destino++ = u'-';
    destino = std::fill_n(destino, zeros, QChar(u'0'));
    for (const QChar c : quantia.corpo)
        if (c >= u'0' && c <= u'9')
            *destino++ = c;
    return true;
}

QString TCampoTXT::getTextoFormatado() const
{
    QString texto;
    texto.reserve(d_->tamanho);
    anexarFormatado(texto);
    return texto;
}

void TCampoTXT::setDecimal(double valor)
{
    if (d_->letra == u'I' && valor != 0 && valor != 1)
        throw EInvalido(QStringLiteral("Erro atribuindo valor decimal diferente de 0 e 1 para campo indicador (") + d_->nome + u')');

    const QString texto = Formatos::numero(valor, d_->decimais, true);
    const qsizetype separadores = texto.count(Formatos::kSeparadorDecimal) + texto.count(Formatos::kSeparadorMilhares);
    if (texto.size() - separadores > d_->tamanho)
        throw EInvalido(QStringLiteral("Erro atribuindo campo decimal com tamanho maior que o definido - ") + d_->nome);
    const qsizetype virgula = texto.indexOf(Formatos::kSeparadorDecimal);
    if (virgula >= 0 && texto.size() - virgula - 1 > d_->decimais)
        throw EInvalido(QStringLiteral("Tamanho de campos decimais maior que o definido no campo ") + d_->nome);
    valor_ = texto;
}

double TCampoTXT::getDecimal() const
{
    if (d_->letra == u'N') {
        // Read through the line form, so an amount assigned with its separators
        // reads back the same as one parsed from a line.
        return getTextoFormatado().toLongLong() / std::pow(10.0, d_->decimais);
    }
    if (d_->letra == u'C') {
        bool ok = false;
        const double valor = Formatos::paraNumero(valor_, &ok);
        if (!ok)
            throw EInvalido(QStringLiteral("Erro acessando campo (") + d_->nome + QStringLiteral(") \"C\" como decimal."));
        return valor;
    }
    return valor_ == u"S" ? 1 : 0;
}

void TCampoTXT::setInteiro(int valor)
{
    if (d_->letra == u'I' && valor != 0 && valor != 1)
        throw EInvalido(QStringLiteral("Erro atribuindo valor diferente de 0 e 1 para campo indicador (") + d_->nome + u')');
    const QString texto = QString::number(valor);
    if (texto.size() > d_->tamanho)
        throw EInvalido(QStringLiteral("Erro atribuindo campo inteiro com tamanho maior que o definido (") + d_->nome + u')');
    valor_ = texto;
}

int TCampoTXT::getInteiro() const
{
    if (d_->letra == u'N')
        return static_cast<int>(getTextoFormatado().toLongLong());
    if (d_->letra == u'C') {
        const QString aparado = valor_.trimmed();
        if (aparado.isEmpty())
            throw ENumericoNaoPreenchido(QStringLiteral("Campo numérico (") + d_->nome + QStringLiteral(") em branco."));
        bool ok = false;
        const int valor = aparado.toInt(&ok);
        if (!ok)
            throw EInvalido(QStringLiteral("Erro acessando campo \"C\" (") + d_->nome + QStringLiteral(") como inteiro."));
        return valor;
    }
    return valor_ == u"S" ? 1 : 0;
}

void TCampoTXT::setBooleano(bool valor)
{
    if (d_->letra == u'I' || d_->letra == u'C')
        valor_ = valor ? QStringLiteral("S") : QStringLiteral("N");
    else
        valor_ = valor ? QStringLiteral("1") : QStringLiteral("0");
}

bool TCampoTXT::getBooleano() const
{
    const QString aparado = valor_.trimmed();
    if (aparado == u"S" || aparado == u"1")
        return true;
    if (aparado == u"N" || aparado == u"0")
        return false;
    throw EInvalido(QStringLiteral("Erro acessando campo tipo ") + d_->tipo + QStringLiteral(" como booleano - conteúdo = ") + valor_);
}

void TCampoTXT::setData(const QDate& data)
{
    if (data.isValid() && data > dataVazia())
        valor_ = data.toString(QStringLiteral("ddMMyyyy"));
    else
        valor_ = QString(8, u' ');
}

QDate TCampoTXT::getData() const
{
    if (valor_.size() < 8)
        return dataVazia();
    bool okDia = false, okMes = false, okAno = false;
    const int dia = valor_.mid(0, 2).toInt(&okDia);
    const int mes = valor_.mid(2, 2).toInt(&okMes);
    const int ano = valor_.mid(4, 4).toInt(&okAno);
    const QDate data(ano, mes, dia);
    if (!okDia || !okMes || !okAno || !data.isValid())
        return dataVazia();
    return data;
}

void TCampoTXT::setSimNao(Flag valor)
{
    if (valor == kFlagNao)
        valor_ = QStringLiteral("N");
    else if (valor == kFlagSim)
        valor_ = QStringLiteral("S");
    else
        valor_ = QStringLiteral(" ");
}

Flag TCampoTXT::getSimNao() const
{
    if (valor_ == u"N")
        return kFlagNao;
    if (valor_ == u"S")
        return kFlagSim;
    return kFlagNaoRespondido;
}

bool TCampoTXT::estaPreenchido() const
{
    if (d_->controle || valor_.trimmed().isEmpty())
        return false;
    if (d_->letra == u'N') {
        for (const QChar c : getTextoFormatado())
            if (c.isDigit() && c != u'0')
                return true;
        return false;
    }
    return true;
}
