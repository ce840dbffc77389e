/*
 * Prints through the C streams as UTF-8, one line per call: results on the standard output,
 * refusals and dialog text on the standard error, and in JSON mode a refusal also as an {"erro"}
 * object on the standard output.
 */
#include "SaidaCli.h"

#include "core/ServicoMensagensConsole.h"
#include "services/casos/Notificacao.h"
#include "services/casos/Pergunta.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {

QString linhas(const QString& texto)
{
    // CRLF and a lone CR both become LF, so "a\r\nb" prints as the two lines "a" and "b".
    return QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

QString comLegenda(const QString& titulo, TipoDialogo tipo, const QString& mensagem)
{
    const QString legenda = titulo.isEmpty() ? ServicoMensagensConsole::tituloPadrao(tipo) : titulo;
    // Without its own title, the dialog type's default caption is used; with neither, only the
    // message.
    return legenda.isEmpty() ? linhas(mensagem) : legenda + QStringLiteral(": ") + linhas(mensagem);
}

} // namespace

void SaidaCli::texto(const QString& linha) const
{
    std::fputs((linha + u'\n').toUtf8().constData(), stdout);
}

void SaidaCli::valor(const QJsonValue& valor) const
{
    QByteArray bytes;
    if (valor.isObject())
        bytes = QJsonDocument(valor.toObject()).toJson(QJsonDocument::Compact);
    else if (valor.isArray())
        bytes = QJsonDocument(valor.toArray()).toJson(QJsonDocument::Compact);
    else
        bytes = QJsonDocument(QJsonArray{valor}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    std::fputs((bytes + '\n').constData(), stdout);
}

void SaidaCli::erro(const QString& linha)
{
    std::fputs((linha + u'\n').toUtf8().constData(), stderr);
}

int SaidaCli::recusa(const QString& mensagem) const
{
    erro(linhas(mensagem));
    return recusaMostrada(mensagem);
}

int SaidaCli::recusaMostrada(const QString& mensagem) const
{
    if (json_)
        valor(QJsonObject{{QStringLiteral("erro"), mensagem}});
    return 1;
}

void SaidaCli::pergunta(const Pergunta& pergunta, bool resposta) const
{
    erro(comLegenda(pergunta.titulo, pergunta.tipo, pergunta.mensagem));
    // A question that offers Ok is answered Ok or Cancelar, any other Sim or Não.
    const bool okCancelar = pergunta.botoes.testFlag(Botao::Ok);
    erro(QStringLiteral("Resposta: ")
         + (resposta ? (okCancelar ? QStringLiteral("Ok") : QStringLiteral("Sim"))
                     : (okCancelar ? QStringLiteral("Cancelar") : QStringLiteral("Não"))));
}

void SaidaCli::notificacao(const Notificacao& notificacao) const
{
    erro(comLegenda(notificacao.titulo, notificacao.tipo, notificacao.mensagem));
}
