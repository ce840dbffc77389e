#include "TCampoTXT.h"

#include "core/EInvalido.h"
#include "core/Formatos.h"

#include <cmath>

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

} // namespace

TCampoTXT::TCampoTXT(const QString& nome, const QString& tipo)
    : nome_(nome)
{
    const QString letra = tipo.left(1).toUpper();
    if (letra != u"C" && letra != u"D" && letra != u"I" && letra != u"N")
        throw EInvalido(QStringLiteral("Tipo de Campo inválido! - ") + tipo.left(1));
    tipo_ = letra;
    letra_ = letra.at(0).unicode();

    if (letra == u"I") {
        tamanho_ = 1;
    } else if (letra == u"C") {
        tamanho_ = tipo.mid(1).toInt();
    } else if (letra == u"N") {
        const qsizetype virgula = tipo.indexOf(u',');
        if (virgula >= 0) {
            decimais_ = tipo.mid(virgula + 1, 2).toInt();
            tamanho_ = tipo.mid(1, virgula - 1).toInt();
        } else {
            tamanho_ = tipo.mid(1).toInt();
        }
        if (tamanho_ < decimais_)
            throw EInvalido(QStringLiteral("Quantidade de decimais( %1 ) maior que o tamanho do campo ( %2 )")
                                .arg(decimais_)
                                .arg(tamanho_));
    } else {
        tamanho_ = 8;
    }
}

TCampoTXT::TCampoTXT(const QString& nome, const QString& tipo, bool controle)
    : TCampoTXT(nome, tipo)
{
    controle_ = controle;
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
    if (aparado.size() > tamanho_)
        throw EInvalido(QStringLiteral("Erro atribuindo conteúdo (") + texto.toString()
                        + QStringLiteral(") maior que o tamanho do campo (") + nome_ + u')');

    if (letra_ == u'C') {
        valor_ = guardar();
    } else if (letra_ == u'I' || letra_ == u'D') {
        if (aparado.compare(u"S", Qt::CaseInsensitive) == 0 || aparado.compare(u"N", Qt::CaseInsensitive) == 0)
            valor_ = guardar();
        else if (aparado.isEmpty())
            valor_ = QStringLiteral(" ");
        else
            throw EInvalido(QStringLiteral("Erro na atribuição de \"") + texto.toString() + QStringLiteral("\" ao campo ")
                            + nome_);
    } else {
        if (aparado.isEmpty())
            throw ENumericoNaoPreenchido(QStringLiteral("Campo ") + nome_ + QStringLiteral(" (numérico) em branco."));
        // The file's numbers are digits alone (eighteen at most fit a 64-bit
        // number whatever they are), a number without the full parse;
        // anything else goes through it.
        if (!(soDigitos(aparado) && aparado.size() <= 18)) {
            bool ok = false;
            if (decimais_ > 0)
                Formatos::paraNumero(aparado.toString(), &ok);
            else
                (void)aparado.toLongLong(&ok);
            if (!ok)
                throw EInvalido(QStringLiteral("Erro na atribuicao de \"") + texto.toString()
                                + QStringLiteral("\" ao campo ") + nome_);
            const qsizetype virgula = aparado.indexOf(Formatos::kSeparadorDecimal);
            if (decimais_ > 0 && virgula >= 0 && aparado.size() - virgula - 1 > decimais_)
                throw EInvalido(QStringLiteral("Quantidade de decimais maior que o permitido no campo ") + nome_);
        }
        valor_ = guardar();
    }
}

void TCampoTXT::anexarFormatado(QString& linha) const
{
    const QStringView texto = QStringView(valor_).trimmed();
    if (letra_ != u'N') {
        const QStringView cabe = texto.left(tamanho_);
        linha += cabe;
        linha.resize(linha.size() + tamanho_ - cabe.size(), u' ');
        return;
    }
    // Digits alone, as read from a file or written by setInteiro, fill from
    // the left with zeros; anything else takes the whole conversion.
    if (texto.size() <= tamanho_ && soDigitos(texto) && !texto.startsWith(u'-')) {
        linha.resize(linha.size() + tamanho_ - texto.size(), u'0');
        linha += texto;
        return;
    }
    linha += getTextoFormatado();
}

QString TCampoTXT::getTextoFormatado() const
{
    QString texto = valor_.trimmed();
    if (letra_ != u'N')
        return texto.left(tamanho_).leftJustified(tamanho_, u' ');

    const qsizetype virgula = texto.indexOf(Formatos::kSeparadorDecimal);
    if (virgula >= 0)
        texto.remove(virgula, 1);
    texto.remove(Formatos::kSeparadorMilhares);
    texto = texto.rightJustified(tamanho_, u'0');
    const qsizetype sinal = texto.indexOf(u'-');
    if (sinal >= 0) {
        texto.remove(sinal, 1);
        texto.prepend(u'-');
    }
    return texto;
}

void TCampoTXT::setDecimal(double valor)
{
    if (letra_ == u'I' && valor != 0 && valor != 1)
        throw EInvalido(QStringLiteral("Erro atribuindo valor decimal diferente de 0 e 1 para campo indicador (") + nome_ + u')');

    const QString texto = Formatos::numero(valor, decimais_, true);
    QString digitos = texto;
    digitos.remove(Formatos::kSeparadorDecimal);
    digitos.remove(Formatos::kSeparadorMilhares);
    if (digitos.size() > tamanho_)
        throw EInvalido(QStringLiteral("Erro atribuindo campo decimal com tamanho maior que o definido - ") + nome_);
    const qsizetype virgula = texto.indexOf(Formatos::kSeparadorDecimal);
    if (virgula >= 0 && texto.size() - virgula - 1 > decimais_)
        throw EInvalido(QStringLiteral("Tamanho de campos decimais maior que o definido no campo ") + nome_);
    valor_ = texto;
}

double TCampoTXT::getDecimal() const
{
    if (letra_ == u'N') {
        // Read through the line form, so an amount assigned with its separators
        // reads back the same as one parsed from a line.
        return getTextoFormatado().toLongLong() / std::pow(10.0, decimais_);
    }
    if (letra_ == u'C') {
        bool ok = false;
        const double valor = Formatos::paraNumero(valor_, &ok);
        if (!ok)
            throw EInvalido(QStringLiteral("Erro acessando campo (") + nome_ + QStringLiteral(") \"C\" como decimal."));
        return valor;
    }
    return valor_ == u"S" ? 1 : 0;
}

void TCampoTXT::setInteiro(int valor)
{
    if (letra_ == u'I' && valor != 0 && valor != 1)
        throw EInvalido(QStringLiteral("Erro atribuindo valor diferente de 0 e 1 para campo indicador (") + nome_ + u')');
    const QString texto = QString::number(valor);
    if (texto.size() > tamanho_)
        throw EInvalido(QStringLiteral("Erro atribuindo campo inteiro com tamanho maior que o definido (") + nome_ + u')');
    valor_ = texto;
}

int TCampoTXT::getInteiro() const
{
    if (letra_ == u'N')
        return static_cast<int>(getTextoFormatado().toLongLong());
    if (letra_ == u'C') {
        const QString aparado = valor_.trimmed();
        if (aparado.isEmpty())
            throw ENumericoNaoPreenchido(QStringLiteral("Campo numérico (") + nome_ + QStringLiteral(") em branco."));
        bool ok = false;
        const int valor = aparado.toInt(&ok);
        if (!ok)
            throw EInvalido(QStringLiteral("Erro acessando campo \"C\" (") + nome_ + QStringLiteral(") como inteiro."));
        return valor;
    }
    return valor_ == u"S" ? 1 : 0;
}

void TCampoTXT::setBooleano(bool valor)
{
    if (letra_ == u'I' || letra_ == u'C')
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
    throw EInvalido(QStringLiteral("Erro acessando campo tipo ") + tipo_ + QStringLiteral(" como booleano - conteúdo = ") + valor_);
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
    if (controle_ || valor_.trimmed().isEmpty())
        return false;
    if (letra_ == u'N') {
        for (const QChar c : getTextoFormatado())
            if (c.isDigit() && c != u'0')
                return true;
        return false;
    }
    return true;
}
