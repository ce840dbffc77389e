/*
 * Formats and shows the program's user messages. FmtMsgErr turns a printf-like format and a list
 * of QVariant arguments into the final text, and the TMsgErro members send that text to the
 * installed message service, which is a console service unless another is set. Formatting expands
 * %l to a carriage return, trims the format, substitutes the conversions in order and settles the
 * final punctuation. A bad conversion or a mismatched argument makes the result a fixed error
 * text, so no exception reaches the caller. The service lives in one process-wide shared pointer
 * that definirServico replaces.
 */
#include "TMsgErro.h"

#include "Formatos.h"
#include "ServicoMensagensConsole.h"

namespace {

const QString kArgumentoInvalido = QStringLiteral("Argumento de formatação da função FmtMsgErr inválido");

// Thrown by converter and substituir and caught only in FmtMsgErr, where it becomes
// kArgumentoInvalido.
struct FormatoInvalido {};

// Integer types only: a double passed to %d or %x is rejected, not truncated.
bool ehInteiro(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Long: case QMetaType::ULong: case QMetaType::Short: case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool ehNumero(const QVariant& v)
{
    return ehInteiro(v) || v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

// One conversion: %[-][width][.precision]type, as the program's format strings use them.
QString converter(QChar tipo, const QVariant& arg, int largura, int precisao, bool esquerda)
{
    QString texto;
    // The type letter is case-insensitive, so %S works as %s.
    switch (tipo.toLower().unicode()) {
    case u's':
        // %s accepts only QString or QChar, so a number given for %s makes the whole message
        // invalid.
        if (arg.typeId() != QMetaType::QString && arg.typeId() != QMetaType::QChar)
            throw FormatoInvalido();
        texto = arg.toString();
        // The precision truncates text: "%.3s" with "abcdef" gives "abc".
        if (precisao >= 0)
            texto.truncate(precisao);
        break;
    case u'd':
        if (!ehInteiro(arg))
            throw FormatoInvalido();
        texto = QString::number(arg.toLongLong());
        // The precision pads the digits with zeros and keeps the sign in front: -42 with "%.5d"
        // gives "-00042".
        if (precisao > 0) {
            const bool negativo = texto.startsWith(u'-');
            texto = texto.mid(negativo ? 1 : 0).rightJustified(precisao, u'0');
            if (negativo)
                texto.prepend(u'-');
        }
        break;
    case u'x':
        if (!ehInteiro(arg))
            throw FormatoInvalido();
        // Uppercase hex padded to the precision: 255 with "%.4x" gives "00FF".
        texto = QString::number(arg.toULongLong(), 16).toUpper().rightJustified(qMax(precisao, 0), u'0');
        break;
    case u'f':
        if (!ehNumero(arg))
            throw FormatoInvalido();
        // With no precision given, two decimals are used; %f and %n differ only in the third
        // argument passed to Formatos::numero.
        texto = Formatos::numero(arg.toDouble(), precisao < 0 ? 2 : precisao, false);
        break;
    case u'n':
        if (!ehNumero(arg))
            throw FormatoInvalido();
        texto = Formatos::numero(arg.toDouble(), precisao < 0 ? 2 : precisao, true);
        break;
    case u'm':
        if (!ehNumero(arg))
            throw FormatoInvalido();
        // %m ignores both the precision and the third argument and leaves the format to
        // Formatos::moeda.
        texto = Formatos::moeda(arg.toDouble());
        break;
    default:
        throw FormatoInvalido();
    }
    // The width pads with spaces and never cuts: 7 with "%-5d" gives "7" followed by four spaces,
    // and a text longer than the width stays whole.
    return esquerda ? texto.leftJustified(largura) : texto.rightJustified(largura);
}

// Arguments are consumed left to right, one per conversion. Extra arguments are ignored, and too
// few make the format invalid.
QString substituir(const QString& formato, const QVariantList& argumentos)
{
    QString resultado;
    qsizetype proximo = 0;
    for (qsizetype i = 0; i < formato.size(); ++i) {
        if (formato[i] != u'%') {
            resultado.append(formato[i]);
            continue;
        }
        // A lone % at the end of the format is invalid.
        if (++i >= formato.size())
            throw FormatoInvalido();
        if (formato[i] == u'%') {
            resultado.append(u'%');
            continue;
        }
        const bool esquerda = formato[i] == u'-';
        if (esquerda)
            ++i;
        int largura = 0;
        while (i < formato.size() && formato[i].isDigit())
            largura = largura * 10 + formato[i++].digitValue();
        int precisao = -1;
        if (i < formato.size() && formato[i] == u'.') {
            precisao = 0;
            // A dot with no digits after it sets precision 0, so "%.d" pads nothing.
            while (++i < formato.size() && formato[i].isDigit())
                precisao = precisao * 10 + formato[i].digitValue();
        }
        // Fails when the conversion letter is missing or every argument has already been used.
        if (i >= formato.size() || proximo >= argumentos.size())
            throw FormatoInvalido();
        resultado.append(converter(formato[i], argumentos[proximo++], largura, precisao, esquerda));
    }
    return resultado;
}

bool ehBrancoOuControle(QChar c)
{
    // Covers every code unit up to the space, including the carriage return from %l, so a %l at
    // either end of the format is trimmed away.
    return c.unicode() <= u' ';
}

std::shared_ptr<IServicoMensagens>& servicoAtual()
{
    static std::shared_ptr<IServicoMensagens> servico = std::make_shared<ServicoMensagensConsole>();
    return servico;
}

} // namespace

QString FmtMsgErr(const QString& formato, const QVariantList& argumentos)
{
    QString texto = formato;
    // Done before substitution, so a %l inside an argument's text is left as written.
    texto.replace(QStringLiteral("%l"), QStringLiteral("\r"));

    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && ehBrancoOuControle(texto[inicio]))
        ++inicio;
    while (fim > inicio && ehBrancoOuControle(texto[fim - 1]))
        --fim;
    texto = texto.mid(inicio, fim - inicio);

    try {
        texto = substituir(texto, argumentos);
    } catch (const FormatoInvalido&) {
        return kArgumentoInvalido;
    }

    // A format that trims to nothing stays empty and gets no period.
    if (texto.isEmpty())
        return texto;
    const QChar ultimo = texto.back();
    // A final ^ is removed and stops the period: "Salvo^" gives "Salvo", "Erro" gives "Erro.", and
    // "Erro?" is unchanged. The check runs after substitution, so an argument's last character
    // also counts.
    if (ultimo == u'^')
        texto.chop(1);
    else if (ultimo != u'!' && ultimo != u'.' && ultimo != u':' && ultimo != u'?')
        texto.append(u'.');
    return texto;
}

void TMsgErro::definirServico(std::shared_ptr<IServicoMensagens> servico)
{
    // A null service restores the console one, so the pointer never holds null.
    servicoAtual() = servico ? std::move(servico) : std::make_shared<ServicoMensagensConsole>();
}

IServicoMensagens& TMsgErro::servico()
{
    // Never null, since definirServico replaces null with the console service.
    return *servicoAtual();
}

Botao TMsgErro::ExibirDialogo(const QString& mensagem, const QString& titulo, int contextoAjuda,
                              Botoes botoes, TipoDialogo tipo)
{
    return servico().exibirDialogo(mensagem, titulo, contextoAjuda, botoes, tipo);
}

void TMsgErro::MsgErro(const QString& formato, const QVariantList& argumentos)
{
    ExibirDialogo(FmtMsgErr(formato, argumentos), QString(), 0, Botao::Ok, TipoDialogo::Erro);
}

void TMsgErro::MsgAviso(const QString& formato, const QVariantList& argumentos)
{
    ExibirDialogo(FmtMsgErr(formato, argumentos), QString(), 0, Botao::Ok, TipoDialogo::Aviso);
}

void TMsgErro::MsgInformacao(const QString& formato, const QVariantList& argumentos)
{
    ExibirDialogo(FmtMsgErr(formato, argumentos), QString(), 0, Botao::Ok, TipoDialogo::Informacao);
}

Botao TMsgErro::MsgConfirmacao(const QString& formato, const QVariantList& argumentos)
{
    // Returns the button chosen from Sim and Nao.
    return ExibirDialogo(FmtMsgErr(formato, argumentos), QString(), 0, Botao::Sim | Botao::Nao,
                         TipoDialogo::Confirmacao);
}

void TMsgErro::MsgAtencao(const QString& formato, const QVariantList& argumentos)
{
    // A warning dialog that differs from MsgAviso only in its fixed title.
    ExibirDialogo(FmtMsgErr(formato, argumentos), QStringLiteral("Atenção"), 0, Botao::Ok, TipoDialogo::Aviso);
}

Botao TMsgErro::MsgOkCancelar(const QString& formato, const QVariantList& argumentos)
{
    // Shown as an information dialog and returns Ok or Cancelar as chosen.
    return ExibirDialogo(FmtMsgErr(formato, argumentos), QString(), 0, Botao::Ok | Botao::Cancelar,
                         TipoDialogo::Informacao);
}
