/*
 * Strict readers for JSON values. lerObjeto parses the bytes and turns a parser fault into a line
 * and a column. Each typed reader takes one QJsonValue and the path it came from, and either
 * returns the model's value or throws EDocumentoJSON through recusar. The caminho overloads build
 * those paths while a document is walked: they join keys with dots and add list positions in
 * brackets. textoData turns a filled date back into the text that data() accepts.
 */
#include "LeitorJSON.h"

#include "core/Formatos.h"
#include "tables/Validador.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

namespace {

// Ten trillion: an amount below it keeps its cents exactly in a double.
constexpr double kLimiteValor = 1e13;

// Gives the words for the refusal message. NoError, and any code not listed, fall through to the
// generic text.
QString motivoSintaxe(QJsonParseError::ParseError erro)
{
    switch (erro) {
    case QJsonParseError::UnterminatedObject: return QStringLiteral("falta \",\" ou \"}\" depois de um valor do objeto");
    case QJsonParseError::MissingNameSeparator: return QStringLiteral("falta \":\" depois da chave");
    case QJsonParseError::UnterminatedArray: return QStringLiteral("falta \",\" ou \"]\" depois de um valor da lista");
    case QJsonParseError::MissingValueSeparator: return QStringLiteral("falta \",\" entre os valores");
    case QJsonParseError::IllegalValue: return QStringLiteral("valor inválido");
    case QJsonParseError::TerminationByNumber: return QStringLiteral("o documento termina num número");
    case QJsonParseError::IllegalNumber: return QStringLiteral("número inválido");
    case QJsonParseError::IllegalEscapeSequence: return QStringLiteral("sequência de escape inválida");
    case QJsonParseError::IllegalUTF8String: return QStringLiteral("texto que não é UTF-8 válido");
    case QJsonParseError::UnterminatedString: return QStringLiteral("texto sem as aspas que o fecham");
    case QJsonParseError::MissingObject: return QStringLiteral("o documento não é um objeto");
    case QJsonParseError::DeepNesting: return QStringLiteral("objetos e listas aninhados demais");
    case QJsonParseError::DocumentTooLarge: return QStringLiteral("documento grande demais");
    case QJsonParseError::GarbageAtEnd: return QStringLiteral("texto depois do fim do documento");
    case QJsonParseError::NoError: break;
    }
    return QStringLiteral("erro de sintaxe");
}

// Names the kind of value found, for the "encontrado" part of a refusal. QJsonValue::Undefined,
// which QJsonObject::value gives for an absent key, gets its own words.
QString tipoDe(const QJsonValue& valor)
{
    switch (valor.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("booleano");
    case QJsonValue::Double: return QStringLiteral("número");
    case QJsonValue::String: return QStringLiteral("texto");
    case QJsonValue::Array: return QStringLiteral("lista");
    case QJsonValue::Object: return QStringLiteral("objeto");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("valor indefinido");
}

// Example: a number where text is expected gives the path, then "esperado texto, encontrado
// número".
[[noreturn]] void recusarTipo(const QString& caminho, const QString& esperado, const QJsonValue& valor)
{
    LeitorJSON::recusar(caminho, QStringLiteral("esperado %1, encontrado %2").arg(esperado, tipoDe(valor)));
}

} // namespace

QJsonObject LeitorJSON::lerObjeto(const QByteArray& bytes)
{
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(bytes, &erro);
    if (erro.error != QJsonParseError::NoError) {
        // The parser gives a byte offset; the line and column are counted
        // as an editor shows them.
        const qsizetype posicao = std::clamp<qsizetype>(erro.offset, 0, bytes.size());
        const QByteArrayView antes = QByteArrayView(bytes).first(posicao);
        const qsizetype inicioLinha = antes.lastIndexOf('\n') + 1;
        const qsizetype linha = antes.count('\n') + 1;
        const qsizetype coluna = QString::fromUtf8(antes.sliced(inicioLinha)).size() + 1;
        throw EDocumentoJSON(QStringLiteral("Documento JSON inválido na linha %1, coluna %2: %3.")
                                 .arg(linha)
                                 .arg(coluna)
                                 .arg(motivoSintaxe(erro.error)));
    }
    // Well-formed JSON whose top level is a list ends up here, and the message gives no position.
    if (!documento.isObject())
        throw EDocumentoJSON(QStringLiteral("Documento JSON inválido: o documento não é um objeto."));
    return documento.object();
}

// An empty parent marks the top level, so no leading dot is added. For example, caminho("",
// "Bens") is Bens, and caminho("Bens[3]", "ValorAnoAtual") is Bens[3].ValorAnoAtual.
QString LeitorJSON::caminho(const QString& pai, const QString& chave)
{
    return pai.isEmpty() ? chave : pai + u'.' + chave;
}

// Writes the position exactly as passed; no offset is added here. For example, caminho("Bens", 3)
// gives Bens[3].
QString LeitorJSON::caminho(const QString& pai, qsizetype posicao)
{
    return pai + u'[' + QString::number(posicao) + u']';
}

// Every refusal that has a path ends here, so its message is always the path, a colon and the
// reason. lerObjeto's syntax refusals are thrown directly and have no path.
void LeitorJSON::recusar(const QString& caminho, const QString& motivo)
{
    throw EDocumentoJSON(caminho + QStringLiteral(": ") + motivo);
}

// tamanhoMaximo 0, the default, sets no limit. The length is the QString size, counted in UTF-16
// units.
QString LeitorJSON::texto(const QJsonValue& valor, const QString& caminho, qsizetype tamanhoMaximo)
{
    if (!valor.isString())
        recusarTipo(caminho, QStringLiteral("texto"), valor);
    const QString lido = valor.toString();
    if (tamanhoMaximo > 0 && lido.size() > tamanhoMaximo)
        recusar(caminho, QStringLiteral("texto com mais de %1 caracteres").arg(tamanhoMaximo));
    return lido;
}

// Example with casas 2: 12.3 scales to 1230, give or take rounding noise far below the tolerance,
// and comes back as 1230 / 100. 12.345 scales to about 1234.5, which is half a unit off, and is
// refused.
double LeitorJSON::valor(const QJsonValue& valor, int casas, const QString& caminho, bool negativo)
{
    const QString esperado = QStringLiteral("número com até %1 casas decimais").arg(casas);
    if (!valor.isDouble())
        recusarTipo(caminho, esperado, valor);

    const double lido = valor.toDouble();
    // fabs makes the limit apply to both signs, and 1e13 itself is refused.
    if (!std::isfinite(lido) || std::fabs(lido) >= kLimiteValor)
        recusar(caminho, QStringLiteral("número fora do alcance do campo"));
    // With negativo false the least value accepted is zero. Minus zero also passes, because it is
    // not below 0.
    if (!negativo && lido < 0)
        recusar(caminho, QStringLiteral("número negativo"));
    // The text's digits are gone; what the double keeps of them tells
    // whether there were more decimals than the field holds.
    const double escala = casas == 4 ? 10000.0 : 100.0;
    const double escalado = lido * escala;
    const double unidades = std::round(escalado);
    // The tolerance is 1e-7 plus a part that grows with the size. That way the representation
    // error of a large amount with an exact number of cents is not taken for extra decimals.
    if (std::fabs(escalado - unidades) > 1e-7 + std::fabs(escalado) * 4e-16)
        recusar(caminho, QStringLiteral("esperado ") + esperado);
    // The nearest double to the decimal written, as typing it would give;
    // minus zero is zero.
    return unidades == 0.0 ? 0.0 : unidades / escala;
}

// Bounds are inclusive and compared as doubles. For example, 3.0 is taken as 3, 3.5 is refused as
// not whole, and 1000 against a maximum of 999 is refused with the range in the message.
qint64 LeitorJSON::inteiro(const QJsonValue& valor, qint64 minimo, qint64 maximo, const QString& caminho)
{
    if (!valor.isDouble())
        recusarTipo(caminho, QStringLiteral("número inteiro"), valor);
    const double lido = valor.toDouble();
    if (lido != std::trunc(lido))
        recusar(caminho, QStringLiteral("esperado número inteiro"));
    if (lido < static_cast<double>(minimo) || lido > static_cast<double>(maximo))
        recusar(caminho, QStringLiteral("esperado número inteiro de %1 a %2").arg(minimo).arg(maximo));
    return static_cast<qint64>(lido);
}

// Only the shape is checked here: ten characters, slashes at indexes 2 and 5, digits elsewhere. So
// 1/2/2020 or 01-02-2020 is refused before parsing. Whether the date exists is left to
// Formatos::paraData and the two tests that follow.
QDate LeitorJSON::data(const QJsonValue& valor, const QString& caminho)
{
    if (valor.isNull())
        return Validador::dataVazia();
    const QString esperado = QStringLiteral("data \"dd/mm/aaaa\" ou null");
    if (!valor.isString())
        recusarTipo(caminho, esperado, valor);
    const QString texto = valor.toString();
    bool formato = texto.size() == 10 && texto[2] == u'/' && texto[5] == u'/';
    for (qsizetype i = 0; formato && i < texto.size(); ++i)
        formato = i == 2 || i == 5 || (texto[i] >= u'0' && texto[i] <= u'9');
    // A bad shape leaves a default QDate, which is invalid, so a bad shape and a bad date share
    // one refusal.
    const QDate lida = formato ? Formatos::paraData(texto) : QDate();
    if (!lida.isValid() || !Validador::dataPreenchida(lida))
        recusar(caminho, QStringLiteral("data inválida, esperada data \"dd/mm/aaaa\" ou null"));
    return lida;
}

// The match is exact and case-sensitive. "S" and "N" are answers, and an empty text or a single
// blank character such as a space or a tab means not answered. "s", two spaces or "SIM" are
// refused.
Flag LeitorJSON::resposta(const QJsonValue& valor, const QString& caminho)
{
    const QString esperado = QStringLiteral("resposta \"S\", \"N\" ou \"\"");
    if (!valor.isString())
        recusarTipo(caminho, esperado, valor);
    const QString texto = valor.toString();
    if (texto == u"S")
        return kFlagSim;
    if (texto == u"N")
        return kFlagNao;
    if (texto.trimmed().isEmpty() && texto.size() <= 1)
        return kFlagNaoRespondido;
    // recusar never returns, so no value is needed after it.
    recusar(caminho, esperado);
}

bool LeitorJSON::booleano(const QJsonValue& valor, const QString& caminho)
{
    if (!valor.isBool())
        recusarTipo(caminho, QStringLiteral("true ou false"), valor);
    return valor.toBool();
}

// An absent key (Undefined) and null are refused here like any other kind that is not an object.
QJsonObject LeitorJSON::objeto(const QJsonValue& valor, const QString& caminho)
{
    if (!valor.isObject())
        recusarTipo(caminho, QStringLiteral("objeto"), valor);
    return valor.toObject();
}

QJsonArray LeitorJSON::lista(const QJsonValue& valor, const QString& caminho)
{
    if (!valor.isArray())
        recusarTipo(caminho, QStringLiteral("lista"), valor);
    return valor.toArray();
}

// Any date that dataPreenchida rejects, the empty date included, becomes an empty text. data()
// does not accept an empty text; it takes null for the empty date.
QString LeitorJSON::textoData(const QDate& data)
{
    return Validador::dataPreenchida(data) ? Formatos::data(data) : QString();
}
